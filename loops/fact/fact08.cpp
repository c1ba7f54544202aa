// Factorial by an upward loop in int, repeating n after a prompt on a line of its own.
#include <cstdio>

#include "console.hpp"

namespace {

// n! by an upward loop; wraps as int wraps, and is 1 for n <= 0.
int factorial(int n) {
    int product = 1;
    for (int i = 1; i <= n; ++i) product = product * i;
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("The number whose factorial you want:");
    rt::read("%d", &n);
    // The loop would not end for the largest ints; far below them the product has
    // long since wrapped to 0.
    rt::check_range(n, -2147483647 - 1, 1000000, "n");
    std::printf("factorial of %d is:%d\n", n, factorial(n));
    return 0;
}

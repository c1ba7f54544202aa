// Factorial by an upward loop in long long (64 bits), repeating n, on a line.
#include <cstdio>

#include "console.hpp"

namespace {

// n! by an upward loop; wraps as long long wraps, and is 1 for n <= 0.
long long factorial(int n) {
    long long product = 1;
    for (int i = 1; i <= n; ++i) product = product * static_cast<long long>(i);
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number for which factorial is to be calculated\n");
    rt::read("%d", &n);
    // The loop would not end for the largest ints; far below them the product has
    // long since wrapped to 0.
    rt::check_range(n, -2147483647 - 1, 1000000, "n");
    std::printf("Factorial of %d is %lld\n", n, factorial(n));
    return 0;
}

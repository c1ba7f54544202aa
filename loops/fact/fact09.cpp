// Factorial by a downward loop in int from n itself: a negative n is printed as it
// is, and 0 gives 1.
#include <cstdio>

#include "console.hpp"

namespace {

// n · (n - 1) · ... · 1, starting from n; wraps as int wraps. For n < 0 the loop does
// not run and the product is n.
int factorial(int n) {
    if (n == 0) return 1;
    int product = n;
    for (int k = n; k > 1; --k) product = product * (k - 1);
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("enter the number:");
    rt::read("%d", &n);
    // The loop would take seconds for the largest ints; far below them the product
    // has long since wrapped to 0.
    rt::check_range(n, -2147483647 - 1, 1000000, "n");
    std::printf("its factorial value:%d\n", factorial(n));
    return 0;
}

// Factorial by an upward loop in int, printed alone after "fact = ".
#include <cstdio>

#include "console.hpp"

namespace {

// n! by an upward loop; wraps as int wraps, and is 1 for n <= 0. Once enough
// factors of two are in, the product is 0 for good: the loop stops there, so every
// n answers at once and the counter never wraps past the largest int.
int factorial(int n) {
    int product = 1;
    for (int i = 1; i <= n && product != 0; ++i) product = product * i;
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the n:");
    rt::read("%d", &n);
    std::printf("fact = %d\n", factorial(n));
    return 0;
}

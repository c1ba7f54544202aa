// Factorial by an upward loop in long (64 bits), repeating n, with no final newline.
#include <cstdio>

#include "console.hpp"

namespace {

// n! by an upward loop; wraps as long wraps, and is 1 for n <= 0. Once enough
// factors of two are in, the product is 0 for good: the loop stops there, so every
// n answers at once and the counter never wraps past the largest int.
long factorial(int n) {
    long product = 1;
    for (int i = 1; i <= n && product != 0; ++i) product = product * static_cast<long>(i);
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("\nThe number whose factorial you want: ");
    rt::read("%d", &n);
    std::printf("\nFactorial of %d is %ld", n, factorial(n));
    return 0;
}

// Factorial by an upward loop in long long (64 bits), repeating n, on a line.
#include <cstdio>

#include "console.hpp"

namespace {

// n! by an upward loop; wraps as long long wraps, and is 1 for n <= 0. Once enough
// factors of two are in, the product is 0 for good: the loop stops there, so every
// n answers at once and the counter never wraps past the largest int.
long long factorial(int n) {
    long long product = 1;
    for (int i = 1; i <= n && product != 0; ++i) product = product * static_cast<long long>(i);
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number for which factorial is to be calculated\n");
    rt::read("%d", &n);
    std::printf("Factorial of %d is %lld\n", n, factorial(n));
    return 0;
}

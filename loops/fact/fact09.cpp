// Factorial by a downward loop in int from n itself: a negative n is printed as it
// is, and 0 gives 1.
#include <cstdio>

#include "console.hpp"

namespace {

// n · (n - 1) · ... · 1, starting from n; wraps as int wraps. A negative n leaves the
// loop unrun, and the product stays n. Once enough factors of two are in, the product
// is 0 for good and the loop stops there, so every n answers at once.
int factorial(int n) {
    if (n == 0) return 1;
    int product = n;
    for (int k = n; k > 1 && product != 0; --k) product = product * (k - 1);
    return product;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("enter the number:");
    rt::read("%d", &n);
    std::printf("its factorial value:%d\n", factorial(n));
    return 0;
}

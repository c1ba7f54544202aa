// Greatest common divisor by the recursive `gcd` that ends at a zero b, printed after
// "GCD = ".
#include <cstdio>

#include "console.hpp"

namespace {

// gcd(a, 0) is a, and any other gcd(a, b) is gcd(b, a mod b).
int gcd(int a, int b) {
    if (b == 0) return a;
    return gcd(b, rt::remainder_of(a, b));
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter a,b: ");
    rt::read("%d %d", &a, &b);
    std::printf("GCD = %d\n", gcd(a, b));
    return 0;
}

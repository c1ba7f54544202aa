// Greatest common divisor by the recursive `gcd` that stops when b divides a; the
// prompt on a line of its own, no newline after the result.
#include <cstdio>

#include "console.hpp"

namespace {

// If b divides a the result is b, else gcd(b, a mod b). A b of 0 is a division by
// zero, which ends the program with a message (5 and 0 have no result here).
int gcd(int a, int b) {
    const int r = rt::remainder_of(a, b);
    if (r == 0) return b;
    return gcd(b, r);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::puts("Enter numbers:");
    rt::read("%d %d", &a, &b);
    std::printf("GCD = %d", gcd(a, b));
    return 0;
}

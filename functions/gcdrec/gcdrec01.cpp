// Greatest common divisor by the recursive `gcd` that stops when b divides a; the
// result repeats both numbers.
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
    std::puts("enter numbers ");
    rt::read("%d%d", &a, &b);
    std::printf("the gcd of %d and %d is %d \n", a, b, gcd(a, b));
    return 0;
}

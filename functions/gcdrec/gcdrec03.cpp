// Greatest common divisor by a loop inside `gcd`, which does not call itself: the pair
// (a, b) becomes (b mod a, a) until a divides b.
#include <cstdio>

#include "console.hpp"

namespace {

// An a of 0 is a division by zero, which ends the program with a message (0 and 5 have
// no result here).
int gcd(int a, int b) {
    int r = rt::remainder_of(b, a);
    while (r != 0) {
        b = a;
        a = r;
        r = rt::remainder_of(b, a);
    }
    return a;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter the values of a,b :");
    rt::read("%d%d", &a, &b);
    std::printf("GCD=%d", gcd(a, b));
    return 0;
}

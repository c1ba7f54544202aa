// Greatest common divisor by Euclid's remainders, keeping the smaller number in the
// first variable; prompt and result each open with a newline.
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// Euclid's loop with the divisor (the smaller number) in a and the dividend in b. A
// divisor of 0 ends the program with "error: division by zero".
int euclid(int a, int b) {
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
    std::printf("\nEnter two positive integers: ");
    rt::read("%d%d", &a, &b);
    if (a > b) std::swap(a, b);
    std::printf("\nGCD=%d", euclid(a, b));
    return 0;
}

// Greatest common divisor by Euclid's remainders, exchanging the numbers so that the
// larger one is divided first.
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// Euclid's loop on a dividend a and a divisor b. A divisor of 0 ends the program with
// "error: division by zero".
int euclid(int a, int b) {
    int r = rt::remainder_of(a, b);
    while (r != 0) {
        a = b;
        b = r;
        r = rt::remainder_of(a, b);
    }
    return b;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter two positive integers : ");
    rt::read("%d %d", &a, &b);
    if (a < b) std::swap(a, b);
    std::printf("GCD = %d\n", euclid(a, b));
    return 0;
}

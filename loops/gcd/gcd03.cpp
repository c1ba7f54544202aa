// Greatest common divisor by Euclid's remainders, the larger number first; a number
// that is not positive ends the program quietly after the prompt.
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// Euclid's loop on a dividend and a smaller, positive divisor.
int euclid(int dividend, int divisor) {
    int r = rt::remainder_of(dividend, divisor);
    while (r != 0) {
        dividend = divisor;
        divisor = r;
        r = rt::remainder_of(dividend, divisor);
    }
    return divisor;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::puts("enter two positive no.:");
    rt::read("%d%d", &a, &b);
    if (a <= 0) return 0;
    if (b <= 0) return 0;
    if (a < b) std::swap(a, b);
    std::printf("GCD=%d", euclid(a, b));
    return 0;
}

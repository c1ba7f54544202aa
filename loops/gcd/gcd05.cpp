// Greatest common divisor by Euclid's remainders, branching on which number is larger
// and printing the result from inside the loop.
#include <cstdio>

#include "console.hpp"

namespace {

// Takes the remainder at the top of every step and prints the divisor once it divides
// evenly, so a first remainder of 0 prints the divisor at once. A divisor of 0 ends the
// program with "error: division by zero".
void euclid_printing(int dividend, int divisor) {
    while (true) {
        const int r = rt::remainder_of(dividend, divisor);
        if (r == 0) {
            std::printf("GCD = %d", divisor);
            break;
        }
        dividend = divisor;
        divisor = r;
    }
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::puts("Entered the two numbers for which you want to calculate GCD");
    rt::read("%d%d", &a, &b);
    if (a > b) euclid_printing(a, b);
    else euclid_printing(b, a);
    std::printf("\n");
    return 0;
}

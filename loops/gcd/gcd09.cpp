// Greatest common divisor by a downward search from the larger number; only the
// number is printed.
#include <algorithm>
#include <cstdio>

#include "console.hpp"

namespace {

// Counts down from the larger number until it divides both, or reaches 0; 0 and 5 give
// 5, -12 and 18 give 6, and 0 and 0 give 0.
int downward_search(int a, int b) {
    int d = std::max(a, b);
    while (d > 0 && (a % d != 0 || b % d != 0)) --d;
    return d;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::puts("Enter two positive integers");
    rt::read("%d %d", &a, &b);
    // A positive larger number bounds the divisor, whatever the sign of the other (-12
    // and 18 give 6). Below 1 the search would not run and would print the larger number
    // itself: right for 0 and 0 alone, wrong for two negatives or 0 with a negative. The
    // search runs once per candidate below the larger number, some seconds for numbers
    // in the billions.
    if (std::max(a, b) < 1 && !(a == 0 && b == 0)) rt::fail("the larger number must be at least 1, unless both are 0");
    std::printf("%d", downward_search(a, b));
    return 0;
}

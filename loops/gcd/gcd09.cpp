// Greatest common divisor by a downward search from the larger number; only the
// number is printed.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "console.hpp"

namespace {

// Counts down from the larger number until it divides both, or reaches 0; 0 and 5 give
// 5, and 0 and 0 give 0.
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
    // Two negative numbers would leave the search unrun and print the larger one as
    // their divisor: both must be at least 0. The search runs once per candidate below
    // the larger number, some seconds for numbers in the billions.
    rt::check_range(a, 0, std::numeric_limits<int>::max(), "a");
    rt::check_range(b, 0, std::numeric_limits<int>::max(), "b");
    std::printf("%d", downward_search(a, b));
    return 0;
}

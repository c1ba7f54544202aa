// Greatest common divisor of two integers by an upward search of the divisors up to
// the smaller number.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "console.hpp"

namespace {

// The greatest i from 1 to the smaller number (at least 1) that divides both. The
// counter stops at the smaller number itself, so it never steps past the largest int.
int upward_search(int a, int b, int smaller) {
    int gcd = 0;
    for (int i = 1;; ++i) {
        if (a % i == 0 && b % i == 0) gcd = i;
        if (i == smaller) break;
    }
    return gcd;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::puts("enter two positive integers: ");
    rt::read("%d %d", &a, &b);
    // Below 1 the search would find no divisor at all; up to the largest int it runs
    // once per candidate, some seconds for numbers in the billions.
    const int smaller = std::min(a, b);
    rt::check_range(smaller, 1, std::numeric_limits<int>::max(), "the smaller number");
    std::printf("GCD= %d \n", upward_search(a, b, smaller));
    return 0;
}

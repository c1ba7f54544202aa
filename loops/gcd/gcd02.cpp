// Greatest common divisor of two integers by an upward search while the counter is at
// most both numbers; the result on a line of its own.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "console.hpp"

namespace {

// The greatest i, counting up from 1 while i is at most a and at most b, that divides
// both (a and b are at least 1). The counter goes on only while the next i is still at
// most both, so it never steps past the largest int.
int upward_search(int a, int b) {
    int gcd = 0;
    for (int i = 1;; ++i) {
        if (a % i == 0 && b % i == 0) gcd = i;
        if (!(i < a && i < b)) break;
    }
    return gcd;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("enter the 2 values:");
    rt::read("%d%d", &a, &b);
    // Below 1 the search would find no divisor at all; up to the largest int it runs
    // once per candidate, some seconds for numbers in the billions.
    rt::check_range(std::min(a, b), 1, std::numeric_limits<int>::max(), "the smaller number");
    std::printf("GCD:%d", upward_search(a, b));
    std::printf("\n");
    return 0;
}

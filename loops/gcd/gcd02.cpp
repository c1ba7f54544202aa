// Greatest common divisor of two integers by an upward search while the counter is at
// most both numbers; the result on a line of its own.
#include <algorithm>
#include <cstdio>

#include "console.hpp"

namespace {

// The greatest i, counting up from 1 while i is at most a and at most b, that divides both.
int upward_search(int a, int b) {
    int gcd = 0;
    for (int i = 1; i <= a && i <= b; ++i)
        if (a % i == 0 && b % i == 0) gcd = i;
    return gcd;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("enter the 2 values:");
    rt::read("%d%d", &a, &b);
    // The search finds nothing below 1 and runs once per candidate: the smaller number
    // is kept to the collection's bound on counts.
    rt::check_range(std::min(a, b), 1, rt::max_run_time_size, "the smaller number");
    std::printf("GCD:%d", upward_search(a, b));
    std::printf("\n");
    return 0;
}

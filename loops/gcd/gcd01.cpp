// Greatest common divisor of two integers by an upward search of the divisors up to
// the smaller number.
#include <algorithm>
#include <cstdio>

#include "console.hpp"

namespace {

// The greatest i from 1 to the smaller number that divides both.
int upward_search(int a, int b, int smaller) {
    int gcd = 0;
    for (int i = 1; i <= smaller; ++i)
        if (a % i == 0 && b % i == 0) gcd = i;
    return gcd;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::puts("enter two positive integers: ");
    rt::read("%d %d", &a, &b);
    // The search finds nothing below 1 and runs once per candidate: the smaller number
    // is kept to the collection's bound on counts.
    const int smaller = std::min(a, b);
    rt::check_range(smaller, 1, rt::max_run_time_size, "the smaller number");
    std::printf("GCD= %d \n", upward_search(a, b, smaller));
    return 0;
}

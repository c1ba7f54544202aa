// Greatest common divisor by the recursive `gcd` that subtracts the smaller number from
// the larger one; no newline after the result.
#include <cstdio>

#include "console.hpp"

namespace {

// One call per subtraction: the recursion goes as deep as the sum of Euclid's
// quotients, at most the larger number.
constexpr int max_number = 100000;

// A zero gives the other number, equal numbers give a; otherwise the smaller is taken
// from the larger and the new pair recurses.
int gcd(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    if (a == b) return a;
    if (a > b) return gcd(a - b, b);
    return gcd(a, b - a);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter a,b:");
    rt::read("%d%d", &a, &b);
    // A negative number need not bring the pair to 0 or to equal numbers, and a large
    // one would take the recursion deeper than the stack: both are kept from 0 to 100000.
    rt::check_range(a, 0, max_number, "a");
    rt::check_range(b, 0, max_number, "b");
    std::printf("GCD=%d", gcd(a, b));
    return 0;
}

// Greatest common divisor by the recursive `gcd` that subtracts the smaller number from
// the larger one; no newline after the result.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// One call per subtraction: the recursion is one call deeper than the number of
// subtractions the pair needs. A pair that needs more than this is refused before the
// recursion starts. A call takes 16 bytes of stack in the sanitizer build, none at -O2
// (the tail call becomes a jump) and 32 at -O0: 200000 calls need at most 6.4 MB of the
// usual 8 MB stack.
constexpr long long max_steps = 200000;

// A zero gives the other number, equal numbers give a; otherwise the smaller is taken
// from the larger and the new pair recurses.
int gcd(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    if (a == b) return a;
    if (a > b) return gcd(a - b, b);
    return gcd(a, b - a);
}

// The number of subtractions gcd makes for a pair of numbers from 0 up, counted at once
// with Euclid's divisions: taking b from a q times over is a / b, leaving a % b. The
// last division, which leaves 0, stops one subtraction short, at two equal numbers.
long long subtraction_steps(int a, int b) {
    long long steps = 0;
    while (a != 0 && b != 0 && a != b) {
        if (a < b) {
            const int t = a;
            a = b;
            b = t;
        }
        const int q = a / b;
        const int r = a % b;
        if (r == 0) return steps + q - 1;
        steps += q;
        a = r;
    }
    return steps;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter a,b:");
    rt::read("%d%d", &a, &b);
    // A negative number need not bring the pair to 0 or to equal numbers: the recursion
    // would not end.
    rt::check_range(a, 0, INT_MAX, "a");
    rt::check_range(b, 0, INT_MAX, "b");
    if (subtraction_steps(a, b) > max_steps) rt::fail("a and b need more than %lld subtraction steps", max_steps);
    std::printf("GCD=%d", gcd(a, b));
    return 0;
}

// Greatest common divisor by the recursive `gcd` that replaces the larger number by its
// remainder modulo the smaller; the result repeats both numbers.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// A zero gives the other number, equal numbers give b; otherwise the larger is reduced
// modulo the smaller (never 0 here) and the new pair recurses.
int gcd(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    if (a == b) return b;
    if (b < a) a = rt::remainder_of(a, b);
    else b = rt::remainder_of(b, a);
    return gcd(a, b);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("enter two numbers:");
    rt::read("%d%d", &a, &b);
    // With a negative number the larger one need not shrink, and the recursion would not end.
    rt::check_range(a, 0, INT_MAX, "a");
    rt::check_range(b, 0, INT_MAX, "b");
    std::printf("\ngcd of %d and %d :%d\n", a, b, gcd(a, b));
    return 0;
}

// Largest and smallest of four float numbers: any two equal numbers are refused;
// otherwise the values are printed from the maximum down to the minimum.
#include <cstdio>

#include "console.hpp"

namespace {

// Reads four floats, refuses them if any two compare equal, and otherwise prints them from the
// maximum down to the minimum. Each read pair is ordered first. The top is the larger pair high,
// and the runner-up is the larger of the other pair's high and the top pair's own low.
struct Pair {
    float high;
    float low;
};

Pair order(float a, float b) { return a > b ? Pair{a, b} : Pair{b, a}; }

bool any_equal(float x1, float x2, float x3, float x4) {
    return x1 == x2 || x1 == x3 || x1 == x4 || x2 == x3 || x2 == x4 || x3 == x4;
}

}  // namespace

int main() {
    float x1 = 0;
    float x2 = 0;
    float x3 = 0;
    float x4 = 0;
    std::puts("enter four distinct no.:");
    rt::read("%f%f%f%f", &x1, &x2, &x3, &x4);
    // Equality is tested as float, so -0 equals 0, and typed values that round to the same float
    // are refused.
    if (any_equal(x1, x2, x3, x4)) {
        std::printf("please enter valid numbers!");
        return 0;
    }
    const Pair first = order(x1, x2);
    const Pair second = order(x3, x4);
    const bool first_on_top = first.high > second.high;
    std::printf("max=%f\n", first_on_top ? first.high : second.high);
    // For 1 3 2 4 the pairs are {3,1} and {4,2}. The second pair is on top, and 3 beats 2 for
    // second place.
    std::printf("2nd max=%f\n", first_on_top ? (second.high > first.low ? second.high : first.low)
                                             : (first.high > second.low ? first.high : second.low));
    const bool first_at_bottom = first.low < second.low;
    std::printf("2nd min=%f\n", first_at_bottom ? (second.low < first.high ? second.low : first.high)
                                                : (first.low < second.high ? first.low : second.high));
    std::printf("min=%f\n", first_at_bottom ? first.low : second.low);
    return 0;
}

// Largest and smallest of four numbers: the pairs are ordered first, then their ends
// compared; printed as four labelled lines, maximum first.
#include <cstdio>

#include "console.hpp"

namespace {

struct Pair {
    int high;
    int low;
};

Pair order(int a, int b) { return a > b ? Pair{a, b} : Pair{b, a}; }

}  // namespace

int main() {
    int x1 = 0;
    int x2 = 0;
    int x3 = 0;
    int x4 = 0;
    std::printf("input the four values:");
    rt::read("%d%d%d%d", &x1, &x2, &x3, &x4);
    const Pair p = order(x1, x2);
    const Pair q = order(x3, x4);
    int max1 = 0;  // the maximum
    int max2 = 0;  // the second maximum
    if (p.high > q.high) {
        max1 = p.high;
        max2 = q.high > p.low ? q.high : p.low;
    } else {
        max1 = q.high;
        max2 = p.high > q.low ? p.high : q.low;
    }
    int min1 = 0;  // the minimum
    int min2 = 0;  // the second minimum
    if (p.low < q.low) {
        min1 = p.low;
        min2 = q.low < p.high ? q.low : p.high;
    } else {
        min1 = q.low;
        min2 = p.low < q.high ? p.low : q.high;
    }
    std::printf("max1:%d\n", max1);
    std::printf("max2:%d\n", max2);
    std::printf("min1:%d\n", min1);
    std::printf("min2:%d\n", min2);
    return 0;
}

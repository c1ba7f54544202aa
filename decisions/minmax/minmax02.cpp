// Largest and smallest of four numbers: the pairs are ordered first, the maximum is the
// larger pair maximum and the minimum the smaller pair minimum; maximum printed first.
#include <cstdio>

#include "console.hpp"

namespace {

struct Pair {
    int high;
    int low;
};

Pair order(int a, int b) { return a > b ? Pair{a, b} : Pair{b, a}; }

int larger(int a, int b) { return a > b ? a : b; }
int smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

int main() {
    int x1 = 0;
    int x2 = 0;
    int x3 = 0;
    int x4 = 0;
    std::puts("enter four distinct positive numbers");
    rt::read("%d%d%d%d", &x1, &x2, &x3, &x4);
    const Pair first = order(x1, x2);
    const Pair second = order(x3, x4);
    const int max = larger(first.high, second.high);
    const int min = smaller(first.low, second.low);
    // Next to the top: the other pair's maximum, or the winning pair's own minimum.
    const int second_max = first.high > second.high ? larger(second.high, first.low) : larger(first.high, second.low);
    // Next to the bottom: the other pair's minimum, or the losing pair's own maximum.
    const int second_min = first.low < second.low ? smaller(second.low, first.high) : smaller(first.low, second.high);
    std::printf("max = %d, second max= %d, min= %d, second min= %d \n", max, second_max, min, second_min);
    return 0;
}

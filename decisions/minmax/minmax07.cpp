// Largest and smallest of four numbers by the pairwise method, printed on one
// comma-separated line. The four numbers are read from the keyboard, one read each,
// with no prompt.
#include <cstdio>

#include "console.hpp"

namespace {

struct Places {
    int min;
    int second_min;
    int max;
    int second_max;
};

// Orders x1, x2 and x3, x4 as pairs, then places the pair ends.
Places pairwise(int x1, int x2, int x3, int x4) {
    const int max1 = x1 > x2 ? x1 : x2;
    const int min1 = x1 > x2 ? x2 : x1;
    const int max2 = x3 > x4 ? x3 : x4;
    const int min2 = x3 > x4 ? x4 : x3;
    if (max1 > max2) {
        if (min2 > min1) return {min1, min2, max1, max2};
        if (max2 > min1) return {min2, min1, max1, max2};
        return {min2, max2, max1, min1};
    }
    if (min1 > min2) return {min2, min1, max2, max1};
    if (max1 > min2) return {min1, min2, max2, max1};
    return {min1, max1, max2, min2};
}

}  // namespace

int main() {
    int x1 = 0;
    int x2 = 0;
    int x3 = 0;
    int x4 = 0;
    rt::read("%d", &x1);
    rt::read("%d", &x2);
    rt::read("%d", &x3);
    rt::read("%d", &x4);
    const Places p = pairwise(x1, x2, x3, x4);
    std::printf("Min=%d,Second min=%d,Max=%d,Second max=%d", p.min, p.second_min, p.max, p.second_max);
    return 0;
}

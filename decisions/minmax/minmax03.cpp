// Largest and smallest of four numbers: each number in the order read is compared with
// the other three and gets a line naming its place; a number that fits no place (equal
// numbers) gets no line.
#include <cstdio>

#include "console.hpp"

namespace {

// Names the place of `x` among the others: its tests are made in a fixed order and only
// the first that holds prints.
void print_place(int x, int a, int b, int c) {
    const int above = (a > x) + (b > x) + (c > x);  // others larger than x
    const int below = (a < x) + (b < x) + (c < x);  // others smaller than x
    if (below == 3) std::printf("Max=%d\n", x);
    else if (above == 1) std::printf("Second Max=%d\n", x);
    else if (above == 3) std::printf("Min=%d\n", x);
    else if (below == 1) std::printf("Second Min=%d\n", x);
}

}  // namespace

int main() {
    int x1 = 0;
    int x2 = 0;
    int x3 = 0;
    int x4 = 0;
    std::puts("Enter the value of 4 numbers:");
    rt::read("%d%d%d%d", &x1, &x2, &x3, &x4);
    print_place(x1, x2, x3, x4);
    print_place(x2, x1, x3, x4);
    print_place(x3, x1, x2, x4);
    print_place(x4, x1, x2, x3);
    return 0;
}

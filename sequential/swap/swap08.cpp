// Swaps two integers through a temporary and prints only the exchanged pair, with no
// newline at the end.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    std::puts("enter the no. A and B:");
    rt::read("%d%d", &a, &b);
    const int t = a;
    a = b;
    b = t;
    std::printf("swapped A and B are:%d and %d", a, b);
    return 0;
}

// Swaps two integers through a temporary, reading both from one prompt line and
// printing them before and after.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    std::puts("enter two numbers");
    rt::read("%d%d", &a, &b);
    std::printf("the entered numbers are a=%d and b=%d\n", a, b);
    const int t = a;
    a = b;
    b = t;
    std::printf("the swapped numbers are a=%d and b=%d\n", a, b);
    return 0;
}

// Swaps two integers through a temporary and prints the bare pair before and after.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    std::puts("Enter the two integers");
    rt::read("%d %d", &a, &b);
    std::printf("%d %d\n", a, b);
    const int t = a;
    a = b;
    b = t;
    std::printf("%d %d", a, b);
    return 0;
}

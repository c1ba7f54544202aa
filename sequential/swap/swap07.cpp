// Swaps two integers through a temporary, showing each value on its own line before
// and after.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    std::puts("Enter the values of A and B:");
    rt::read("%d%d", &a, &b);
    std::printf("\nvalue of A=%d\nvalue of B=%d\n", a, b);
    const int t = a;
    a = b;
    b = t;
    std::printf("\nswaped value of A=%d\nswaped value of B=%d", a, b);
    return 0;
}

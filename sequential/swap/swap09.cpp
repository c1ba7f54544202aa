// Swaps two integers through a temporary and prints only the exchanged pair, as one
// line.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter the values of A,B:");
    rt::read("%d%d", &a, &b);
    const int t = a;
    a = b;
    b = t;
    std::printf("Swaped values are %d %d\n", a, b);
    return 0;
}

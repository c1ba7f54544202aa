// Swaps two integers through a temporary, with a prompt line for each and the pair
// shown before and after.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    std::puts("Enter A");
    rt::read("%d", &a);
    std::puts("Enter B");
    rt::read("%d", &b);
    std::printf("A is %d and B is %d\n", a, b);
    const int t = a;
    a = b;
    b = t;
    std::printf("After swapping.\nA is %d and B is %d.", a, b);
    return 0;
}

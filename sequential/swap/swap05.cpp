// Shows two integers swapped without exchanging them: prints them as read, then in
// the opposite order. No prompt.
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    rt::read("%d %d", &a, &b);
    std::printf("%d %d", a, b);
    std::printf("\n%d %d", b, a);
    return 0;
}

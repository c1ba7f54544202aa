// Swaps two integers by sums and differences, without a third variable, printing
// each value on a line of its own before and after.
#include <cstdio>

#include "console.hpp"

namespace {

// A = A + B, B = A - B, A = A - B in int; wrapping makes it exact for every pair.
void exchange_by_sums(int& a, int& b) {
    a = a + b;
    b = a - b;
    a = a - b;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    std::printf("Enter two integers : ");
    rt::read("%d %d", &a, &b);
    std::printf("Value of a = %d\n", a);
    std::printf("Value of b = %d\n", b);
    exchange_by_sums(a, b);
    std::printf("Value of a after swapping = %d\n", a);
    std::printf("Value of b after swapping = %d\n", b);
    return 0;
}

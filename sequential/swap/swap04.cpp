// Swaps two integers by sums and differences, without a third variable, printing
// both values before and after.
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
    std::printf("Enter any two integers:");
    rt::read("%d%d", &a, &b);
    std::printf("Value of A:%d\nValue of B:%d\n", a, b);
    exchange_by_sums(a, b);
    std::printf("Value of A after swapping:%d\nValue of B after swapping:%d", a, b);
    return 0;
}

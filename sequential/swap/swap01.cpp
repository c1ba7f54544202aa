// Swaps two integers by sums and differences, without a third variable, and prints
// only the exchanged values.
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
    std::printf("enter the value of A:");
    rt::read("%d", &a);
    std::printf("enter the value of B:");
    rt::read("%d", &b);
    exchange_by_sums(a, b);
    std::printf("now the value of A is %d and B is %d\n", a, b);
    return 0;
}

// Reverses a number from 0 to 999; any other number ends the program quietly after
// its prompt.
#include <cstdio>

#include "console.hpp"

namespace {

int reverse_of(int n) {
    const int units = n % 10;
    const int tens = (n % 100) / 10;
    const int hundreds = n / 100;
    return units * 100 + tens * 10 + hundreds;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter the 3 digit no.:");
    rt::read("%d", &n);
    if (n < 0 || n >= 1000) return 0;
    std::printf("reverse no.:%d\n", reverse_of(n));
    return 0;
}

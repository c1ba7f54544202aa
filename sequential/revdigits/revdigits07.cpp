// Reverses a three-digit number after a prompt on the same line; digits above the
// third stay together as the hundreds.
#include <cstdio>

#include "console.hpp"

namespace {

// The reverse from int division and remainder: hundreds is everything above the last
// two digits, so longer numbers keep it whole.
int reverse_of(int n) {
    const int hundreds = n / 100;
    const int r = n % 100;
    const int tens = r / 10;
    const int units = r % 10;
    return hundreds + units * 100 + tens * 10;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("enter your three digit number:");
    rt::read("%d", &n);
    std::printf("the reversed number is:%d\n", reverse_of(n));
    return 0;
}

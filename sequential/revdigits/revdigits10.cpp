// Reverses a three-digit number, taking the tens as (n / 10) % 10; digits above the
// third stay together as the hundreds.
#include <cstdio>

#include "console.hpp"

namespace {

// The reverse from int division and remainder: hundreds is everything above the last
// two digits, so longer numbers keep it whole.
int reverse_of(int n) {
    const int units = n % 10;
    const int tens = (n / 10) % 10;
    const int hundreds = n / 100;
    return units * 100 + tens * 10 + hundreds;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter a 3-digit number:");
    rt::read("%d", &n);
    std::printf("Reversed number=%d", reverse_of(n));
    return 0;
}

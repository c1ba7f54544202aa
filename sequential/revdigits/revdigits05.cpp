// Reverses a three-digit number from its last three digits only: digits above the
// third are dropped.
#include <cstdio>

#include "console.hpp"

namespace {

// The hundreds digit alone, n / 100 - (n / 1000) * 10; the reverse of the last three
// digits.
int reverse_of(int n) {
    const int units = n % 10;
    const int tens = n / 10 - (n / 100) * 10;
    const int hundreds = n / 100 - (n / 1000) * 10;
    return units * 100 + tens * 10 + hundreds;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter a 3-digit number");
    rt::read("%d", &n);
    std::printf("Reverse number = %d\n", reverse_of(n));
    return 0;
}

// Shows a three-digit number reversed by printing its units, tens and n / 100 side by
// side, without forming the number.
#include <cstdio>

#include "console.hpp"

int main() {
    int n = 0;
    std::puts("Enter the 3-digit number");
    rt::read("%d", &n);
    const int units = n % 10;
    const int tens = n / 10 - (n / 100) * 10;
    std::printf("Reversed number is %d%d%d\n", units, tens, n / 100);
    return 0;
}

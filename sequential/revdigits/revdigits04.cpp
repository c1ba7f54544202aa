// Reverses a three-digit number by a place-value loop: the fourth digit and beyond
// count for nothing, and a number of 0 or below gives 0.
#include <cstdio>

#include "console.hpp"

namespace {

// Each digit from the right is multiplied by 100, 10, 1, then 0.
int reverse_of(int n) {
    int sum = 0;
    int place = 100;
    while (n > 0) {
        sum = sum + (n % 10) * place;
        n = n / 10;
        place = place / 10;
    }
    return sum;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter a 3-digit number:");
    rt::read("%d", &n);
    std::printf("reverse of a 3-digit number=%d\n", reverse_of(n));
    return 0;
}

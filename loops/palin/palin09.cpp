// Four-digit palindrome test that checks n / 1000 and n / 10000, builds the reverse in
// double from pow(10, k) while the working value is positive, and repeats n.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

int reverse(int n) {
    int reversed = 0;
    int k = 3;
    for (int w = n; w > 0; w /= 10) {
        const int digit = w % 10;
        reversed = rt::to_int(reversed + digit * std::pow(10, k));
        --k;
    }
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Entered the 4 digit number to be checked\n");
    rt::read("%d", &n);
    // Accepts 1000 <= |n| <= 9999; a negative number is then no palindrome, as its
    // reverse loop does not run.
    if (n / 1000 == 0 || n / 10000 != 0) {
        std::printf("Entered no. is not a four digit number.\n");
        return 0;
    }
    if (n == reverse(n)) std::printf("Entered no. %d is palindrome\n", n);
    else std::printf("Entered no. %d is not palidrome\n", n);
    return 0;
}

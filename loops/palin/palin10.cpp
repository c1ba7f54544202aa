// Four-digit palindrome test that refuses n > 9999 or n <= 999 and picks the four
// digits apart with divisions by 100 and 10.
#include <cstdio>

#include "console.hpp"

namespace {

int reverse(int n) {
    const int thousands = (n / 100) / 10;
    const int hundreds = (n / 100) % 10;
    const int tens = (n % 100) / 10;
    const int units = (n % 100) % 10;
    return units * 1000 + tens * 100 + hundreds * 10 + thousands;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the four digit number:");
    rt::read("%d", &n);
    if (n > 9999 || n <= 999) {
        std::printf("please enter a four digit number!");
        return 0;
    }
    std::printf(n == reverse(n) ? "Given number is a palindrome" : "Given number is not a palindrome");
    return 0;
}

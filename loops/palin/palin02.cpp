// Palindrome test for any int, reversed by remainders while the working value is not
// zero; the verdict (with the reverse when it differs) comes before a line on whether
// the number has four digits.
#include <cstdio>

#include "console.hpp"

namespace {

int reverse(int n) {
    int reversed = 0;
    for (int w = n; w != 0; w /= 10) reversed = reversed * 10 + w % 10;
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter the four digit number:");
    rt::read("%d", &n);
    const int reversed = reverse(n);
    if (n == reversed) std::puts("it is a palindrome number");
    else std::printf("it is not a palindrome number and it reverse is:%d\n", reversed);
    if (n >= 1000 && n <= 9999) std::puts("it is a four digit number");
    else std::puts("you should enter a four digit number");
    return 0;
}

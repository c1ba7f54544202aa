// Four-digit palindrome test that refuses a number outside 1000..9999 and reverses
// by remainders while the working value is positive.
#include <cstdio>

#include "console.hpp"

namespace {

int reverse(int n) {
    int reversed = 0;
    for (int w = n; w > 0; w /= 10) reversed = reversed * 10 + w % 10;
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter a four digit natural number");
    rt::read("%d", &n);
    if (n < 1000 || n > 9999) {
        std::printf("Please follow instructions carefully!");
        return 0;
    }
    std::printf(n == reverse(n) ? "Palindrome" : "Not Palindrome");
    return 0;
}

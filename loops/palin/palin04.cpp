// Four-digit palindrome test that counts the digits (from 1, so a four-digit number
// counts 5), ends on any other count, and reverses in exactly four steps.
#include <cstdio>

#include "console.hpp"

namespace {

// One more than the number of divisions by 10 that bring n to 0.
int digit_count(int n) {
    int count = 1;
    for (int w = n; w != 0; w /= 10) ++count;
    return count;
}

int reverse(int n) {
    int reversed = 0;
    int w = n;
    for (int step = 0; step < 4; ++step) {
        reversed = reversed * 10 + w % 10;
        w /= 10;
    }
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter a 4 digit number : ");
    rt::read("%d", &n);
    // The message asks again, but the program ends all the same.
    if (digit_count(n) != 5) {
        std::puts("Invalid number,Enter again");
        return 0;
    }
    std::puts(n == reverse(n) ? "This number is a Palindrome" : "This number is NOT a Palindrome");
    return 0;
}

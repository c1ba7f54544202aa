// Palindrome test that accepts any int and reverses by remainders while the working
// value is positive, so that no negative number is a palindrome.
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
    std::printf("Enter the number:");
    rt::read("%d", &n);
    std::printf(n == reverse(n) ? "palindrome number" : "not paindrome number");
    return 0;
}

// Palindrome test that accepts any int, reversed by remainders while the working
// value is not zero, with its own spellings of the verdicts.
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
    std::printf("Enter a 4 digit number");
    rt::read("%d", &n);
    std::printf(n == reverse(n) ? "The given 4 digit number is a palndromi" : "Not a plandromi");
    return 0;
}

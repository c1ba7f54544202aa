// Four-digit palindrome test that refuses a number outside 1000..9999 and builds the
// reverse in double from pow(10, 3 - i), truncating each step to int.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

int reverse(int n) {
    int reversed = 0;
    int w = n;
    for (int i = 0; i <= 3; ++i) {
        const int digit = w % 10;
        w /= 10;
        reversed = rt::to_int(digit * std::pow(10, 3 - i) + reversed);
    }
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter 4 digit no.:");
    rt::read("%d", &n);
    if (n < 1000 || n > 9999) {
        std::printf("pls enter 4 digit no.");
        return 0;
    }
    std::printf(n == reverse(n) ? "palindrome no." : "not palindrome");
    return 0;
}

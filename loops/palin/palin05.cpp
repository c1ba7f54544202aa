// Four-digit palindrome test that counts the digits by dividing by growing powers of
// ten, and builds the reverse from powers of ten formed by repeated multiplication.
#include <cstdio>

#include "console.hpp"

namespace {

// 1, plus one for each power of ten 10, 100, ... that leaves n / power non-zero. The
// power is held in 64 bits, so that it never wraps for the largest ints.
int digit_count(int n) {
    int count = 1;
    for (long long power = 10; n / power != 0; power *= 10) ++count;
    return count;
}

// 10 to the k, formed by multiplying 1 by 10 k times.
int power_of_ten(int k) {
    int power = 1;
    for (int i = 0; i < k; ++i) power *= 10;
    return power;
}

// The last digit goes to place d - 1, the next to d - 2, and so on down to place 0.
int reverse(int n, int digits) {
    int reversed = 0;
    int w = n;
    for (int k = digits - 1; k >= 0; --k) {
        const int digit = w % 10;
        w /= 10;
        reversed += digit * power_of_ten(k);
    }
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter a four digit number ");
    rt::read("%d", &n);
    const int digits = digit_count(n);
    if (digits != 4) {
        std::puts("entered number is not of four digits ");
        return 0;
    }
    std::puts(n == reverse(n, digits) ? "it is a pallindrome " : "it is NOT a pallindrome ");
    return 0;
}

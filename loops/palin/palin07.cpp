// Four-digit palindrome test that counts the divisions by 10 down to 0, requires
// four, and reverses by remainders while the working value is not zero.
#include <cstdio>

#include "console.hpp"

namespace {

int digit_count(int n) {
    int count = 0;
    for (int w = n; w != 0; w /= 10) ++count;
    return count;
}

int reverse(int n) {
    int reversed = 0;
    for (int w = n; w != 0; w /= 10) reversed = reversed * 10 + w % 10;
    return reversed;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter a 4-digit no= ");
    rt::read("%d", &n);
    if (digit_count(n) != 4) {
        std::printf("\nInvalid Input");
        return 0;
    }
    std::printf(n == reverse(n) ? "\nIt is a PALINDROME" : "\nIt is not a PALINDROME");
    return 0;
}

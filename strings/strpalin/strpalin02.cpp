// String palindrome: reads one word and lets isPalindrome compare its two ends inward,
// printing the verdict with the word; no length is shown.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // the word and its terminating zero

void isPalindrome(const char* s) {
    int i = 0;
    int j = static_cast<int>(std::strlen(s)) - 1;
    while (i < j) {
        if (s[i] != s[j]) {
            std::printf("%s is Not Palindrome", s);
            return;
        }
        ++i;
        --j;
    }
    std::printf("%s is palindrome", s);
}

}  // namespace

int main() {
    char word[capacity];
    std::puts("Enter the string");
    rt::read_word(word);
    isPalindrome(word);
    return 0;
}

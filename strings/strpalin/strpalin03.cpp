// String palindrome and length: reads one word, counts its characters itself, counts the
// equal pairs from the two ends and calls it a palindrome when they make half its length.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // the word and its terminating zero

int length_of(const char* s) {
    int length = 0;
    while (s[length] != '\0') ++length;
    return length;
}

int equal_pairs(const char* s, int length) {
    int count = 0;
    for (int i = 0, j = length - 1; i < j; ++i, --j)
        if (s[i] == s[j]) ++count;
    return count;
}

}  // namespace

int main() {
    char word[capacity];
    std::puts("enter a string ");
    rt::read_word(word);
    const int length = length_of(word);
    std::printf("length of %s = %d \n", word, length);
    if (equal_pairs(word, length) == length / 2) std::puts("pallindrome ");
    else std::puts("not a pallindrome ");
    return 0;
}

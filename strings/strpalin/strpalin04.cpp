// String palindrome and length: reads one word into a small field, shows its length
// first, then compares the two ends inward until the first difference.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 20;  // the word and its terminating zero

// The count starts at index 1: a word read as a word always has a first character.
int length_of(const char* s) {
    int length = 1;
    while (s[length] != '\0') ++length;
    return length;
}

}  // namespace

int main() {
    char word[capacity];
    std::printf("Enter a string : ");
    rt::read_word(word);
    const int length = length_of(word);
    std::printf("Length of %s = %d\n", word, length);
    for (int i = 0, j = length - 1; i < j; ++i, --j) {
        if (word[i] != word[j]) {
            std::puts("Not Palindrome");
            return 0;
        }
    }
    std::puts("palindrome");
    return 0;
}

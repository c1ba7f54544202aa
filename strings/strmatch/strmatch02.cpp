// Occurrences of one string in another: reads two words; main runs the positions of the
// longer one and adds up stringMatch, which tells whether the shorter is a prefix of
// the text from there.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 20;  // each word and its terminating zero

int stringMatch(const char* pattern, const char* text) {
    for (int k = 0; pattern[k] != '\0'; ++k)
        if (pattern[k] != text[k]) return 0;
    return 1;
}

}  // namespace

int main() {
    char first[capacity];
    char second[capacity];
    std::printf("Enter string 1:");
    rt::read_word(first);
    std::printf("Enter string 2:");
    rt::read_word(second);
    const int length1 = static_cast<int>(std::strlen(first));
    const int length2 = static_cast<int>(std::strlen(second));
    // The first is the text only when it is strictly longer.
    const bool first_longer = length1 > length2;
    const char* text = first_longer ? first : second;
    const char* pattern = first_longer ? second : first;
    const int positions = first_longer ? length1 - length2 : length2 - length1;
    int count = 0;
    for (int p = 0; p <= positions; ++p) count += stringMatch(pattern, text + p);
    std::printf("No of matches:%d\n", count);
    return 0;
}

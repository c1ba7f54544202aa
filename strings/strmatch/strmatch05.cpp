// Occurrences of one string in another: reads two words and adds up stringMatch over
// every start position of the shorter word (the pattern) in the longer (the text).
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // each word and its terminating zero

int stringMatch(const char* pattern, const char* text, int p) {
    for (int k = 0; pattern[k] != '\0'; ++k)
        if (pattern[k] != text[p + k]) return 0;
    return 1;
}

}  // namespace

int main() {
    char first[capacity];
    char second[capacity];
    std::puts("enter 1st string ");
    rt::read_word(first);
    std::puts("enter 2nd string ");
    rt::read_word(second);
    const int length1 = static_cast<int>(std::strlen(first));
    const int length2 = static_cast<int>(std::strlen(second));
    // With equal lengths the first string is the text.
    const bool first_is_text = length1 >= length2;
    const char* text = first_is_text ? first : second;
    const char* pattern = first_is_text ? second : first;
    const int last = first_is_text ? length1 - length2 : length2 - length1;
    int count = 0;
    for (int p = 0; p <= last; ++p) count += stringMatch(pattern, text, p);
    std::printf("number of matches =%d \n", count);
    return 0;
}

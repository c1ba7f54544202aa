// Occurrences of one string in another: reads two whole lines; stringMatch slides the
// shorter over the longer, counts the equal characters at each position and prints
// the number of positions where all of them agree.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // each line and its terminating zero

// Positions 0 to L - S of the pattern over the text; an empty pattern matches at
// every position.
int count_matches(const char* text, int text_length, const char* pattern, int pattern_length) {
    int count = 0;
    for (int p = 0; p <= text_length - pattern_length; ++p) {
        int equal = 0;
        for (int k = 0; k < pattern_length; ++k)
            if (text[p + k] == pattern[k]) ++equal;
        if (equal == pattern_length) ++count;
    }
    return count;
}

void stringMatch(const char* first, const char* second) {
    const int n = static_cast<int>(std::strlen(first));
    const int m = static_cast<int>(std::strlen(second));
    const int count = m < n ? count_matches(first, n, second, m) : count_matches(second, m, first, n);
    std::printf("No. of matches= %d", count);
}

}  // namespace

int main() {
    char first[capacity];
    char second[capacity];
    std::printf("Enter the 1st string: ");
    rt::read_dialogue_line(first);
    std::printf("Enter the 2nd string: ");
    rt::read_dialogue_line(second);
    stringMatch(first, second);
    return 0;
}

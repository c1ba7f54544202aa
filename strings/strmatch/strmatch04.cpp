// Occurrences of one string in another: reads two words, counts their lengths itself and
// calls stringMatch once per position, the longer word first; stringMatch compares as
// many characters as the shorter has.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // each word and its terminating zero

int length_of(const char* s) {
    int length = 0;
    while (s[length] != '\0') ++length;
    return length;
}

// Returns `base` plus 1 when the shorter string equals the longer from position p.
int stringMatch(const char* longer, const char* shorter, int longer_length, int shorter_length, int p, int base) {
    const int compared = longer_length < shorter_length ? longer_length : shorter_length;
    for (int k = 0; k < compared; ++k)
        if (longer[p + k] != shorter[k]) return base;
    return base + 1;
}

}  // namespace

int main() {
    char first[capacity];
    char second[capacity];
    std::printf("Enter the 1st String : ");
    rt::read_word(first);
    std::printf("Enter the 2nd String : ");
    rt::read_word(second);
    const int length1 = length_of(first);
    const int length2 = length_of(second);
    const bool first_longer = length1 >= length2;
    const int positions = (first_longer ? length1 - length2 : length2 - length1) + 1;
    int count = 0;
    for (int p = 0; p < positions; ++p)
        count += first_longer ? stringMatch(first, second, length1, length2, p, 0)
                              : stringMatch(second, first, length2, length1, p, 0);
    std::printf("No. of Matches : %d", count);
    return 0;
}

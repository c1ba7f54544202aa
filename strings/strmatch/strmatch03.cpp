// Occurrences of one string in another: reads two whole lines into small fields; check
// counts the windows of the longer line that equal the shorter and prints the count.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 20;  // each line and its terminating zero

void check(const char* longer, const char* shorter, int longer_length, int shorter_length) {
    int count = 0;
    for (int start = 0; start <= longer_length - shorter_length; ++start) {
        bool all_equal = true;
        for (int k = 0; k < shorter_length; ++k)
            if (shorter[k] != longer[start + k]) all_equal = false;
        if (all_equal) ++count;
    }
    std::printf("\n The string is repeated %d times", count);
}

}  // namespace

int main() {
    char first[capacity];
    char second[capacity];
    std::printf("Enter the First String: ");
    rt::read_dialogue_line(first);
    std::printf("\n Enter the Second String: ");
    rt::read_dialogue_line(second);
    const int length1 = static_cast<int>(std::strlen(first));
    const int length2 = static_cast<int>(std::strlen(second));
    // The second goes first when it is at least as long as the first.
    if (length2 >= length1) check(second, first, length2, length1);
    else check(first, second, length1, length2);
    return 0;
}

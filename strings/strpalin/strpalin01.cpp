// String palindrome and length: reads a whole line, shows it, compares every position
// with its mirror and reports the verdict and the length.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 40;  // the line and its terminating zero

// Every position is compared with its mirror (each pair twice); the first difference
// ends the loop. An empty line has no pair that differs.
bool differs_from_mirror(const char* s, int length) {
    for (int i = 0; i < length; ++i)
        if (s[i] != s[length - 1 - i]) return true;
    return false;
}

}  // namespace

int main() {
    char line[capacity];
    std::printf("Enter the string: ");
    rt::read_dialogue_line(line);
    std::puts(line);
    const int length = static_cast<int>(std::strlen(line));
    if (differs_from_mirror(line, length)) std::printf("\nString is not a palindrom");
    else std::printf("\nString is palindrom");
    std::printf("\nLength of string: %d", length);
    return 0;
}

// Words to upper case: reads a count it does not use, then converts the rest of that
// input line, the blank after the count included, and shows it.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // the line and its terminating zero

void to_upper(char* s) {
    for (; *s != '\0'; ++s)
        if (*s >= 97 && *s <= 122) *s = static_cast<char>(*s - 32);
}

}  // namespace

int main() {
    int n = 0;
    char line[capacity];
    std::printf("Enter no.of words: ");
    rt::read("%d", &n);
    rt::read_dialogue_line(line);  // the rest of the count's line
    to_upper(line);
    std::printf("\nDisplay of string: ");
    std::printf("\nstring: %s", line);
    return 0;
}

// Words to upper case: reads a line and a position n; toUpper converts the line from
// index n + 1 to its end, and the line is printed character by character.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int capacity = 50;  // the line and its terminating zero

// Converts from index `from` to the end; a start past the end converts nothing.
// Returns the first character, which the caller does not use.
char toUpper(char* s, long long from) {
    const long long length = static_cast<long long>(std::strlen(s));
    for (long long k = from; k < length; ++k)
        if (s[k] >= 97 && s[k] <= 122) s[k] = static_cast<char>(s[k] - 32);
    return s[0];
}

}  // namespace

int main() {
    char line[capacity];
    int n = 0;
    std::printf("Enter a string : ");
    // An empty line converts nothing: the read fails and ends the program, instead of
    // leaving an unset array to walk.
    rt::read("%49[^\n]", line);
    std::printf("Enter the value of n : ");
    rt::read("%d", &n);
    // n = -1 converts from the first character; a smaller n would start before the line.
    rt::check_range(n, -1, 2147483647, "n");
    toUpper(line, static_cast<long long>(n) + 1);
    for (const char* c = line; *c != '\0'; ++c) std::putchar(*c);
    return 0;
}

// Sentence case of a line: lower-cases the line and capitalises its first character,
// then drops every blank that has a blank beside it, shifting the rest left, and
// prints the live characters one by one with a full stop.
#include <cctype>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 20;  // the line and its terminating zero

// Every character to lower case, then the array's first character to upper case.
// Returns the number of characters seen, the live length.
int case_pass(char* s) {
    int length = 0;
    for (; s[length] != '\0'; ++length) {
        s[length] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[length])));
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    }
    return length;
}

// The terminating zero stays where the line ended, so the characters left behind
// past the live length are still examined; pos advances after every step, so the
// character moved into pos is not looked at again.
int neighbour_blank_pass(char* s, int length) {
    for (int pos = 0; s[pos] != '\0'; ++pos) {
        const bool blank_beside = s[pos + 1] == ' ' || (pos > 0 && s[pos - 1] == ' ');
        if (s[pos] == ' ' && blank_beside) {
            --length;
            for (int k = pos; k < length; ++k) s[k] = s[k + 1];
        }
    }
    return length;
}

}  // namespace

int main() {
    char line[capacity];
    std::printf("Enter X : ");
    // An empty line converts nothing: the read fails and ends the program, instead of
    // leaving an unset array to walk.
    rt::read("%19[^\n]", line);
    int length = case_pass(line);
    length = neighbour_blank_pass(line, length);
    for (int i = 0; i < length; ++i) std::putchar(line[i]);
    std::putchar('.');
    return 0;
}

// Sentence case of a line: squeezes every run of blanks to one, drops a blank at either
// end, lower-cases the capitals after the first character, capitalises the first and
// appends a full stop.
#include <cstdio>
#include <cstring>

#include "console.hpp"

namespace {

constexpr int line_capacity = 120;  // the longest line and its terminating zero
// One more place for the appended full stop, so that a line of the full length
// still ends inside the array.
constexpr int capacity = line_capacity + 1;

// Deletes the character at k: every later one, the terminating zero included, moves
// one place left.
void delete_at(char* s, std::size_t k) { std::memmove(s + k, s + k + 1, std::strlen(s + k)); }

void squeeze_blanks(char* s) {
    int run = 0;
    for (std::size_t k = 0; k < std::strlen(s); ++k) {
        if (s[k] == ' ') ++run;
        else run = 0;
        if (run > 1) {
            delete_at(s, k);
            --k;  // the same place is examined again
        }
    }
}

// A line of blanks alone is empty once its first blank is gone; it then has no last
// character to look at.
void trim_ends(char* s) {
    if (s[0] == ' ') delete_at(s, 0);
    const std::size_t length = std::strlen(s);
    if (length > 0 && s[length - 1] == ' ') s[length - 1] = '\0';
}

void sentence_case(char* s) {
    for (std::size_t k = 1; s[0] != '\0' && s[k] != '\0'; ++k)
        if (s[k] >= 'A' && s[k] <= 'Z') s[k] = static_cast<char>(s[k] + 32);
    if (s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 32);
}

void append_full_stop(char* s) {
    const std::size_t length = std::strlen(s);
    s[length] = '.';
    s[length + 1] = '\0';
}

}  // namespace

int main() {
    char line[capacity];
    std::puts("enter a string ");
    // An empty line converts nothing: the read fails and ends the program, instead of
    // leaving an unset array to walk.
    rt::read("%119[^\n]", line);
    squeeze_blanks(line);
    trim_ends(line);
    sentence_case(line);
    append_full_stop(line);
    std::printf("%s", line);
    return 0;
}

// Sentence case of a line: reads a whole line, shows it, and capitalises its first
// letter, or the letter after a leading underscore.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;  // the line and its terminating zero

// The work is done at index 0 only: a lower-case first letter becomes a
// capital; a line that starts with '_' gets the character after the underscore
// capitalised when it is a lower-case letter. Everything else stays as typed, and the
// converted line is shown once, after the conversion.
void capitalise_start(char* s) {
    char* first = s[0] == '_' ? s + 1 : s;
    if (*first >= 'a' && *first <= 'z') *first = static_cast<char>(*first - 32);
}

}  // namespace

int main() {
    char line[capacity];
    std::printf("Enter the string: ");
    rt::read_dialogue_line(line);
    std::printf("\nDisplay of the string: ");
    std::puts(line);
    capitalise_start(line);
    std::printf("\nString is : %s", line);
    return 0;
}

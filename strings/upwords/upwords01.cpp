// Words to upper case: reads n and then n words into one reused field, converting and
// printing each word right after it is read; a newline ends the output.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 20;  // a word and its terminating zero

void toUpper(char* s) {
    for (; *s != '\0'; ++s)
        if (*s >= 97 && *s <= 122) *s = static_cast<char>(*s - 32);
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter the value of n:");
    rt::read("%d", &n);
    std::printf("enter %d strings\n", n);
    // The field is reused for every word, so any n is safe; n <= 0 reads no word.
    char word[capacity];
    for (int i = 0; i < n; ++i) {
        rt::read_word(word);
        toUpper(word);
        std::printf("%s", word);
        std::putchar(' ');
    }
    std::putchar('\n');
    return 0;
}

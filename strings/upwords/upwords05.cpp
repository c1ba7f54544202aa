// Words to upper case: reads n words into n rows sized once n is known, then converts
// each row in place and prints it with a blank.
#include <array>
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

using Row = std::array<char, 20>;  // a word and its terminating zero

void toUpper(char* s) {
    for (; *s != '\0'; ++s)
        if (*s >= 97 && *s <= 122) *s = static_cast<char>(*s - 32);
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter the number of words");
    rt::read("%d", &n);
    // No words means no rows and nothing printed after the prompts.
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::printf("enter the %d words: \n", n);
    std::vector<Row> rows(static_cast<std::size_t>(n));
    for (Row& row : rows) rt::read("%19s", row.data());
    for (Row& row : rows) {
        toUpper(row.data());
        std::printf("%s ", row.data());
    }
    return 0;
}

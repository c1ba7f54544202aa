// Words to upper case: reads n words into the first halves of a table's rows; toUpper
// copies each row's word, converted, into the row's second half, and all copies are
// printed after "result: ".
#include <array>
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int rows = 20;
constexpr int half = 20;  // a word and its terminating zero

// The table lives for the whole run and starts zero-filled, so the zero that ends a
// copy is already in place.
std::array<std::array<char, 2 * half>, rows> table{};

void toUpper(int i) {
    auto& row = table[static_cast<std::size_t>(i)];
    for (int k = 0; row[static_cast<std::size_t>(k)] != '\0'; ++k) {
        const char c = row[static_cast<std::size_t>(k)];
        row[static_cast<std::size_t>(half + k)] = c >= 97 && c <= 122 ? static_cast<char>(c - 32) : c;
    }
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter the value of n: ");
    rt::read("%d", &n);
    // The table has a row for at most 20 words; a count of 0 or less reads and stores
    // nothing, and only "result: " follows.
    rt::check_range(n, INT_MIN, rows, "n");
    std::printf("enter %d strings: \n", n);
    for (int i = 0; i < n; ++i) {
        rt::read("%19s", table[static_cast<std::size_t>(i)].data());
        toUpper(i);
    }
    std::printf("result: ");
    for (int i = 0; i < n; ++i) std::printf("%s ", table[static_cast<std::size_t>(i)].data() + half);
    return 0;
}

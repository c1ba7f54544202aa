// Concatenation both ways: reads the lengths and both strings, then builds S+T in one
// result block, prints it, and reuses the block for T+S.
#include <cstdio>
#include <cstring>
#include <vector>

#include "console.hpp"

namespace {

// A block for a string of up to `length` characters and its terminating zero.
using Block = std::vector<char>;
Block block_for(int length) { return Block(static_cast<std::size_t>(length) + 1); }

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::puts("Enter number of characters in S and T respectively");
    rt::read(" %d %d", &m, &n);
    // A word has at least one character; a string longer than its length is refused.
    rt::check_range(m, 1, rt::max_run_time_size, "m");
    rt::check_range(n, 1, rt::max_run_time_size, "n");
    Block s = block_for(m);
    Block t = block_for(n);
    std::puts("Enter S and T");
    rt::read_word(s.data(), static_cast<std::size_t>(m));
    rt::read_word(t.data(), static_cast<std::size_t>(n));
    // One block serves both results; it has room for the terminating zero.
    Block result = block_for(m + n);
    std::strcpy(result.data(), s.data());
    std::strcat(result.data(), t.data());
    std::printf("Result S+T: %s\n", result.data());
    std::strcpy(result.data(), t.data());
    std::strcat(result.data(), s.data());
    std::printf("Result T+S: %s\n", result.data());
    return 0;
}

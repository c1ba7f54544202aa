// Concatenation both ways: asks for two natural numbers, then for S and for T, builds
// each result in a new block with strcpy and strcat, and prints S+T as a line and T+S
// without a newline.
#include <cstdio>
#include <cstring>
#include <vector>

#include "console.hpp"

namespace {

// A block for a string of up to `length` characters and its terminating zero.
using Block = std::vector<char>;
Block block_for(int length) { return Block(static_cast<std::size_t>(length) + 1); }

Block joined(const Block& first, const Block& second, int m, int n) {
    Block result = block_for(m + n);
    std::strcpy(result.data(), first.data());
    std::strcat(result.data(), second.data());
    return result;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::printf("Enter two natural numbers : ");
    rt::read("%d %d", &m, &n);
    // A word has at least one character; a string longer than its length is refused.
    rt::check_range(m, 1, rt::max_run_time_size, "m");
    rt::check_range(n, 1, rt::max_run_time_size, "n");
    Block s = block_for(m);
    Block t = block_for(n);
    std::printf("Enter string S : ");
    rt::read_word(s.data(), static_cast<std::size_t>(m));
    std::printf("Enter string T : ");
    rt::read_word(t.data(), static_cast<std::size_t>(n));
    const Block st = joined(s, t, m, n);
    std::printf("Result of S+T = ");
    std::puts(st.data());
    const Block ts = joined(t, s, n, m);
    std::printf("Result of T+S = ");
    std::printf("%s", ts.data());
    return 0;
}

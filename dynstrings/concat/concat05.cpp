// Concatenation both ways: reads the lengths and both strings, and builds S+T and T+S
// one character at a time by the lengths typed, the terminating zero of the second
// string last.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

// A zero-filled block for a string of up to `length` characters and its terminating
// zero. A string shorter than its length leaves zeros in the places it does not fill,
// and the copy takes those places as they are, so a result then ends early.
using Block = std::vector<char>;
Block block_for(int length) { return Block(static_cast<std::size_t>(length) + 1); }

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::puts("enter m and n ");
    rt::read("%d%d", &m, &n);
    // A word has at least one character; a string longer than its length is refused.
    rt::check_range(m, 1, rt::max_run_time_size, "m");
    rt::check_range(n, 1, rt::max_run_time_size, "n");
    Block s = block_for(m);
    Block t = block_for(n);
    std::puts("enter S and T ");
    rt::read_word(s.data(), static_cast<std::size_t>(m));
    rt::read_word(t.data(), static_cast<std::size_t>(n));
    // Each result needs m + n characters and a terminating zero.
    Block st = block_for(m + n);
    Block ts = block_for(m + n);
    for (int i = 0; i <= m + n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        st[at] = i < m ? s[at] : t[static_cast<std::size_t>(i - m)];
        ts[at] = i < n ? t[at] : s[static_cast<std::size_t>(i - n)];
    }
    std::printf("Result of S+T = %s \n", st.data());
    std::printf("Result of T+S = %s \n", ts.data());
    return 0;
}

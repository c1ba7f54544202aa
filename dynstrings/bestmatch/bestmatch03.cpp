// Substring test and best match: counts the equal characters at every placement of S
// in T, stops at a placement where all agree, and otherwise reports the first
// placement with the most agreeing characters and m minus that count.
#include <cstdio>
#include <cstring>
#include <vector>

#include "console.hpp"

namespace {

// A zero-filled block for a string of up to `length` characters and its terminating
// zero. A string shorter than its length leaves zeros in the places it does not fill,
// and they are compared as they are.
using Block = std::vector<char>;
Block block_for(int length) { return Block(static_cast<std::size_t>(length) + 1); }

int agreements(const Block& s, const Block& t, int j, int m) {
    int count = 0;
    for (int p = 0; p < m; ++p)
        if (s[static_cast<std::size_t>(p)] == t[static_cast<std::size_t>(j + p)]) ++count;
    return count;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::printf("Input m and n: ");
    rt::read("%d%d", &m, &n);
    // S is a word of at least one character and no longer than T, so that every
    // stretch copied from T lies inside it (m = n leaves one placement).
    rt::check_range(m, 1, rt::max_run_time_size, "m");
    rt::check_range(n, m, rt::max_run_time_size, "n");
    Block s = block_for(m);
    Block t = block_for(n);
    // The best match and the stretch under test, n bytes each and a terminating zero;
    // only their first m characters are used.
    Block best = block_for(n);
    Block stretch = block_for(n);
    std::printf("Input s: ");
    rt::read_word(s.data(), static_cast<std::size_t>(m));
    std::printf("Input t: ");
    rt::read_word(t.data(), static_cast<std::size_t>(n));
    const auto width = static_cast<std::size_t>(m);
    std::memcpy(best.data(), t.data(), width);
    int best_count = 0;
    for (int j = 0; j <= n - m; ++j) {
        std::memcpy(stretch.data(), t.data() + j, width);
        const int count = agreements(s, t, j, m);
        if (count == m) {
            std::puts("Result = yes");
            return 0;
        }
        if (count > best_count) {
            best_count = count;
            std::memcpy(best.data(), stretch.data(), width);
        }
    }
    std::puts("Result = no");
    std::printf("Best match=%s (difference=%d)\n", best.data(), m - best_count);
    return 0;
}

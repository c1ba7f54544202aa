// Substring test and best match: examines every placement of S in T, keeps the first
// placement with the fewest differing characters, and reports yes or the best match
// with its difference.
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

// S and T's m characters from placement j: the positions where they differ.
int differences(const Block& s, const Block& t, int j, int m) {
    int count = 0;
    for (int p = 0; p < m; ++p)
        if (s[static_cast<std::size_t>(p)] != t[static_cast<std::size_t>(j + p)]) ++count;
    return count;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::puts("enter m and n ");
    rt::read("%d%d", &m, &n);
    // S is a word of at least one character and no longer than T, so that every
    // stretch copied from T lies inside it (m = n leaves one placement).
    rt::check_range(m, 1, rt::max_run_time_size, "m");
    rt::check_range(n, m, rt::max_run_time_size, "n");
    Block s = block_for(m);
    Block t = block_for(n);
    Block best = block_for(m);  // ends after its m characters
    Block stretch = block_for(m);
    std::puts("enter S and T ");
    rt::read_word(s.data(), static_cast<std::size_t>(m));
    rt::read_word(t.data(), static_cast<std::size_t>(n));
    const auto width = static_cast<std::size_t>(m);
    std::memcpy(best.data(), t.data(), width);
    int best_difference = n;
    for (int j = 0; j <= n - m; ++j) {
        std::memcpy(stretch.data(), t.data() + j, width);
        const int difference = differences(s, t, j, m);
        // Only a strictly smaller difference replaces the best: the first placement
        // wins among equals.
        if (difference < best_difference) {
            best_difference = difference;
            std::memcpy(best.data(), stretch.data(), width);
        }
    }
    if (best_difference == 0) {
        std::puts("result = yes  ");
    } else {
        std::puts("result = no ");
        std::printf("best match = %s (difference=%d)\n", best.data(), best_difference);
    }
    return 0;
}

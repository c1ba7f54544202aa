// Substring test and best match: decides with strstr whether S occurs in T, and
// otherwise finds the fewest characters to drop from one end of S so that the rest
// occurs in T, showing the stretch of T where it lies.
#include <cstdio>
#include <cstring>
#include <vector>

#include "console.hpp"

namespace {

// A zero-filled block for a string of up to `length` characters and its terminating
// zero.
using Block = std::vector<char>;
Block block_for(int length) { return Block(static_cast<std::size_t>(length) + 1); }

// The first position where the `length` characters of `piece` occur in T; comparisons
// stop at the end of T. Returns -1 when there is none.
int first_occurrence(const char* t, int t_length, const char* piece, int length) {
    for (int j = 0; j + length <= t_length; ++j)
        if (std::memcmp(t + j, piece, static_cast<std::size_t>(length)) == 0) return j;
    return -1;
}

struct BestMatch {
    int dropped;  // characters dropped from one end of S
    int start;    // where the best match begins in T
};

// For i = 1, 2, ..., m - 1: S's first m - i characters, then its last m - i, in T.
// When no trimmed piece occurs, every character of S is dropped: the empty piece
// occurs at the start of T, so the best match is T's first m characters.
BestMatch trimmed_search(const char* s, const char* t, int m, int t_length) {
    for (int i = 1; i < m; ++i) {
        const int front = first_occurrence(t, t_length, s, m - i);
        if (front >= 0) return {i, front};
        const int back = first_occurrence(t, t_length, s + i, m - i);
        if (back >= 0) return {i, back - i};  // the stretch where the piece keeps its place in S
    }
    return {m, 0};
}

// The m characters of T from `start`, moved to lie inside T when the stretch would
// begin before it or run past its end; the found piece stays inside the stretch.
void print_stretch(const char* t, int t_length, int start, int m) {
    const int last_start = t_length > m ? t_length - m : 0;
    if (start > last_start) start = last_start;
    if (start < 0) start = 0;
    for (int k = start; k < start + m && k < t_length; ++k) std::putchar(t[k]);
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::printf("\nEnter the number m(no of character in small string S):");
    rt::read("%d", &m);
    std::printf("\nEnter the number n(no of character in big string T):");
    rt::read("%d", &n);
    if (m >= n) {
        std::printf("\nInvalid inputs for m,n");
        return 0;
    }
    // S is a word of at least one character.
    rt::check_range(n, 2, rt::max_run_time_size, "n");
    rt::check_range(m, 1, n - 1, "m");
    Block s = block_for(m);
    Block t = block_for(n);
    std::printf("\nEnter the string S\nS=");
    rt::read_word(s.data(), static_cast<std::size_t>(m));
    std::printf("\nEnter the string T\nT=");
    rt::read_word(t.data(), static_cast<std::size_t>(n));
    if (std::strstr(t.data(), s.data()) != nullptr) {
        std::printf("\nResult=yes");
        return 0;
    }
    std::puts("\nResult=no");
    // T ends at its terminating zero, which is at n when T has the length typed.
    const int t_length = static_cast<int>(std::strlen(t.data()));
    const BestMatch best = trimmed_search(s.data(), t.data(), m, t_length);
    std::printf("\nDifference= %d\nBest match is :", best.dropped);
    print_stretch(t.data(), t_length, best.start, m);
    return 0;
}

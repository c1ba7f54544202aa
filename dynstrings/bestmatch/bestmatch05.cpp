// Substring test and best match: compares S from the left at each placement in T,
// counting one more for every placement that differs, and reports a substring or the
// count as its difference.
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;  // each string and its terminating zero

// Starts at 1 and adds 1 for every placement that differs; returns 0 when a placement
// agrees in all its m characters (with m = 0, the first placement agrees at once).
int placement_count(const char* s, const char* t, int m, int n) {
    int counter = 1;
    for (int i = 0; i <= n - m; ++i) {
        int p = 0;
        while (p < m && s[p] == t[i + p]) ++p;
        if (p == m) return 0;
        ++counter;
    }
    return counter;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    // Zero-filled: a string shorter than its length is compared with zeros after it.
    char s[capacity] = {};
    char t[capacity] = {};
    std::puts("Length of string-1 is less than string-2");
    std::printf("Enter length of string-1:");
    rt::read("%d", &m);
    // The lengths are used to walk the arrays, so they must lie inside them, and S
    // must be no longer than T.
    rt::check_range(m, 0, capacity - 1, "m");
    std::printf("\nEnter length of string-2:");
    rt::read("%d", &n);
    rt::check_range(n, m, capacity - 1, "n");
    std::printf("\nEnter string-2:");
    rt::read("%99s", t);
    std::printf("\nEnter string-1:");
    rt::read("%99s", s);
    const int difference = placement_count(s, t, m, n);
    if (difference == 0) {
        std::printf("\nstring-1 is a substring of string-2");
    } else {
        std::printf("\nBoth the strings are different");
        std::printf("\nDifference=%d", difference);
    }
    return 0;
}

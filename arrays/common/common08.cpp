// Common elements of two arrays: every matching pair appends the value of A to a value
// list, and a position list keeps the last entry made for each element of A; the
// values at those positions are printed run together, so each element of A found in B
// comes out once.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;
using Values = std::array<int, capacity>;

// One entry per matching pair: room for every pair the two arrays can form.
using PairValues = std::array<int, capacity * capacity>;

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Values a{};
    Values b{};
    PairValues values{};
    std::array<int, capacity> positions{};
    std::printf("m:");
    rt::read("%d", &m);
    rt::check_range(m, 0, capacity, "m");
    std::printf("n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("enter the values of first array:");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::printf("enter the values of second array:");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    int stored = 0;
    int listed = 0;
    for (int i = 0; i < m; ++i) {
        bool matched = false;
        for (int j = 0; j < n; ++j) {
            if (a[i] == b[j]) {
                values[stored++] = a[i];
                matched = true;
            }
        }
        if (matched) positions[listed++] = stored - 1;
    }
    std::printf("the common elements are:");
    for (int k = 0; k < listed; ++k) std::printf("%d", values[positions[k]]);
    std::printf("\n");
    return 0;
}

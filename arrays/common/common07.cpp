// Common elements of two arrays: every matching pair of A and B is reported on one
// line after the label, so a value repeated in both arrays comes out once per pair.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;
using Values = std::array<int, capacity>;

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Values a{};
    Values b{};
    std::puts("Enter m,n:");
    rt::read("%d%d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter elements of A:");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::printf("\nEnter elements of B:");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    std::printf("\nCommon elements:");
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (a[i] == b[j]) std::printf(" %d", a[i]);
    return 0;
}

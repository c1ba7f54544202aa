// Common elements of two arrays: every matching pair of A and B is reported, each on
// its own line, so a value repeated in both arrays comes out once per pair.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;
using Values = std::array<int, capacity>;

void read_values(Values& a, int count) {
    for (int i = 0; i < count; ++i) rt::read("%d", &a[i]);
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Values a{};
    Values b{};
    std::printf("Enter the number of elements in A and B:");
    rt::read("%d%d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter the elements in A:");
    read_values(a, m);
    std::printf("Enter the elements in B:");
    read_values(b, n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (a[i] == b[j]) std::printf("Common elements are %d\n", a[i]);
    return 0;
}

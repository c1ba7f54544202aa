// Common elements of two arrays of at most 10 values: each element of A found in B
// (first match) is printed after a label, and the line is ended.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Values = std::array<int, capacity>;

bool occurs_in(const Values& b, int n, int value) {
    for (int j = 0; j < n; ++j)
        if (b[j] == value) return true;
    return false;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Values a{};
    Values b{};
    std::printf("Enter m =");
    rt::read("%d", &m);
    rt::check_range(m, 0, capacity, "m");
    std::printf("Enter n =");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter elements in A :");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::printf("Enter elements in B :");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    std::printf("Common Elements : ");
    for (int i = 0; i < m; ++i)
        if (occurs_in(b, n, a[i])) std::printf("%d ", a[i]);
    std::printf("\n");
    return 0;
}

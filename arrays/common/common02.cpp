// Common elements of two arrays: A is echoed, then every element of A found in B
// (first match) is collected into a result array and printed after the scan.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;
using Values = std::array<int, capacity>;

bool occurs_in(const Values& b, int n, int value) {
    for (int j = 0; j < n; ++j)
        if (b[j] == value) return true;
    return false;
}

// Appends to c every element of a that occurs in b, in a's order; returns their number.
int collect_common(const Values& a, int m, const Values& b, int n, Values& c) {
    int k = 0;
    for (int i = 0; i < m; ++i)
        if (occurs_in(b, n, a[i])) c[k++] = a[i];
    return k;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Values a{};
    Values b{};
    Values c{};
    std::puts("enter m,n ");
    rt::read("%d%d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    std::puts("enter the elements of a ");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    for (int i = 0; i < m; ++i) std::printf("%d ", a[i]);
    std::puts("enter the elements of b ");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    const int found = collect_common(a, m, b, n, c);
    std::printf("output =");
    for (int k = 0; k < found; ++k) std::printf("%d ", c[k]);
    return 0;
}

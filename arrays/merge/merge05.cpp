// Merge of two ascending arrays of at most 10 values: the size of B is read first, then
// the size of A; a true merge (B's element first on equal values) is printed.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Operand = std::array<int, capacity>;
using Whole = std::array<int, 2 * capacity>;

void merge(const Operand& a, int m, const Operand& b, int n, Whole& c) {
    int i = 0;
    int j = 0;
    int k = 0;
    while (i < m && j < n) {
        if (a[i] < b[j]) c[k++] = a[i++];
        else c[k++] = b[j++];
    }
    while (j < n) c[k++] = b[j++];
    while (i < m) c[k++] = a[i++];
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Operand a{};
    Operand b{};
    Whole c{};
    std::puts("enter n,m ");
    rt::read("%d%d", &n, &m);
    rt::check_range(n, 0, capacity, "n");
    rt::check_range(m, 0, capacity, "m");
    std::puts("input the elements of A in sorted manner ");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::puts("input the element of B in sorted manner ");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    merge(a, m, b, n, c);
    std::printf("output : ");
    for (int k = 0; k < m + n; ++k) std::printf("%d ", c[k]);
    return 0;
}

// Merge of two ascending arrays of at most 10 values, read without prompts: a true
// merge (B's element first on equal values), printed with a blank after each value.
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
    rt::read("%d %d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    merge(a, m, b, n, c);
    for (int k = 0; k < m + n; ++k) {
        std::printf("%d", c[k]);
        std::putchar(' ');
    }
    std::printf("\n");
    return 0;
}

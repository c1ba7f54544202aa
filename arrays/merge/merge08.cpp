// Merge of two arrays of at most 10 values: A and B are joined into C, C is sorted by
// an exchange sort and its values are printed run together, then a newline.
#include <array>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Operand = std::array<int, capacity>;
using Whole = std::array<int, 2 * capacity>;

void exchange_sort(Whole& c, int length) {
    for (int i = 0; i < length; ++i)
        for (int j = i + 1; j < length; ++j)
            if (c[i] > c[j]) std::swap(c[i], c[j]);
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Operand a{};
    Operand b{};
    Whole c{};
    std::printf("m=");
    rt::read("%d", &m);
    rt::check_range(m, 0, capacity, "m");
    std::printf("n=");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("A=");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::printf("B=");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    for (int i = 0; i < m; ++i) c[i] = a[i];
    for (int j = 0; j < n; ++j) c[m + j] = b[j];
    exchange_sort(c, m + n);
    std::printf("c=");
    for (int k = 0; k < m + n; ++k) std::printf("%d", c[k]);
    std::printf("\n");
    return 0;
}

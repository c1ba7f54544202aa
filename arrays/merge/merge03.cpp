// Merge of two arrays of at most 10 values by joining only: C is A followed by B, each
// value printed with a comma after it.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Operand = std::array<int, capacity>;
using Whole = std::array<int, 2 * capacity>;

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Operand a{};
    Operand b{};
    Whole c{};
    std::printf("Enter the values of m and n(b/w 1 and 10):");
    rt::read("%d%d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter the numbers in A:");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::printf("Enter the numbers in B:");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    for (int i = 0; i < m; ++i) c[i] = a[i];
    for (int j = 0; j < n; ++j) c[m + j] = b[j];
    std::printf("C=");
    for (int k = 0; k < m + n; ++k) std::printf("%d,", c[k]);
    return 0;
}

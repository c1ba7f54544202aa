// Occurrences of a 2 × 2 matrix B as a block of adjacent elements of an m × n matrix A;
// A in a fixed 10 × 10 array.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Matrix = std::array<std::array<int, capacity>, capacity>;
using Block = std::array<std::array<int, 2>, 2>;

// The bottom row of the block is compared first.
int occ(const Matrix& a, const Block& b, int m, int n) {
    int count = 0;
    for (int i = 0; i + 1 < m; ++i)
        for (int j = 0; j + 1 < n; ++j)
            if (a[i + 1][j] == b[1][0] && a[i + 1][j + 1] == b[1][1] && a[i][j] == b[0][0] && a[i][j + 1] == b[0][1])
                ++count;
    return count;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Matrix a{};
    Block b{};
    std::printf("Enter m,n : ");
    rt::read("%d %d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    std::puts("Enter A(one row at a time) : ");
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) rt::read("%d", &a[i][j]);
    std::puts("Enter B(one row at a time) : ");
    for (auto& row : b)
        for (int& element : row) rt::read("%d", &element);
    std::printf("Number of occurrences = %d", occ(a, b, m, n));
    return 0;
}

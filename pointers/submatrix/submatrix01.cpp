// Occurrences of a 2 × 2 matrix B as a block of adjacent elements of an m × n matrix A;
// both held in allocated rows.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

// A matrix in allocated rows: each row its own block of ints.
using Matrix = std::vector<std::vector<int>>;

Matrix allocate(int rows, int cols) {
    return Matrix(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(cols)));
}

void read_rows(Matrix& a) {
    for (auto& row : a)
        for (int& element : row) rt::read("%d", &element);
}

// Every top-left position is tested on its own, so overlapping blocks each count.
int occur(const Matrix& a, const Matrix& b, int m, int n) {
    int count = 0;
    for (int i = 0; i < m - 1; ++i)
        for (int j = 0; j < n - 1; ++j)
            if (a[i][j] == b[0][0] && a[i][j + 1] == b[0][1] && a[i + 1][j] == b[1][0] && a[i + 1][j + 1] == b[1][1])
                ++count;
    return count;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::puts("Enter m and n");
    rt::read("%d %d", &m, &n);
    // A matrix without rows or columns holds no block.
    rt::check_range(m, 0, rt::max_run_time_size, "m");
    rt::check_range(n, 0, rt::max_run_time_size / (m > 0 ? m : 1), "n");
    Matrix a = allocate(m, n);
    Matrix b = allocate(2, 2);
    std::puts("Enter A (one row at a time):");
    read_rows(a);
    std::puts("Enter B (one row at a time):");
    read_rows(b);
    std::printf("Number of occurrences = %d", occur(a, b, m, n));
    return 0;
}

// Occurrences of a 2 × 2 matrix B as a block of adjacent elements of an m × n matrix A;
// A is held row after row in one block sized once m and n are known.
#include <array>
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

// Element (i, j) of A is at i·n + j; B is a fixed 2 × 2 block.
int no_of_occurrences(int m, int n, const int* a, const int* b) {
    int count = 0;
    for (int i = 0; i < m - 1; ++i) {
        for (int j = 0; j < n - 1; ++j) {
            const int* top = a + i * n + j;
            const int* bottom = top + n;
            if (top[0] == b[0] && top[1] == b[1] && bottom[0] == b[2] && bottom[1] == b[3]) ++count;
        }
    }
    return count;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::printf("Enter m and n:");
    rt::read("%d%d", &m, &n);
    // A matrix without rows or columns holds no block.
    rt::check_range(m, 0, rt::max_run_time_size, "m");
    rt::check_range(n, 0, rt::max_run_time_size / (m > 0 ? m : 1), "n");
    std::vector<int> a(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
    std::array<int, 4> b{};
    std::puts("Enter the matrix A:(one row at a time)");
    for (int& element : a) rt::read("%d", &element);
    std::puts("Enter the matrix B:(one row at a time)");
    for (int& element : b) rt::read("%d", &element);
    std::printf("Number of occurences=%d\n", no_of_occurrences(m, n, a.data(), b.data()));
    return 0;
}

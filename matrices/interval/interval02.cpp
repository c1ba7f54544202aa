// Reads a sorted array and the endpoints of an interval, and only echoes them: no
// search is made.
#include <cstdio>
#include <vector>

#include "console.hpp"

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    std::printf("Enter the size of array: ");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("\nEnter sorted elements of array: ");
    for (int& v : a) rt::read("%d", &v);
    for (const int v : a) std::printf(" %d", v);
    std::printf("Enter the interval endpoints:");
    rt::read("%d%d", &p, &q);
    std::printf(" %d %d ", p, q);
    return 0;
}

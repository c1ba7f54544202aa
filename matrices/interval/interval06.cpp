// The elements of a sorted array in [p, q], found by a linear scan for the first
// element at least p and the run after it of elements at most q.
#include <cstdio>
#include <vector>

#include "console.hpp"

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    std::printf("Enter n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the sorted elements (integers only):");
    for (int& v : a) rt::read("%d", &v);
    std::printf("Enter the interval endpoints (p & q):");
    rt::read("%d %d", &p, &q);
    int start = 0;
    while (start < n && a[start] < p) ++start;
    int end = start - 1;
    while (end + 1 < n && a[end + 1] <= q) ++end;
    if (start == n || end < start) {
        std::printf("Elements in the interval:None");
        return 0;
    }
    std::printf("Elements in the interval:");
    for (int i = start; i <= end; ++i) std::printf("%d ", a[i]);
    return 0;
}

// Recursive binary search in an array sized at run time, given the upper end of the
// range first; it returns the position counted from 1 (or -1), which is printed.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

int bin_search(const std::vector<int>& a, int high, int low, int x) {
    if (low > high) return -1;
    const int middle = (high + low) / 2;
    if (a[middle] == x) return middle + 1;
    if (x < a[middle]) return bin_search(a, middle - 1, low, x);
    return bin_search(a, high, middle + 1, x);
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    std::printf("enter no. of elemets:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("\nenter elements of sorted array:");
    for (int& v : a) rt::read("%d", &v);
    std::printf("\nenter key element you want to search:");
    rt::read("%d", &x);
    std::printf("\nposition of element in your array:%d", bin_search(a, n - 1, 0, x));
    return 0;
}

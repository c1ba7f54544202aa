// Recursive binary search in an array sized at run time, the middle taken as
// (low + high) / 2; prints the index counted from 0, or -1, with no newline.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

int bin_search(const std::vector<int>& a, int low, int high, int x) {
    if (low > high) return -1;
    const int middle = (low + high) / 2;
    if (a[middle] == x) return middle;
    if (x < a[middle]) return bin_search(a, low, middle - 1, x);
    return bin_search(a, middle + 1, high, x);
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    std::puts("Enter number of elements");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::puts("Enter numbers");
    for (int& v : a) rt::read("%d", &v);
    std::puts("Enter search element");
    rt::read("%d", &x);
    std::printf("%d", bin_search(a, 0, n - 1, x));
    return 0;
}

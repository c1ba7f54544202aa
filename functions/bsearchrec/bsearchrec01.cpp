// Recursive binary search in an array sized at run time, the middle taken as
// low + (high - low) / 2; the position is printed counted from 1, or -1 with a message.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

int bin_search(const std::vector<int>& a, int low, int high, int x) {
    if (low > high) return -1;
    const int middle = low + (high - low) / 2;
    if (a[middle] == x) return middle;
    if (x < a[middle]) return bin_search(a, low, middle - 1, x);
    return bin_search(a, middle + 1, high, x);
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    std::printf("Enter the No. of integers in array:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the the integers:");
    for (int& v : a) rt::read("%d", &v);
    std::printf("Enter the integer you want to search for:");
    rt::read("%d", &x);
    const int index = bin_search(a, 0, n - 1, x);
    if (index == -1) std::printf("-1\nElement is not present in array");
    else std::printf("Element is present at position: %d", index + 1);
    std::printf("\n");
    return 0;
}

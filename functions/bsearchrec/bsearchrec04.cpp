// Binary search by a loop over at most 20 values, on a range whose upper end is
// excluded; the last candidate left is compared as well. An empty array has no
// candidate, so its result is -1.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 20;
using Values = std::array<int, capacity>;

int bin_search(const Values& a, int n, int x) {
    if (n == 0) return -1;
    int low = 0;
    int high = n;
    int middle = (low + high) / 2;
    while (high - low > 1) {
        if (a[middle] == x) return middle;
        if (x < a[middle]) high = middle;
        else low = middle;
        middle = (low + high) / 2;
    }
    return a[low] == x ? low : -1;
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    Values a{};
    std::puts("enter the number of elements: ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::puts("enter the elements in increasing order : ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::puts("enter the element to be searched : ");
    rt::read("%d", &x);
    const int index = bin_search(a, n, x);
    if (index == -1) std::printf("-1");
    else std::printf("position of x is %d \n", index + 1);
    return 0;
}

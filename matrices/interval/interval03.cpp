// The values of the interval between p and q (in either order) that occur in a sorted
// array: each integer of the interval, kept in a table of 100 candidates, is looked
// up by binary search, so a repeated element is printed once.
#include <algorithm>
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;
using Array = std::array<int, capacity>;

// The index of key in a[0..n-1], or -1.
int binary_search(const Array& a, int n, int key) {
    int low = 0;
    int high = n - 1;
    int middle = high / 2;
    while (low <= high) {
        if (key < a[middle]) high = middle - 1;
        else if (key > a[middle]) low = middle + 1;
        else return middle;
        middle = (low + high) / 2;
    }
    return -1;
}

}  // namespace

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    Array a{};
    std::puts("Enter n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::puts("Enter sorted elements");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::puts("Enter the interval endpoints (p & q)");
    rt::read("%d%d", &p, &q);
    const int lo = std::min(p, q);
    const int hi = std::max(p, q);
    // Every integer of the interval takes a place in the table of candidates.
    const long long width = static_cast<long long>(hi) - lo + 1;
    rt::check_range(width, 1, capacity, "the number of integers in the interval");
    Array candidates{};
    const int count = static_cast<int>(width);
    for (int k = 0; k < count; ++k) candidates[k] = lo + k;
    std::puts("elements in the interval:");
    bool found = false;
    for (int k = 0; k < count; ++k) {
        if (binary_search(a, n, candidates[k]) != -1) {
            std::printf("%d\t", candidates[k]);
            found = true;
        }
    }
    if (!found) std::printf("none");
    return 0;
}

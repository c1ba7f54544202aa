// The elements of a sorted array in [p, q]: a binary search gives the place to start,
// and a scan prints the elements from there on that are at least p, while they are at
// most q.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 1000;
using Array = std::array<int, capacity>;

// The index of an element equal to p, or where the search range closed (which is -1
// when p lies below the first elements).
int bin_search(int p, const Array& a, int n) {
    int low = 0;
    int high = n - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (p == a[middle]) return middle;
        if (p < a[middle]) high = middle - 1;
        else low = middle + 1;
    }
    return high;
}

}  // namespace

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    Array a{};
    std::printf("Enter n: ");
    rt::read("%d", &n);
    // The search looks at an element, so the array needs one.
    rt::check_range(n, 1, capacity, "n");
    std::printf("Enter the sorted elements(integers only): ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("Enter interval endpoints(p&q): ");
    rt::read("%d %d", &p, &q);
    std::printf("Elements in the interval: ");
    // A search that closes before the first element starts the scan at the first.
    const int start = bin_search(p, a, n);
    int visited = 0;
    for (int i = start < 0 ? 0 : start; i < n && a[i] <= q; ++i) {
        ++visited;
        if (a[i] >= p) std::printf(" %d", a[i]);
    }
    if (visited == 0) std::printf("NONE");
    return 0;
}

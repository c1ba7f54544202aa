// The elements of a sorted array of fewer than 100 in [p, q], between two binary
// searches for the first element not smaller than p and than q (so only the first of
// several copies of q is printed).
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;
using Array = std::array<int, capacity>;

// The last middle examined while closing in on the first element not below key.
int bin_search(const Array& a, int n, int key) {
    int low = 0;
    int high = n - 1;
    int middle = 0;
    while (low <= high) {
        middle = (low + high) / 2;
        if (a[middle] < key) low = middle + 1;
        else high = middle - 1;
    }
    return middle;
}

}  // namespace

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    Array a{};
    std::puts("enter n ");
    rt::read("%d", &n);
    if (n >= capacity) {
        std::printf("entr n less than 100");
        return 0;
    }
    // The searches look at an element, so the array needs one.
    rt::check_range(n, 1, capacity - 1, "n");
    std::puts("enter the elements ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::puts("enter p and q such that p<q ");
    rt::read("%d%d", &p, &q);
    int first = bin_search(a, n, p);
    if (a[first] < p) ++first;
    int last = bin_search(a, n, q);
    if (q < a[last]) --last;
    if (last < first) {
        std::puts("elements in the interval : none ");
        return 0;
    }
    std::printf("elements in the interval : ");
    for (int i = first; i <= last; ++i) std::printf("%d ", a[i]);
    return 0;
}

// The elements of a sorted array that lie in the closed interval [p, q], found by
// marking their positions in a table of 50.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;
using Array = std::array<int, capacity>;

// Each position whose element lies in [p, q] is entered in the table; then the
// elements at the entered positions are printed, each after a blank. Positions not
// entered are never looked at, and an interval that holds no element prints nothing.
void binary_search(const Array& a, int n, int p, int q) {
    std::array<int, capacity> table{};
    std::array<bool, capacity> entered{};
    for (int i = 0; i < n; ++i) {
        if (a[i] >= p && a[i] <= q) {
            table[i] = i;
            entered[i] = true;
        }
    }
    for (int i = 0; i < capacity; ++i)
        if (entered[i]) std::printf(" %d", a[table[i]]);
}

}  // namespace

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    Array a{};
    std::printf("Enter the value of n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter the elements in ascending order:");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("Enter the interval endpoints (p & q):");
    rt::read("%d%d", &p, &q);
    std::printf("Elements in the interval:");
    binary_search(a, n, p, q);
    return 0;
}

// The m smallest of n integers in increasing order, by selection sort; the elements
// are printed with no heading.
#include <array>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

constexpr int capacity = 20;

// Each place in turn receives the first smallest element from there to the end.
void selection_sort(std::array<int, capacity>& a, int n) {
    for (int q = 0; q < n; ++q) {
        int smallest = q;
        for (int i = q + 1; i < n; ++i)
            if (a[i] < a[smallest]) smallest = i;
        std::swap(a[q], a[smallest]);
    }
}

}  // namespace

int main() {
    int n = 0;
    int m = 0;
    std::array<int, capacity> a{};
    std::printf("enter the value of n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("\nEnter %d numbers\n", n);
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::puts("enter the value of m");
    rt::read("%d", &m);
    // No more elements can be shown than were read; 0 shows none.
    rt::check_range(m, 0, n, "m");
    selection_sort(a, n);
    for (int i = 0; i < m; ++i) std::printf("%d ", a[i]);
    return 0;
}

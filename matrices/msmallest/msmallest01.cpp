// The m smallest of n integers in increasing order: the array is bubble-sorted before
// m is asked for; the elements are printed with tabs.
#include <array>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

constexpr int capacity = 20;

void bubble_sort(std::array<int, capacity>& a, int n) {
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - i - 1; ++j)
            if (a[j + 1] < a[j]) std::swap(a[j], a[j + 1]);
}

}  // namespace

int main() {
    int n = 0;
    int m = 0;
    std::array<int, capacity> a{};
    std::printf("Enter n: ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("\nEnter the elements (integers only): ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    bubble_sort(a, n);
    std::printf("\n Enter m (between 1 to %d): ", n);
    rt::read("%d", &m);
    // No more elements can be shown than were read; 0 shows none.
    rt::check_range(m, 0, n, "m");
    std::printf("\n Smallest %d elements in order: ", m);
    for (int i = 0; i < m; ++i) std::printf("%d\t", a[i]);
    return 0;
}

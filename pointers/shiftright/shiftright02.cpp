// Shift right exactly three times; the elements are echoed as they are read, and the
// shift function prints the array after each shift.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

void shiftright(int* a, int n) {
    const int last = a[n - 1];
    for (int i = n - 1; i >= 1; --i) a[i] = a[i - 1];
    a[0] = last;
    for (int i = 0; i < n; ++i) std::printf("%d ", a[i]);
    std::printf("\n");
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter the number of elements:");
    rt::read("%d", &n);
    // The three shifts are made whatever n is, and each needs an element to move.
    rt::check_range(n, 1, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("enter the elements:\na[]=");
    for (int& v : a) {
        rt::read("%d", &v);
        std::printf("  %d", v);
    }
    std::printf("size of a[]:%ld\n", static_cast<long>(n) * 4);
    std::printf("a[]:");
    for (const int v : a) std::printf("%d ", v);
    std::printf("\n");
    std::printf("\nAfter 1 function call");
    shiftright(a.data(), n);
    std::printf("\nAfter 2 function calls");
    shiftright(a.data(), n);
    std::printf("\nAfter 3 function calls");
    shiftright(a.data(), n);
    return 0;
}

// Shift right n times; the size is a long, and the first listing runs the elements
// together with no separator.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

void shiftright(int* a, int n) {
    const int last = a[n - 1];
    for (int i = n - 2; i >= 0; --i) a[i + 1] = a[i];
    a[0] = last;
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of elements:");
    rt::read("%d", &n);
    // No shift is made on an empty array, so 0 elements is a dialogue of its own.
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the elements:");
    for (int& v : a) rt::read("%d", &v);
    std::printf("size of a is %ld\n", static_cast<long>(n) * 4);
    std::printf("a[] = ");
    for (const int v : a) std::printf("%d", v);
    for (int k = 1; k <= n; ++k) {
        shiftright(a.data(), n);
        std::printf("\nAfter %d functonal call:", k);
        std::printf("\na[] = ");
        for (const int v : a) std::printf("%d ", v);
    }
    return 0;
}

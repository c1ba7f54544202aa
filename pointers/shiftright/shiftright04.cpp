// Shift right n times, each listing under its own label; the array is released at the
// end.
#include <cstdio>
#include <memory>

#include "console.hpp"

namespace {

void shiftright(int* a, int n) {
    const int last = a[n - 1];
    for (int i = n - 1; i >= 1; --i) a[i] = a[i - 1];
    a[0] = last;
}

void print(const int* a, int n) {
    for (int i = 0; i < n; ++i) std::printf("%d ", a[i]);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter number of elements: ");
    rt::read("%d", &n);
    // No shift is made on an empty array, so 0 elements is a dialogue of its own.
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    auto a = std::make_unique<int[]>(static_cast<std::size_t>(n));
    std::printf("Enter the elements :");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("size of a[]=%d\na[] =", n * 4);
    print(a.get(), n);
    for (int k = 1; k <= n; ++k) {
        shiftright(a.get(), n);
        std::printf("\nAfter %d function call\na[] =", k);
        print(a.get(), n);
    }
    a.reset();
    return 0;
}

// Shift right n times by carrying each element forward; every listing follows its
// label on the same line, and a newline ends the output.
#include <cstdio>
#include <utility>
#include <vector>

#include "console.hpp"

namespace {

// The carried value takes each place in turn; the old last element ends at the front.
void shiftRight(int* a, int n) {
    int carry = a[0];
    for (int i = 0; i < n - 1; ++i) std::swap(carry, a[i + 1]);
    a[0] = carry;
}

void print(const std::vector<int>& a) {
    for (const int v : a) std::printf("%d ", v);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter number of elements:");
    rt::read("%d", &n);
    // No shift is made on an empty array, so 0 elements is a dialogue of its own.
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the elements:");
    for (int& v : a) rt::read("%d", &v);
    std::printf("size of a[] =%d", n * 4);
    std::printf("a[]=");
    print(a);
    for (int k = 1; k <= n; ++k) {
        std::printf("\nAfter %d function call", k);
        shiftRight(a.data(), n);
        print(a);
    }
    std::printf("\n");
    return 0;
}

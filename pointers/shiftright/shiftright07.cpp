// Shift right n times, each listing under a heading that counts the calls.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

// Rotates right by one place and returns the value now at the front.
int shiftRight(int* a, int n) {
    const int last = a[n - 1];
    for (int i = n - 2; i >= 0; --i) a[i + 1] = a[i];
    a[0] = last;
    return last;
}

void print(const std::vector<int>& a) {
    for (const int v : a) std::printf("%d ", v);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the no of elements : ");
    rt::read("%d", &n);
    // No shift is made on an empty array, so 0 elements is a dialogue of its own.
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the elemnts of array : ");
    for (int& v : a) rt::read("%d", &v);
    std::printf("size of a = %d", n * 4);
    std::printf("\n");
    std::printf("a[] = ");
    print(a);
    for (int k = 1; k <= n; ++k) {
        a[0] = shiftRight(a.data(), n);
        std::printf("\n");
        std::printf("After %d function calls : \n", k);
        std::printf("a[]= ");
        print(a);
    }
    return 0;
}

// Shift right n times, listing the array with a comma after each element.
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
    for (const int v : a) std::printf("%d,", v);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("enter the no of elements:");
    rt::read("%d", &n);
    // No shift is made on an empty array, so 0 elements is a dialogue of its own.
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> arr(static_cast<std::size_t>(n));
    std::printf("enter the elemnts of array:");
    for (int& v : arr) rt::read("%d", &v);
    std::printf("size of arr = %d\n", n * 4);
    std::printf("the values are:");
    print(arr);
    for (int k = 1; k <= n; ++k) {
        arr[0] = shiftRight(arr.data(), n);
        std::printf("\nafter function calls %d", k);
        std::printf("\narr[]=");
        print(arr);
    }
    return 0;
}

// The m smallest of n integers in increasing order, by a bubble sort built on swap; the
// first m elements are printed under a heading, ending with a newline.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 20;

void swap(int* x, int* y) {
    const int t = *x;
    *x = *y;
    *y = t;
}

void bubbleSort(int* arr, int n) {
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - i - 1; ++j)
            if (arr[j + 1] < arr[j]) swap(&arr[j], &arr[j + 1]);
}

void printArray(const int* arr, int size) {
    for (int i = 0; i < size; ++i) std::printf("%d ", arr[i]);
    std::printf("\n");
}

}  // namespace

int main() {
    int n = 0;
    int m = 0;
    std::array<int, capacity> arr{};
    std::printf("Enter n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter the elements (integers only):");
    for (int i = 0; i < n; ++i) rt::read("%d", &arr[i]);
    std::printf("Enter m (between 1 to %d):", n);
    rt::read("%d", &m);
    // No more elements can be shown than were read; 0 shows none.
    rt::check_range(m, 0, n, "m");
    bubbleSort(arr.data(), n);
    std::puts("Sorted array: ");
    printArray(arr.data(), m);
    return 0;
}

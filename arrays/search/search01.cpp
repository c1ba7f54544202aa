// Linear or binary search over at most 20 values, positions counted from 1. The linear
// search reports every match; the "binary" one looks at the middle index n / 2 once and
// then scans the half on x's side, reporting every match there. An unknown choice
// prints "-1(1)".
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 20;
using Values = std::array<int, capacity>;

void report(int index) { std::printf("Search Successful. Position = %d\n", index + 1); }

void scan(const Values& a, int from, int to, int x) {
    for (int i = from; i < to; ++i)
        if (a[i] == x) report(i);
}

void halve_then_scan(const Values& a, int n, int x) {
    if (n == 0) return;  // no middle element to look at
    const int middle = n / 2;
    if (a[middle] == x) report(middle);
    else if (a[middle] > x) scan(a, 0, middle, x);
    else scan(a, middle + 1, n, x);
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    int choice = 0;
    Values a{};
    std::printf("Enter the size : ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter the elements : ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("Enter the search element x : ");
    rt::read("%d", &x);
    std::printf("Enter the algorithm :(Press 1 for linear search and 2 for binary search)");
    rt::read("%d", &choice);
    if (choice == 1) scan(a, 0, n, x);
    else if (choice == 2) halve_then_scan(a, n, x);
    else std::puts("-1(1)");
    return 0;
}

// Linear or binary search over at most 100 values, positions counted from 1: the
// linear search stops at the first match, the binary search at the first middle that
// holds x; both say when x is absent, and an unknown choice is reported.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;
using Values = std::array<int, capacity>;

void linear_search(const Values& a, int n, int x) {
    int unmatched = 0;
    for (int i = 0; i < n; ++i) {
        if (a[i] == x) {
            std::printf("successful search, position: %d", i + 1);
            break;
        }
        ++unmatched;
    }
    if (unmatched == n) std::printf("unsuccessful search, -1");
}

void binary_search(const Values& a, int n, int x) {
    int low = 0;
    int high = n - 1;
    int middle = (low + high) / 2;
    while (low <= high) {
        if (a[middle] == x) {
            std::printf("successful search, position: %d \n", middle + 1);
            return;
        }
        if (a[middle] < x) low = middle + 1;
        else high = middle - 1;
        middle = (low + high) / 2;
    }
    std::puts("unsuccessful search, -1 ");
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    int choice = 0;
    Values a{};
    std::puts("enter the size ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::puts("enter the elements ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::puts("enter the search elemet x ");
    rt::read("%d", &x);
    std::puts("enter the algorithm: press 1 for linear search, press 2 for binary search ");
    rt::read("%d", &choice);
    if (choice == 1) linear_search(a, n, x);
    else if (choice == 2) binary_search(a, n, x);
    else std::puts("invalid search algorithm ");
    return 0;
}

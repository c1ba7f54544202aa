// Linear or binary search over at most 50 values, positions counted from 1. The linear
// search prints the not-found marker -1 for every element passed before the first
// match. The binary search repeats its step until it finds x or its range is empty,
// and then prints -1.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;
using Values = std::array<int, capacity>;

void linear_search(const Values& a, int n, int x) {
    const int not_found = -1;
    for (int i = 0; i < n; ++i) {
        if (a[i] == x) {
            std::printf("Successful search.Position:%d", i + 1);
            return;
        }
        std::printf("%d", not_found);
    }
}

void binary_search(const Values& a, int n, int x) {
    int low = 0;
    int high = n - 1;
    int middle = (low + high) / 2;
    while (low <= high) {
        if (a[middle] == x) {
            std::printf("Successful search.Position:%d", middle + 1);
            return;
        }
        if (a[middle] < x) low = middle + 1;
        else high = middle - 1;
        middle = (low + high) / 2;
    }
    std::printf("-1");
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    int choice = 0;
    Values a{};
    std::printf("Enter the size:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter the elements:");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("Enter the search element:");
    rt::read("%d", &x);
    std::printf("Enter the algorithm:Press 1 for linear search and 2 for binary search");
    rt::read("%d", &choice);
    if (choice == 1) linear_search(a, n, x);
    else if (choice == 2) binary_search(a, n, x);
    return 0;
}

// Linear or binary search over an array sized at run time, reporting 0-based indices:
// the linear search reports every match; the binary search halves until it finds x
// and reports that middle index once. An absent value prints nothing.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

void linear_search(const std::vector<int>& a, int x) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] == x) std::printf("Position: %zu", i);
}

void binary_search(const std::vector<int>& a, int x) {
    int low = 0;
    int high = static_cast<int>(a.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (a[middle] == x) {
            std::printf("Position %d", middle);
            return;
        }
        if (a[middle] < x) low = middle + 1;
        else high = middle - 1;
    }
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    int choice = 0;
    std::puts("Enter number of elements");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::puts("Enter elements in ascending order");
    for (int& v : a) rt::read("%d", &v);
    std::puts("Enter search element");
    rt::read("%d", &x);
    std::puts("1 for linear, 2 for binary");
    rt::read("%d", &choice);
    if (choice == 1) linear_search(a, x);
    else if (choice == 2) binary_search(a, x);
    return 0;
}

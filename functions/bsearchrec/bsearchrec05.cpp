// Binary search by a loop over an array sized at run time; the search function is
// given the key and the array (which carries its own length) and prints the position
// counted from 1, or -1.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

void bin_search(int x, const std::vector<int>& a) {
    int low = 0;
    int high = static_cast<int>(a.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (a[middle] == x) {
            std::printf("position of x is %d", middle + 1);
            return;
        }
        if (x > a[middle]) low = middle + 1;
        else high = middle - 1;
    }
    std::printf("-1");
}

}  // namespace

int main() {
    int n = 0;
    int x = 0;
    std::printf("Enter the size of array:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("Enter the vaues of the array in ascending order:");
    for (int& v : a) rt::read("%d", &v);
    std::printf("Enter element to search:");
    rt::read("%d", &x);
    bin_search(x, a);
    return 0;
}

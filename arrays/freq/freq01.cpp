// Frequency of one value: after the values an index k is read, and the value at index
// k is counted through the whole array and reported once with the index. An index
// outside the array reports nothing.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

int count_of(const std::vector<int>& a, int value) {
    int count = 0;
    for (const int v : a)
        if (v == value) ++count;
    return count;
}

}  // namespace

int main() {
    int n = 0;
    int k = 0;
    std::puts("ENTRE THE VALUE OF n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    for (int& v : a) rt::read("%d", &v);
    rt::read("%d", &k);
    if (k >= 0 && k < n) std::printf("frequency of a[%d]=%d", k, count_of(a, a[static_cast<std::size_t>(k)]));
    return 0;
}

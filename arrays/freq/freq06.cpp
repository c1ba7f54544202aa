// Frequencies of values in an array sized at run time: for each element in order, the
// number of times its value occurs in the array, printed run together.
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
    std::puts("n=");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::printf("array A=");
    for (int& v : a) rt::read("%d", &v);
    for (const int v : a) std::printf("%d", count_of(a, v));
    return 0;
}

// Common elements of two arrays sized at run time: the elements of A found in B
// (first match) are collected first, then printed one per line after the label.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

bool occurs_in(const std::vector<int>& b, int value) {
    for (const int v : b)
        if (v == value) return true;
    return false;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::puts("enter m= and n=");
    rt::read("%d%d", &m, &n);
    rt::check_range(m, 0, rt::max_run_time_size, "m");
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(m));
    std::vector<int> b(static_cast<std::size_t>(n));
    std::puts("array A:");
    for (int& v : a) rt::read("%d", &v);
    std::puts("array B:");
    for (int& v : b) rt::read("%d", &v);
    std::vector<int> common;  // room for m values
    common.reserve(a.size());
    for (const int v : a)
        if (occurs_in(b, v)) common.push_back(v);
    std::printf("common elements:");
    for (const int v : common) std::printf("%d\n", v);
    return 0;
}

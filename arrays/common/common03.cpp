// Common elements of two arrays sized at run time: each element of A found in B
// (first match) is printed the moment it is found, with no label.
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
    std::puts("Enter the number of integers in A and B in order");
    rt::read(" %d %d", &m, &n);
    rt::check_range(m, 0, rt::max_run_time_size, "m");
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(m));
    std::vector<int> b(static_cast<std::size_t>(n));
    std::puts("Enter integers in list A");
    for (int& v : a) rt::read("%d", &v);
    std::puts("enter integres in list B");
    for (int& v : b) rt::read("%d", &v);
    for (const int v : a)
        if (occurs_in(b, v)) std::printf("%d ", v);
    return 0;
}

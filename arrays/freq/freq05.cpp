// Frequencies of values: reads the array (sized at run time) and reports nothing.
#include <cstdio>
#include <vector>

#include "console.hpp"

int main() {
    int n = 0;
    std::puts("Number of integers in array");
    rt::read(" %d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(n));
    std::puts("Enter integers");
    for (int& v : a) rt::read("%d", &v);
    return 0;
}

// Fibonacci numbers F2 to Fn-1 kept in a long array sized at run time, each printed
// inside its label as it is computed. The terms wrap as a long wraps from F93 on; n
// is not checked, except that the array holds at most 1,000,000 terms. An n of 2 or
// less prints nothing.
#include <climits>
#include <cstdio>
#include <vector>

#include "console.hpp"

int main() {
    int n = 0;
    std::puts("enter the value of n <max:");
    rt::read("%d", &n);
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    // Room for n terms, and always for the two seeds.
    std::vector<long> f(static_cast<std::size_t>(n > 2 ? n : 2));
    f[0] = 0;
    f[1] = 1;
    for (int i = 2; i <= n - 1; ++i) {
        f[i] = f[i - 1] + f[i - 2];
        std::printf(" fibonacci:%ld ", f[i]);
    }
    return 0;
}

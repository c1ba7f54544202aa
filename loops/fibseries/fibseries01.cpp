// The first n terms of the Fibonacci series 0, 1, 1, 2, ..., run together with no
// separator under a header line; this series starts at 0.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// Each term is printed right after it is found: 0 and 1 stand for themselves, every
// later term is the sum of the two before it (wrapping in int from F(47) on).
void print_series(int n) {
    int older = 0;
    int newer = 1;
    for (int i = 0; i < n; ++i) {
        int term = i;
        if (i > 1) {
            term = older + newer;
            older = newer;
            newer = term;
        }
        std::printf("%d", term);
    }
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter the terms required ;");
    rt::read("%d", &n);
    // A count of 0 or below prints no terms. Above 1,000,000 the count is refused: near
    // the largest int it would print thousands of millions of terms.
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    std::printf("the first %d terms of the fibonnic series\n", n);
    print_series(n);
    return 0;
}

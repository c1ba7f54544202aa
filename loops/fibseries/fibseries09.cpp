// The Fibonacci series 1,1,2,... comma-separated with no header, the counter running
// from 2 while below n; a newline at the end.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// The first two terms are printed before the loop, whatever n is.
void print_series(int n) {
    std::printf("1,1");
    int older = 1;
    int newer = 1;
    for (int i = 2; i < n; ++i) {
        const int sum = older + newer;
        older = newer;
        newer = sum;
        std::printf(",%d", sum);
    }
    std::printf("\n");
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the no. of terms to be printed");
    std::printf("\n");
    rt::read("%d", &n);
    // Below 3 only the first two terms show. Above 1,000,000 the count is refused: near
    // the largest int it would print thousands of millions of terms.
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    print_series(n);
    return 0;
}

// The Fibonacci series 1,1,2,... of order n, each term followed by a comma, the header
// on a line of its own; no newline at the end.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// The first two terms come with the header; the loop prints the terms 3 to n.
void print_series(int n) {
    std::printf("fibonacci of order %d:\n", n);
    std::printf("1,1,");
    int older = 1;
    int newer = 1;
    for (int i = 3; i <= n; ++i) {
        const int sum = older + newer;
        older = newer;
        newer = sum;
        std::printf("%d,", sum);
    }
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter the number of terms (3 to 40):");
    rt::read("%d", &n);
    // Below 3 only the first two terms show. Above 1,000,000 the count is refused: near
    // the largest int it would print thousands of millions of terms.
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    print_series(n);
    return 0;
}

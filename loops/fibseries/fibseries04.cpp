// The Fibonacci series 1 1 2 ... under a header that always says order 20, each later
// term between blanks, so that two blanks stand between terms.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// The loop runs from 1 up to n - 2; it is written as i + 2 <= n so that no n, however
// negative, wraps the bound (an n below 3 prints nothing more).
void print_series(int n) {
    std::printf("Fibonacci Series of order 20: 1 1");
    int older = 1;
    int newer = 1;
    for (int i = 1; i + 2 <= n; ++i) {
        const int sum = older + newer;
        older = newer;
        newer = sum;
        std::printf(" %d ", sum);
    }
    std::printf("\n");
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of terms (3 to 40):");
    rt::read("%d", &n);
    // Below 3 only the first two terms show. Above 1,000,000 the count is refused: near
    // the largest int it would print thousands of millions of terms.
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    print_series(n);
    return 0;
}

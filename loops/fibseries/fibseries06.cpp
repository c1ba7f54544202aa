// The first n terms of the Fibonacci series, each followed by a comma and a blank,
// found from the running terms 1 and 0; no header and no newline.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// Prints the new sum after each update, so 1 and 0 give 1, 1, 2, 3, ...
void print_series(int n) {
    int older = 1;
    int newer = 0;
    for (int i = 1; i <= n; ++i) {
        const int sum = older + newer;
        older = newer;
        newer = sum;
        std::printf("%d, ", sum);
    }
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter the number of terms (3 to 40)");
    rt::read("%d", &n);
    // A count of 0 or below prints no terms. Above 1,000,000 the count is refused: near
    // the largest int it would print thousands of millions of terms.
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    print_series(n);
    return 0;
}

// The first n terms of the Fibonacci series, each followed by a comma, found from the
// running terms 0 and 1 after a header of order n; no newline.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// Prints the newer running term before each update, so 0 and 1 give 1, 1, 2, 3, ...
void print_series(int n) {
    std::printf("Fibonacci series of order %d:", n);
    int older = 0;
    int newer = 1;
    for (int i = 1; i <= n; ++i) {
        std::printf("%d,", newer);
        const int sum = older + newer;
        older = newer;
        newer = sum;
    }
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of terms(3 to 40):");
    rt::read("%d", &n);
    // A count of 0 or below prints no terms. Above 1,000,000 the count is refused: near
    // the largest int it would print thousands of millions of terms.
    rt::check_range(n, INT_MIN, rt::max_run_time_size, "n");
    print_series(n);
    return 0;
}

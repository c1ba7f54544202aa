// The first n terms of the Fibonacci series 1 1 2 ..., each followed by a blank, after
// a header of order n and before a newline.
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

// Prints the older running term before each update (terms wrap in int past the 46th).
void print_series(int n) {
    std::printf("Fibonacci Series of order %d :", n);
    int older = 1;
    int newer = 1;
    for (int i = 0; i < n; ++i) {
        std::printf("%d ", older);
        const int sum = older + newer;
        older = newer;
        newer = sum;
    }
    std::printf("\n");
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

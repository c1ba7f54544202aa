// The Fibonacci series 1,1,2,... of order n, comma-separated; n is checked (3 to 40)
// and answered with "invalid choice" otherwise.
#include <cstdio>

#include "console.hpp"

namespace {

// The first two terms come with the header; the loop prints the terms 3 to n.
void print_series(int n) {
    std::printf(" Fibonacci series of order %d : 1,1", n);
    int older = 1;
    int newer = 1;
    for (int i = 3; i <= n; ++i) {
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
    std::puts("enter the number of terms (3 to 40): ");
    rt::read("%d", &n);
    if (n < 3 || n > 40) {
        std::puts("invalid choice ");
        return 0;
    }
    print_series(n);
    return 0;
}

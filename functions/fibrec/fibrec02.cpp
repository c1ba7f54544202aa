// The Fibonacci series F(1) to F(n) by the recursive `fibo`, separated by commas and
// ended by a full stop.
#include <cstdio>

#include "console.hpp"

namespace {

// Past 46 terms the int terms wrap.
constexpr int max_terms = 46;

// F(k) by its recursive definition: k up to 1 gives k, any other k the sum of the two
// terms before it. Every term is computed afresh: the work doubles with each term.
int fibo(int k) {
    if (k <= 1) return k;
    return fibo(k - 1) + fibo(k - 2);
}

}  // namespace

int main() {
    int n = 0;
    std::printf(" Enter the number of terms (3 to 40): ");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    std::printf("Fibonacci Series of order %d: ", n);
    for (int k = 1; k <= n; ++k) {
        std::printf("%d", fibo(k));
        std::putchar(k < n ? ',' : '.');
    }
    return 0;
}

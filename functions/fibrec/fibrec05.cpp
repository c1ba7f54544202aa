// The Fibonacci series F(0) to F(n - 1) by the recursive `fib`, each term followed by
// a blank, then a newline.
#include <cstdio>

#include "console.hpp"

namespace {

// Past 46 terms the int terms wrap.
constexpr int max_terms = 46;

// F(k) by its recursive definition: 0 and 1 give 0 and 1, any other k the sum of the
// two terms before it. Every term is computed afresh: the work doubles with each term.
int fib(int k) {
    if (k == 0) return 0;
    if (k == 1) return 1;
    return fib(k - 1) + fib(k - 2);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of terms (3 to 40):");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    std::printf("Fibonacci Series of order %d:", n);
    for (int k = 0; k < n; ++k) std::printf("%d ", fib(k));
    std::printf("\n");
    return 0;
}

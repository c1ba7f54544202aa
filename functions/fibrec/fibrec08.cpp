// The Fibonacci series F(1) to F(n) by the recursive `fibo`, each term followed by a
// comma and a blank, with no heading.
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
    std::puts("Enter number of terms:");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    for (int k = 1; k <= n; ++k) std::printf("%d, ", fibo(k));
    return 0;
}

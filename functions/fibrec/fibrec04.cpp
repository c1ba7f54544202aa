// The Fibonacci series F(1) to F(n) by the recursive `fibo`, which returns long and has
// 1 and 2 as its base cases; each term followed by a comma.
#include <cstdio>

#include "console.hpp"

namespace {

// n runs from 0 to 46: each term past that makes the recursion 1.6 times slower again.
constexpr int max_terms = 46;

// F(k) for k from 1 by its recursive definition: 1 and 2 give 1, any other k the sum
// of the two terms before it. Every term is computed afresh: the work doubles with each term.
long fibo(int k) {
    if (k == 1 || k == 2) return 1;
    return fibo(k - 1) + fibo(k - 2);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("enter the number of terms(3 to 40):");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    std::printf("\nfibonacci series of order %d:", n);
    for (int k = 1; k <= n; ++k) std::printf("%ld,", fibo(k));
    return 0;
}

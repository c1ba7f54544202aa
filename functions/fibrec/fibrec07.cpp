// The Fibonacci series F(0) to F(n), n + 1 terms, by the recursive `Fibo`, each term
// followed by a comma.
#include <cstdio>

#include "console.hpp"

namespace {

// Past 46 the int terms wrap.
constexpr int max_terms = 46;

// F(k) by its recursive definition: 0 and 1 give 0 and 1, any other k the sum of the
// two terms before it. Every term is computed afresh: the work doubles with each term.
int Fibo(int k) {
    if (k == 0) return 0;
    if (k == 1) return 1;
    return Fibo(k - 1) + Fibo(k - 2);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of terms:");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    std::printf("Fibonacci Series of order %d:", n);
    for (int k = 0; k <= n; ++k) std::printf("%d,", Fibo(k));
    return 0;
}

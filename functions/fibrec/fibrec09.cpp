// The Fibonacci series F(1) to F(n) by the recursive `fibonacci`, whose base cases are
// 1 and 2; each term followed by a comma and a blank.
#include <cstdio>

#include "console.hpp"

namespace {

// Past 46 terms the int terms wrap.
constexpr int max_terms = 46;

// F(k) for k from 1 by its recursive definition: 1 and 2 give 1, any other k the sum
// of the two terms before it. Every term is computed afresh: the work doubles with each term.
int fibonacci(int k) {
    if (k == 1 || k == 2) return 1;
    return fibonacci(k - 1) + fibonacci(k - 2);
}

}  // namespace

int main() {
    int n = 0;
    std::puts("enter the number of terms (3 to 40) ");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    std::printf("fibonacci series of order %d :", n);
    for (int k = 1; k <= n; ++k) std::printf("%d, ", fibonacci(k));
    return 0;
}

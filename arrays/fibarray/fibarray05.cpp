// Fibonacci numbers F0 to Fn-1 from the shifted seeds -1 and 1, each term printed with
// a comma as it is computed. The array holds 50 terms, so n is at most 48; an n of 0
// or less prints no term.
#include <array>
#include <climits>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 50;

}  // namespace

int main() {
    int n = 0;
    std::array<int, capacity> f{};
    std::printf("Enter the value of n:");
    rt::read("%d", &n);
    rt::check_range(n, INT_MIN, capacity - 2, "n");
    f[0] = -1;
    f[1] = 1;
    std::printf("Fibonacci series:");
    for (int i = 2; i <= n + 1; ++i) {
        f[i] = f[i - 1] + f[i - 2];
        std::printf("%d,", f[i]);
    }
    return 0;
}

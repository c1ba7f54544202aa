// Fibonacci numbers F1 to Fn kept from index 1 of an int array sized at run time, each
// followed by a tab; n of 50 or more ends the program with nothing printed.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

constexpr int limit = 50;

}  // namespace

int main() {
    int n = 0;
    std::printf("n=");
    rt::read("%d", &n);
    if (n >= limit) return 0;
    // Indices 1 to n, and always the two seeds at 1 and 2.
    std::vector<int> f(static_cast<std::size_t>(n + 1 > 3 ? n + 1 : 3));
    f[1] = 1;
    f[2] = 1;
    int x = 1;
    int y = 1;
    for (int i = 3; i <= n; ++i) {
        const int t = x + y;
        x = y;
        y = t;
        f[i] = t;
    }
    std::puts("fibonacci :");
    for (int i = 1; i <= n; ++i) std::printf("%d\t", f[i]);
    return 0;
}

// Fibonacci numbers F0 to Fn kept in an int array sized at run time, read without a
// prompt; n must be below 50, else only the final newline is printed.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

constexpr int limit = 50;

}  // namespace

int main() {
    int n = 0;
    rt::read("%d", &n);
    if (n < limit) {
        // Room for F0 to Fn, and always for the two seeds.
        std::vector<int> f(static_cast<std::size_t>(n + 1 > 2 ? n + 1 : 2));
        f[0] = 0;
        f[1] = 1;
        for (int i = 2; i <= n; ++i) f[i] = f[i - 1] + f[i - 2];
        for (int i = 0; i <= n; ++i) std::printf("%d ", f[i]);
    }
    std::printf("\n");
    return 0;
}

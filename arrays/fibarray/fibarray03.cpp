// Fibonacci numbers F0 to Fn kept in an int array of 101 terms; n above 100 is
// answered with "n is very large". Terms from F47 on wrap in int.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int limit = 100;

}  // namespace

int main() {
    int n = 0;
    std::array<int, limit + 1> f{};
    std::puts("enter n ");
    rt::read("%d", &n);
    if (n > limit) {
        std::printf("n is very large");
        return 0;
    }
    f[0] = 0;
    f[1] = 1;
    for (int i = 2; i <= n; ++i) f[i] = f[i - 1] + f[i - 2];
    std::printf("fibonacci =");
    for (int i = 0; i <= n; ++i) std::printf("%d ", f[i]);
    return 0;
}

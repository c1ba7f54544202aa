// Fibonacci numbers F0 to Fn kept in an int array of 50 terms; n of 50 or more is
// answered with "enter the size correctly".
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int limit = 50;

}  // namespace

int main() {
    int n = 0;
    std::array<int, limit> f{};
    std::printf("enter the size:");
    rt::read("%d", &n);
    if (n >= limit) {
        std::printf("enter the size correctly");
        return 0;
    }
    f[0] = 0;
    f[1] = 1;
    for (int i = 2; i <= n; ++i) f[i] = f[i - 1] + f[i - 2];
    std::printf("Fibonacci:");
    for (int i = 0; i <= n; ++i) std::printf("%d ", f[i]);
    std::printf("\n");
    return 0;
}

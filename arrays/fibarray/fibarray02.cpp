// Fibonacci numbers kept in a long array: F0 to Fn are computed and F0 to Fn-1 printed
// run together; n above 50 is not accepted.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int limit = 50;

}  // namespace

int main() {
    int n = 0;
    std::array<long, limit + 1> f{};
    std::printf("Enter the number:");
    rt::read("%d", &n);
    if (n > limit) {
        std::printf("value is not accepted");
        return 0;
    }
    f[0] = 0;
    f[1] = 1;
    for (int i = 2; i <= n; ++i) f[i] = f[i - 1] + f[i - 2];
    std::puts("\n Fibonacci series:");
    for (int i = 0; i < n; ++i) std::printf("%ld", f[i]);
    return 0;
}

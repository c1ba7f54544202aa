// Fibonacci numbers F0 to Fn through a running pair held in the array's first two
// slots, each new term stored after it; n above 50 is "Invalid input". The array has
// room for every term up to index 51 that an accepted n stores.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int limit = 50;

}  // namespace

int main() {
    int n = 0;
    std::array<int, limit + 2> f{};
    std::printf("Enter number:");
    rt::read("%d", &n);
    if (n > limit) {
        std::printf("Invalid input");
        return 0;
    }
    int& a = f[0];
    int& b = f[1];
    a = 0;
    b = 1;
    std::printf("Fibonacci series :");
    for (int q = 0; q <= n; ++q) {
        std::printf("%d ", a);
        f[q + 1] = a + b;
        a = b;
        b = f[q + 1];
    }
    return 0;
}

// Frequencies of values, at most 100 of them: every element is reported in order with
// its value's count, so a repeated value comes up at each of its places.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;
using Values = std::array<int, capacity>;

int count_of(const Values& a, int n, int value) {
    int count = 0;
    for (int j = 0; j < n; ++j)
        if (a[j] == value) ++count;
    return count;
}

}  // namespace

int main() {
    int n = 0;
    Values a{};
    std::puts("enter n ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::puts("enter the elements ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    for (int i = 0; i < n; ++i) std::printf("frequncy of %d is %d ", a[i], count_of(a, n, a[i]));
    return 0;
}

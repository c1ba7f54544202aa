// The m smallest of fewer than 20 integers: m passes that bubble the smallest remaining
// element to the front, so only the first m places are ordered.
#include <array>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

constexpr int capacity = 20;

// After pass k the first k + 1 places hold the k + 1 smallest elements in order.
void bubble_to_front(std::array<int, capacity>& a, int n, int passes) {
    for (int k = 0; k < passes; ++k)
        for (int j = n - 1; j >= 1; --j)
            if (a[j] < a[j - 1]) std::swap(a[j - 1], a[j]);
}

}  // namespace

int main() {
    int n = 0;
    int m = 0;
    std::array<int, capacity> a{};
    std::puts("enter n ");
    rt::read("%d", &n);
    if (n >= capacity) {
        std::printf("entr n less than 20");
        return 0;
    }
    rt::check_range(n, 0, capacity - 1, "n");
    std::puts("enter the elements ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("enter m between 1 to %d \n", n);
    rt::read("%d", &m);
    // No more elements can be shown than were read; 0 shows none.
    rt::check_range(m, 0, n, "m");
    bubble_to_front(a, n, m);
    std::printf("smallest %d number in order: ", m);
    for (int i = 0; i < m; ++i) std::printf("%d ", a[i]);
    return 0;
}

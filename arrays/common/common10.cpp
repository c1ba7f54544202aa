// Common elements of two arrays of at most 10 values: for each element of A a flag is
// set when some element of B equals it, and each flagged element is printed with no
// separator after the label.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Values = std::array<int, capacity>;

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Values a{};
    Values b{};
    std::printf("Enter array1 size:");
    rt::read(" %d", &m);
    rt::check_range(m, 0, capacity, "m");
    std::printf("Enter array2 size:");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("Enter array1 elements:");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    std::printf("Enter array2 elements:");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    std::printf("The common elements are :");
    // The flag is set by a match anywhere in B, and the element of A is printed once.
    for (int i = 0; i < m; ++i) {
        bool flag = false;
        for (int j = 0; j < n; ++j)
            if (a[i] == b[j]) flag = true;
        if (flag) std::printf("%d", a[i]);
    }
    return 0;
}

// Frequencies of values, at most 100 of them: each distinct value is reported once, at
// its first occurrence, with its count.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

constexpr int capacity = 100;
constexpr int not_counted = -1;
using Values = std::array<int, capacity>;

// Marks every later copy of a value 0 and its first occurrence with the value's count.
void count_distinct(const Values& a, Values& mark, int n) {
    for (int i = 0; i < n; ++i) {
        int count = 1;
        for (int j = i + 1; j < n; ++j) {
            if (a[j] == a[i]) {
                ++count;
                mark[j] = 0;
            }
        }
        if (mark[i] != 0) mark[i] = count;
    }
}

}  // namespace

int main() {
    int n = 0;
    Values a{};
    Values mark{};
    std::printf("Enter n:  ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::printf("\nEnter n no.s:  ");
    for (int i = 0; i < n; ++i) {
        rt::read("%d", &a[i]);
        mark[i] = not_counted;
    }
    count_distinct(a, mark, n);
    for (int i = 0; i < n; ++i)
        if (mark[i] != 0) std::printf("\nFrequency of %d is %d\n", a[i], mark[i]);
    return 0;
}

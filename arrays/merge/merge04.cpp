// Merge of two arrays of at most 10 values: A and B are each sorted and shown right
// after they are read, then joined into C, and C is sorted again.
#include <array>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

constexpr int capacity = 10;
using Operand = std::array<int, capacity>;
using Whole = std::array<int, 2 * capacity>;

template <class Values>
void exchange_sort(Values& v, int length) {
    for (int i = 0; i < length; ++i)
        for (int j = i + 1; j < length; ++j)
            if (v[i] > v[j]) std::swap(v[i], v[j]);
}

template <class Values>
void show(const char* label, const Values& v, int length) {
    std::printf("%s", label);
    for (int k = 0; k < length; ++k) std::printf(" %d", v[k]);
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    Operand a{};
    Operand b{};
    Whole c{};
    std::printf("Enter two distinct natural no.s m,n[1-10]:");
    rt::read("%d%d", &m, &n);
    rt::check_range(m, 0, capacity, "m");
    rt::check_range(n, 0, capacity, "n");
    std::printf("\nEnter elements of A:");
    for (int i = 0; i < m; ++i) rt::read("%d", &a[i]);
    exchange_sort(a, m);
    show("A=", a, m);
    std::printf("\nEnter elements of B:");
    for (int j = 0; j < n; ++j) rt::read("%d", &b[j]);
    exchange_sort(b, n);
    show("B=", b, n);
    for (int i = 0; i < m; ++i) c[i] = a[i];
    for (int j = 0; j < n; ++j) c[m + j] = b[j];
    exchange_sort(c, m + n);
    show("\nC=", c, m + n);
    return 0;
}

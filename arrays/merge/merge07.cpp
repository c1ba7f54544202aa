// Merge of two arrays sized at run time by pairing equal positions: the smaller of
// A[i] and B[i] (B's on equal values) goes before the larger. When the sizes differ,
// the positions both arrays have are paired and the rest of the longer array follows
// in its order.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

std::vector<int> pair_up(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> c;
    c.reserve(a.size() + b.size());
    const std::size_t paired = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < paired; ++i) {
        if (a[i] < b[i]) {
            c.push_back(a[i]);
            c.push_back(b[i]);
        } else {
            c.push_back(b[i]);
            c.push_back(a[i]);
        }
    }
    for (std::size_t i = paired; i < a.size(); ++i) c.push_back(a[i]);
    for (std::size_t i = paired; i < b.size(); ++i) c.push_back(b[i]);
    return c;
}

}  // namespace

int main() {
    int m = 0;
    int n = 0;
    std::puts("Enter number of natural numbers you want in A and B in order");
    rt::read("%d %d", &m, &n);
    rt::check_range(m, 0, rt::max_run_time_size, "m");
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<int> a(static_cast<std::size_t>(m));
    std::vector<int> b(static_cast<std::size_t>(n));
    std::puts("Enter natural numbers in A in ascending order");
    for (int& v : a) rt::read("%d", &v);
    std::puts("Enter natural numbers in B in ascending order");
    for (int& v : b) rt::read("%d", &v);
    for (const int v : pair_up(a, b)) std::printf("%d ", v);
    return 0;
}

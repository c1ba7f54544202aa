// Common elements of two arrays sized at run time: both arrays are echoed as they are
// read, then each element of A that occurs in B (first match, A's order) is reported
// with its own message, once per element of A.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

void read_and_echo(std::vector<int>& values) {
    for (int& v : values) {
        rt::read("%d", &v);
        std::printf("%d,", v);
    }
}

bool occurs_in(const std::vector<int>& b, int value) {
    for (const int v : b)
        if (v == value) return true;
    return false;
}

}  // namespace

int main() {
    int m_read = 0;
    int n_read = 0;
    std::puts("Enter the values of m,n:");
    rt::read("%d%d", &m_read, &n_read);
    rt::check_range(m_read, 0, rt::max_run_time_size, "m");
    rt::check_range(n_read, 0, rt::max_run_time_size, "n");
    const unsigned m = static_cast<unsigned>(m_read);
    const unsigned n = static_cast<unsigned>(n_read);
    std::printf("value of m=%d\nvalue of n=%d\n", m_read, n_read);
    std::vector<int> a(m);
    std::vector<int> b(n);
    read_and_echo(a);
    read_and_echo(b);
    // Every element of A is compared with the whole of B, and reported once when found.
    for (const int v : a)
        if (occurs_in(b, v)) std::printf("common element: %d", v);
    return 0;
}

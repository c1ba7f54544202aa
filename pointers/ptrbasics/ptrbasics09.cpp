// Addresses and pointer values with %d, one item per line; the doubling notice follows
// the first report on its last line.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

void report_addresses(const int& x, int* const& px) {
    std::printf("address of x:%d\n", as_int(&x));
    std::printf("value of x:%d\n", x);
    std::printf("address of px:%d\n", as_int(&px));
    std::printf("value of px:%d\n", as_int(px));
}

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::puts("Enter a value of x");
    rt::read("%d", &x);
    report_addresses(x, px);
    std::printf("value stored in address pointed by px:%d", *px);
    std::printf("value of x is doubled");
    x = 2 * x;
    report_addresses(x, px);
    std::printf("value stored in address pointed by px:%d\n", *px);
    return 0;
}

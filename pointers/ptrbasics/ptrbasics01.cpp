// Addresses and pointer values: one report in a single format, x doubled, the same
// report again; the pointer is set by pointer_data before each report.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

void pointer_data(int*& px, int& x) { px = &x; }

void report(const int& x, int* const& px) {
    std::printf(
        "\naddress of x = %d, x = %d\naddress of px = %d, px = %d\nValue stored in the address pointed by px = %d",
        as_int(&x), x, as_int(&px), as_int(px), *px);
}

}  // namespace

int main() {
    int x = 0;
    int* px = nullptr;
    std::printf("\nEnter an integer: ");
    rt::read("%d", &x);
    pointer_data(px, x);
    report(x, px);
    std::printf("\nAfter doubling the value of x:");
    x = 2 * x;
    pointer_data(px, x);
    report(x, px);
    return 0;
}

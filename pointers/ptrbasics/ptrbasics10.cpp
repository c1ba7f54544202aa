// Addresses and pointer values with %u, one item per line; x is doubled by storing
// through px, and the report follows again under a heading.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %u shows them.
unsigned as_unsigned(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

void report(const int& x, int* const& px) {
    std::printf("Address of x is %u\n", as_unsigned(&x));
    std::printf("Value of x is %d\n", x);
    std::printf("Address of px is %u\n", as_unsigned(&px));
    std::printf("Content of px is %u\n", as_unsigned(px));
    std::printf("Value stored in the address pointed by px is %d\n", *px);
}

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::printf("Enter the value of x: ");
    rt::read("%d", &x);
    report(x, px);
    *px = 2 * x;
    std::puts("After doubling the value of x: ");
    report(x, px);
    return 0;
}

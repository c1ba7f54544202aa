// Addresses and pointer values, printed with %u; after doubling x the first line shows
// the pointer's value as the address of x.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %u shows them.
unsigned as_unsigned(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

void report_pointer(int* const& px) {
    std::printf("Address of px=%u, px=%u\n", as_unsigned(&px), as_unsigned(px));
    std::printf("Value stored in the address pointed by px =%d\n", *px);
}

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::printf("Enter an integer:");
    rt::read("%d", &x);
    std::printf("Address of x= %u, x=%d\n", as_unsigned(&x), x);
    report_pointer(px);
    x = 2 * x;
    std::printf("Address of x=%u, x=%d\n", as_unsigned(px), x);
    report_pointer(px);
    return 0;
}

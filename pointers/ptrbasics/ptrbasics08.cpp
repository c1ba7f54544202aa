// Addresses and pointer values with %u, each line ending in a full stop; x doubled and
// the three lines again, with no heading between.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %u shows them.
unsigned as_unsigned(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

void report(const int& x, int* const& px) {
    std::printf("address of x=%u, x=%d.\n", as_unsigned(&x), x);
    std::printf("address of px=%u, px=%u.\n", as_unsigned(&px), as_unsigned(px));
    std::printf("value stored in the address pointed by px=%d.\n", *px);
}

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::printf("Enter an integer :");
    rt::read("%d", &x);
    report(x, px);
    x = 2 * x;
    report(x, px);
    return 0;
}

// Addresses and pointer values: the address of px in pointer notation, px itself and
// the address of x as signed ints; the stored value is shown through x.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

// The first report starts on the prompt's line, the second on a line of its own.
void report(const int& x, int* const& px, bool first) {
    std::printf(first ? "Address of x=%d" : "\nAddress of x=%d", as_int(&x));
    std::printf(",x=%d", x);
    std::printf("\nAddress of px=%p,px=%d", static_cast<const void*>(&px), as_int(px));
    std::printf("\nValue stored in the address pointed by px=%d", x);
}

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::printf("Enter an integer:");
    rt::read("%d", &x);
    report(x, px, true);
    x = 2 * x;
    report(x, px, false);
    return 0;
}

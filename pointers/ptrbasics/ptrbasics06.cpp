// Addresses and pointer values: one report with %d, a blank before each comma; x is
// not doubled.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::printf("Enter an integer: ");
    rt::read("%d", &x);
    std::printf("Address of x = %d , x = %d\n", as_int(&x), x);
    std::printf("Address of px = %d , px = %d\n", as_int(&px), as_int(px));
    std::printf("Value stored in address pointed by px = %d\n", *px);
    return 0;
}

// Addresses and pointer values: one report with %d (the address of x shown through
// px), then twice the stored value and twice x, without changing x.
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
    std::puts("Enter the value of x ");
    rt::read("%d", &x);
    std::printf("Adress of x=%d\n", as_int(px));
    std::printf("x=%d\n", x);
    std::printf("adress of px=%d\n", as_int(&px));
    std::printf("px=%d\n", as_int(px));
    std::printf("value stored in the adress pointed by px=%d", *px);
    std::printf("value stored in adress pointed by px=%d\n", 2 * *px);
    std::printf("x=%d", 2 * x);
    return 0;
}

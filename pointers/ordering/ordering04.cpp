// Orders three variables through their addresses by three compare-exchanges; addresses
// with %u under a heading before and after the call.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %u shows them.
unsigned as_unsigned(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

void rearrange(int* a, int* b, int* c) {
    if (*b < *a) std::swap(*a, *b);
    if (*c < *b) std::swap(*b, *c);
    if (*b < *a) std::swap(*a, *b);
}

void report(const int& a, const int& b, const int& c) {
    std::printf("Address of a=%u\nAddress of b=%u\nAddress of c=%u\n", as_unsigned(&a), as_unsigned(&b),
                as_unsigned(&c));
    std::printf("Values in a, b, c =%d %d %d\n", a, b, c);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::printf(" Enter three integers: ");
    rt::read("%d %d %d", &a, &b, &c);
    std::printf("\n");
    std::puts("---Before function call---- ");
    report(a, b, c);
    rearrange(&a, &b, &c);
    std::puts("---After function call---- ");
    report(a, b, c);
    return 0;
}

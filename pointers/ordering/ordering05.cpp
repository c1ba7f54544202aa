// Orders three variables through their addresses: b and c first, then a placed among
// them; addresses with %u.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %u shows them.
unsigned as_unsigned(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

void arrange(int* a, int* b, int* c) {
    if (*c < *b) std::swap(*b, *c);
    if (*a <= *b) return;
    if (*a <= *c) {
        std::swap(*a, *b);
        return;
    }
    const int largest = *a;
    *a = *b;
    *b = *c;
    *c = largest;
}

void report(const int& a, const int& b, const int& c) {
    std::printf("Address of a=%u\nAddress of b=%u\nAddress of c=%u\n", as_unsigned(&a), as_unsigned(&b),
                as_unsigned(&c));
    std::printf("values of a,b,c=%d,%d,%d.\n", a, b, c);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::printf("Enter three integer :");
    rt::read("%d %d %d", &a, &b, &c);
    report(a, b, c);
    arrange(&a, &b, &c);
    report(a, b, c);
    return 0;
}

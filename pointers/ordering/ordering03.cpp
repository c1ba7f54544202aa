// Orders three variables through their addresses by finding the smallest first;
// addresses with %u.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %u shows them.
unsigned as_unsigned(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

// Bring a smallest value to a, then order b and c.
void sort(int* a, int* b, int* c) {
    if (*a <= *b && *a <= *c) {
        // a is already a smallest value
    } else if (*b <= *a && *b <= *c) {
        std::swap(*a, *b);
    } else {
        std::swap(*a, *c);
    }
    if (*c < *b) std::swap(*b, *c);
}

void report_addresses(const int& a, const int& b, const int& c) {
    std::printf("The address of variable a=%u\n", as_unsigned(&a));
    std::printf("The address of variable b=%u\n", as_unsigned(&b));
    std::printf("The address of variable c=%u\n", as_unsigned(&c));
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::puts("Enter the values of a,b and c");
    rt::read("%d%d%d", &a, &b, &c);
    report_addresses(a, b, c);
    std::printf("The value of variables a,b and c before function call=%d,%d,%d\n", a, b, c);
    sort(&a, &b, &c);
    std::puts("\n    ---After function call----");
    report_addresses(a, b, c);
    std::printf("The value of variables a,b and c after function call= %d,%d,%d", a, b, c);
    return 0;
}

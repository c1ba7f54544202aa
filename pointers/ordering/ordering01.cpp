// Orders three variables through their addresses: a and b first, then c placed among
// them; addresses with %d.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

// Order a and b, then place c: before both, between them, or last.
void sort(int* a, int* b, int* c) {
    if (*a > *b) std::swap(*a, *b);
    if (*c < *a) {
        const int smallest = *c;
        *c = *b;
        *b = *a;
        *a = smallest;
    } else if (*c < *b) {
        std::swap(*b, *c);
    }
}

// The line for c has no blank before its colon before the call, and one after it.
void report(const int& a, const int& b, const int& c, bool after) {
    std::printf("Address of a : %d\n", as_int(&a));
    std::printf("Address of b : %d\n", as_int(&b));
    std::printf(after ? "Address of c : %d\n" : "Address of c: %d\n", as_int(&c));
    std::printf("Values in a,b,c : %d %d %d\n", a, b, c);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::printf("Enter three numbers : ");
    rt::read("%d %d %d", &a, &b, &c);
    report(a, b, c, false);
    sort(&a, &b, &c);
    report(a, b, c, true);
    return 0;
}

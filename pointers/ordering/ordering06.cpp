// Orders three variables through their addresses by where the largest value stands;
// addresses with %d under a heading before and after the call.
#include <cstdint>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

void rearrange(int* a, int* b, int* c) {
    const bool a_largest = *a >= *b && *a >= *c;
    const bool b_largest = *b >= *a && *b >= *c;
    if (!a_largest && !b_largest) {  // c holds a largest value
        if (*a > *b) std::swap(*a, *b);
    } else if (b_largest) {
        if (*c < *a) {  // (c, a, b)
            const int smallest = *c;
            *c = *b;
            *b = *a;
            *a = smallest;
        } else {
            std::swap(*b, *c);
        }
    } else if (*c >= *b) {  // a holds the largest: (b, c, a)
        const int largest = *a;
        *a = *b;
        *b = *c;
        *c = largest;
    } else {
        std::swap(*a, *c);
    }
}

void report(const int& a, const int& b, const int& c) {
    std::printf("Address of a = %d\n", as_int(&a));
    std::printf("Address of b = %d\n", as_int(&b));
    std::printf("Address of c = %d\n", as_int(&c));
    std::printf("Value of a, b, c = %d, %d, %d\n", a, b, c);
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::printf("Enter three integers : ");
    rt::read("%d %d %d", &a, &b, &c);
    std::puts("\n---Before function call---");
    report(a, b, c);
    rearrange(&a, &b, &c);
    std::puts("\n---After function call---");
    report(a, b, c);
    return 0;
}

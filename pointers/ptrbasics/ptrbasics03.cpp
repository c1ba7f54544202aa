// Addresses and pointer values, one item per line with %d, under a heading for the
// doubled value; the last line ends without a newline.
#include <cstdint>
#include <cstdio>

#include "console.hpp"

namespace {

// The low 32 bits of an address, as %d shows them.
int as_int(const void* p) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(p)); }

void report_addresses(const int& x, int* const& px) {
    std::printf("\nAddress of x: %d", as_int(&x));
    std::printf("\nValue of x: %d", x);
    std::printf("\nAddress of px: %d", as_int(&px));
    std::printf("\nContent of px: %d", as_int(px));
}

}  // namespace

int main() {
    int x = 0;
    int* px = &x;
    std::puts("Enter an integer");
    rt::read(" %d", &x);
    report_addresses(x, px);
    std::printf("\nValue stored in address pointed by  px: %d\n", *px);
    std::puts("\nOn doubling the value of x:");
    x = 2 * x;
    report_addresses(x, px);
    std::printf("\nValue stored in address pointed by  px: %d", *px);
    return 0;
}

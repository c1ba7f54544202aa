// Quadratic equation roots from whole-number coefficients: the discriminant in int
// (wrapping on overflow), its square root truncated to int, and integer quotients for
// the roots, printed as floats run together. A divisor 2a of 0 (a = 0, or a =
// -2147483648, whose double wraps to 0) ends the program as integer division by zero.
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::puts("ENTER THE VALUES OF a,b,c:");
    rt::read("%d%d%d", &a, &b, &c);
    const float d = static_cast<float>(b * b - 4 * a * c);
    if (d < 0) {
        std::printf("Roots are complex");
        return 0;
    }
    const int s = rt::to_int(std::sqrt(static_cast<double>(d)));
    const int r1 = rt::divide(-b + s, 2 * a);
    const int r2 = rt::divide(-b - s, 2 * a);
    std::puts("VALUES OF r1 and r2:");
    std::printf("%f%f", static_cast<float>(r1), static_cast<float>(r2));
    return 0;
}

// Quadratic equation roots: discriminant in float, root formula in double, each root
// truncated toward zero to int. A quotient that an int cannot hold (a = 0 gives an
// infinite or undefined one) ends the program.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// (-b + s) / 2a in double from the float -b and 2a = a + a, truncated to int.
int root(float a, float b, double s) {
    const double minus_b = -b;
    const double two_a = a + a;
    return rt::to_int((minus_b + s) / two_a);
}

}  // namespace

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::printf("Enter a,b,c : ");
    rt::read("%f %f %f", &a, &b, &c);
    const float d = b * b - 4 * a * c;
    if (d < 0) {
        std::puts("Roots are complex");
        return 0;
    }
    const double s = std::sqrt(static_cast<double>(d));
    const int r1 = root(a, b, s);
    const int r2 = root(a, b, -s);
    std::printf("Roots = %d %d\n", r1, r2);
    return 0;
}

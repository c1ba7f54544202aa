// Quadratic equation roots: discriminant in float, root formula in double, each root
// rounded to float; printed on one line with a comma.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// (-b + s) / 2a in double from the float -b and 2a = a + a, rounded to float.
float root(float a, float b, double s) {
    const double minus_b = -b;
    const double two_a = a + a;
    return static_cast<float>((minus_b + s) / two_a);
}

}  // namespace

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::puts("Enter a, b, c");
    rt::read("%f %f %f", &a, &b, &c);
    const float d = b * b - 4 * a * c;
    if (d < 0) {
        std::puts("Roots are complex.");
        return 0;
    }
    const double s = std::sqrt(static_cast<double>(d));
    std::printf("Roots are %f, %f\n", root(a, b, s), root(a, b, -s));
    return 0;
}

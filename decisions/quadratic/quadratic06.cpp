// Quadratic equation roots: discriminant in float with the product formed as (a c) 4,
// root formula in double, each root rounded to float. The roots are real when d >= 0,
// so a discriminant that is not a number counts as complex.
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::printf("enter the three values from equation:");
    rt::read("%f%f%f", &a, &b, &c);
    const float d = b * b - a * c * 4;
    if (d >= 0) {
        const double s = std::sqrt(static_cast<double>(d));
        const double minus_b = -b;
        const double two_a = a + a;
        const float r1 = static_cast<float>((minus_b + s) / two_a);
        const float r2 = static_cast<float>((minus_b - s) / two_a);
        std::printf("the roots are %f %f\n", r1, r2);
    } else {
        std::printf("the roots are complex");
    }
    return 0;
}

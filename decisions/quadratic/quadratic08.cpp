// Quadratic equation roots, read without a prompt: discriminant in float, root formula
// in double with 2a formed in double, each root rounded to float.
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    rt::read("%f %f %f", &a, &b, &c);
    const float d = b * b - 4 * a * c;
    if (d < 0) {
        std::puts("Root are Complex");
        return 0;
    }
    const double s = std::sqrt(static_cast<double>(d));
    const double minus_b = -b;
    const double two_a = static_cast<double>(a) + static_cast<double>(a);
    const float r1 = static_cast<float>((minus_b + s) / two_a);
    const float r2 = static_cast<float>((minus_b - s) / two_a);
    std::printf("Roots = %f %f\n", r1, r2);
    return 0;
}

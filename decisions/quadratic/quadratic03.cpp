// Quadratic equation roots: discriminant in float, root formula in double, each root
// rounded to float; printed after a blank line, without a final newline.
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::printf("\nEnter a,b,c:");
    rt::read("%f%f%f", &a, &b, &c);
    const float d = b * b - 4 * a * c;
    if (d < 0) {
        std::printf("\nRoots are complex");
        return 0;
    }
    const double s = std::sqrt(static_cast<double>(d));
    const double minus_b = -b;
    const double two_a = a + a;
    const float r1 = static_cast<float>((minus_b + s) / two_a);
    const float r2 = static_cast<float>((minus_b - s) / two_a);
    std::printf("\nRoots= %f,%f", r1, r2);
    return 0;
}

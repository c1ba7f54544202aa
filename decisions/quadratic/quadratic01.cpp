// Quadratic equation roots, everything in float: the discriminant is tested first and
// its square root taken only for real roots.
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::puts("enter the coefficients of the quadratic equation ");
    rt::read("%f%f%f", &a, &b, &c);
    const float d = b * b - 4 * a * c;
    if (d < 0) {
        std::puts("the roots are complex ");
        return 0;
    }
    const float s = static_cast<float>(std::sqrt(static_cast<double>(d)));
    const float r1 = (s - b) / (a + a);
    const float r2 = (-b - s) / (a + a);
    std::printf("roots= %f ,%f \n", r1, r2);
    return 0;
}

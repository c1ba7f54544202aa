// Quadratic equation roots, everything in float: the square root is taken before the
// test, and the roots are real when it is not negative (a negative discriminant gives
// no number, so the test fails).
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::puts("enter coeffs of quadratic eqn:");
    rt::read("%f%f%f", &a, &b, &c);
    const float d = b * b - 4 * a * c;
    const float s = static_cast<float>(std::sqrt(static_cast<double>(d)));
    if (s >= 0) {
        const float r1 = (s - b) / (a + a);
        const float r2 = (-b - s) / (a + a);
        std::printf("real roots are:%f and %f \n", r1, r2);
    } else {
        std::printf("roots are complex");
    }
    return 0;
}

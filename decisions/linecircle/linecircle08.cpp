// Line y = m·x + c against the circle of radius r about the origin, all in float; it
// only tells a tangent from a secant (every line that is not a tangent is a secant).
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The distance in float: the root of m·m + 1 is rounded to float before |c| is divided.
float distance(float m, float c) {
    const float t = m * m + 1;
    const float s = static_cast<float>(std::sqrt(static_cast<double>(t)));
    return std::fabs(c) / s;
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::printf("Enter m :");
    rt::read("%f", &m);
    std::printf("Enter c :");
    rt::read("%f", &c);
    std::printf("Enter r :");
    rt::read("%f", &r);
    if (r == distance(m, c)) std::puts("Result: Tangent");
    else std::puts("Result: Secant");
    return 0;
}

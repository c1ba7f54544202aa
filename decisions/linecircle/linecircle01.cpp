// Line y = m·x + c against the circle of radius r about the origin: tests secant,
// tangent and neither in that order, each on a line of its own, with a float distance.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The distance of the line from the centre: the quotient taken in double, kept as float.
float distance(float m, float c) {
    const float t = m * m + 1;
    return static_cast<float>(std::fabs(static_cast<double>(c)) / std::sqrt(static_cast<double>(t)));
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::puts("Enter m");
    rt::read("%f", &m);
    std::puts("Enter c");
    rt::read("%f", &c);
    std::puts("Enter r");
    rt::read("%f", &r);
    const float q = distance(m, c);
    if (r > q) std::puts("Line is secant.");
    else if (r == q) std::puts("Line is tangent.");
    else if (q > r) std::printf("Line is neither secant nor tangent.\n ");
    return 0;
}

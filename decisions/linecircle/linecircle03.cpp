// Line y = m·x + c against the circle of radius r about the origin: reads slope and
// intercept together, makes c positive first, and tests "none" before "tangent".
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// c (already made positive) over the root of m·m + 1, divided in double, kept as float.
float distance(float m, float c) {
    const float t = m * m + 1;
    return static_cast<float>(static_cast<double>(c) / std::sqrt(static_cast<double>(t)));
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::puts("enter value of slope and intercept:");
    rt::read("%f%f", &m, &c);
    std::puts("enter radius:");
    rt::read("%f", &r);
    if (c < 0) c = -c;
    const float q = distance(m, c);
    if (r < q) std::puts("none");
    else if (r == q) std::puts("tangent");
    else std::puts("secant");
    return 0;
}

// Line y = m·x + c against the circle of radius r about the origin, read with no
// prompt; three separate tests, each printing its line when it holds.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// c over the root of m·m + 1, divided in double, kept as float, then made positive.
float distance(float m, float c) {
    const float t = m * m + 1;
    const float q = static_cast<float>(static_cast<double>(c) / std::sqrt(static_cast<double>(t)));
    return std::fabs(q);
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    rt::read("%f %f %f", &m, &c, &r);
    const float q = distance(m, c);
    if (r == q) std::puts("Tangent");
    if (q > r) std::puts("Neither a Tangent nor a Secant");
    if (r > q) std::puts("Secant");
    return 0;
}

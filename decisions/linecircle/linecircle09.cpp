// Line y = m·x + c against the circle of radius r about the origin: prompts for m, c
// and r, negates the distance when c is negative, and prints its verdict on a line.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// c over the root of m·m + 1, divided in double, kept as float, negated when c < 0.
float distance(float m, float c) {
    const float t = m * m + 1;
    float q = static_cast<float>(static_cast<double>(c) / std::sqrt(static_cast<double>(t)));
    if (c < 0) q = -q;
    return q;
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::printf("Enter m:");
    rt::read("%f", &m);
    std::printf("Enter c:");
    rt::read("%f", &c);
    std::printf("Enter r:");
    rt::read("%f", &r);
    const float q = distance(m, c);
    if (r == q) std::puts("Tangent");
    else if (r > q) std::puts("secant");
    else std::puts("none");
    return 0;
}

// Line y = m·x + c against the circle of radius r about the origin: one prompt, the
// radius read first (r, c, m), and a one-word verdict with no newline.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// |c| over the root of m·m + 1, divided in double and kept as float.
float distance(float m, float c) {
    const float t = m * m + 1;
    return static_cast<float>(std::fabs(static_cast<double>(c)) / std::sqrt(static_cast<double>(t)));
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::printf("Enter the values:");
    rt::read("%f%f%f", &r, &c, &m);
    const float q = distance(m, c);
    if (r == q) std::printf("tangent");
    else if (r > q) std::printf("secant");
    else std::printf("none");
    return 0;
}

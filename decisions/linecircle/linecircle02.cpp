// Line y = m·x + c against the circle of radius r about the origin: prompts for m, c
// and r in turn and prints "Result:" with the verdict, with a float distance.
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
    std::printf("Enter m:");
    rt::read("%f", &m);
    std::printf("Enter c:");
    rt::read("%f", &c);
    std::printf("Enter r:");
    rt::read("%f", &r);
    const float q = distance(m, c);
    if (r == q) std::printf("Result:tangent");
    else if (r > q) std::printf("Result:secant");
    else std::printf("Result:neither secant nor tangent");
    return 0;
}

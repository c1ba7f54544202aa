// Line y = m·x + c against the circle of radius r about the origin, with the distance
// kept in double and r widened to double for the tests.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// |c| over the root of m·m + 1 (formed in float), in double throughout.
double distance(float m, float c) {
    const float t = m * m + 1;
    return std::fabs(static_cast<double>(c)) / std::sqrt(static_cast<double>(t));
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::printf("\nEnter m:");
    rt::read("%f", &m);
    std::printf("\nEnter c:");
    rt::read("%f", &c);
    std::printf("\nEnter r:");
    rt::read("%f", &r);
    const double radius = r;
    if (radius > distance(m, c)) std::printf("Result:Secant");
    else if (radius == distance(m, c)) std::printf("\nResult:Tangent");
    else std::printf("\nResult:neither secant nor tangent");
    return 0;
}

// Line y = m·x + c against the circle of radius r about the origin, all in float, read
// in one line; tests secant first and prints "result= " with the verdict.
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
    std::puts("enter m, c and r respectively ");
    rt::read("%f%f%f", &m, &c, &r);
    const float q = distance(m, c);
    if (r > q) std::puts("result= secant ");
    else if (r == q) std::puts("result= tangent");
    else std::puts("result= neither tangent nor secant ");
    return 0;
}

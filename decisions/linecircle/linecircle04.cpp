// Line y = m·x + c against the circle of radius r about the origin, with the distance
// taken in whole-number steps (each step truncated to int), in capitals.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The distance in whole numbers: m·m + 1, its root and the quotient are each truncated
// to int. A step that an int cannot hold (a huge m or c) ends the program.
int distance(float m, float c) {
    const int k = rt::to_int(m * m + 1);
    const int s = rt::to_int(std::sqrt(static_cast<double>(k)));
    return rt::to_int(std::fabs(c) / static_cast<float>(s));
}

}  // namespace

int main() {
    float m = 0;
    float c = 0;
    float r = 0;
    std::puts("ENTRE THE VALUES OF m,c,r:");
    rt::read("%f%f%f", &m, &c, &r);
    const float q = static_cast<float>(distance(m, c));
    if (q == r) std::printf("THE LINE IS TANGENT FOR THE CIRCLE");
    else if (r > q) std::puts("THE LINE WILL BECOME A SECANT");
    else std::printf("THE LINE IS  NEITHER A SECANT NOR A TANGENT");
    return 0;
}

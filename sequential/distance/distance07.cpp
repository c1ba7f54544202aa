// Distance a + u*t + alpha*t*t/2 from whole a, u and alpha and a float time: the
// half-alpha term in double plus u*t in float, rounded to float, then a added in float.
#include <cstdio>

#include "console.hpp"

namespace {

float distance(int a, int u, int alpha, float t) {
    const auto s = static_cast<float>(t * ((0.5 * alpha) * t) + u * t);
    return static_cast<float>(a) + s;
}

}  // namespace

int main() {
    int a = 0;
    int u = 0;
    int alpha = 0;
    float t = 0;
    std::printf("Enter values of a,u,alpha in order : ");
    rt::read("%d %d %d", &a, &u, &alpha);
    std::printf("Enter the time : ");
    rt::read("%f", &t);
    std::printf("Distance = %f\n", distance(a, u, alpha, t));
    return 0;
}

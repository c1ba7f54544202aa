// Distance a + u*t + alpha*t*t/2 with u*t in float and everything after it in double,
// a added last.
#include <cstdio>

#include "console.hpp"

namespace {

// t*u in float; the half-alpha term and both sums in double; the result rounded to
// float.
float distance(float a, float u, float alpha, float t) {
    const float tu = t * u;
    const double q = t * ((0.5 * alpha) * t);
    return static_cast<float>(a + (tu + q));
}

}  // namespace

int main() {
    float a = 0;
    float u = 0;
    float alpha = 0;
    float t = 0;
    std::puts("Enter values of a,u,alpha in order:");
    rt::read("%f%f%f", &a, &u, &alpha);
    std::puts("\nEnter time:");
    rt::read("%f", &t);
    std::printf("\nDistance:%f", distance(a, u, alpha, t));
    return 0;
}

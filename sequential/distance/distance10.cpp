// Prints (u*t + alpha*t*t/2) / t rather than the distance: a is read but not used,
// and a time of 0 divides by zero in float, printed as printf prints it.
#include <cstdio>

#include "console.hpp"

namespace {

// The half-alpha term in double plus t*u in float, rounded to float, then divided by
// t in float.
float distance(float u, float alpha, float t) {
    const auto s = static_cast<float>(t * ((0.5 * alpha) * t) + t * u);
    return s / t;
}

}  // namespace

int main() {
    float a = 0;
    float u = 0;
    float alpha = 0;
    float t = 0;
    std::puts("Enter the value of a,u,alpha:\nEnter the value of t:");
    rt::read("%f%f%f", &a, &u, &alpha);
    rt::read("%f", &t);
    std::printf("Distance=%f\n", distance(u, alpha, t));
    return 0;
}

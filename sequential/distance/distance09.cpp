// Distance a + u*t + alpha*t*t/2 with the half-alpha term in double; prompts without
// newlines, and the result as "D:".
#include <cstdio>

#include "console.hpp"

namespace {

// p = t*u + a in float; the half-alpha term in double (0.5 is a double); their sum
// rounded to float.
float distance(float a, float u, float alpha, float t) {
    const float p = t * u + a;
    const double q = t * ((0.5 * alpha) * t);
    return static_cast<float>(q + p);
}

}  // namespace

int main() {
    float a = 0;
    float u = 0;
    float alpha = 0;
    float t = 0;
    std::printf("Enter the values of a, u, alpha in order:");
    rt::read("%f%f%f", &a, &u, &alpha);
    std::printf("Enter the Time:");
    rt::read("%f", &t);
    std::printf("D:%f\n", distance(a, u, alpha, t));
    return 0;
}

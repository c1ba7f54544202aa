// Distance a + u*t + alpha*t*t/2 with t*alpha*t in float, halved in double; a prompt
// for a, u and alpha and another for the time.
#include <cstdio>

#include "console.hpp"

namespace {

// p = t*u + a in float; t*alpha*t in float, halved in double; their sum rounded to
// float.
float distance(float a, float u, float alpha, float t) {
    const float p = t * u + a;
    const float square_term = (t * alpha) * t;
    const double q = 0.5 * square_term;
    return static_cast<float>(q + p);
}

}  // namespace

int main() {
    float a = 0;
    float u = 0;
    float alpha = 0;
    float t = 0;
    std::printf("Enter the values of a, u, alpha in order:");
    rt::read("%f %f %f", &a, &u, &alpha);
    std::printf("Enter the time:");
    rt::read("%f", &t);
    std::printf("Distance: %f\n", distance(a, u, alpha, t));
    return 0;
}

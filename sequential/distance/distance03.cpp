// Distance a + u*t + alpha*t*t/2 with t*alpha*t in float, halved in double; all four
// values read after one prompt.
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
    std::printf("Enter the values of a,u,alpha,t:");
    rt::read("%f %f %f %f", &a, &u, &alpha, &t);
    std::printf("distance is equal to %f", distance(a, u, alpha, t));
    return 0;
}

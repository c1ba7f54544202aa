// Distance by the formula u*t + a*t*t/2, all in float: a stands where alpha belongs,
// and alpha is read but not used.
#include <cstdio>

#include "console.hpp"

namespace {

float distance(float a, float u, float t) { return u * t + ((a * t) * t) / 2; }

}  // namespace

int main() {
    float a = 0;
    float u = 0;
    float alpha = 0;
    float t = 0;
    std::printf("enter the values of a,u,alpha in order:");
    rt::read("%f %f %f", &a, &u, &alpha);
    std::printf("enter the time:");
    rt::read("%f", &t);
    std::printf("Distance:%f", distance(a, u, t));
    return 0;
}

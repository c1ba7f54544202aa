// Arithmetic progression test of three numbers in any order, without a prompt: each
// number in turn must lie within 1e-6 of the mean of the other two.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The distance from x to the mean of a and b, in float, compared with the tolerance in double.
bool near_mean(float x, float a, float b) {
    const float distance = std::fabs(x - (a + b) / 2);
    return distance < 1e-6;
}

}  // namespace

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    rt::read("%f %f %f", &x, &y, &z);
    if (near_mean(y, z, x) || near_mean(x, z, y) || near_mean(z, y, x)) std::puts("AP");
    else std::puts("Not AP");
    return 0;
}

// Arithmetic progression test of three numbers in any order: each number in turn is
// compared exactly with the mean of the other two, the sum taken in float and the
// halving in double.
#include <cstdio>

#include "console.hpp"

namespace {

// x is the mean of a and b: their float sum halved by 0.5 in double, compared in double.
bool is_mean(float x, float a, float b) { return x == (a + b) * 0.5; }

}  // namespace

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::printf("Enter three numbers:");
    rt::read("%f %f %f", &x, &y, &z);
    if (is_mean(y, z, x) || is_mean(x, z, y) || is_mean(z, y, x)) std::printf("Result:A.P.");
    else std::printf("Result:Not A.P.");
    return 0;
}

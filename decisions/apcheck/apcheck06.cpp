// Arithmetic progression test of three numbers in any order: each number in turn is
// compared exactly with the mean of the other two, in float. Three equal numbers form
// a progression with difference 0.
#include <cstdio>

#include "console.hpp"

int main() {
    float a = 0;
    float b = 0;
    float c = 0;
    std::printf("Enter the values of A,B,C:");
    rt::read("%f %f %f", &a, &b, &c);
    const float m1 = (c + a) / 2;
    const float m2 = (b + c) / 2;
    const float m3 = (b + a) / 2;
    if (b == m1 || a == m2 || c == m3) std::printf("A.P.");
    else std::printf("not A.P.");
    return 0;
}

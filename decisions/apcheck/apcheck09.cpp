// Arithmetic progression test of three numbers in any order: each number in turn is
// compared exactly with the mean of the other two, in float.
#include <cstdio>

#include "console.hpp"

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::puts("enter 3 distinct numbers:");
    rt::read("%f%f%f", &x, &y, &z);
    const float m1 = (z + x) / 2;
    const float m2 = (y + z) / 2;
    const float m3 = (y + x) / 2;
    if (y == m1 || x == m2 || z == m3) std::puts("numbers are in AP");
    else std::puts("numbers are not in AP");
    return 0;
}

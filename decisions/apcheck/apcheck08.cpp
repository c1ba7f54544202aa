// Arithmetic progression test of three numbers in any order: they are ordered, and the
// deviation largest + smallest - 2 x middle (in float) must be below 2.2e-11 in magnitude.
#include <cmath>
#include <cstdio>

#include "console.hpp"

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::puts("enter three numbers");
    rt::read("%f%f%f", &x, &y, &z);
    float largest = 0;
    float middle = 0;
    float smallest = 0;
    // The largest by its own comparisons (with x equal to y above z, z is taken as the
    // largest); the middle is the larger of the other two.
    if (x > y && x > z) {
        largest = x;
        middle = y > z ? y : z;
        smallest = y > z ? z : y;
    } else if (x < y && y > z) {
        largest = y;
        middle = x > z ? x : z;
        smallest = x > z ? z : x;
    } else {
        largest = z;
        middle = x > y ? x : y;
        smallest = x > y ? y : x;
    }
    const float deviation = largest + smallest - 2 * middle;
    if (std::fabs(deviation) < 2.2e-11) std::puts("AP ");
    else std::puts("not AP ");
    return 0;
}

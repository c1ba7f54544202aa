// Arithmetic progression test of three numbers in any order: the middle number is found
// by comparisons, and twice it must equal the sum of the other two, in float.
#include <cstdio>

#include "console.hpp"

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::printf("\nEnter three numbers:");
    rt::read("%f%f%f", &x, &y, &z);
    float middle = 0;
    float others = 0;  // the sum of the two numbers that are not the middle one
    if (x > y) {
        if (y > z) {
            middle = y;
            others = x + z;
        } else if (x > z) {
            middle = z;
            others = x + y;
        } else {
            middle = x;
            others = y + z;
        }
    } else {
        if (x > z) {
            middle = x;
            others = y + z;
        } else if (y > z) {
            middle = z;
            others = x + y;
        } else {
            middle = y;
            others = x + z;
        }
    }
    const float twice = middle + middle;
    if (twice == others) std::printf("\nA.P.");
    else std::printf("\nNot A.P.");
    return 0;
}

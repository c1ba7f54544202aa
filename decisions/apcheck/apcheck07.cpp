// Arithmetic progression test of three numbers in any order: they are ordered into
// largest, middle and smallest, and the two gaps must be exactly equal in float.
#include <cstdio>

#include "console.hpp"

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::printf("enter the three numbers:");
    rt::read("%f%f%f", &x, &y, &z);
    const float larger = x > y ? x : y;
    const float smaller = x > y ? y : x;
    float largest = 0;
    float middle = 0;
    float smallest = 0;
    if (z > larger) {
        largest = z;
        middle = larger;
        smallest = smaller;
    } else if (z > smaller) {
        largest = larger;
        middle = z;
        smallest = smaller;
    } else {
        largest = larger;
        middle = smaller;
        smallest = z;
    }
    const float upper_gap = largest - middle;
    const float lower_gap = middle - smallest;
    if (upper_gap == lower_gap) std::puts("A.P");
    else std::puts("Not A.P");
    return 0;
}

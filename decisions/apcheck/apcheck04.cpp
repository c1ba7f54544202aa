// Arithmetic progression test of three numbers in the order given: the second must be
// exactly the mean of the first and the third, in float.
#include <cstdio>

#include "console.hpp"

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::puts("Enter the values of a,b,c:");
    rt::read("%f%f%f", &x, &y, &z);
    const float mean = (z + x) / 2;
    if (y == mean) std::printf("RESULT:FORMS AN A.P");
    else std::printf("RESULT:DOES'NT FORMS AN A.P");
    return 0;
}

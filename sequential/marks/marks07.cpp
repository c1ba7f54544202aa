// Total and percentage of five float marks read after one prompt line, printed in one
// sentence; the percentage is divided before it is multiplied, in float.
#include <cstdio>

#include "console.hpp"

int main() {
    float english = 0;
    float maths = 0;
    float physics = 0;
    float chemistry = 0;
    float computer_science = 0;
    std::puts("enter your marks in english, maths, physics, chemistry and computer sscience respectively:");
    rt::read("%f%f%f%f%f", &english, &maths, &physics, &chemistry, &computer_science);
    const float total = english + maths + physics + chemistry + computer_science;
    const float percentage = total / 250 * 100;
    std::printf("our total marks is %f and obtained percentage is %f \n", total, percentage);
    return 0;
}

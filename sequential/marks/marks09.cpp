// Total and percentage of five float marks read after one prompt line, each printed
// as a sentence; the percentage is divided before it is multiplied, in float.
#include <cstdio>

#include "console.hpp"

int main() {
    float english = 0;
    float maths = 0;
    float physics = 0;
    float chemistry = 0;
    float computer_science = 0;
    std::puts("Enter your marks in English, Maths, Physics, Chemistry and Computer Science in order.");
    rt::read("%f %f %f %f %f", &english, &maths, &physics, &chemistry, &computer_science);
    const float total = english + maths + physics + chemistry + computer_science;
    const float percentage = total / 250 * 100;
    std::printf("Your total marks are %f.\n", total);
    std::printf("Your percentage is %f.\n", percentage);
    return 0;
}

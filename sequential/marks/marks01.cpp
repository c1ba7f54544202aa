// Total and percentage of five float marks, each asked for by name; both printed with
// two decimals, the percentage divided before it is multiplied, in float.
#include <cstdio>

#include "console.hpp"

namespace {

float read_mark(const char* prompt) {
    float mark = 0;
    std::printf("%s", prompt);
    rt::read("%f", &mark);
    return mark;
}

}  // namespace

int main() {
    const float english = read_mark("Enter marks for English : ");
    const float mathematics = read_mark("Enter marks for Mathematics : ");
    const float physics = read_mark("Enter marks for Physics : ");
    const float chemistry = read_mark("Enter marks for Chemistry : ");
    const float computer_science = read_mark("Enter marks for Computer Science : ");
    const float total = english + mathematics + physics + chemistry + computer_science;
    const float percentage = total / 250 * 100;
    std::printf("Your total marks is %0.2f out of 250\n", total);
    std::printf("Percentage = %0.2f \n", percentage);
    return 0;
}

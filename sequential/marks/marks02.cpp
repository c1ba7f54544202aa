// Total and percentage of five float marks read after one prompt; the percentage is
// divided before it is multiplied, in float, and the output has no final newline.
#include <cstdio>

#include "console.hpp"

int main() {
    float english = 0;
    float mathematics = 0;
    float physics = 0;
    float chemistry = 0;
    float computer_science = 0;
    std::printf("Enter the marks of Eng,Mat,Phy,Chem,CS\n:");
    rt::read("%f%f%f%f%f", &english, &mathematics, &physics, &chemistry, &computer_science);
    const float total = english + mathematics + physics + chemistry + computer_science;
    const float percentage = total / 250 * 100;
    std::printf("Total marks=%f\nPercentage=%f", total, percentage);
    return 0;
}

// Total and percentage of five float marks, each asked for by name; the total adds
// Chemistry before Physics, and the percentage is divided first, in float.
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
    const float english = read_mark("your marks in english:");
    const float maths = read_mark("your marks in maths:");
    const float physics = read_mark("your marks in physics:");
    const float chemistry = read_mark("your marks in chemistry:");
    const float computer_science = read_mark("your marks in computer science:");
    const float total = english + maths + chemistry + physics + computer_science;
    const float percentage = total / 250 * 100;
    std::printf("total:%f\n", total);
    std::printf("percentage:%f\n", percentage);
    return 0;
}

// Total and percentage of five float marks, each asked for out of 50; the percentage
// is multiplied by 100.0 before it is divided by 250.0, in double.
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
    const float english = read_mark("Enter English marks out of 50:");
    const float mathematics = read_mark("Enter Mathematics  marks out of 50:");
    const float physics = read_mark("Enter Physics marks out of 50:");
    const float chemistry = read_mark("Enter Chemistry  marks out of 50:");
    const float computer_science = read_mark("Enter Computer Science marks out of 50:");
    const float total = english + mathematics + physics + chemistry + computer_science;
    const float percentage = static_cast<float>(total * 100.0 / 250.0);
    std::printf("Total marks:%f\nPercentage of marks:%f\n", total, percentage);
    return 0;
}

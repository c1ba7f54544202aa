// Total and percentage of five int marks, each asked for on a line of its own; the
// int sum becomes a float total, and the percentage is divided first, in float.
#include <cstdio>

#include "console.hpp"

namespace {

int read_mark(const char* prompt_line) {
    int mark = 0;
    std::puts(prompt_line);
    rt::read("%d", &mark);
    return mark;
}

}  // namespace

int main() {
    const int english = read_mark("Enter the English Marks");
    const int mathematics = read_mark("Enter the Mathematics Marks");
    const int physics = read_mark("Enter the Physics Marks");
    const int chemistry = read_mark("Enter the Chemistry Marks");
    const int computer_science = read_mark("Enter the Computer Science Marks");
    const float total = static_cast<float>(english + mathematics + physics + chemistry + computer_science);
    const float percentage = total / 250 * 100;
    std::printf("Total Marks is %f\n", total);
    std::printf("Percentage is %f\n", percentage);
    return 0;
}

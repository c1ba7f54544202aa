// Total and percentage of five int marks, each asked for by name; the int total is
// printed as it is, and the percentage is the total divided by 2.5 in double.
#include <cstdio>

#include "console.hpp"

namespace {

int read_mark(const char* prompt) {
    int mark = 0;
    std::printf("%s", prompt);
    rt::read("%d", &mark);
    return mark;
}

}  // namespace

int main() {
    std::puts("enter the marks");
    const int english = read_mark("English:");
    const int maths = read_mark("Maths:");
    const int physics = read_mark("Physics:");
    const int chemistry = read_mark("Chemistry:");
    const int computer_science = read_mark("Computer Science:");
    const int total = english + maths + physics + chemistry + computer_science;
    const float percentage = static_cast<float>(total / 2.5);
    std::printf("total=%d", total);
    std::printf("\npercentage=%f", percentage);
    return 0;
}

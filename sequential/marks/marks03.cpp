// Total and percentage of five int marks, each required to lie from 0 to 50 (the
// first one outside ends the program quietly); the percentage is taken in double.
#include <array>
#include <cstdio>

#include "console.hpp"

namespace {

bool in_range(int mark) { return mark >= 0 && mark <= 50; }

}  // namespace

int main() {
    // In the order the prompt names them: English, Maths, computer science, physics,
    // chemistry.
    std::array<int, 5> marks{};
    std::puts("enter the marks of English,Maths,computer science,physics,chemistry:");
    rt::read("%d%d%d%d%d", &marks[0], &marks[1], &marks[2], &marks[3], &marks[4]);
    for (const int mark : marks)
        if (!in_range(mark)) return 0;
    const int total = marks[0] + marks[1] + marks[2] + marks[3] + marks[4];
    const float percentage = static_cast<float>(total / 250.0 * 100.0);
    std::printf("total marks and percent:%d and %f", total, percentage);
    return 0;
}

// Total and percentage of five int marks read after one prompt; the int sum becomes a
// float total, the percentage is divided first in float, and the words
// ",Total,Percentage" follow the two numbers.
#include <cstdio>

#include "console.hpp"

int main() {
    int english = 0;
    int maths = 0;
    int physics = 0;
    int chemistry = 0;
    int computer_science = 0;
    std::printf("Enter the values of Eng,Maths,Phy,Che,CS:");
    rt::read("%d%d%d%d%d", &english, &maths, &physics, &chemistry, &computer_science);
    const float total = static_cast<float>(english + maths + physics + chemistry + computer_science);
    const float percentage = total / 250 * 100;
    std::printf("Total and percentage are %f %f,Total,Percentage", total, percentage);
    return 0;
}

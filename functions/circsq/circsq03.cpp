// The side of the square whose area equals a circle's, as the radius times √π; the
// function reads the radius, computes and prints, and ignores the value it is passed.
#include <cstdio>

#include "console.hpp"

namespace {

// Reads the radius and prints r·√π, formed in double and rounded to float. The
// parameter is not used.
void sideofsquare(float /*unused*/) {
    float r = 0;
    rt::read("%f", &r);
    const float side = static_cast<float>(1.772455923288362 * r);
    std::printf("The side of square is %f", side);
}

}  // namespace

int main() {
    std::printf("Enter Radius of the circle :");
    sideofsquare(0);
    return 0;
}

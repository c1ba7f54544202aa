// The side of the square whose area equals a circle's, as the radius times √π.
#include <cstdio>

#include "console.hpp"

namespace {

// The side is r·√π: r times √π, written out as 1.772455923288362, in double, rounded
// to float on return (a negative radius gives a negative side).
float length(float r) { return static_cast<float>(1.772455923288362 * r); }

}  // namespace

int main() {
    float r = 0;
    std::printf("Enter radius of the circle: ");
    rt::read("%f", &r);
    std::printf("Length of the square =%f\n", length(r));
    return 0;
}

// The side of the square whose area equals a circle's, for a radius read as an int.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The area r·(r·3.1416) is formed in double, rounded to float, and its square root,
// taken in double, is rounded to float on return.
float length(float r) {
    const float area = r * (r * 3.1416);
    return static_cast<float>(std::sqrt(static_cast<double>(area)));
}

}  // namespace

int main() {
    int r = 0;
    std::printf("Enter the radius of the circle:");
    rt::read("%d", &r);
    std::printf("Length of the square:%f", length(static_cast<float>(r)));
    return 0;
}

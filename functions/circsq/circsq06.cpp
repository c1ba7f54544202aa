// The side of the square whose area equals a circle's, with π taken as 3.1416.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The area r·(r·3.1416) is formed in double, rounded to float, and its square root,
// taken in double, is rounded to float on return.
float sqr_length(float r) {
    const float area = r * (r * 3.1416);
    return static_cast<float>(std::sqrt(static_cast<double>(area)));
}

}  // namespace

int main() {
    float r = 0;
    std::puts("enter the radius of the circle: ");
    rt::read("%f", &r);
    std::printf("length of square is= %f \n", sqr_length(r));
    return 0;
}

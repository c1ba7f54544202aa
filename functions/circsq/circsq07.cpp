// The side of the square whose area equals a circle's, with π taken as 3.1416; the
// area stays in double up to the square root.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

// The square root is taken directly of the double area r·(r·3.1416); only the side
// is rounded to float.
float convert(float r) { return static_cast<float>(std::sqrt(r * (r * 3.1416))); }

}  // namespace

int main() {
    float r = 0;
    std::puts("Enter radius of circle");
    rt::read(" %f", &r);
    std::printf("Length of square is %f\n", convert(r));
    return 0;
}

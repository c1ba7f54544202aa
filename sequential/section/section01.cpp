// The point that divides AB internally in the ratio m:n, read in one line with both
// abscissae before both ordinates.
#include <cstdio>

#include "console.hpp"

namespace {

// The section formula in float: each product rounded to float, the two added in
// float, then one float division by m + n (IEEE rules when m + n is 0).
float coordinate(float a, float b, float m, float n) { return (n * a + m * b) / (m + n); }

}  // namespace

int main() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, m = 0, n = 0;
    std::printf("Enter the values:");
    rt::read("%f %f %f %f %f %f", &x1, &x2, &y1, &y2, &m, &n);
    std::printf("Coordinates of point P are X=%f,Y=%f", coordinate(x1, x2, m, n), coordinate(y1, y2, m, n));
    return 0;
}

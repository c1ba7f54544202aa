// The point that divides AB internally in the ratio m:n, each of the six values asked
// for on its own.
#include <cstdio>

#include "console.hpp"

namespace {

// The section formula in float: each product rounded to float, the two added in
// float, then one float division by m + n (IEEE rules when m + n is 0).
float coordinate(float a, float b, float m, float n) { return (n * a + m * b) / (m + n); }

}  // namespace

int main() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, m = 0, n = 0;
    std::printf("enter your first point coordinates x1:");
    rt::read("%f", &x1);
    std::printf("y1:");
    rt::read("%f", &y1);
    std::printf("enter your second point coordinates x2:");
    rt::read("%f", &x2);
    std::printf("y2:");
    rt::read("%f", &y2);
    std::printf("enter the ratio's abscissa m:");
    rt::read("%f", &m);
    std::printf("ordinate n:");
    rt::read("%f", &n);
    std::printf("The x coordinate of the point is:%f", coordinate(x1, x2, m, n));
    std::printf(" and y coordinate is:%f\n", coordinate(y1, y2, m, n));
    return 0;
}

// The point that divides AB internally in the ratio m:n, all six values asked for by
// one three-line prompt.
#include <cstdio>

#include "console.hpp"

namespace {

// The section formula in float: each product rounded to float, the two added in
// float, then one float division by m + n (IEEE rules when m + n is 0).
float coordinate(float a, float b, float m, float n) { return (n * a + m * b) / (m + n); }

}  // namespace

int main() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, m = 0, n = 0;
    std::printf("Enter the values of x1,y1:\nEnter the value of x2,y2:\nEnter the value of m,n:");
    rt::read("%f%f%f%f%f%f", &x1, &y1, &x2, &y2, &m, &n);
    std::printf("co-ordinate of x=%f\nco-ordinate of y=%f", coordinate(x1, x2, m, n), coordinate(y1, y2, m, n));
    return 0;
}

// The point that divides AB internally in the ratio m:n; A and B are echoed before the
// ratio is asked for.
#include <cstdio>

#include "console.hpp"

namespace {

// The section formula in float: each product rounded to float, the two added in
// float, then one float division by m + n (IEEE rules when m + n is 0).
float coordinate(float a, float b, float m, float n) { return (n * a + m * b) / (m + n); }

}  // namespace

int main() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, m = 0, n = 0;
    std::puts("Enter co ordinates of A:");
    rt::read("%f%f", &x1, &y1);
    std::puts("Enter co ordinates of B:");
    rt::read("%f%f", &x2, &y2);
    std::printf("A=(%f,%f) B=(%f,%f)", x1, y1, x2, y2);
    std::puts("\nEnter m,n if ratio is m:n");
    rt::read("%f%f", &m, &n);
    std::printf("Co ordinates of the point P which divides AB in m:n ratio internally=(%f,%f)",
                coordinate(x1, x2, m, n), coordinate(y1, y2, m, n));
    return 0;
}

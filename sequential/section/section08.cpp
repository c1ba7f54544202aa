// The point that divides AB internally in the ratio m:n, asked for as A, B and the
// ratio on prompts that stay on their line.
#include <cstdio>

#include "console.hpp"

namespace {

// The section formula in float: each product rounded to float, the two added in
// float, then one float division by m + n (IEEE rules when m + n is 0).
float coordinate(float a, float b, float m, float n) { return (n * a + m * b) / (m + n); }

}  // namespace

int main() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, m = 0, n = 0;
    std::printf("Enter coordinates of A :");
    rt::read("%f %f", &x1, &y1);
    std::printf("Enter coordinates of B :");
    rt::read("%f %f", &x2, &y2);
    std::printf("Enter ratio :");
    rt::read("%f %f", &m, &n);
    std::printf("Coordinates of P : %f %f\n", coordinate(x1, x2, m, n), coordinate(y1, y2, m, n));
    return 0;
}

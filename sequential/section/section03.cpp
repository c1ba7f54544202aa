// The point that divides AB in the ratio m:n with the weights the other way round: m is
// given to the first point and n to the second.
#include <cstdio>

#include "console.hpp"

namespace {

// The section formula with the weights exchanged: m goes with the first point and n
// with the second, so that P lies nearer to B when m < n. All in float.
float coordinate(float a, float b, float m, float n) { return (m * a + n * b) / (m + n); }

}  // namespace

int main() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, m = 0, n = 0;
    std::puts("enter all four co-ordinates:");
    rt::read("%f%f%f%f", &x1, &y1, &x2, &y2);
    std::puts("enter internal dividing ratio:");
    rt::read("%f%f", &m, &n);
    std::printf("co-ordinates of P:%f , %f \n", coordinate(x1, x2, m, n), coordinate(y1, y2, m, n));
    return 0;
}

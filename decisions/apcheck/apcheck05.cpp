// Arithmetic progression test of three numbers by their differences: the differences
// in the order read may differ by less than 1e-6; the two other placements are tested
// for exact equality.
#include <cmath>
#include <cstdio>

#include "console.hpp"

namespace {

bool is_progression(float x, float y, float z) {
    const float gap = std::fabs((y - x) - (z - y));
    if (gap < 1e-6) return true;
    if (x - z == y - x) return true;
    return z - y == x - z;
}

}  // namespace

int main() {
    float x = 0;
    float y = 0;
    float z = 0;
    std::puts("Enter three numbers");
    rt::read("%f %f %f", &x, &y, &z);
    std::printf(is_progression(x, y, z) ? "AP" : "Not AP");
    return 0;
}

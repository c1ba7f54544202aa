// Distance a + u*t + alpha*t*t/2 from four whole numbers, each made float and every
// step taken in float (alpha / 2 as well).
#include <cstdio>

#include "console.hpp"

namespace {

// t*((alpha/2)*t) + u*t + a, added in that order.
float distance(int a, int u, int alpha, int t) {
    const auto fa = static_cast<float>(a);
    const auto fu = static_cast<float>(u);
    const auto falpha = static_cast<float>(alpha);
    const auto ft = static_cast<float>(t);
    return ft * ((falpha / 2) * ft) + fu * ft + fa;
}

}  // namespace

int main() {
    int a = 0;
    int u = 0;
    int alpha = 0;
    int t = 0;
    std::puts("enter value of  a, u, alpha:");
    rt::read("%d%d%d", &a, &u, &alpha);
    std::puts("enter time:");
    rt::read("%d", &t);
    std::printf("distance covered is :%f", distance(a, u, alpha, t));
    return 0;
}

// Rectangles in ascending order of area: each record keeps its area, stored as it is
// read, and the records are bubble-sorted on it.
#include <cstdio>
#include <utility>
#include <vector>

#include "console.hpp"

namespace {

struct Rectangle {
    int width;
    int height;
    int area;
};

// Equal areas keep their input order.
void sort(std::vector<Rectangle>& rects) {
    const int n = static_cast<int>(rects.size());
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1 - i; ++j)
            if (rects[j + 1].area < rects[j].area) std::swap(rects[j], rects[j + 1]);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<Rectangle> rects(static_cast<std::size_t>(n));
    std::printf("Enter width and height of %d rectangles:", n);
    for (Rectangle& r : rects) {
        rt::read("%d%d", &r.width, &r.height);
        r.area = r.width * r.height;
    }
    sort(rects);
    std::puts("Sorted by area");
    for (const Rectangle& r : rects) std::printf("(%d,%d),", r.width, r.height);
    std::printf("\n");
    return 0;
}

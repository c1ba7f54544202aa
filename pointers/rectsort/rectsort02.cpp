// Rectangles in ascending order of area, found by sorting a list of the areas and then
// printing, for each area in turn, every rectangle that has it; each rectangle is
// asked for with a prompt of its own.
#include <cstdio>
#include <utility>
#include <vector>

#include "console.hpp"

namespace {

struct Rectangle {
    int base;
    int height;
};

void bubble_sort(std::vector<int>& areas) {
    const int n = static_cast<int>(areas.size());
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1 - i; ++j)
            if (areas[j] > areas[j + 1]) std::swap(areas[j], areas[j + 1]);
}

}  // namespace

int main() {
    int n = 0;
    std::puts("Enter n:");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<Rectangle> rects(static_cast<std::size_t>(n));
    std::puts("Enter the base and height of rectangle");
    for (Rectangle& r : rects) {
        std::puts("Enter the base and height");
        rt::read("%d%d", &r.base, &r.height);
    }
    std::vector<int> areas;
    areas.reserve(rects.size());
    for (const Rectangle& r : rects) areas.push_back(r.base * r.height);
    bubble_sort(areas);
    std::puts("Sorted by area:");
    for (const int area : areas)
        for (const Rectangle& r : rects)
            if (r.base * r.height == area) std::printf("(%d,%d)", r.base, r.height);
    return 0;
}

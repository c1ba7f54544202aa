// Rectangles in ascending order of area, computed at each comparison; two records are
// exchanged field by field through a swap of two ints.
#include <cstdio>
#include <vector>

#include "console.hpp"

namespace {

struct Rectangle {
    int width;
    int height;
};

int area(const Rectangle& r) { return r.width * r.height; }

void swap(int* a, int* b) {
    const int t = *a;
    *a = *b;
    *b = t;
}

// Equal areas keep their input order.
void bubble_sort(Rectangle* rects, int n) {
    for (int i = 0; i < n - 1; ++i) {
        for (int j = 0; j < n - 1 - i; ++j) {
            if (area(rects[j + 1]) < area(rects[j])) {
                swap(&rects[j].width, &rects[j + 1].width);
                swap(&rects[j].height, &rects[j + 1].height);
            }
        }
    }
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter n : ");
    rt::read("%d", &n);
    rt::check_range(n, 0, rt::max_run_time_size, "n");
    std::vector<Rectangle> rects(static_cast<std::size_t>(n));
    std::printf("Enter the width and height of %d rectangles : \n", n);
    for (Rectangle& r : rects) rt::read("%d %d", &r.width, &r.height);
    bubble_sort(rects.data(), n);
    std::puts("\nSorted by area : ");
    for (const Rectangle& r : rects) std::printf("(%d %d) ", r.width, r.height);
    return 0;
}

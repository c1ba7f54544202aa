// Rectangles shown in a table before and after they are ordered by width, widest
// first; room for 20.
#include <array>
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

constexpr int capacity = 20;

struct Rectangle {
    int width;
    int height;
};

using Rectangles = std::array<Rectangle, capacity>;

void input(Rectangles& rects, int n) {
    for (int i = 0; i < n; ++i) {
        std::printf("\nWidth=");
        rt::read("%d", &rects[i].width);
        std::printf("\nheight=");
        rt::read("%d", &rects[i].height);
    }
}

void display(const Rectangles& rects, int n) {
    std::puts("\nwidth\theight");
    for (int i = 0; i < n; ++i) std::printf("%d\t%d\n", rects[i].width, rects[i].height);
}

// The exchange of a narrower rectangle with a wider one after it, repeated in full
// bubble-sort passes so that the table really ends ordered by decreasing width (a
// single pass over part of the table would leave it unordered); equal widths keep
// their order.
void bubblesort(Rectangles& rects, int n) {
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1 - i; ++j)
            if (rects[j].width < rects[j + 1].width) std::swap(rects[j], rects[j + 1]);
}

}  // namespace

int main() {
    int n = 0;
    Rectangles rects{};
    std::puts("No of rectangles= ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    input(rects, n);
    std::printf("__Intially__");
    display(rects, n);
    bubblesort(rects, n);
    std::printf("\n");
    std::printf("__finally__");
    display(rects, n);
    return 0;
}

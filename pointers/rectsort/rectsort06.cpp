// The areas of the rectangles in ascending order (the rectangles themselves are not
// shown); room for 50 areas.
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "console.hpp"

namespace {

// One bound serves both the check on n in main and the fixed array of areas, so every index below
// n stays inside the array.
constexpr int capacity = 50;

struct Rectangle {
    int length;
    int height;
};

// Sorts only the first n entries in ascending order; entries from n on keep their zero and are
// never compared, and for n of 0 or 1 the outer loop never runs.
void bubble_sort(std::array<int, capacity>& areas, int n) {
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1 - i; ++j)
            if (areas[j] > areas[j + 1]) std::swap(areas[j], areas[j + 1]);
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of rectangles: ");
    rt::read("%d", &n);
    rt::check_range(n, 0, capacity, "n");
    std::vector<Rectangle> rects(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::printf("Enter the length and height of rectangle %d:", i + 1);
        rt::read("%d %d", &rects[i].length, &rects[i].height);
    }
    std::array<int, capacity> areas{};
    for (int i = 0; i < n; ++i) areas[i] = rects[i].length * rects[i].height;
    bubble_sort(areas, n);
    std::puts("Displaying Information:");
    std::printf("Sorted list of areas in ascending order:");
    // Each area is followed by a space, and no newline ends the output.
    for (int i = 0; i < n; ++i) std::printf("%d ", areas[i]);
    return 0;
}

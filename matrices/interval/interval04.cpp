// The values from p to q that occur in a sorted array of at most 20 (in room for 50),
// each looked up by a recursive binary search, so a repeated element is printed once;
// n is asked for again while it is above 20.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "console.hpp"

namespace {

constexpr int capacity = 50;
constexpr int limit = 20;  // the most elements the dialogue takes
using Array = std::array<int, capacity>;

// The key itself when it occurs in a[low..high].
std::optional<int> binsearch(int key, int low, int high, const Array& a) {
    if (low > high) return std::nullopt;
    const int middle = (low + high) / 2;
    if (key == a[middle]) return key;
    if (key < a[middle]) return binsearch(key, low, middle - 1, a);
    return binsearch(key, middle + 1, high, a);
}

// Only values that occur in the array can be found, so the walk from p to q visits
// those alone, in increasing order: the same values come out as from a walk over
// every integer of the interval, without billions of steps for a wide one.
std::vector<int> candidates(const Array& a, int n, int p, int q) {
    std::vector<int> values(a.begin(), a.begin() + n);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<int> inside;
    for (const int v : values)
        if (v >= p && v <= q) inside.push_back(v);
    return inside;
}

}  // namespace

int main() {
    int n = 0;
    int p = 0;
    int q = 0;
    Array a{};
    std::printf("Enter n : ");
    rt::read("%d", &n);
    while (n > limit) {
        std::printf("Enter n less than 20 : ");
        rt::read("%d", &n);
    }
    rt::check_range(n, 0, limit, "n");
    std::printf("Enter the sorted elemnets (integers only) : ");
    for (int i = 0; i < n; ++i) rt::read("%d", &a[i]);
    std::printf("Enter the interval endpoints (p & q) : ");
    rt::read("%d %d", &p, &q);
    std::printf("Elements in the interval : ");
    bool found = false;
    for (const int value : candidates(a, n, p, q)) {
        if (const auto hit = binsearch(value, 0, n - 1, a)) {
            std::printf("%d ", *hit);
            found = true;
        }
    }
    if (!found) std::printf("None");
    return 0;
}

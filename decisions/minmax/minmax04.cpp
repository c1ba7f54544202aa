// Largest and smallest of four numbers read one at a time, without a prompt: running
// values of the four results are updated after each read.
#include <cstdio>

#include "console.hpp"

namespace {

struct Running {
    int max;
    int second_max;
    int min;
    int second_min;
};

// Takes in one more number (the first two have set all four values).
void update(Running& r, int x) {
    if (x > r.max) {
        r.second_max = r.max;
        r.max = x;
    } else if (x > r.second_max) {
        r.second_max = x;
    }
    if (x < r.min) {
        r.second_min = r.min;
        r.min = x;
    } else if (x < r.second_min) {
        r.second_min = x;
    }
}

int read_number() {
    int x = 0;
    rt::read("%d", &x);
    return x;
}

}  // namespace

int main() {
    const int x1 = read_number();
    const int x2 = read_number();
    Running r = x1 > x2 ? Running{x1, x2, x2, x1} : Running{x2, x1, x1, x2};
    update(r, read_number());
    update(r, read_number());
    std::printf("Maximum No. %d\n Minimum No. %d\n Second Maximum %d\n Second Minimum %d\n", r.max, r.min, r.second_max,
                r.second_min);
    return 0;
}

// The letter triangle from line 0, which holds no letter: an empty line comes first.
#include <cstdio>

int main() {
    for (int k = 0; k < 27; k++) {
        for (int j = 0; j < k; j++) std::putchar(64 + k);
        std::putchar('\n');
    }
    return 0;
}

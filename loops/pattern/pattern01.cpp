// The letter triangle, counting lines from 0: line k holds the letter 65 + k written
// k + 1 times.
#include <cstdio>

int main() {
    for (int k = 0; k < 26; k++) {
        for (int j = 0; j < k + 1; j++) std::putchar(65 + k);
        std::putchar('\n');
    }
    return 0;
}

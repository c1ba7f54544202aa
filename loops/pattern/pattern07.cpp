// The letter triangle: line k, from 1 to 26, holds the letter with code 64 + k
// written k times.
#include <cstdio>

int main() {
    for (int k = 1; k <= 26; k++) {
        for (int j = 1; j <= k; j++) std::putchar(64 + k);
        std::putchar('\n');
    }
    return 0;
}

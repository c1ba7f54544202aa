// The letter triangle with the loop running over the letters 'A' to 'Z', each
// written (letter - 64) times.
#include <cstdio>

int main() {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (int j = 1; j <= letter - 64; ++j) std::putchar(letter);
        std::putchar('\n');
    }
    return 0;
}

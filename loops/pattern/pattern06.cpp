// The letter triangle with the loop running over the letters themselves: each letter
// is written as many times as its place in the alphabet.
#include <cstdio>

int main() {
    for (char letter = 'A'; letter <= 'Z'; letter++) {
        for (int j = 0; j < letter - 64; j++) std::putchar(letter);
        std::putchar('\n');
    }
    return 0;
}

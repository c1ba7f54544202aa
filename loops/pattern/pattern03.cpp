// The letter triangle with the letter kept in a char that moves on after each line.
#include <cstdio>

int main() {
    char letter = 'A';
    for (int k = 1; k <= 26; k++) {
        for (int j = 1; j <= k; j++) std::putchar(letter);
        std::putchar('\n');
        letter++;
    }
    return 0;
}

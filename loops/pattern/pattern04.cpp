// A triangle of characters from one that is read: the k-th character code after it
// (counting from 0) printed k + 1 times, each on a line of its own.
#include <cstdio>

#include "console.hpp"

int main() {
    char c = 0;
    std::puts("Enter the character:");
    rt::read("%c", &c);
    for (int k = 1; k <= 26; k++)
        for (int j = 1; j <= k; j++) std::printf("%c\n", c + k - 1);
    return 0;
}

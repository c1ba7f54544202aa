// Substring test and best match: asks for m, reads it and ends.
#include <cstdio>

#include "console.hpp"

int main() {
    int m = 0;
    std::printf("Enter the value of m:");
    rt::read("%d", &m);
    return 0;
}

// Four-function calculator: menu, choice, then the two float operands; the result on
// a line of its own, and "invalid choice" for a choice off the menu.
#include <cstdio>

#include "console.hpp"

namespace {

// The one float operation chosen by its number; false for a number off the menu.
bool calculate(int choice, float x, float y, float& result) {
    switch (choice) {
    case 1: result = x + y; return true;
    case 2: result = x - y; return true;
    case 3: result = x * y; return true;
    case 4: result = x / y; return true;
    default: return false;
    }
}

}  // namespace

int main() {
    int choice = 0;
    float x = 0;
    float y = 0;
    float result = 0;
    std::puts("Add-1\nSub-2\nMult-3\nDiv-4");
    std::printf("enter your choice:");
    rt::read("%d", &choice);
    std::printf("enter your two operands:");
    rt::read("%f%f", &x, &y);
    if (calculate(choice, x, y, result)) std::printf("%f\n", result);
    else std::puts("invalid choice");
    return 0;
}

// Four-function calculator: an indented menu, choice, then the two float operands
// read with a blank between them; a choice off the menu prints nothing.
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
    std::puts("Add-1\n Sub-2\n Mult-3\n Div-4");
    std::printf("Enter the choice");
    rt::read("%d", &choice);
    std::printf("Enter the two operands");
    rt::read("%f %f", &x, &y);
    if (calculate(choice, x, y, result)) std::printf("%f\n", result);
    return 0;
}

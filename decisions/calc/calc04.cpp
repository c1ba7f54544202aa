// Four-function calculator that reads the two float operands before it shows the menu
// and asks for the operation number; an unknown number is asked to be valid.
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
    std::puts("enter two operands:");
    rt::read("%f%f", &x, &y);
    std::puts("add-1\nsubtract-2\nmultiply-3\ndivide-4");
    std::puts("enter the operation no.:");
    rt::read("%d", &choice);
    if (calculate(choice, x, y, result)) std::printf("result:\n%f", result);
    else std::puts("enter valid operation no.");
    return 0;
}

// Four-function calculator whose menu and choice prompt form one line; a choice off
// the menu gets the line "invalid choice" and no result.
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
    std::puts("add-1 \n sub-2 \n mult-3 \n div-4 \n enter your choice ");
    rt::read("%d", &choice);
    std::puts("enter the two operands");
    rt::read("%f%f", &x, &y);
    // After "invalid choice" nothing was computed, so no result is printed.
    if (calculate(choice, x, y, result)) std::printf("result=%f \n", result);
    else std::puts("invalid choice");
    return 0;
}

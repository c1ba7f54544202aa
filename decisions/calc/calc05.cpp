// Four-function calculator that reads the choice and both float operands in one read
// after its menu, and prints the result with "%lf".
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
    std::printf("\nAdd-1\nSub-2\nMult-3\nDiv-4\nEnter your choice and two operands:");
    rt::read("%d%f%f", &choice, &x, &y);
    if (calculate(choice, x, y, result)) std::printf("Result=%lf", result);
    else std::printf("\nInvalid choice");
    return 0;
}

// Four-function calculator on int operands: sums and products wrap, the quotient is
// truncated toward zero, and a choice off the menu prints no result.
#include <cstdio>

#include "console.hpp"

namespace {

// The one int operation chosen by its number; false for a number off the menu. A zero
// divisor, or the most negative int divided by -1, ends the program.
bool calculate(int choice, int x, int y, int& result) {
    switch (choice) {
    case 1: result = x + y; return true;
    case 2: result = x - y; return true;
    case 3: result = x * y; return true;
    case 4: result = rt::divide(x, y); return true;
    default: return false;
    }
}

}  // namespace

int main() {
    int choice = 0;
    int x = 0;
    int y = 0;
    int result = 0;
    std::printf("Add-1\nSub-2\nMult-3\nDic-4\nEnter the choice :");
    rt::read("%d", &choice);
    std::printf("Enter the teo oprands : ");
    rt::read("%d %d", &x, &y);
    // A choice off the menu computes nothing, so nothing is printed for it.
    if (calculate(choice, x, y, result)) std::printf("Result = %d\n", result);
    return 0;
}

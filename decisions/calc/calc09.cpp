// Four-function calculator chosen by the operator character, read with "%c" as the
// very first character of input (a blank counts), before the two float operands.
#include <cstdio>

#include "console.hpp"

namespace {

// The one float operation chosen by its operator; false for any other character.
bool calculate(char ch, float x, float y, float& result) {
    switch (ch) {
    case '+': result = x + y; return true;
    case '-': result = x - y; return true;
    case '*': result = x * y; return true;
    case '/': result = x / y; return true;
    default: return false;
    }
}

}  // namespace

int main() {
    char ch = 0;
    float x = 0;
    float y = 0;
    float result = 0;
    std::puts("Enter the value for ch:");
    rt::read("%c", &ch);
    std::puts("Enter the value of operand_1 and operand_2:");
    rt::read("%f%f", &x, &y);
    if (calculate(ch, x, y, result)) std::printf("Result=%f", result);
    else std::printf("None of the above choices");
    return 0;
}

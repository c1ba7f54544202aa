// Four-function calculator chosen by the operator character read after the two float
// operands; any character other than '+', '-' and '*' divides.
#include <cstdio>

#include "console.hpp"

namespace {

float calculate(char op, float x, float y) {
    switch (op) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    default: return x / y;
    }
}

}  // namespace

int main() {
    float x = 0;
    float y = 0;
    char op = 0;
    std::printf("Enter the values:");
    rt::read("%f %f %c", &x, &y, &op);
    std::printf("%f", calculate(op, x, y));
    return 0;
}

// The Fibonacci series with 0 and 1 printed first, whatever n is, and the later terms
// carried along in static variables by the recursive `printFibonacci`.
#include <cstdio>

#include "console.hpp"

namespace {

// Past 46 terms the int terms wrap.
constexpr int max_terms = 46;

// Prints `count` further terms: each call adds the two last terms, prints the sum and
// calls itself for the rest; a count of 0 or less returns at once.
void printFibonacci(int count) {
    static int n1 = 0;
    static int n2 = 1;
    static int n3 = 0;
    if (count > 0) {
        n3 = n1 + n2;
        n1 = n2;
        n2 = n3;
        std::printf("%d ", n3);
        printFibonacci(count - 1);
    }
}

}  // namespace

int main() {
    int n = 0;
    std::printf("Enter the number of terms (3 to 40): ");
    rt::read("%d", &n);
    rt::check_range(n, 0, max_terms, "n");
    std::printf("Fibonacci Series: ");
    std::printf("%d %d ", 0, 1);
    printFibonacci(n - 2);
    std::printf("\n");
    return 0;
}

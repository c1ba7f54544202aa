// Orders three variables by an exchange sort of a copy held in an array; the function
// prints the two smallest values and returns the array's address, and the ordered
// copy goes back into the variables. Addresses in pointer notation.
#include <cstdio>
#include <utility>

#include "console.hpp"

namespace {

void report(const int& a, const int& b, const int& c) {
    std::printf("\nAddress of a: %p\n", static_cast<const void*>(&a));
    std::printf("Address of b: %p\n", static_cast<const void*>(&b));
    std::printf("Address of c: %p\n", static_cast<const void*>(&c));
    std::printf("a=%d, b=%d, c=%d\n", a, b, c);
}

// Exchange sort of the three elements at arr, then the two smallest are printed.
int* nondec(int* arr) {
    for (int i = 0; i < 2; ++i)
        for (int j = i + 1; j <= 2; ++j)
            if (arr[i] > arr[j]) std::swap(arr[i], arr[j]);
    std::printf("%d, %d", arr[0], arr[1]);
    return arr;
}

}  // namespace

int main() {
    int a = 0;
    int b = 0;
    int c = 0;
    std::puts("Enter values of a, b, c:");
    rt::read(" %d %d %d", &a, &b, &c);
    int copy[3] = {a, b, c};
    report(a, b, c);
    const int* ordered = nondec(copy);
    a = ordered[0];
    b = ordered[1];
    c = ordered[2];
    report(a, b, c);
    return 0;
}

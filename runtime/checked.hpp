// Integer arithmetic where the arithmetic model leaves the result undefined: a
// division by zero, the quotient of the least int by -1, a conversion of a value that
// an int cannot hold. Each ends the program by the failure path instead.
#pragma once

namespace rt {

namespace detail {
// The failure path for these cases (in the runtime library).
[[noreturn]] void fail_division(int a, int b);
[[noreturn]] void fail_to_int(double v);
}  // namespace detail

inline int divide(int a, int b) {
    if (b == 0 || (b == -1 && a == -2147483647 - 1)) detail::fail_division(a, b);
    return a / b;
}

// a % b; the remainder of the least int by -1 is 0, as it is for every other a.
inline int remainder_of(int a, int b) {
    if (b == 0) detail::fail_division(a, b);
    if (b == -1) return 0;
    return a % b;
}

// Converts to int, truncating toward zero; a value that an int cannot hold (NaN
// included) ends the program.
inline int to_int(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) detail::fail_to_int(v);
    return static_cast<int>(v);
}

}  // namespace rt

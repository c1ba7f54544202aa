// References that a few families' tests compute their expected output with.
#pragma once

#include <string>

#include "dialogue.hpp"

namespace oracles {

// F(k) of the series 0, 1, 1, 2, ..., exact for k up to 92 and wrapped as a 64-bit
// integer wraps beyond.
long long fibonacci(int k);

// Output that shows machine addresses, matched against its shape: in the shape,
// <name:d>, <name:u> and <name:p> stand for an address printed with %d, %u or %p.
// Every mark of one name and conversion must show the same number, marks of different
// names with the same conversion different numbers, and %d and %u numbers must lie in
// the range of their type. Returns what differs, "" when the output has the shape.
std::string shape_difference(const std::string& out, const std::string& shape);

// The same as an output check for a dialogue case.
dialogue::OutputCheck shaped(std::string shape);

}  // namespace oracles

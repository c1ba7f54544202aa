// The numbers a program prints, as printf prints them ("7" and "7.000000" are different
// numbers here), for checks that leave the wording of prompts aside.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct Number {
    std::string text;  // as printed: "-3", "12.500000", "1e+05", "inf", "-nan"
    std::size_t line;  // the line it stands on, from 0
};

// The numbers in the output, in order, leaving out the given stretches (typed input in
// a transcript: (offset, length) pairs in order).
std::vector<Number> numbers_in(const std::string& out,
                               const std::vector<std::pair<std::size_t, std::size_t>>& skip = {});

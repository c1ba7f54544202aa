// Dialogues of the largest-and-smallest-of-four family.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// The four sorted places of the numbers: s[0] <= s[1] <= s[2] <= s[3].
using Sorted = std::array<int, 4>;

// A member that prints the four places at once: its prompt, then its format filled with
// the places in `order` (indices into the sorted numbers).
struct Member {
    std::string name;
    std::string prompt;
    const char* format;
    std::array<int, 4> order;

    [[nodiscard]] std::string output(const Sorted& s) const {
        char buf[256];
        std::snprintf(buf, sizeof buf, format, s[order[0]], s[order[1]], s[order[2]], s[order[3]]);
        return prompt + buf;
    }
};

const std::vector<Member> all_at_once = {
    {"minmax01", "\nEnter four distinct numbers:\n", "\nMin=%d Second min=%d Max=%d Second max=%d", {0, 1, 3, 2}},
    {"minmax02",
     "enter four distinct positive numbers\n",
     "max = %d, second max= %d, min= %d, second min= %d \n",
     {3, 2, 0, 1}},
    {"minmax04", "", "Maximum No. %d\n Minimum No. %d\n Second Maximum %d\n Second Minimum %d\n", {3, 0, 2, 1}},
    {"minmax06", "input the four values:", "max1:%d\nmax2:%d\nmin1:%d\nmin2:%d\n", {3, 2, 0, 1}},
    {"minmax07", "", "Min=%d,Second min=%d,Max=%d,Second max=%d", {0, 1, 3, 2}},
};

std::string line_of(const std::array<int, 4>& x) {
    return std::to_string(x[0]) + " " + std::to_string(x[1]) + " " + std::to_string(x[2]) + " " + std::to_string(x[3]) +
           "\n";
}

// Every order of the numbers reaches every branch of the comparisons; each must give
// the same sorted places.
void check_every_order(std::array<int, 4> numbers) {
    std::sort(numbers.begin(), numbers.end());
    const Sorted sorted = numbers;
    do {
        for (const Member& m : all_at_once) {
            SCOPED_TRACE(m.name + " with " + line_of(numbers));
            dialogue::check({.situation = "every_order",
                             .run = {.member = m.name, .input = line_of(numbers)},
                             .out = m.output(sorted)});
        }
    } while (std::next_permutation(numbers.begin(), numbers.end()));
}

TEST(EveryOrder, Distinct) { check_every_order({3, 1, 4, 2}); }
// Equal numbers keep their sorted places: 5 5 1 2 has the maximum and second maximum 5.
TEST(EveryOrder, TwoEqualOnTop) { check_every_order({5, 5, 1, 2}); }
TEST(EveryOrder, TwoEqualAtBottom) { check_every_order({-7, 9, -7, 0}); }
TEST(EveryOrder, IntExtremes) { check_every_order({2147483647, -2147483648, 0, -1}); }
TEST(EveryOrder, AllEqual) { check_every_order({6, 6, 6, 6}); }

// One line per number, in the order read; the first of its four tests that holds names it.
const std::string p03 = "Enter the value of 4 numbers:\n";
std::vector<Case> place_of_each() {
    return {Case{.situation = "distinct",
                 .run = {.member = "minmax03", .input = "3 1 4 2\n"},
                 .out = p03 + "Second Max=3\nMin=1\nMax=4\nSecond Min=2\n"},
            Case{.situation = "descending",
                 .run = {.member = "minmax03", .input = "9 5 0 -5\n"},
                 .out = p03 + "Max=9\nSecond Max=5\nSecond Min=0\nMin=-5\n"},
            // Two equal maxima pass none of the tests and get no line.
            Case{.situation = "equal_maxima_unnamed",
                 .run = {.member = "minmax03", .input = "5 5 1 2\n"},
                 .out = p03 + "Min=1\nSecond Min=2\n"},
            // Two equal middle numbers are each smaller than exactly one other.
            Case{.situation = "equal_middle_both_second_max",
                 .run = {.member = "minmax03", .input = "5 3 3 1\n"},
                 .out = p03 + "Max=5\nSecond Max=3\nSecond Max=3\nMin=1\n"},
            Case{.situation = "equal_minima_unnamed",
                 .run = {.member = "minmax03", .input = "1 4 1 8\n"},
                 .out = p03 + "Second Max=4\nMax=8\n"},
            Case{.situation = "all_equal_no_line", .run = {.member = "minmax03", .input = "4 4 4 4\n"}, .out = p03}};
}
const dialogue::Tests place_of_each_tests{"PlaceOfEach", place_of_each};

// The float member refuses any two equal numbers, compared as floats.
const std::string p05 = "enter four distinct no.:\n";
const std::string invalid = p05 + "please enter valid numbers!";
std::vector<Case> float_member() {
    return {Case{.situation = "distinct",
                 .run = {.member = "minmax05", .input = "0.1 2.5 -3 1e3\n"},
                 .out = p05 + "max=1000.000000\n2nd max=2.500000\n2nd min=0.100000\nmin=-3.000000\n"},
            Case{.situation = "pairs_reach_other_branches",
                 .run = {.member = "minmax05", .input = "4 3 2 1\n"},
                 .out = p05 + "max=4.000000\n2nd max=3.000000\n2nd min=2.000000\nmin=1.000000\n"},
            Case{.situation = "interleaved_pairs",
                 .run = {.member = "minmax05", .input = "1 3 2 4\n"},
                 .out = p05 + "max=4.000000\n2nd max=3.000000\n2nd min=2.000000\nmin=1.000000\n"},
            Case{.situation = "single_precision_shows",
                 .run = {.member = "minmax05", .input = "0.3 0.7 1.1 -2.2\n"},
                 .out = p05 + "max=1.100000\n2nd max=0.700000\n2nd min=0.300000\nmin=-2.200000\n"},
            Case{.situation = "first_pair_equal", .run = {.member = "minmax05", .input = "1 1 2 3\n"}, .out = invalid},
            Case{.situation = "last_pair_equal", .run = {.member = "minmax05", .input = "1 2 3 3\n"}, .out = invalid},
            Case{.situation = "apart_pair_equal", .run = {.member = "minmax05", .input = "8 2 3 8\n"}, .out = invalid},
            // Distinct as typed, equal once rounded to float.
            Case{.situation = "equal_in_float",
                 .run = {.member = "minmax05", .input = "16777217 16777216 1 2\n"},
                 .out = invalid},
            Case{.situation = "negative_zero_equals_zero",
                 .run = {.member = "minmax05", .input = "-0 0 1 2\n"},
                 .out = invalid}};
}
const dialogue::Tests float_member_tests{"FloatMember", float_member};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused() {
    return {Case{.situation = "letters",
                 .run = {.member = "minmax01", .input = "3 x 4 2\n"},
                 .out = "\nEnter four distinct numbers:\n",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "too_big_for_int",
                 .run = {.member = "minmax02", .input = "1 2 3 2147483648\n"},
                 .out = "enter four distinct positive numbers\n",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "end_of_input",
                 .run = {.member = "minmax03", .input = "1 2 3"},
                 .out = p03,
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "end_of_input",
                 .run = {.member = "minmax04", .input = "1\n2\n"},
                 .out = "",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "letters",
                 .run = {.member = "minmax05", .input = "1 2 three 4\n"},
                 .out = p05,
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "too_big_for_float",
                 .run = {.member = "minmax05", .input = "1 2 3 1e39\n"},
                 .out = p05,
                 .status = 1,
                 .err = "expected a number of a representable size"},
            Case{.situation = "nothing",
                 .run = {.member = "minmax06", .input = ""},
                 .out = "input the four values:",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "end_of_input",
                 .run = {.member = "minmax07", .input = "1 2 3\n"},
                 .out = "",
                 .status = 1,
                 .err = "found the end of input"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

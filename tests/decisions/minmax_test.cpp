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

std::string format(const char* fmt, int a, int b, int c, int d) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

// The whole output of each member that prints the four places at once.
struct Member {
    std::string name;
    std::string (*output)(const Sorted& s);
};

const std::vector<Member>& all_at_once() {
    static const std::vector<Member> members = {
        {"minmax01",
         [](const Sorted& s) {
             return "\nEnter four distinct numbers:\n" +
                    format("\nMin=%d Second min=%d Max=%d Second max=%d", s[0], s[1], s[3], s[2]);
         }},
        {"minmax02",
         [](const Sorted& s) {
             return "enter four distinct positive numbers\n" +
                    format("max = %d, second max= %d, min= %d, second min= %d \n", s[3], s[2], s[0], s[1]);
         }},
        {"minmax04",
         [](const Sorted& s) {
             return format("Maximum No. %d\n Minimum No. %d\n Second Maximum %d\n Second Minimum %d\n", s[3], s[0],
                           s[2], s[1]);
         }},
        {"minmax06",
         [](const Sorted& s) {
             return "input the four values:" + format("max1:%d\nmax2:%d\nmin1:%d\nmin2:%d\n", s[3], s[2], s[0], s[1]);
         }},
        {"minmax07",
         [](const Sorted& s) { return format("Min=%d,Second min=%d,Max=%d,Second max=%d", s[0], s[1], s[3], s[2]); }},
    };
    return members;
}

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
        for (const Member& m : all_at_once()) {
            SCOPED_TRACE(m.name + " with " + line_of(numbers));
            dialogue::check({m.name, m.name, line_of(numbers), m.output(sorted)});
        }
    } while (std::next_permutation(numbers.begin(), numbers.end()));
}

TEST(EveryOrder, Distinct) { check_every_order({3, 1, 4, 2}); }
// Equal numbers keep their sorted places: 5 5 1 2 has the maximum and second maximum 5.
TEST(EveryOrder, TwoEqualOnTop) { check_every_order({5, 5, 1, 2}); }
TEST(EveryOrder, TwoEqualAtBottom) { check_every_order({-7, 9, -7, 0}); }
TEST(EveryOrder, IntExtremes) { check_every_order({2147483647, -2147483648, 0, -1}); }
TEST(EveryOrder, AllEqual) { check_every_order({6, 6, 6, 6}); }

class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// One line per number, in the order read; the first of its four tests that holds names it.
const std::string p03 = "Enter the value of 4 numbers:\n";
INSTANTIATE_TEST_SUITE_P(
    PlaceOfEach, Results,
    ::testing::Values(Case{"m03_distinct", "minmax03", "3 1 4 2\n", p03 + "Second Max=3\nMin=1\nMax=4\nSecond Min=2\n"},
                      Case{"m03_descending", "minmax03", "9 5 0 -5\n",
                           p03 + "Max=9\nSecond Max=5\nSecond Min=0\nMin=-5\n"},
                      // Two equal maxima pass none of the tests and get no line.
                      Case{"m03_equal_maxima_unnamed", "minmax03", "5 5 1 2\n", p03 + "Min=1\nSecond Min=2\n"},
                      // Two equal middle numbers are each smaller than exactly one other.
                      Case{"m03_equal_middle_both_second_max", "minmax03", "5 3 3 1\n",
                           p03 + "Max=5\nSecond Max=3\nSecond Max=3\nMin=1\n"},
                      Case{"m03_equal_minima_unnamed", "minmax03", "1 4 1 8\n", p03 + "Second Max=4\nMax=8\n"},
                      Case{"m03_all_equal_no_line", "minmax03", "4 4 4 4\n", p03}),
    dialogue::CaseName{});

// The float member refuses any two equal numbers, compared as floats.
const std::string p05 = "enter four distinct no.:\n";
INSTANTIATE_TEST_SUITE_P(
    FloatMember, Results,
    ::testing::Values(
        Case{"m05_distinct", "minmax05", "0.1 2.5 -3 1e3\n",
             p05 + "max=1000.000000\n2nd max=2.500000\n2nd min=0.100000\nmin=-3.000000\n"},
        Case{"m05_pairs_reach_other_branches", "minmax05", "4 3 2 1\n",
             p05 + "max=4.000000\n2nd max=3.000000\n2nd min=2.000000\nmin=1.000000\n"},
        Case{"m05_interleaved_pairs", "minmax05", "1 3 2 4\n",
             p05 + "max=4.000000\n2nd max=3.000000\n2nd min=2.000000\nmin=1.000000\n"},
        Case{"m05_single_precision_shows", "minmax05", "0.3 0.7 1.1 -2.2\n",
             p05 + "max=1.100000\n2nd max=0.700000\n2nd min=0.300000\nmin=-2.200000\n"},
        Case{"m05_first_pair_equal", "minmax05", "1 1 2 3\n", p05 + "please enter valid numbers!"},
        Case{"m05_last_pair_equal", "minmax05", "1 2 3 3\n", p05 + "please enter valid numbers!"},
        Case{"m05_apart_pair_equal", "minmax05", "8 2 3 8\n", p05 + "please enter valid numbers!"},
        // Distinct as typed, equal once rounded to float.
        Case{"m05_equal_in_float", "minmax05", "16777217 16777216 1 2\n", p05 + "please enter valid numbers!"},
        Case{"m05_negative_zero_equals_zero", "minmax05", "-0 0 1 2\n", p05 + "please enter valid numbers!"}),
    dialogue::CaseName{});

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
INSTANTIATE_TEST_SUITE_P(
    Refused, Results,
    ::testing::Values(
        Case{"m01_letters", "minmax01", "3 x 4 2\n", "\nEnter four distinct numbers:\n", 1, "expected a whole number"},
        Case{"m02_too_big_for_int", "minmax02", "1 2 3 2147483648\n", "enter four distinct positive numbers\n", 1,
             "expected a whole number from -2147483648 to 2147483647"},
        Case{"m03_end_of_input", "minmax03", "1 2 3", p03, 1, "expected a whole number, found the end of input"},
        Case{"m04_end_of_input", "minmax04", "1\n2\n", "", 1, "found the end of input"},
        Case{"m05_letters", "minmax05", "1 2 three 4\n", p05, 1, "expected a number"},
        Case{"m05_too_big_for_float", "minmax05", "1 2 3 1e39\n", p05, 1, "expected a number of a representable size"},
        Case{"m06_nothing", "minmax06", "", "input the four values:", 1, "found the end of input"},
        Case{"m07_end_of_input", "minmax07", "1 2 3\n", "", 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

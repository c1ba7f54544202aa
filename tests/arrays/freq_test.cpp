// Dialogues of the frequencies family.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using Counts = std::vector<std::pair<int, int>>;  // value and count, in the order printed

// What freq01 prints. It reads the index after the array with no prompt, so this is its whole
// output when the index lies outside the array.
const std::string p01 = "ENTRE THE VALUE OF n:\n";
// The prompts of freq02, blanks included. They are the whole output for n = 0.
const std::string p02 = "Enter n:  \nEnter n no.s:  ";
const std::string p03 = "enter n \nenter the elements \n";
const std::string p05 = "Number of integers in array\nEnter integers\n";
// freq06 prints its counts right after "array A=", with no separator between them.
const std::string p06 = "n=\narray A=";

// Each report line begins and ends with a newline, so consecutive reports are separated by a blank
// line. Pairs come out in the order given, which the cases keep as the order of first occurrence.
std::string report02(const Counts& counts) {
    std::string s = p02;
    for (const auto& [value, count] : counts)
        s += "\nFrequency of " + std::to_string(value) + " is " + std::to_string(count) + "\n";
    // For example, {{9, 1}} yields p02 followed by "\nFrequency of 9 is 1\n".
    return s;
}

// One entry per element, not per distinct value, each ending with a blank. For input 1 2 1 3 1 the
// value 1 therefore appears three times with count 3.
std::string report03(const Counts& counts) {
    std::string s = p03;
    for (const auto& [value, count] : counts)
        s += "frequncy of " + std::to_string(value) + " is " + std::to_string(count) + " ";
    return s;
}

// freq04 prints no prompt, so the report starts with the counts. most is the value the member
// names. The cases show that a tie goes to the value seen first, as with 5 6 6 5 naming 5.
std::string report04(const Counts& counts, int most) {
    std::string s;
    for (const auto& [value, count] : counts)
        s += std::to_string(value) + " occurs " + std::to_string(count) + " times\n";
    // The heading starts with a newline after the last count line's own newline, which leaves a
    // blank line before it.
    return s + "\n Numbers with highest frequency is " + std::to_string(most) + "\n";
}

// A value-parameterized fixture: each instantiation below supplies its Case values.
class Results : public ::testing::TestWithParam<Case> {};
// Each case is run and compared through dialogue::check.
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// Each distinct value once, in order of first occurrence (freq04 names the most frequent).
INSTANTIATE_TEST_SUITE_P(
    Distinct, Results,
    ::testing::Values(Case{"f02_mixed", "freq02", "5\n1 2 1 3 1\n", report02({{1, 3}, {2, 1}, {3, 1}})},
                      Case{"f02_all_equal", "freq02", "4\n-6 -6 -6 -6\n", report02({{-6, 4}})},
                      Case{"f02_single", "freq02", "1\n9\n", report02({{9, 1}})},
                      Case{"f02_no_values", "freq02", "0\n", p02},
                      Case{"f02_full_capacity", "freq02", "100\n" + dialogue::repeat("4 5 ", 50) + "\n",
                           report02({{4, 50}, {5, 50}})},
                      Case{"f04_mixed", "freq04", "5\n1 2 1 3 1\n", report04({{1, 3}, {2, 1}, {3, 1}}, 1)},
                      Case{"f04_tie_names_earliest", "freq04", "4\n5 6 6 5\n", report04({{5, 2}, {6, 2}}, 5)},
                      Case{"f04_later_value_wins", "freq04", "4\n8 7 7 0\n", report04({{8, 1}, {7, 2}, {0, 1}}, 7)},
                      Case{"f04_all_equal", "freq04", "3\n2 2 2\n", report04({{2, 3}}, 2)},
                      Case{"f04_single", "freq04", "1\n-4\n", report04({{-4, 1}}, -4)}),
    dialogue::CaseName{});

// Every element with the count of its value.
INSTANTIATE_TEST_SUITE_P(EveryElement, Results,
                         ::testing::Values(Case{"f03_mixed", "freq03", "5\n1 2 1 3 1\n",
                                                report03({{1, 3}, {2, 1}, {1, 3}, {3, 1}, {1, 3}})},
                                           Case{"f03_single", "freq03", "1\n0\n", report03({{0, 1}})},
                                           Case{"f03_no_values", "freq03", "0\n", p03},
                                           Case{"f06_mixed", "freq06", "5\n1 2 1 3 1\n", p06 + "31313"},
                                           Case{"f06_distinct", "freq06", "3\n-1 0 1\n", p06 + "111"},
                                           Case{"f06_no_values", "freq06", "0\n", p06}),
                         dialogue::CaseName{});

// freq01 counts the value at the index read after the array and reports it once.
INSTANTIATE_TEST_SUITE_P(
    OneIndex, Results,
    ::testing::Values(Case{"f01_middle_index", "freq01", "5\n1 2 1 3 1\n2\n", p01 + "frequency of a[2]=3"},
                      Case{"f01_first_index", "freq01", "5\n1 2 1 3 1\n0\n", p01 + "frequency of a[0]=3"},
                      Case{"f01_last_index", "freq01", "5\n1 2 1 3 1\n4\n", p01 + "frequency of a[4]=3"},
                      Case{"f01_value_once", "freq01", "3\n7 8 9\n1\n", p01 + "frequency of a[1]=1"},
                      Case{"f01_index_past_end_reports_nothing", "freq01", "3\n7 8 9\n3\n", p01},
                      Case{"f01_negative_index_reports_nothing", "freq01", "3\n7 8 9\n-1\n", p01},
                      Case{"f01_no_values", "freq01", "0\n0\n", p01},
                      Case{"f05_reads_and_ends", "freq05", "3\n1 1 2\n", p05}),
    dialogue::CaseName{});

// Sizes beyond the arrays, and input the dialogue cannot take.
INSTANTIATE_TEST_SUITE_P(
    Refused, Results,
    ::testing::Values(
        Case{"f02_n_above_capacity", "freq02", "101\n", "Enter n:  ", 1, "n must be from 0 to 100"},
        Case{"f03_negative_n", "freq03", "-1\n", "enter n \n", 1, "n must be from 0 to 100"},
        Case{"f04_no_values", "freq04", "0\n", "", 1, "n must be from 1 to 1000000"},
        Case{"f01_n_above_limit", "freq01", "1000001\n", p01, 1, "n must be from 0 to 1000000"},
        Case{"f05_negative_n", "freq05", "-2\n", "Number of integers in array\n", 1, "n must be from 0 to 1000000"},
        Case{"f06_negative_n", "freq06", "-2\n", "n=\n", 1, "n must be from 0 to 1000000"},
        Case{"f01_index_missing", "freq01", "2\n1 2\n", p01, 1, "expected a whole number, found the end of input"},
        Case{"f02_letters_in_values", "freq02", "3\n1 q 2\n", p02, 1, "expected a whole number"},
        Case{"f04_end_of_input_in_values", "freq04", "3\n1 2", "", 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

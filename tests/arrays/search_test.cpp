// Dialogues of the linear-or-binary search family.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// What each member prints before its result.
const std::array<std::string, 5> prompts = {
    "Enter the size : Enter the elements : Enter the search element x : "
    "Enter the algorithm :(Press 1 for linear search and 2 for binary search)",
    "Enter the size:Enter the elements:Enter the search element:"
    "Enter the algorithm:Press 1 for linear search and 2 for binary search",
    "Enter the size:Enter the elements:Enter the Search element:"
    "Enter the algorithm:Press 1 for linear search and 2 for binary search",
    "enter the size \nenter the elements \nenter the search elemet x \n"
    "enter the algorithm: press 1 for linear search, press 2 for binary search \n",
    "Enter number of elements\nEnter elements in ascending order\nEnter search element\n1 for linear, 2 for binary\n",
};

// One input and what search01 to search05 print after their prompts.
struct Row {
    // The suffix of each case name after the member, as in "search03_linear_found".
    std::string name;
    std::string input;  // n, the values, x and the choice
    // Indexed by member number minus one: results[0] is what search01 prints after prompts[0].
    std::array<std::string, 5> results;
};

// search01 gives a 1-based position with a newline, once per matching element in a linear search.
std::string s01(int position) { return "Search Successful. Position = " + std::to_string(position) + "\n"; }
// search02 stops at the first match. In a linear search it prints "-1" for each element passed
// before that match, so 6 in 2 4 6 8 gives "-1-1" first.
std::string s02(int position) { return "Successful search.Position:" + std::to_string(position); }
std::string s03(int position) { return "Successful search. Position:" + std::to_string(position); }
// search04's linear and binary results differ only by the trailing " \n" of the binary one.
std::string s04_linear(int position) { return "successful search, position: " + std::to_string(position); }
std::string s04_binary(int position) { return "successful search, position: " + std::to_string(position) + " \n"; }
// search05 gives a 0-based index, with a colon for linear search and without one for binary. It
// prints nothing on a miss.
std::string s05_linear(int index) { return "Position: " + std::to_string(index); }
std::string s05_binary(int index) { return "Position " + std::to_string(index); }

// Printed by search03 on a miss, for an unknown choice and for an empty array.
const std::string none03 = "Search Unsuccessful\n";
const std::string none04_linear = "unsuccessful search, -1";
const std::string none04_binary = "unsuccessful search, -1 \n";

const std::vector<Row>& rows() {
    // For repeated values, the linear search in search01, 03 and 05 reports every match, while
    // search02 and 04 report only the first. other_choice shows each member's handling of choice
    // 3: search01 prints "-1(1)\n", and search02 and 05 print nothing. The empty rows give n = 0
    // and no values, so the next numbers are read as x and the choice.
    static const std::vector<Row> all = {
        {"linear_found", "4\n2 4 6 8\n6\n1\n", {s01(3), "-1-1" + s02(3), s03(3) + "\n", s04_linear(3), s05_linear(2)}},
        {"binary_found", "4\n2 4 6 8\n6\n2\n", {s01(3), s02(3), s03(3) + "\n", s04_binary(3), s05_binary(2)}},
        {"linear_absent", "4\n2 4 6 8\n5\n1\n", {"", "-1-1-1-1", none03, none04_linear, ""}},
        {"binary_absent", "4\n2 4 6 8\n5\n2\n", {"", "-1", none03, none04_binary, ""}},
        {"linear_last", "4\n2 4 6 8\n8\n1\n", {s01(4), "-1-1-1" + s02(4), s03(4) + "\n", s04_linear(4), s05_linear(3)}},
        {"linear_repeats",
         "3\n5 5 5\n5\n1\n",
         {s01(1) + s01(2) + s01(3), s02(1), s03(1) + s03(2) + s03(3) + "\n", s04_linear(1),
          s05_linear(0) + s05_linear(1) + s05_linear(2)}},
        {"binary_repeats_first_middle",
         "3\n5 5 5\n5\n2\n",
         {s01(2), s02(2), s03(2) + "\n", s04_binary(2), s05_binary(1)}},
        {"linear_pair_of_repeats",
         "4\n1 5 5 9\n5\n1\n",
         {s01(2) + s01(3), "-1" + s02(2), s03(2) + s03(3) + "\n", s04_linear(2), s05_linear(1) + s05_linear(2)}},
        // search01 looks at index n / 2 first: here the second 5.
        {"binary_pair_of_repeats", "4\n1 5 5 9\n5\n2\n", {s01(3), s02(2), s03(2) + "\n", s04_binary(2), s05_binary(1)}},
        {"binary_first", "5\n1 3 5 7 9\n1\n2\n", {s01(1), s02(1), s03(1) + "\n", s04_binary(1), s05_binary(0)}},
        {"binary_last", "5\n1 3 5 7 9\n9\n2\n", {s01(5), s02(5), s03(5) + "\n", s04_binary(5), s05_binary(4)}},
        {"binary_lower_half", "5\n1 2 3 4 5\n2\n2\n", {s01(2), s02(2), s03(2) + "\n", s04_binary(2), s05_binary(1)}},
        {"binary_single", "1\n-3\n-3\n2\n", {s01(1), s02(1), s03(1) + "\n", s04_binary(1), s05_binary(0)}},
        // Not ascending: every binary search misses the 3.
        {"binary_unsorted_misses", "3\n3 1 2\n3\n2\n", {"", "-1", none03, none04_binary, ""}},
        {"other_choice", "4\n2 4 6 8\n6\n3\n", {"-1(1)\n", "", none03, "invalid search algorithm \n", ""}},
        {"empty_linear", "0\n1\n1\n", {"", "", none03, none04_linear, ""}},
        {"empty_binary", "0\n1\n2\n", {"", "-1", none03, none04_binary, ""}},
    };
    // A function-local static, built on the first call and shared by every later one.
    return all;
}

// Crosses the 17 rows with the 5 members, for 85 cases in all.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    for (const Row& r : rows())
        for (std::size_t m = 0; m < prompts.size(); ++m) {
            // Member names are built as "search0" plus a single digit, which works while there are
            // at most nine members.
            const std::string member = "search0" + std::to_string(m + 1);
            // The expected output is the member's prompts followed by its result for this row.
            cases.push_back(Case{member + "_" + r.name, member, r.input, prompts[m] + r.results[m]});
        }
    return cases;
}

// A value-parameterized fixture: each instantiation below supplies its Case values.
class Results : public ::testing::TestWithParam<Case> {};
// Each case is run and compared through dialogue::check.
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// Test names come from dialogue::CaseName applied to each case.
INSTANTIATE_TEST_SUITE_P(Table, Results, ::testing::ValuesIn(table_cases()), dialogue::CaseName{});

// Full arrays, sizes beyond them, and input the dialogue cannot take.
const std::string twenty = "20\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n";
// twenty fills search01's 20 slots and finds the last value both ways. The bounds differ per
// member: 20, 50 and 100, or 1000000 for search03 and 05. In s03_letters_for_x the algorithm
// prompt never appears, because the read of x fails first.
INSTANTIATE_TEST_SUITE_P(
    Capacity, Results,
    ::testing::Values(
        Case{"s01_full_linear_last", "search01", twenty + "20\n1\n", prompts[0] + s01(20)},
        Case{"s01_full_binary_last", "search01", twenty + "20\n2\n", prompts[0] + s01(20)},
        Case{"s01_n_above_capacity", "search01", "21\n", "Enter the size : ", 1, "n must be from 0 to 20"},
        Case{"s02_n_above_capacity", "search02", "51\n", "Enter the size:", 1, "n must be from 0 to 50"},
        Case{"s03_negative_n", "search03", "-1\n", "Enter the size:", 1, "n must be from 0 to 1000000"},
        Case{"s04_n_above_capacity", "search04", "101\n", "enter the size \n", 1, "n must be from 0 to 100"},
        Case{"s05_negative_n", "search05", "-4\n", "Enter number of elements\n", 1, "n must be from 0 to 1000000"},
        Case{"s04_choice_missing", "search04", "1\n1\n1\n", prompts[3], 1, "found the end of input"},
        Case{"s03_letters_for_x", "search03", "2\n1 2\nx\n",
             "Enter the size:Enter the elements:Enter the Search element:", 1, "expected a whole number"}),
    dialogue::CaseName{});

}  // namespace

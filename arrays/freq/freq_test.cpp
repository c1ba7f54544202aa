// Dialogues of the frequencies family.
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using Counts = std::vector<std::pair<int, int>>;  // value and count, in the order printed

// Each pN is the exact prompt text of member freqNN, which a case expects before any result;
// std::puts adds a newline after its text and std::printf does not, which is why some prompts end
// in \n and others don't.
const std::string p01 = "ENTRE THE VALUE OF n:\n";
// Both printf prompts of freq02 in a row, the second starting with its own newline.
const std::string p02 = "Enter n:  \nEnter n no.s:  ";
const std::string p03 = "enter n \nenter the elements \n";
// freq05 reads its values and prints nothing more, so this is its whole expected output.
const std::string p05 = "Number of integers in array\nEnter integers\n";
// "n=" goes through puts and gets a newline; "array A=" goes through printf, so freq06's counts
// follow it on the same line.
const std::string p06 = "n=\narray A=";

// Expected output of freq02: the prompts, then one entry per pair, each opening and closing with a
// newline, so two entries are parted by a blank line; {{1, 3}} gives p02 + "\nFrequency of 1 is
// 3\n".
std::string report02(const Counts& counts) {
    std::string s = p02;
    for (const auto& [value, count] : counts)
        s += "\nFrequency of " + std::to_string(value) + " is " + std::to_string(count) + "\n";
    return s;
}

// Expected output of freq03: each pair followed by one blank and no newline; since freq03 reports
// every element, callers list a repeated value once per place it holds.
std::string report03(const Counts& counts) {
    std::string s = p03;
    for (const auto& [value, count] : counts)
        s += "frequncy of " + std::to_string(value) + " is " + std::to_string(count) + " ";
    return s;
}

// Expected output of freq04, which prints no prompts: one line per distinct value, then a blank
// line and the most frequent value; most is passed in because freq04 chooses it, not this helper.
std::string report04(const Counts& counts, int most) {
    std::string s;
    for (const auto& [value, count] : counts)
        s += std::to_string(value) + " occurs " + std::to_string(count) + " times\n";
    return s + "\n Numbers with highest frequency is " + std::to_string(most) + "\n";
}

// Each distinct value once, in order of first occurrence (freq04 names the most frequent).
std::vector<Case> distinct() {
    // The mixed input 1 2 1 3 1 counts 1 three times and 2 and 3 once. In tie_names_earliest, 5
    // and 6 both count 2, and 5 stays because most_frequent replaces only on a strictly greater
    // count. In later_value_wins, 7's count of 2 beats the starting count 1 of 8. full_capacity
    // repeats "4 5 " 50 times to fill all 100 places of freq02.
    return {
        Case{.situation = "mixed",
             .run = {.member = "freq02", .input = "5\n1 2 1 3 1\n"},
             .out = report02({{1, 3}, {2, 1}, {3, 1}})},
        Case{.situation = "all_equal",
             .run = {.member = "freq02", .input = "4\n-6 -6 -6 -6\n"},
             .out = report02({{-6, 4}})},
        Case{.situation = "single", .run = {.member = "freq02", .input = "1\n9\n"}, .out = report02({{9, 1}})},
        Case{.situation = "no_values", .run = {.member = "freq02", .input = "0\n"}, .out = p02},
        Case{.situation = "full_capacity",
             .run = {.member = "freq02", .input = "100\n" + dialogue::repeat("4 5 ", 50) + "\n"},
             .out = report02({{4, 50}, {5, 50}})},
        Case{.situation = "mixed",
             .run = {.member = "freq04", .input = "5\n1 2 1 3 1\n"},
             .out = report04({{1, 3}, {2, 1}, {3, 1}}, 1)},
        Case{.situation = "tie_names_earliest",
             .run = {.member = "freq04", .input = "4\n5 6 6 5\n"},
             .out = report04({{5, 2}, {6, 2}}, 5)},
        Case{.situation = "later_value_wins",
             .run = {.member = "freq04", .input = "4\n8 7 7 0\n"},
             .out = report04({{8, 1}, {7, 2}, {0, 1}}, 7)},
        Case{
            .situation = "all_equal", .run = {.member = "freq04", .input = "3\n2 2 2\n"}, .out = report04({{2, 3}}, 2)},
        Case{.situation = "single", .run = {.member = "freq04", .input = "1\n-4\n"}, .out = report04({{-4, 1}}, -4)}};
}
const dialogue::Tests distinct_tests{"Distinct", distinct};

// Every element with the count of its value.
std::vector<Case> every_element() {
    // freq06 prints bare counts with no separator, so 1 2 1 3 1 gives 3, 1, 3, 1, 3 as "31313" and
    // three distinct values give "111"; freq03 shows the same counts beside their values.
    return {Case{.situation = "mixed",
                 .run = {.member = "freq03", .input = "5\n1 2 1 3 1\n"},
                 .out = report03({{1, 3}, {2, 1}, {1, 3}, {3, 1}, {1, 3}})},
            Case{.situation = "single", .run = {.member = "freq03", .input = "1\n0\n"}, .out = report03({{0, 1}})},
            Case{.situation = "no_values", .run = {.member = "freq03", .input = "0\n"}, .out = p03},
            Case{.situation = "mixed", .run = {.member = "freq06", .input = "5\n1 2 1 3 1\n"}, .out = p06 + "31313"},
            Case{.situation = "distinct", .run = {.member = "freq06", .input = "3\n-1 0 1\n"}, .out = p06 + "111"},
            Case{.situation = "no_values", .run = {.member = "freq06", .input = "0\n"}, .out = p06}};
}
const dialogue::Tests every_element_tests{"EveryElement", every_element};

// freq01 counts the value at the index read after the array and reports it once.
std::vector<Case> one_index() {
    // Indices 0 and 4 are the two ends of a five-value array; 3 and -1 fall outside, so only the
    // prompt appears; with no values the index is still read, which is why that input carries a
    // second 0.
    return {Case{.situation = "middle_index",
                 .run = {.member = "freq01", .input = "5\n1 2 1 3 1\n2\n"},
                 .out = p01 + "frequency of a[2]=3"},
            Case{.situation = "first_index",
                 .run = {.member = "freq01", .input = "5\n1 2 1 3 1\n0\n"},
                 .out = p01 + "frequency of a[0]=3"},
            Case{.situation = "last_index",
                 .run = {.member = "freq01", .input = "5\n1 2 1 3 1\n4\n"},
                 .out = p01 + "frequency of a[4]=3"},
            Case{.situation = "value_once",
                 .run = {.member = "freq01", .input = "3\n7 8 9\n1\n"},
                 .out = p01 + "frequency of a[1]=1"},
            Case{.situation = "index_past_end_reports_nothing",
                 .run = {.member = "freq01", .input = "3\n7 8 9\n3\n"},
                 .out = p01},
            Case{.situation = "negative_index_reports_nothing",
                 .run = {.member = "freq01", .input = "3\n7 8 9\n-1\n"},
                 .out = p01},
            Case{.situation = "no_values", .run = {.member = "freq01", .input = "0\n0\n"}, .out = p01},
            Case{.situation = "reads_and_ends", .run = {.member = "freq05", .input = "3\n1 1 2\n"}, .out = p05}};
}
const dialogue::Tests one_index_tests{"OneIndex", one_index};

// Sizes beyond the arrays, and input the dialogue cannot take.
std::vector<Case> refused() {
    // Each case expects the output printed before the refused read or check, exit status 1 and the
    // error text; freq04 alone starts its range at 1, so 0 values are refused there, and the
    // run-time-sized members expect 1000000 as the upper bound in their message.
    return {Case{.situation = "n_above_capacity",
                 .run = {.member = "freq02", .input = "101\n"},
                 .out = "Enter n:  ",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "negative_n",
                 .run = {.member = "freq03", .input = "-1\n"},
                 .out = "enter n \n",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "no_values",
                 .run = {.member = "freq04", .input = "0\n"},
                 .out = "",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "n_above_limit",
                 .run = {.member = "freq01", .input = "1000001\n"},
                 .out = p01,
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "negative_n",
                 .run = {.member = "freq05", .input = "-2\n"},
                 .out = "Number of integers in array\n",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "negative_n",
                 .run = {.member = "freq06", .input = "-2\n"},
                 .out = "n=\n",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "index_missing",
                 .run = {.member = "freq01", .input = "2\n1 2\n"},
                 .out = p01,
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "letters_in_values",
                 .run = {.member = "freq02", .input = "3\n1 q 2\n"},
                 .out = p02,
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "end_of_input_in_values",
                 .run = {.member = "freq04", .input = "3\n1 2"},
                 .out = "",
                 .status = 1,
                 .err = "found the end of input"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

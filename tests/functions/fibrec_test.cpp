// Dialogues of the recursive Fibonacci family.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's texts and the terms it prints: F(first) to F(n + last_offset), each
// followed by `after`; fibrec02 ends its last term with a full stop instead.
struct Series {
    // The member's name: the key texts() matches, the prefix of each generated case name, and the
    // member each generated Case runs.
    std::string member;
    std::string prompt;
    std::string heading;  // "{n}" stands for n
    // Index of the first term printed after the heading; fibrec06 starts at 2 because its heading
    // already carries 0 and 1.
    int first;
    // Added to n to give the last index printed. Starting at 0 with -1, or at 1 with 0, gives n
    // terms; fibrec07's 0 with 0 gives n + 1, so 5 prints 0,1,1,2,3,5 as in r07.
    int last_offset;
    // Appended after every term, the last one too unless full_stop is set; fibrec01's empty text
    // runs the terms together, as in 01123.
    std::string after;
    // Appended once after the loop, even when no term is printed.
    std::string end;
    bool full_stop = false;
    // Builds the whole expected standard output for input n. For fibrec10 with 5: the prompt, the
    // heading with 5 filled in, then F(1) to F(5) each followed by a space, then the newline,
    // giving "order 5 : 1 1 2 3 5 \n".
    [[nodiscard]] std::string shows(int n) const {
        std::string out = prompt + dialogue::fill(heading, "{n}", std::to_string(n));
        // When last is below first the loop never runs: fibrec03 with n = 0 (1 to 0) shows only
        // prompt and heading, and fibrec06 with n = 1 (2 to 0) still shows its fixed 0 1.
        const int last = n + last_offset;
        // Only the term with k == last swaps `after` for the full stop, so fibrec02 with 5 gives
        // 1,1,2,3,5. and no trailing comma.
        for (int k = first; k <= last; ++k)
            out += std::to_string(dialogue::fibonacci(k)) + (full_stop && k == last ? "." : after);
        return out + end;
    }
};

// Built once on the first call and returned by reference, so every caller sees the same ten
// entries in this order; counts() and refused() generate their cases in it.
const std::vector<Series>& members() {
    static const std::vector<Series> all = {
        {"fibrec01", "Enter the number of terms (3 to 40):\n", "fibonacci series {n} =", 0, -1, "", ""},
        {"fibrec02", " Enter the number of terms (3 to 40): ", "Fibonacci Series of order {n}: ", 1, 0, ",", "", true},
        {"fibrec03", "Enter the value of n:", "Fibnocci series\n", 1, 0, "\n", ""},
        {"fibrec04", "enter the number of terms(3 to 40):", "\nfibonacci series of order {n}:", 1, 0, ",", ""},
        {"fibrec05", "Enter the number of terms (3 to 40):", "Fibonacci Series of order {n}:", 0, -1, " ", "\n"},
        {"fibrec06", "Enter the number of terms (3 to 40): ", "Fibonacci Series: 0 1 ", 2, -1, " ", "\n"},
        {"fibrec07", "Enter the number of terms:", "Fibonacci Series of order {n}:", 0, 0, ",", ""},
        {"fibrec08", "Enter number of terms:\n", "", 1, 0, ", ", ""},
        {"fibrec09", "enter the number of terms (3 to 40) \n", "fibonacci series of order {n} :", 1, 0, ", ", ""},
        {"fibrec10", "Enter the number of terms (3 to 40): ", "Fibonacci series of order {n} : ", 1, 0, " ", "\n"},
    };
    return all;
}

// Linear search by member name; texts() runs while the Refused list is being built, so an unknown
// name throws there rather than inside a test.
const Series& texts(const std::string& member) {
    for (const Series& s : members())
        if (s.member == member) return s;
    throw std::invalid_argument(member);
}

// One stateless fixture serves all three suites; running each case and comparing its output is
// left to dialogue::check.
class Fibrec : public ::testing::TestWithParam<Case> {};
TEST_P(Fibrec, MatchesDialogue) { dialogue::check(GetParam()); }

// Five terms, written out in full.
INSTANTIATE_TEST_SUITE_P(
    WrittenOut, Fibrec,
    ::testing::Values(
        Case{"r10_five_terms", "fibrec10", "5\n",
             "Enter the number of terms (3 to 40): Fibonacci series of order 5 : 1 1 2 3 5 \n"},
        Case{"r05_five_from_zero", "fibrec05", "5\n",
             "Enter the number of terms (3 to 40):Fibonacci Series of order 5:0 1 1 2 3 \n"},
        Case{"r07_six_terms_for_five", "fibrec07", "5\n",
             "Enter the number of terms:Fibonacci Series of order 5:0,1,1,2,3,5,"},
        Case{"r02_commas_and_full_stop", "fibrec02", "5\n",
             " Enter the number of terms (3 to 40): Fibonacci Series of order 5: 1,1,2,3,5."},
        Case{"r01_run_together", "fibrec01", "5\n", "Enter the number of terms (3 to 40):\nfibonacci series 5 =01123"},
        Case{"r06_carried_terms", "fibrec06", "5\n",
             "Enter the number of terms (3 to 40): Fibonacci Series: 0 1 1 2 3 \n"},
        Case{"r04_forty_ends_long", "fibrec04", "40\n",
             "enter the number of terms(3 to 40):\nfibonacci series of order "
             "40:1,1,2,3,5,8,13,21,34,55,89,144,233,377,610,"
             "987,1597,2584,4181,6765,10946,17711,28657,46368,75025,121393,196418,317811,514229,832040,1346269,2178309,"
             "3524578,5702887,9227465,14930352,24157817,39088169,63245986,102334155,"}),
    dialogue::CaseName{});

// Counts every member takes: no terms, the base cases alone, and the 40 terms the
// prompts allow. fibrec06 prints 0 and 1 before it looks at n.
std::vector<Case> counts() {
    // Five counts for each of the ten members give fifty cases named like fibrec03_zero, each
    // expecting exactly what shows(n) builds from the table, so a change to a table entry changes
    // all five of that member's cases.
    std::vector<Case> cases;
    for (const Series& s : members())
        for (const auto& [label, n] :
             std::vector<std::pair<std::string, int>>{{"zero", 0}, {"one", 1}, {"two", 2}, {"three", 3}, {"forty", 40}})
            cases.push_back({s.member + "_" + label, s.member, std::to_string(n) + "\n", s.shows(n)});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Counts, Fibrec, ::testing::ValuesIn(counts()), dialogue::CaseName{});

// Past 46 the int terms wrap, and no term count is negative: such n are refused right
// after they are read, before the heading.
std::vector<Case> refused() {
    // Each case expects the prompt and nothing after it on standard output, status 1 and the
    // message; 47 is the first count past the range.
    std::vector<Case> cases;
    for (const Series& s : members())
        cases.push_back({s.member + "_forty_seven", s.member, "47\n", s.prompt, 1, "n must be from 0 to 46"});
    // fibrec06's fixed 0 1 heading is not expected either: the refusal comes before it.
    cases.push_back({"r06_negative", "fibrec06", "-1\n", texts("fibrec06").prompt, 1, "n must be from 0 to 46"});
    // The lowest value an int can hold is read without an input error and is refused by range,
    // just like -1.
    cases.push_back(
        {"r01_smallest_int", "fibrec01", "-2147483648\n", texts("fibrec01").prompt, 1, "n must be from 0 to 46"});
    // Letters give the read error rather than the range message.
    cases.push_back({"r03_letters", "fibrec03", "five\n", texts("fibrec03").prompt, 1, "expected a whole number"});
    // With empty input the read error names the end of input.
    cases.push_back({"r09_end_of_input", "fibrec09", "", texts("fibrec09").prompt, 1,
                     "expected a whole number, found the end of input"});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Refused, Fibrec, ::testing::ValuesIn(refused()), dialogue::CaseName{});

}  // namespace

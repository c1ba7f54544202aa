// Dialogues of the Fibonacci-series-by-a-loop family.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// F(k) of the series 0, 1, 1, 2, ..., as a 32-bit int shows it (wrapping from F(47) on).
int fib(int k) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(dialogue::fibonacci(k))); }

// Each member's texts and the terms its loop prints: F(first) to F(n + last_offset),
// each between `before` and `after`.
struct Series {
    std::string member;
    std::string prompt;
    std::string header;  // "{n}" stands for n
    int first;
    int last_offset;
    std::string before;
    std::string after;
    std::string end;
    [[nodiscard]] std::string shows(int n) const {
        std::string out = prompt + dialogue::fill(header, "{n}", std::to_string(n));
        for (long long k = first; k <= static_cast<long long>(n) + last_offset; ++k)
            out += before + std::to_string(fib(static_cast<int>(k))) + after;
        return out + end;
    }
};

const std::vector<Series>& members() {
    static const std::vector<Series> all = {
        {"fibseries01", "Enter the terms required ;\n", "the first {n} terms of the fibonnic series\n", 0, -1, "", "",
         ""},
        {"fibseries02", "\nEnter the number of terms (3 to 40): ", "", 1, 0, " ", "", ""},
        {"fibseries03", "enter the number of terms (3 to 40): \n", " Fibonacci series of order {n} : 1,1", 3, 0, ",",
         "", "\n"},
        {"fibseries04", "Enter the number of terms (3 to 40):", "Fibonacci Series of order 20: 1 1", 3, 0, " ", " ",
         "\n"},
        {"fibseries05", "Enter the number of terms(3 to 40):", "Fibonacci Series of order {n} :", 1, 0, "", " ", "\n"},
        {"fibseries06", "Enter the number of terms (3 to 40)\n", "", 1, 0, "", ", ", ""},
        {"fibseries07", "Enter the number of terms(3 to 40):", "Fibonacci series of order {n}:", 1, 0, "", ",", ""},
        {"fibseries08", "Enter the number of terms (3 to 40):\n", "fibonacci of order {n}:\n1,1,", 3, 0, "", ",", ""},
        {"fibseries09", "Enter the no. of terms to be printed\n", "1,1", 3, 0, ",", "", "\n"},
        {"fibseries10", "Enter the value of n:", "1  1", 3, 0, "", "", ""},
    };
    return all;
}

const Series& texts(const std::string& member) {
    for (const Series& s : members())
        if (s.member == member) return s;
    throw std::invalid_argument(member);
}

class Fibseries : public ::testing::TestWithParam<Case> {};
TEST_P(Fibseries, MatchesDialogue) { dialogue::check(GetParam()); }

// The edge cases written out in full.
INSTANTIATE_TEST_SUITE_P(
    WrittenOut, Fibseries,
    ::testing::Values(
        Case{"s05_ten_terms", "fibseries05", "10\n",
             "Enter the number of terms(3 to 40):Fibonacci Series of order 10 :1 1 2 3 5 8 13 21 34 55 \n"},
        Case{"s04_ten_terms_two_blanks_between", "fibseries04", "10\n",
             "Enter the number of terms (3 to 40):Fibonacci Series of order 20: 1 1 2  3  5  8  13  21  34  55 \n"},
        Case{"s10_ten_terms_run_together", "fibseries10", "10\n", "Enter the value of n:1  1235813213455"},
        Case{"s01_three_terms_from_zero", "fibseries01", "3\n",
             "Enter the terms required ;\nthe first 3 terms of the fibonnic series\n011"},
        Case{"s06_three_terms", "fibseries06", "3\n", "Enter the number of terms (3 to 40)\n1, 1, 2, "},
        Case{"s09_one_term_still_two", "fibseries09", "1\n", "Enter the no. of terms to be printed\n1,1\n"},
        Case{"s07_forty_terms_end", "fibseries07", "40\n",
             "Enter the number of terms(3 to 40):Fibonacci series of order "
             "40:1,1,2,3,5,8,13,21,34,55,89,144,233,377,610,"
             "987,1597,2584,4181,6765,10946,17711,28657,46368,75025,121393,196418,317811,514229,832040,1346269,2178309,"
             "3524578,5702887,9227465,14930352,24157817,39088169,63245986,102334155,"}),
    dialogue::CaseName{});

// Counts every member takes: the short series, the 40 terms the prompts allow, the wrap
// of the int terms from the 47th, and counts below 3 (all but fibseries03, which refuses
// them). The members that print the first two terms before the loop always print them.
std::vector<Case> counts() {
    std::vector<Case> cases;
    for (const Series& s : members()) {
        std::vector<std::pair<std::string, int>> ns = {{"three", 3}, {"ten", 10}, {"forty", 40}};
        if (s.member != "fibseries03")
            ns.insert(
                ns.end(),
                {{"forty_eight_wraps", 48}, {"two", 2}, {"one", 1}, {"zero", 0}, {"smallest_int", -2147483647 - 1}});
        for (const auto& [label, n] : ns)
            cases.push_back({s.member + "_" + label, s.member, std::to_string(n) + "\n", s.shows(n)});
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Counts, Fibseries, ::testing::ValuesIn(counts()), dialogue::CaseName{});

// fibseries03 answers any n outside 3 to 40 with its own line and status 0.
std::vector<Case> invalid_choice() {
    std::vector<Case> cases;
    const std::string prompt = texts("fibseries03").prompt;
    for (const auto& [label, n] : std::vector<std::pair<std::string, std::string>>{
             {"two", "2"}, {"forty_one", "41"}, {"negative", "-5"}, {"largest_int", "2147483647"}})
        cases.push_back({"s03_invalid_" + label, "fibseries03", n + "\n", prompt + "invalid choice \n"});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(InvalidChoice, Fibseries, ::testing::ValuesIn(invalid_choice()), dialogue::CaseName{});

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
std::vector<Case> refused() {
    std::vector<Case> cases;
    for (const Series& s : members()) {
        if (s.member == "fibseries03") continue;
        cases.push_back({s.member + "_count_above_bound", s.member, "1000001\n", s.prompt, 1,
                         "n must be from -2147483648 to 1000000"});
    }
    cases.push_back({"s03_letters", "fibseries03", "ten\n", texts("fibseries03").prompt, 1, "expected a whole number"});
    cases.push_back({"s08_end_of_input", "fibseries08", "", texts("fibseries08").prompt, 1,
                     "expected a whole number, found the end of input"});
    cases.push_back({"s02_too_big_for_int", "fibseries02", "2147483648\n", texts("fibseries02").prompt, 1,
                     "expected a whole number from -2147483648 to 2147483647"});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Refused, Fibseries, ::testing::ValuesIn(refused()), dialogue::CaseName{});

}  // namespace

// Dialogues of the factorial family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A member's texts; in its output "#n" stands for n and "#f" for the factorial.
struct Member {
    std::string name;
    std::string prompt;
    std::string output;
    bool wide;  // holds the product in 64 bits
};

const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        {"fact01", "The number whose factorial you want \n", "factorial of #n is #f \n", false},
        {"fact02", "Enter a number : ", "Factorial of #n is #f\n", false},
        {"fact03", "Enter the value of n:\n", "fact=#f\n", false},
        {"fact04", "\nThe number whose factorial you want: ", "\nFactorial of #n is #f", true},
        {"fact05", "Enter number\n", "#n! = #f", false},
        {"fact06", "Enter the number:", "The factorial of #n is #f", false},
        {"fact07", "Enter the number for which factorial is to be calculated\n", "Factorial of #n is #f\n", true},
        {"fact08", "The number whose factorial you want:\n", "factorial of #n is:#f\n", false},
        {"fact09", "enter the number:", "its factorial value:#f\n", false},
        {"fact10", "Enter the n:", "fact = #f\n", false},
    };
    return all;
}

std::string fill(std::string text, const std::string& n, const std::string& f) {
    return dialogue::fill(dialogue::fill(std::move(text), "#f", f), "#n", n);
}

// n and its factorial as an int and as a 64-bit integer hold it, both wrapped.
struct Row {
    std::string name;
    std::string n;
    std::string in_int;
    std::string in_64_bits;
};

const std::vector<Row> rows = {
    {"five", "5", "120", "120"},
    {"one", "1", "1", "1"},
    {"largest_in_int", "12", "479001600", "479001600"},
    {"thirteen_wraps_int", "13", "1932053504", "6227020800"},
    {"largest_in_64_bits", "20", "-2102132736", "2432902008176640000"},
    {"twenty_one_wraps_64_bits", "21", "-1195114496", "-4249290049419214848"},
    // The largest n taken: the product has long since wrapped to 0.
    {"largest_n_taken", "1000000", "0", "0"},
};

std::vector<Case> factorials() {
    std::vector<Case> cases;
    for (const Member& m : members())
        for (const Row& row : rows)
            cases.push_back({m.name + "_" + row.name, m.name, row.n + "\n",
                             m.prompt + fill(m.output, row.n, m.wide ? row.in_64_bits : row.in_int)});
    return cases;
}

// 0 gives 1 everywhere (fact05 prints its fixed text); a negative n gives 1, except in
// fact09, whose downward loop starts from n and does not run.
std::vector<Case> zero_and_negative() {
    std::vector<Case> cases;
    for (const Member& m : members()) {
        const std::string zero = m.name == "fact05" ? "0! = 1" : fill(m.output, "0", "1");
        cases.push_back({m.name + "_zero", m.name, "0\n", m.prompt + zero});
        const std::string negative = m.name == "fact09" ? "-3" : "1";
        cases.push_back({m.name + "_negative", m.name, "-3\n", m.prompt + fill(m.output, "-3", negative)});
    }
    return cases;
}

// n above 1,000,000 is refused right after it is read, naming the range; so is the
// largest int, for which the loop would never end.
std::vector<Case> refused() {
    std::vector<Case> cases;
    for (const Member& m : members()) {
        cases.push_back(
            {m.name + "_above_bound", m.name, "1000001\n", m.prompt, 1, "n must be from -2147483648 to 1000000"});
        cases.push_back(
            {m.name + "_largest_int", m.name, "2147483647\n", m.prompt, 1, "n must be from -2147483648 to 1000000"});
    }
    return cases;
}

class Factorial : public ::testing::TestWithParam<Case> {};
TEST_P(Factorial, MatchesDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Values, Factorial, ::testing::ValuesIn(factorials()), dialogue::CaseName{});
INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, Factorial, ::testing::ValuesIn(zero_and_negative()), dialogue::CaseName{});
INSTANTIATE_TEST_SUITE_P(Bound, Factorial, ::testing::ValuesIn(refused()), dialogue::CaseName{});

// Replies that do not fit: one line on standard error, status 1, nothing more printed.
INSTANTIATE_TEST_SUITE_P(
    Policy, Factorial,
    ::testing::Values(Case{"fact02_not_a_number", "fact02", "five\n", "Enter a number : ", 1,
                           "expected a whole number"},
                      Case{"fact07_no_input", "fact07", "",
                           "Enter the number for which factorial is to be calculated\n", 1, "found the end of input"},
                      Case{"fact09_most_negative_int", "fact09", "-2147483648\n",
                           "enter the number:its factorial value:-2147483648\n"},
                      Case{"fact04_beyond_int", "fact04", "2147483648\n", "\nThe number whose factorial you want: ", 1,
                           "expected a whole number from -2147483648 to 2147483647"}),
    dialogue::CaseName{});

}  // namespace

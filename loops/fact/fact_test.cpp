// Dialogues of the factorial family.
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
    // Far beyond, the product has long since wrapped to 0, and the answer comes at once,
    // up to the largest int, where a counter running up to n would wrap.
    {"one_million", "1000000", "0", "0"},
    {"two_million", "2000000", "0", "0"},
    {"largest_int", "2147483647", "0", "0"},
};

std::vector<Case> factorials() {
    std::vector<Case> cases;
    for (const Member& m : members())
        for (const Row& row : rows)
            cases.push_back({.situation = row.name,
                             .run = {.member = m.name, .input = row.n + "\n"},
                             .out = m.prompt + fill(m.output, row.n, m.wide ? row.in_64_bits : row.in_int)});
    return cases;
}

// 0 gives 1 everywhere (fact05 prints its fixed text); a negative n gives 1, except in
// fact09, whose downward loop starts from n and does not run.
std::vector<Case> zero_and_negative() {
    std::vector<Case> cases;
    for (const Member& m : members()) {
        const std::string zero = m.name == "fact05" ? "0! = 1" : fill(m.output, "0", "1");
        cases.push_back({.situation = "zero", .run = {.member = m.name, .input = "0\n"}, .out = m.prompt + zero});
        const std::string negative = m.name == "fact09" ? "-3" : "1";
        cases.push_back({.situation = "negative",
                         .run = {.member = m.name, .input = "-3\n"},
                         .out = m.prompt + fill(m.output, "-3", negative)});
    }
    return cases;
}

const dialogue::Tests values_tests{"Values", factorials};
const dialogue::Tests zero_and_negative_tests{"ZeroAndNegative", zero_and_negative};

// Replies that do not fit: one line on standard error, status 1, nothing more printed.
std::vector<Case> policy() {
    return {Case{.situation = "not_a_number",
                 .run = {.member = "fact02", .input = "five\n"},
                 .out = "Enter a number : ",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "no_input",
                 .run = {.member = "fact07", .input = ""},
                 .out = "Enter the number for which factorial is to be calculated\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "most_negative_int",
                 .run = {.member = "fact09", .input = "-2147483648\n"},
                 .out = "enter the number:its factorial value:-2147483648\n"},
            Case{.situation = "beyond_int",
                 .run = {.member = "fact04", .input = "2147483648\n"},
                 .out = "\nThe number whose factorial you want: ",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"}};
}
const dialogue::Tests policy_tests{"Policy", policy};

}  // namespace

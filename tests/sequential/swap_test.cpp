// Dialogues of the swap-two-integers family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Everything a member prints when it reads A and B (given as typed).
struct Member {
    // output builds the member's whole expected standard output from A and B exactly as typed,
    // prompts and their spelling included.
    std::string name;
    std::string (*output)(const std::string& a, const std::string& b);
};

// The function-local static is built on the first call and returned by reference after that.
const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        {"swap01",
         [](const std::string& a, const std::string& b) {
             // swap01 prints both prompts with no newline between them, because the numbers are
             // typed on lines of their own in the input.
             return "enter the value of A:enter the value of B:now the value of A is " + b + " and B is " + a + "\n";
         }},
        {"swap02",
         [](const std::string& a, const std::string& b) {
             return "enter two numbers\nthe entered numbers are a=" + a + " and b=" + b +
                    "\nthe swapped numbers are a=" + b + " and b=" + a + "\n";
         }},
        {"swap03", [](const std::string& a,
                      const std::string& b) { return "Enter the two integers\n" + a + " " + b + "\n" + b + " " + a; }},
        {"swap04",
         [](const std::string& a, const std::string& b) {
             return "Enter any two integers:Value of A:" + a + "\nValue of B:" + b +
                    "\nValue of A after swapping:" + b + "\nValue of B after swapping:" + a;
         }},
        {"swap05", [](const std::string& a, const std::string& b) { return a + " " + b + "\n" + b + " " + a; }},
        {"swap06",
         [](const std::string& a, const std::string& b) {
             return "Enter A\nEnter B\nA is " + a + " and B is " + b + "\nAfter swapping.\nA is " + b + " and B is " +
                    a + ".";
         }},
        {"swap07",
         [](const std::string& a, const std::string& b) {
             return "Enter the values of A and B:\n\nvalue of A=" + a + "\nvalue of B=" + b +
                    "\n\nswaped value of A=" + b + "\nswaped value of B=" + a;
         }},
        {"swap08",
         [](const std::string& a, const std::string& b) {
             return "enter the no. A and B:\nswapped A and B are:" + b + " and " + a;
         }},
        {"swap09",
         [](const std::string& a, const std::string& b) {
             return "Enter the values of A,B:Swaped values are " + b + " " + a + "\n";
         }},
        {"swap10",
         [](const std::string& a, const std::string& b) {
             return "Enter two integers : Value of a = " + a + "\nValue of b = " + b +
                    "\nValue of a after swapping = " + b + "\nValue of b after swapping = " + a + "\n";
         }},
    };
    return all;
}

// Pairs every member exchanges exactly; the extreme ones overflow A + B in the members
// that swap by sums, which wrapping int arithmetic undoes.
struct Pair {
    // label is joined to the member's name to give each of the sixty cases, ten members times six
    // pairs, a distinct first field.
    std::string label;
    std::string a;
    std::string b;
};
// Each number is written as the members print it, with no '+' or leading zeros, because the
// expected output repeats a and b as written. A typed "+9" shows as "9", as the Layout cases show.
const std::vector<Pair> pairs = {
    {"three_and_seven", "3", "7"},
    {"equal_values", "5", "5"},
    {"negative_and_zero", "-12", "0"},
    {"int_max_and_one", "2147483647", "1"},
    {"int_min_and_minus_one", "-2147483648", "-1"},
    {"int_max_and_int_min", "2147483647", "-2147483648"},
};

// Each case is built in field order: name, member, input with each number on its own line, and the
// expected output.
std::vector<Case> exchanges() {
    std::vector<Case> cases;
    for (const Member& m : members())
        for (const Pair& p : pairs)
            cases.push_back({m.name + "_" + p.label, m.name, p.a + "\n" + p.b + "\n", m.output(p.a, p.b)});
    return cases;
}

class Swap : public ::testing::TestWithParam<Case> {};
// dialogue::check runs the case and compares it with what the case expects.
TEST_P(Swap, MatchesDialogue) { dialogue::check(GetParam()); }

// The same Swap test takes three instantiations, each prefixed with its own name, so their cases
// do not clash.
INSTANTIATE_TEST_SUITE_P(Exchanges, Swap, ::testing::ValuesIn(exchanges()), dialogue::CaseName{});

// Blanks, tabs, signs and line breaks around the numbers, as scanf takes them.
INSTANTIATE_TEST_SUITE_P(
    Layout, Swap,
    ::testing::Values(Case{"swap03_both_on_one_line", "swap03", "  4   9", "Enter the two integers\n4 9\n9 4"},
                      Case{"swap05_tab_between", "swap05", "-4\t+9\n", "-4 9\n9 -4"},
                      Case{"swap06_one_line_for_both_prompts", "swap06", "1 2\n",
                           "Enter A\nEnter B\nA is 1 and B is 2\nAfter swapping.\nA is 2 and B is 1."}),
    dialogue::CaseName{});

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
INSTANTIATE_TEST_SUITE_P(
    Refused, Swap,
    ::testing::Values(Case{"swap01_letters_for_b", "swap01", "3\nx\n", "enter the value of A:enter the value of B:", 1,
                           "expected a whole number"},
                      Case{"swap06_end_of_input_before_b", "swap06", "3\n", "Enter A\nEnter B\n", 1,
                           "expected a whole number, found the end of input"},
                      Case{"swap05_nothing_typed", "swap05", "", "", 1, "found the end of input"},
                      Case{"swap10_b_too_big_for_int", "swap10", "1 2147483648\n", "Enter two integers : ", 1,
                           "expected a whole number from -2147483648 to 2147483647"},
                      Case{"swap02_decimal_point_stops_the_read", "swap02", "1.5 2\n", "enter two numbers\n", 1,
                           "expected a whole number"}),
    dialogue::CaseName{});

}  // namespace

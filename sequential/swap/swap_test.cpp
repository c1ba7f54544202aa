// Dialogues of the swap-two-integers family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A member's whole output when it reads A and B; "#a" stands for A and "#b" for B, as typed.
struct Member {
    std::string name;
    std::string output;
};

const std::vector<Member> members = {
    {"swap01", "enter the value of A:enter the value of B:now the value of A is #b and B is #a\n"},
    {"swap02", "enter two numbers\nthe entered numbers are a=#a and b=#b\nthe swapped numbers are a=#b and b=#a\n"},
    {"swap03", "Enter the two integers\n#a #b\n#b #a"},
    {"swap04",
     "Enter any two integers:Value of A:#a\nValue of B:#b\nValue of A after swapping:#b\nValue of B after swapping:#a"},
    {"swap05", "#a #b\n#b #a"},
    {"swap06", "Enter A\nEnter B\nA is #a and B is #b\nAfter swapping.\nA is #b and B is #a."},
    {"swap07",
     "Enter the values of A and B:\n\nvalue of A=#a\nvalue of B=#b\n\nswaped value of A=#b\nswaped value of B=#a"},
    {"swap08", "enter the no. A and B:\nswapped A and B are:#b and #a"},
    {"swap09", "Enter the values of A,B:Swaped values are #b #a\n"},
    {"swap10",
     "Enter two integers : Value of a = #a\nValue of b = #b\n"
     "Value of a after swapping = #b\nValue of b after swapping = #a\n"},
};

// Pairs every member exchanges exactly; the extreme ones overflow A + B in the members
// that swap by sums, which wrapping int arithmetic undoes.
struct Pair {
    std::string label;
    std::string a;
    std::string b;
};

const std::vector<Pair> pairs = {
    {"three_and_seven", "3", "7"},
    {"equal_values", "5", "5"},
    {"negative_and_zero", "-12", "0"},
    {"int_max_and_one", "2147483647", "1"},
    {"int_min_and_minus_one", "-2147483648", "-1"},
    {"int_max_and_int_min", "2147483647", "-2147483648"},
};

// Every member on every pair, A and B on lines of their own.
std::vector<Case> exchanges() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Pair& p : pairs)
            cases.push_back({.situation = p.label,
                             .run = {.member = m.name, .input = p.a + "\n" + p.b + "\n"},
                             .out = dialogue::fill(dialogue::fill(m.output, "#a", p.a), "#b", p.b)});
    return cases;
}

const dialogue::Tests exchanges_tests{"Exchanges", exchanges};

// Blanks, tabs, signs and line breaks around the numbers, as scanf takes them.
std::vector<Case> layout() {
    return {Case{.situation = "both_on_one_line",
                 .run = {.member = "swap03", .input = "  4   9"},
                 .out = "Enter the two integers\n4 9\n9 4"},
            Case{.situation = "tab_between", .run = {.member = "swap05", .input = "-4\t+9\n"}, .out = "-4 9\n9 -4"},
            Case{.situation = "one_line_for_both_prompts",
                 .run = {.member = "swap06", .input = "1 2\n"},
                 .out = "Enter A\nEnter B\nA is 1 and B is 2\nAfter swapping.\nA is 2 "
                        "and B is 1."}};
}
const dialogue::Tests layout_tests{"Layout", layout};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused() {
    return {Case{.situation = "letters_for_b",
                 .run = {.member = "swap01", .input = "3\nx\n"},
                 .out = "enter the value of A:enter the value of B:",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "end_of_input_before_b",
                 .run = {.member = "swap06", .input = "3\n"},
                 .out = "Enter A\nEnter B\n",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "nothing_typed",
                 .run = {.member = "swap05", .input = ""},
                 .out = "",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "b_too_big_for_int",
                 .run = {.member = "swap10", .input = "1 2147483648\n"},
                 .out = "Enter two integers : ",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "decimal_point_stops_the_read",
                 .run = {.member = "swap02", .input = "1.5 2\n"},
                 .out = "enter two numbers\n",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

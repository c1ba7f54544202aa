// Dialogues of the recursive greatest-common-divisor family.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

std::string s(int v) { return std::to_string(v); }

// Each member's prompt and its result line for a, b and their gcd.
struct Texts {
    std::string member;
    std::string prompt;
    std::function<std::string(int, int, int)> result;
    [[nodiscard]] std::string shows(int a, int b, int gcd) const { return prompt + result(a, b, gcd); }
};

const std::vector<Texts>& members() {
    static const std::vector<Texts> all = {
        {"gcdrec01", "enter numbers \n",
         [](int a, int b, int g) { return "the gcd of " + s(a) + " and " + s(b) + " is " + s(g) + " \n"; }},
        {"gcdrec02", "Enter a,b: ", [](int, int, int g) { return "G.C.D.=" + s(g) + "\n"; }},
        {"gcdrec03", "Enter the values of a,b :", [](int, int, int g) { return "GCD=" + s(g); }},
        {"gcdrec04", "Enter a, b: ", [](int, int, int g) { return "GCD: " + s(g) + "\n"; }},
        {"gcdrec05",
         "Enter two positive integers:", [](int, int, int g) { return "G.C.D. of thw two numbers is " + s(g) + " "; }},
        {"gcdrec06", "enter two numbers:",
         [](int a, int b, int g) { return "\ngcd of " + s(a) + " and " + s(b) + " :" + s(g) + "\n"; }},
        {"gcdrec07", "Enter a,b:", [](int, int, int g) { return "GCD=" + s(g); }},
        {"gcdrec08", "Enter a,b: ", [](int, int, int g) { return "GCD = " + s(g) + "\n"; }},
        {"gcdrec09", "Enter numbers:\n", [](int, int, int g) { return "GCD = " + s(g); }},
        {"gcdrec10", "Enter a,b:", [](int, int, int g) { return "GCD:" + s(g) + "\n"; }},
    };
    return all;
}

const Texts& texts(const std::string& member) {
    for (const Texts& t : members())
        if (t.member == member) return t;
    throw std::invalid_argument(member);
}

// A pair and its gcd, for every member but those listed.
struct Pair {
    std::string label;
    int a;
    int b;
    int gcd;
    std::vector<std::string> except;
};

// What the methods agree on. Zeros: the remainder-test members divide by a b of 0, and
// gcdrec03 by an a of 0. Negatives: the remainder takes the dividend's sign, and
// gcdrec06 and gcdrec07 refuse them.
const std::vector<Pair> pairs = {
    {"12_18", 12, 18, 6, {}},
    {"18_12", 18, 12, 6, {}},
    {"7_13", 7, 13, 1, {}},
    {"9_9", 9, 9, 9, {}},
    {"100_75", 100, 75, 25, {}},
    {"0_5", 0, 5, 5, {"gcdrec03"}},
    {"5_0", 5, 0, 5, {"gcdrec01", "gcdrec09"}},
    {"12_minus_18", 12, -18, -6, {"gcdrec06", "gcdrec07"}},
    {"minus_12_18", -12, 18, 6, {"gcdrec06", "gcdrec07"}},
    // The smallest int by -1 leaves a remainder of 0.
    {"smallest_int_minus_1", -2147483647 - 1, -1, -1, {"gcdrec06", "gcdrec07"}},
    // Deep recursions of the subtraction member: 99999 steps each.
    {"100000_1", 100000, 1, 1, {}},
    {"100000_99999", 100000, 99999, 1, {}},
    // Large numbers that need few subtractions: none, and 44 (consecutive Fibonacci numbers).
    {"equal_large", 1597918880, 1597918880, 1597918880, {}},
    {"fibonacci_pair", 1836311903, 1134903170, 1, {}},
    // Too many subtractions for gcdrec07.
    {"largest_ints", 2147483647, 2147483646, 1, {"gcdrec07"}},
};

std::vector<Case> agreed() {
    std::vector<Case> cases;
    for (const Texts& t : members())
        for (const Pair& p : pairs)
            if (std::find(p.except.begin(), p.except.end(), t.member) == p.except.end())
                cases.push_back({.situation = p.label,
                                 .run = {.member = t.member, .input = s(p.a) + " " + s(p.b) + "\n"},
                                 .out = t.shows(p.a, p.b, p.gcd)});
    return cases;
}

const dialogue::Tests agreed_tests{"Agreed", agreed};

// Each member's own answer for two zeros.
std::vector<Case> both_zero() {
    std::vector<Case> cases;
    for (const std::string m : {"gcdrec04", "gcdrec06", "gcdrec07"})
        cases.push_back(
            {.situation = "both_zero", .run = {.member = m, .input = "0 0\n"}, .out = texts(m).shows(0, 0, 0)});
    return cases;
}
const dialogue::Tests both_zero_tests{"BothZero", both_zero};

// gcdrec07 recurses once per subtraction, and the number of subtractions is worked out
// before the recursion: a pair that needs at most 200000 is computed, whatever the size
// of its numbers; one that needs more is refused at once, right after the read.
std::vector<Case> subtraction_steps() {
    const Texts& t = texts("gcdrec07");
    auto computed = [&](const std::string& situation, int a, int b, int gcd) {
        return Case{.situation = situation,
                    .run = {.member = t.member, .input = s(a) + " " + s(b) + "\n"},
                    .out = t.shows(a, b, gcd)};
    };
    auto refused = [&](const std::string& situation, const std::string& input) {
        return Case{.situation = situation,
                    .run = {.member = t.member, .input = input},
                    .out = t.prompt,
                    .status = 1,
                    .err = "a and b need more than 200000 subtraction steps"};
    };
    return {computed("one_step", 200000, 100000, 100000), computed("b_above_100000", 1, 100001, 1),
            computed("most_steps", 200001, 1, 1),         computed("most_steps_in_two_divisions", 2, 399999, 1),
            refused("one_step_too_many", "200002 1\n"),   refused("a_billion_steps", "1000000007 1000000006\n"),
            refused("largest_int", "2147483647 1\n")};
}
const dialogue::Tests subtraction_steps_tests{"SubtractionSteps", subtraction_steps};

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
// gcdrec06 and gcdrec07 take no negative numbers, with which their recursion need not end.
std::vector<Case> refused() {
    std::vector<Case> cases;
    auto refusal = [](const std::string& situation, const std::string& member, const std::string& input,
                      const std::string& err) {
        return Case{.situation = situation,
                    .run = {.member = member, .input = input},
                    .out = texts(member).prompt,
                    .status = 1,
                    .err = err};
    };
    for (const std::string m : {"gcdrec01", "gcdrec09"})
        cases.push_back(refusal("divisor_zero", m, "5 0\n", "division by zero"));
    cases.push_back(refusal("divisor_zero", "gcdrec03", "0 5\n", "division by zero"));
    for (const std::string m : {"gcdrec06", "gcdrec07"}) {
        cases.push_back(refusal("negative_a", m, "-4 6\n", "a must be "));
        cases.push_back(refusal("negative_b", m, "4 -6\n", "b must be "));
    }
    cases.push_back(refusal("letters", "gcdrec10", "12 b\n", "expected a whole number"));
    cases.push_back(refusal("end_of_input", "gcdrec02", "12\n", "expected a whole number, found the end of input"));
    return cases;
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

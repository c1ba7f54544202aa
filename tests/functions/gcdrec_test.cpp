// Dialogues of the recursive greatest-common-divisor family.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Short name for std::to_string so each result lambda stays on one line.
std::string s(int v) { return std::to_string(v); }

// Each member's prompt and its result line for a, b and their gcd.
struct Texts {
    std::string member;
    std::string prompt;
    // Turns a, b and the gcd into the line printed after the prompt; only gcdrec01 and gcdrec06
    // show a and b, the rest ignore them.
    std::function<std::string(int, int, int)> result;
    // Whole expected standard output: gcdrec01 with 12, 18 and 6 gives "enter numbers \nthe gcd of
    // 12 and 18 is 6 \n".
    [[nodiscard]] std::string shows(int a, int b, int gcd) const { return prompt + result(a, b, gcd); }
};

// Built once on the first call; agreed() walks these ten members in order, each against every
// pair.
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

// Linear search by name; an unknown member throws std::invalid_argument while the BothZero and
// Refused lists are being built.
const Texts& texts(const std::string& member) {
    for (const Texts& t : members())
        if (t.member == member) return t;
    throw std::invalid_argument(member);
}

// A pair and its gcd, for every member but those listed.
struct Pair {
    // Suffix of the case name, as in gcdrec04_12_18.
    std::string label;
    int a;
    int b;
    // The gcd the members are expected to print, sign included. With C++ remainders, (12, -18)
    // steps to (-18, 12), (12, -6), (-6, 0), ending at -6, while (-12, 18) ends at 6.
    int gcd;
    // Members given no agreed case for this pair; Refused holds cases for those members with the
    // same kind of input.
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
    // The subtraction member's deepest recursion.
    {"100000_1", 100000, 1, 1, {}},
    {"100000_99999", 100000, 99999, 1, {}},
    {"largest_ints", 2147483647, 2147483646, 1, {"gcdrec07"}},
};

// Every member against every pair that does not exclude it, fed as "a b\n"; the expected output
// comes from shows(), so the member table and the pair list together fix every agreed case.
std::vector<Case> agreed() {
    std::vector<Case> cases;
    for (const Texts& t : members())
        for (const Pair& p : pairs)
            if (std::find(p.except.begin(), p.except.end(), t.member) == p.except.end())
                cases.push_back(
                    {t.member + "_" + p.label, t.member, s(p.a) + " " + s(p.b) + "\n", t.shows(p.a, p.b, p.gcd)});
    return cases;
}

// Stateless fixture shared by the three suites; each case is run and compared by dialogue::check.
class Gcdrec : public ::testing::TestWithParam<Case> {};
TEST_P(Gcdrec, MatchesDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Agreed, Gcdrec, ::testing::ValuesIn(agreed()), dialogue::CaseName{});

// Each member's own answer for two zeros.
INSTANTIATE_TEST_SUITE_P(
    BothZero, Gcdrec,
    ::testing::Values(Case{"gcdrec04_both_zero", "gcdrec04", "0 0\n", texts("gcdrec04").shows(0, 0, 0)},
                      Case{"gcdrec06_both_zero", "gcdrec06", "0 0\n", texts("gcdrec06").shows(0, 0, 0)},
                      Case{"gcdrec07_both_zero", "gcdrec07", "0 0\n", texts("gcdrec07").shows(0, 0, 0)}),
    dialogue::CaseName{});

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
std::vector<Case> refused() {
    // Each case expects the prompt alone on standard output, status 1 and the message.
    std::vector<Case> cases;
    // Copying each literal into a std::string lets m + "_divisor_zero" concatenate; these are the
    // two members excluded from the 5_0 pair.
    for (const std::string m : {"gcdrec01", "gcdrec09"})
        cases.push_back({m + "_divisor_zero", m, "5 0\n", texts(m).prompt, 1, "division by zero"});
    // gcdrec03 is the member excluded from 0_5: for it, the zero that is refused is a.
    cases.push_back({"gcdrec03_divisor_zero", "gcdrec03", "0 5\n", texts("gcdrec03").prompt, 1, "division by zero"});
    // gcdrec06 checks a and b separately against 0 to 2147483647, and the message names the one
    // out of range.
    cases.push_back(
        {"gcdrec06_negative_a", "gcdrec06", "-4 6\n", texts("gcdrec06").prompt, 1, "a must be from 0 to 2147483647"});
    cases.push_back(
        {"gcdrec06_negative_b", "gcdrec06", "4 -6\n", texts("gcdrec06").prompt, 1, "b must be from 0 to 2147483647"});
    // gcdrec07's bound is 100000, which is why it is excluded from largest_ints; 100000 itself is
    // still taken in the agreed pairs.
    cases.push_back(
        {"gcdrec07_negative_a", "gcdrec07", "-4 6\n", texts("gcdrec07").prompt, 1, "a must be from 0 to 100000"});
    cases.push_back({"gcdrec07_b_above_bound", "gcdrec07", "1 100001\n", texts("gcdrec07").prompt, 1,
                     "b must be from 0 to 100000"});
    // The largest int is above the same bound, and the message names a.
    cases.push_back({"gcdrec07_largest_int", "gcdrec07", "2147483647 1\n", texts("gcdrec07").prompt, 1,
                     "a must be from 0 to 100000"});
    // Letters in place of the second number give the read error.
    cases.push_back({"gcdrec10_letters", "gcdrec10", "12 b\n", texts("gcdrec10").prompt, 1, "expected a whole number"});
    // Only one number comes before the end of input.
    cases.push_back({"gcdrec02_end_of_input", "gcdrec02", "12\n", texts("gcdrec02").prompt, 1,
                     "expected a whole number, found the end of input"});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Refused, Gcdrec, ::testing::ValuesIn(refused()), dialogue::CaseName{});

}  // namespace

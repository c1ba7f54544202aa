// Dialogues of the greatest-common-divisor-by-a-loop family.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompt, and the text around its result.
struct Texts {
    std::string member;
    std::string prompt;
    std::string before;
    std::string after;
    [[nodiscard]] std::string shows(int gcd) const { return prompt + before + std::to_string(gcd) + after; }
};

const std::vector<Texts>& members() {
    static const std::vector<Texts> all = {
        {"gcd01", "enter two positive integers: \n", "GCD= ", " \n"},
        {"gcd02", "enter the 2 values:", "GCD:", "\n"},
        {"gcd03", "enter two positive no.:\n", "GCD=", ""},
        {"gcd04", "\nEnter two positive integers: ", "\nGCD=", ""},
        {"gcd05", "Entered the two numbers for which you want to calculate GCD\n", "GCD = ", "\n"},
        {"gcd06", "Enter the value of a,b:\n", "The GCD of a,b=", ""},
        {"gcd07", "Enter the numbers A,B:", "GCD is  ", ""},
        {"gcd08", "Enter two positive integers : ", "GCD = ", "\n"},
        {"gcd09", "Enter two positive integers\n", "", ""},
    };
    return all;
}

const Texts& texts(const std::string& member) {
    for (const Texts& t : members())
        if (t.member == member) return t;
    throw std::invalid_argument(member);
}

// Pairs of positive numbers that every member agrees on: both orders, coprime, equal
// (no exchange, first remainder 0), one dividing the other, several Euclid steps.
struct Pair {
    std::string label;
    std::string input;
    int gcd;
    std::string skip = "";  // a member whose own bound refuses the pair
};
const std::vector<Pair> pairs = {
    {"12_18", "12 18\n", 6}, {"18_12", "18\n12\n", 6}, {"7_5", "7 5\n", 1},
    {"5_5", "5 5\n", 5},     {"1_1", "1 1\n", 1},      {"100_75", "100 75\n", 25},
    {"4_16", "4 16\n", 4},   {"16_4", "16 4\n", 4},    {"coprime_large", "1000000 2147483647\n", 1, "gcd09"},
};

std::vector<Case> positive_pairs() {
    std::vector<Case> cases;
    for (const Texts& t : members())
        for (const Pair& p : pairs)
            if (p.skip != t.member) cases.push_back({t.member + "_" + p.label, t.member, p.input, t.shows(p.gcd)});
    return cases;
}

class Gcd : public ::testing::TestWithParam<Case> {};
TEST_P(Gcd, MatchesDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(PositivePairs, Gcd, ::testing::ValuesIn(positive_pairs()), dialogue::CaseName{});

// Zeros and negatives, where each method goes its own way.
std::vector<Case> own_ways() {
    return {
        // gcd03 ends quietly after its prompt for a number that is not positive.
        {"gcd03_zero_first", "gcd03", "0 5\n", texts("gcd03").prompt},
        {"gcd03_negative_first", "gcd03", "-4 6\n", texts("gcd03").prompt},
        {"gcd03_zero_second", "gcd03", "6 0\n", texts("gcd03").prompt},
        // The downward search stops at the larger number when the other is 0.
        {"gcd09_zero_and_five", "gcd09", "0 5\n", texts("gcd09").shows(5)},
        {"gcd09_five_and_zero", "gcd09", "5 0\n", texts("gcd09").shows(5)},
        {"gcd09_both_zero", "gcd09", "0 0\n", texts("gcd09").shows(0)},
        {"gcd09_largest_accepted", "gcd09", "1000000 999999\n", texts("gcd09").shows(1)},
        // Euclid takes the remainder's sign from the dividend.
        {"gcd08_negative_first", "gcd08", "-12 18\n", texts("gcd08").shows(6)},
        {"gcd04_negative_first", "gcd04", "-12 18\n", texts("gcd04").shows(6)},
        {"gcd05_negative_second", "gcd05", "12 -18\n", texts("gcd05").shows(-6)},
        {"gcd06_both_negative", "gcd06", "-12 -18\n", texts("gcd06").shows(-6)},
        // The smallest int by -1 is a remainder of 0, not a fault.
        {"gcd08_smallest_int_and_minus_one", "gcd08", "-2147483648 -1\n", texts("gcd08").shows(-1)},
        {"gcd04_smallest_int_and_minus_one", "gcd04", "-2147483648 -1\n", texts("gcd04").shows(-1)},
        {"gcd05_smallest_int_and_minus_one", "gcd05", "-1 -2147483648\n", texts("gcd05").shows(-1)},
    };
}
INSTANTIATE_TEST_SUITE_P(OwnWays, Gcd, ::testing::ValuesIn(own_ways()), dialogue::CaseName{});

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
std::vector<Case> refused() {
    std::vector<Case> cases;
    // A remainder by 0 in the Euclid members.
    for (const std::string m : {"gcd04", "gcd05", "gcd06", "gcd08"}) {
        cases.push_back({m + "_zero_first", m, "0 5\n", texts(m).prompt, 1, "division by zero"});
        cases.push_back({m + "_zero_second", m, "5 0\n", texts(m).prompt, 1, "division by zero"});
    }
    // The upward searches need a smaller number from 1 and keep it to 1000000.
    for (const std::string m : {"gcd01", "gcd02", "gcd07"}) {
        const std::string range = "the smaller number must be from 1 to 1000000";
        cases.push_back({m + "_zero", m, "5 0\n", texts(m).prompt, 1, range});
        cases.push_back({m + "_negative", m, "-4 6\n", texts(m).prompt, 1, range});
        cases.push_back({m + "_above_bound", m, "2147483647 1000001\n", texts(m).prompt, 1, range});
    }
    cases.push_back({"gcd09_negative", "gcd09", "-4 6\n", texts("gcd09").prompt, 1, "a must be from 0 to 1000000"});
    cases.push_back(
        {"gcd09_above_bound", "gcd09", "5 2147483647\n", texts("gcd09").prompt, 1, "b must be from 0 to 1000000"});
    cases.push_back({"gcd08_letters", "gcd08", "12 x\n", texts("gcd08").prompt, 1, "expected a whole number"});
    cases.push_back({"gcd03_end_of_input", "gcd03", "12", texts("gcd03").prompt, 1,
                     "expected a whole number, found the end of input"});
    cases.push_back({"gcd02_too_big_for_int", "gcd02", "2147483648 4\n", texts("gcd02").prompt, 1,
                     "expected a whole number from -2147483648 to 2147483647"});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Refused, Gcd, ::testing::ValuesIn(refused()), dialogue::CaseName{});

}  // namespace

// Dialogues of the greatest-common-divisor-by-a-loop family.
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompt, and the text around its result.
struct Member {
    std::string name;
    std::string prompt;
    std::string before;
    std::string after;
    [[nodiscard]] std::string shows(const std::string& gcd) const { return prompt + before + gcd + after; }
};

const std::vector<Member>& members() {
    static const std::vector<Member> all = {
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

const Member& member(const std::string& name) {
    for (const Member& m : members())
        if (m.name == name) return m;
    throw std::invalid_argument(name);
}

// A case of one member: its session on the input ends with the result `gcd`.
Case gives(const std::string& name, const std::string& situation, const std::string& input, const std::string& gcd) {
    return {.situation = situation, .run = {.member = name, .input = input}, .out = member(name).shows(gcd)};
}

// A case of one member that ends after the prompt with status 1 and `err` on stderr.
Case refuses(const std::string& name, const std::string& situation, const std::string& input, const std::string& err) {
    return {.situation = situation,
            .run = {.member = name, .input = input},
            .out = member(name).prompt,
            .status = 1,
            .err = err};
}

// Pairs of positive numbers that every member agrees on: both orders, coprime, equal
// (no exchange, first remainder 0), one dividing the other, several Euclid steps,
// numbers beyond a million.
struct Pair {
    std::string situation;
    std::string input;
    std::string gcd;
    std::string skip = "";  // a member left out: its search on the pair is a heavy case below
};
const std::vector<Pair> pairs = {
    {"12_18", "12 18\n", "6"},
    {"18_12", "18\n12\n", "6"},
    {"7_5", "7 5\n", "1"},
    {"5_5", "5 5\n", "5"},
    {"1_1", "1 1\n", "1"},
    {"100_75", "100 75\n", "25"},
    {"4_16", "4 16\n", "4"},
    {"16_4", "16 4\n", "4"},
    {"two_and_three_million", "2000000 3000000\n", "1000000"},
    {"coprime_large", "1000000 2147483647\n", "1", "gcd09"},
};

std::vector<Case> positive_pairs() {
    std::vector<Case> cases;
    for (const Member& m : members())
        for (const Pair& p : pairs)
            if (p.skip != m.name) cases.push_back(gives(m.name, p.situation, p.input, p.gcd));
    return cases;
}
const dialogue::Tests positive_pairs_tests{"PositivePairs", positive_pairs};

// The searches up to the largest int: the upward counters stop there instead of
// wrapping, and the downward search starts there. Each runs once per candidate, some
// seconds of work (about 4 s in the sanitizer build), hence the long limit.
std::vector<Case> largest_int() {
    std::vector<Case> cases;
    for (const std::string name : {"gcd01", "gcd02", "gcd07"})
        cases.push_back(gives(name, "largest_int_twice", "2147483647 2147483647\n", "2147483647"));
    cases.push_back(gives("gcd09", "coprime_large", "1000000 2147483647\n", "1"));
    // The downward search stops at once where the larger number divides both.
    cases.push_back(gives("gcd09", "largest_int_and_zero", "2147483647 0\n", "2147483647"));
    return cases;
}
const dialogue::Tests largest_int_tests{"LargestInt", largest_int};

// Zeros and negatives, where each method goes its own way.
std::vector<Case> own_ways() {
    return {
        // gcd03 ends quietly after its prompt for a number that is not positive.
        {.situation = "zero_first", .run = {.member = "gcd03", .input = "0 5\n"}, .out = member("gcd03").prompt},
        {.situation = "negative_first", .run = {.member = "gcd03", .input = "-4 6\n"}, .out = member("gcd03").prompt},
        {.situation = "zero_second", .run = {.member = "gcd03", .input = "6 0\n"}, .out = member("gcd03").prompt},
        // The downward search stops at the larger number when the other is 0.
        gives("gcd09", "zero_and_five", "0 5\n", "5"),
        gives("gcd09", "five_and_zero", "5 0\n", "5"),
        gives("gcd09", "both_zero", "0 0\n", "0"),
        gives("gcd09", "a_million_and_one_below", "1000000 999999\n", "1"),
        // Euclid takes the remainder's sign from the dividend.
        gives("gcd08", "negative_first", "-12 18\n", "6"),
        gives("gcd04", "negative_first", "-12 18\n", "6"),
        gives("gcd05", "negative_second", "12 -18\n", "-6"),
        gives("gcd06", "both_negative", "-12 -18\n", "-6"),
        // The smallest int by -1 is a remainder of 0, not a fault.
        gives("gcd08", "smallest_int_and_minus_one", "-2147483648 -1\n", "-1"),
        gives("gcd04", "smallest_int_and_minus_one", "-2147483648 -1\n", "-1"),
        gives("gcd05", "smallest_int_and_minus_one", "-1 -2147483648\n", "-1"),
    };
}
const dialogue::Tests own_ways_tests{"OwnWays", own_ways};

// The downward search written out again, for the pairs whose larger number is positive:
// from the larger number down to the first that divides both.
int searched_down(int a, int b) {
    int d = a > b ? a : b;
    while (a % d != 0 || b % d != 0) d = d - 1;
    return d;
}

// gcd09 with one number negative: the positive one bounds the search, and the sign of
// the other does not change which candidates divide it.
std::vector<Case> downward_with_a_negative() {
    struct Mixed {
        std::string situation;
        int a;
        int b;
    };
    const std::vector<Mixed> mixed = {
        {"negative_first", -12, 18},
        {"negative_second", 18, -12},
        {"negative_below_smaller", -4, 6},
        {"negative_larger_size", -100, 75},
        {"negative_multiple", 5, -35},
        {"coprime", -7, 5},
        {"smallest_int", -2147483647 - 1, 1024},
        {"minus_one_and_one", -1, 1},
    };
    std::vector<Case> cases;
    for (const Mixed& m : mixed)
        cases.push_back(gives("gcd09", m.situation, std::to_string(m.a) + " " + std::to_string(m.b) + "\n",
                              std::to_string(searched_down(m.a, m.b))));
    return cases;
}
const dialogue::Tests downward_with_a_negative_tests{"DownwardWithANegative", downward_with_a_negative};

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
std::vector<Case> refused() {
    std::vector<Case> cases;
    // A remainder by 0 in the Euclid members.
    for (const std::string m : {"gcd04", "gcd05", "gcd06", "gcd08"}) {
        cases.push_back(refuses(m, "zero_first", "0 5\n", "division by zero"));
        cases.push_back(refuses(m, "zero_second", "5 0\n", "division by zero"));
    }
    // The upward searches need a smaller number of at least 1.
    for (const std::string m : {"gcd01", "gcd02", "gcd07"}) {
        cases.push_back(refuses(m, "zero", "5 0\n", "the smaller number must be"));
        cases.push_back(refuses(m, "negative", "-4 6\n", "the smaller number must be"));
    }
    // The downward search cannot start below 1, except for 0 and 0.
    const std::vector<std::pair<std::string, std::string>> below_one = {
        {"both_negative", "-4 -6\n"},
        {"both_negative_larger_second", "-6 -4\n"},
        {"zero_and_negative", "0 -5\n"},
        {"negative_and_zero", "-5 0\n"},
        {"smallest_int_and_minus_one", "-2147483648 -1\n"},
    };
    for (const auto& [situation, input] : below_one)
        cases.push_back(refuses("gcd09", situation, input, "the larger number must be at least 1, unless both are 0"));
    cases.push_back(refuses("gcd08", "letters", "12 x\n", "expected a whole number"));
    cases.push_back(refuses("gcd03", "end_of_input", "12", "expected a whole number, found the end of input"));
    cases.push_back(refuses("gcd02", "too_big_for_int", "2147483648 4\n",
                            "expected a whole number from -2147483648 to 2147483647"));
    return cases;
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

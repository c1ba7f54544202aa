// Dialogues of the concatenation family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompts (everything before the results) and its two results.
struct Member {
    std::string name;
    std::string prompts;
    std::string (*results)(const std::string& st, const std::string& ts);
};

const std::string p01 = "\nEnter m,n : \nEnter a string S of length m: \nEnter a string T of length n: ";
const std::string p02 = "Enter number of characters in S and T respectively\nEnter S and T\n";
const std::string p03 =
    "Enter the length of string-1:\nEnter the length of string-2:"
    "\nEnter the characters in string-1:\nEnter characters in string-2:";
const std::string p04 = "Enter two natural numbers : Enter string S : Enter string T : ";
const std::string p05 = "enter m and n \nenter S and T \n";

std::string r01(const std::string& st, const std::string& ts) {
    return "\nResult of S+T = " + st + "\nResult of T+S = " + ts;
}
std::string r02(const std::string& st, const std::string& ts) {
    return "Result S+T: " + st + "\nResult T+S: " + ts + "\n";
}
std::string r03(const std::string& st, const std::string& ts) {
    return "\nResult string-1 + string-2 =" + st + "\nResult string-2 + string-1 =" + ts;
}
// S+T is printed as a line, T+S without a newline.
std::string r04(const std::string& st, const std::string& ts) {
    return "Result of S+T = " + st + "\nResult of T+S = " + ts;
}
std::string r05(const std::string& st, const std::string& ts) {
    return "Result of S+T = " + st + " \nResult of T+S = " + ts + " \n";
}

const std::vector<Member> members = {{"concat01", p01, r01},
                                     {"concat02", p02, r02},
                                     {"concat03", p03, r03},
                                     {"concat04", p04, r04},
                                     {"concat05", p05, r05}};

struct Strings {
    std::string label;
    std::string s;
    std::string t;
};

// Strings of exactly the lengths typed: the allocated blocks must still hold their
// terminating zeros.
const std::vector<Strings> exact = {
    {"two_and_three", "ab", "xyz"},      {"one_and_one", "a", "b"}, {"equal_strings", "same", "same"},
    {"longer_second", "q", "rstuvwxyz"}, {"marks", "a-1", "#b"},
};

std::vector<Case> every_member_exact_lengths() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Strings& w : exact) {
            const std::string input =
                std::to_string(w.s.size()) + " " + std::to_string(w.t.size()) + "\n" + w.s + "\n" + w.t + "\n";
            cases.push_back({m.name + "_" + w.label, m.name, input, m.prompts + m.results(w.s + w.t, w.t + w.s)});
        }
    return cases;
}

class Concatenation : public ::testing::TestWithParam<Case> {};
TEST_P(Concatenation, MatchesDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ExactLengths, Concatenation, ::testing::ValuesIn(every_member_exact_lengths()),
                         dialogue::CaseName{});

// Strings shorter than their lengths fit their blocks. The library members join what
// was typed; concat05 copies by the lengths typed, so S+T ends where S ends and T+S
// takes S after n places.
INSTANTIATE_TEST_SUITE_P(
    ShorterStrings, Concatenation,
    ::testing::Values(Case{"c01_shorter", "concat01", "5 5\nab\nxyz\n", p01 + r01("abxyz", "xyzab")},
                      Case{"c02_shorter", "concat02", "5 5\nab xyz\n", p02 + r02("abxyz", "xyzab")},
                      Case{"c04_shorter", "concat04", "9 9 ab xyz", p04 + r04("abxyz", "xyzab")},
                      Case{"c05_shorter_s", "concat05", "3 2\nab\nxy\n", p05 + r05("ab", "xyab")},
                      Case{"c05_shorter_t", "concat05", "2 3\nab\nxy\n", p05 + r05("abxy", "xy")},
                      // concat03 does not use its lengths at all.
                      Case{"c03_lengths_ignored", "concat03", "-4 100\nab\nxyz\n", p03 + r03("abxyz", "xyzab")}),
    dialogue::CaseName{});

const std::string s14 = "abcdefghijklmn";

// A string longer than its length, or than concat03's fixed arrays, is refused naming
// the limit; lengths that no word can have are refused right after they are read.
INSTANTIATE_TEST_SUITE_P(
    Refused, Concatenation,
    ::testing::Values(
        Case{"c01_s_too_long", "concat01", "2 3\nabc\nxyz\n", "\nEnter m,n : \nEnter a string S of length m: ", 1,
             "word of at most 2 characters"},
        Case{"c02_t_too_long", "concat02", "2 3\nab wxyz\n", p02, 1, "word of at most 3 characters"},
        Case{"c04_t_too_long", "concat04", "1 1 a bb", p04, 1, "word of at most 1 characters"},
        Case{"c05_s_too_long", "concat05", "1 1\nab b\n", p05, 1, "word of at most 1 characters"},
        Case{"c01_zero_length", "concat01", "0 3\n", "\nEnter m,n : ", 1, "m must be from 1 to 1000000"},
        Case{"c02_negative_length", "concat02", "2 -1\n", "Enter number of characters in S and T respectively\n", 1,
             "n must be from 1 to 1000000"},
        Case{"c04_length_too_large", "concat04", "1000001 1\n", "Enter two natural numbers : ", 1,
             "m must be from 1 to 1000000"},
        Case{"c05_zero_length", "concat05", "2 0\n", "enter m and n \n", 1, "n must be from 1 to 1000000"},
        Case{"c03_15_characters", "concat03", "0 0 " + s14 + "o x\n", p03.substr(0, p03.rfind('\n')), 1,
             "word of at most 14 characters"},
        Case{"c01_t_missing", "concat01", "2 3\nab\n", p01, 1, "found the end of input"},
        Case{"c05_length_not_a_number", "concat05", "2 x\n", "enter m and n \n", 1, "expected a whole number"}),
    dialogue::CaseName{});

// concat03 builds S+T in string-1's array: two strings of the full 14 characters join
// without running out of it.
INSTANTIATE_TEST_SUITE_P(FixedArrays, Concatenation,
                         ::testing::Values(Case{"c03_both_full", "concat03", "14 14\n" + s14 + "\nNMLKJIHGFEDCBA\n",
                                                p03 + r03(s14 + "NMLKJIHGFEDCBA", "NMLKJIHGFEDCBA" + s14)}),
                         dialogue::CaseName{});

// Long strings in the allocated members.
INSTANTIATE_TEST_SUITE_P(LongStrings, Concatenation,
                         ::testing::Values(Case{"c01_long", "concat01", "5000 3\n" + std::string(5000, 's') + "\nxyz\n",
                                                p01 + r01(std::string(5000, 's') + "xyz",
                                                          "xyz" + std::string(5000, 's'))},
                                           Case{"c05_long", "concat05", "1 7000\nq " + std::string(7000, 't') + "\n",
                                                p05 + r05("q" + std::string(7000, 't'), std::string(7000, 't') + "q")}),
                         dialogue::CaseName{});

}  // namespace

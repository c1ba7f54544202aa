// Dialogues of the concatenation family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompts (everything before the results) and its two results.
struct Member {
    // Name of the program the dialogue runs, passed as the run's member.
    std::string name;
    // Every prompt the member prints before its results, joined in the order printed; typed input
    // is not echoed, so nothing stands between the prompts.
    std::string prompts;
    // Formats the expected results from S+T and T+S, since each member words and ends its two
    // result lines differently.
    std::string (*results)(const std::string& st, const std::string& ts);
};

// Expected prompt text of concat01 for a full dialogue; the refused cases also use the parts
// printed before a read fails.
const std::string p01 = "\nEnter m,n : \nEnter a string S of length m: \nEnter a string T of length n: ";
// concat02 prompts with puts, so each prompt ends in a newline.
const std::string p02 = "Enter number of characters in S and T respectively\nEnter S and T\n";
// concat03's later prompts each begin with a newline, and the last has none after it.
const std::string p03 =
    "Enter the length of string-1:\nEnter the length of string-2:"
    "\nEnter the characters in string-1:\nEnter characters in string-2:";
// concat04 prompts with printf and no newlines, so its prompts run together on one line.
const std::string p04 = "Enter two natural numbers : Enter string S : Enter string T : ";
// puts adds a newline after each prompt's trailing space.
const std::string p05 = "enter m and n \nenter S and T \n";

// Expected results of concat01: each result follows a newline, and there is nothing after T+S.
std::string r01(const std::string& st, const std::string& ts) {
    return "\nResult of S+T = " + st + "\nResult of T+S = " + ts;
}
// Matches concat02's "Result S+T: %s\n" and "Result T+S: %s\n".
std::string r02(const std::string& st, const std::string& ts) {
    return "Result S+T: " + st + "\nResult T+S: " + ts + "\n";
}
// concat03 starts each result with a newline and prints no final newline.
std::string r03(const std::string& st, const std::string& ts) {
    return "\nResult string-1 + string-2 =" + st + "\nResult string-2 + string-1 =" + ts;
}
// S+T is printed as a line, T+S without a newline.
std::string r04(const std::string& st, const std::string& ts) {
    // puts ends S+T with its newline; T+S is printed with "%s" and so ends without one.
    return "Result of S+T = " + st + "\nResult of T+S = " + ts;
}
// concat05 prints each result followed by a space and a newline.
std::string r05(const std::string& st, const std::string& ts) {
    return "Result of S+T = " + st + " \nResult of T+S = " + ts + " \n";
}

// Each generator below crosses this table with its inputs, so a member added here is tested by
// every generator.
const std::vector<Member> members = {{"concat01", p01, r01},
                                     {"concat02", p02, r02},
                                     {"concat03", p03, r03},
                                     {"concat04", p04, r04},
                                     {"concat05", p05, r05}};

// One pair of words typed as S and T; the label becomes the case's situation.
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

// Builds one case per member and pair, 25 in all; for "ab" and "xyz" the input is "2 3\nab\nxyz\n"
// and the expected results are "abxyz" and "xyzab".
std::vector<Case> every_member_exact_lengths() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Strings& w : exact) {
            // The lengths come from the strings' own sizes, so each word exactly fills its block.
            const std::string input =
                std::to_string(w.s.size()) + " " + std::to_string(w.t.size()) + "\n" + w.s + "\n" + w.t + "\n";
            cases.push_back({.situation = w.label,
                             .run = {.member = m.name, .input = input},
                             .out = m.prompts + m.results(w.s + w.t, w.t + w.s)});
        }
    return cases;
}

// Names the group and gives it the function that builds its cases.
const dialogue::Tests exact_lengths_tests{"ExactLengths", every_member_exact_lengths};

// Strings shorter than their lengths fit their blocks. The library members join what
// was typed; concat05 copies by the lengths typed, so S+T ends where S ends and T+S
// takes S after n places.
std::vector<Case> shorter_strings() {
    // Trace for concat05 with input "3 2\nab\nxy\n": S's block is a, b, 0, 0. S+T copies a, b, 0
    // and then x, y, 0, so it prints "ab". T+S copies x, y and then a, b, 0, 0, so it prints
    // "xyab".
    return {Case{.situation = "shorter",
                 .run = {.member = "concat01", .input = "5 5\nab\nxyz\n"},
                 .out = p01 + r01("abxyz", "xyzab")},
            Case{.situation = "shorter",
                 .run = {.member = "concat02", .input = "5 5\nab xyz\n"},
                 .out = p02 + r02("abxyz", "xyzab")},
            Case{.situation = "shorter",
                 .run = {.member = "concat04", .input = "9 9 ab xyz"},
                 .out = p04 + r04("abxyz", "xyzab")},
            Case{.situation = "shorter_s",
                 .run = {.member = "concat05", .input = "3 2\nab\nxy\n"},
                 .out = p05 + r05("ab", "xyab")},
            Case{.situation = "shorter_t",
                 .run = {.member = "concat05", .input = "2 3\nab\nxy\n"},
                 .out = p05 + r05("abxy", "xy")},
            // concat03 does not use its lengths at all.
            Case{.situation = "lengths_ignored",
                 .run = {.member = "concat03", .input = "-4 100\nab\nxyz\n"},
                 .out = p03 + r03("abxyz", "xyzab")}};
}
// The group of cases where a word is shorter than the length typed for it.
const dialogue::Tests shorter_strings_tests{"ShorterStrings", shorter_strings};

// Fourteen characters, the longest word concat03's "%14s" reads.
const std::string s14 = "abcdefghijklmn";

// A string longer than its length, or than concat03's fixed arrays, is refused naming
// the limit; lengths that no word can have are refused right after they are read.
std::vector<Case> refused() {
    // Each refused case expects only the output printed before the failing read, then exit status
    // 1 and an error line. In "15_characters", concat03 accepts the lengths 0 0 and fails on
    // string-1, so the expected output stops before the prompt for string-2.
    return {Case{.situation = "s_too_long",
                 .run = {.member = "concat01", .input = "2 3\nabc\nxyz\n"},
                 .out = "\nEnter m,n : \nEnter a string S of length m: ",
                 .status = 1,
                 .err = "word of at most 2 characters"},
            Case{.situation = "t_too_long",
                 .run = {.member = "concat02", .input = "2 3\nab wxyz\n"},
                 .out = p02,
                 .status = 1,
                 .err = "word of at most 3 characters"},
            Case{.situation = "t_too_long",
                 .run = {.member = "concat04", .input = "1 1 a bb"},
                 .out = p04,
                 .status = 1,
                 .err = "word of at most 1 characters"},
            Case{.situation = "s_too_long",
                 .run = {.member = "concat05", .input = "1 1\nab b\n"},
                 .out = p05,
                 .status = 1,
                 .err = "word of at most 1 characters"},
            Case{.situation = "zero_length",
                 .run = {.member = "concat01", .input = "0 3\n"},
                 .out = "\nEnter m,n : ",
                 .status = 1,
                 .err = "m must be from 1 to 1000000"},
            Case{.situation = "negative_length",
                 .run = {.member = "concat02", .input = "2 -1\n"},
                 .out = "Enter number of characters in S and T respectively\n",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "length_too_large",
                 .run = {.member = "concat04", .input = "1000001 1\n"},
                 .out = "Enter two natural numbers : ",
                 .status = 1,
                 .err = "m must be from 1 to 1000000"},
            Case{.situation = "zero_length",
                 .run = {.member = "concat05", .input = "2 0\n"},
                 .out = "enter m and n \n",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "15_characters",
                 .run = {.member = "concat03", .input = "0 0 " + s14 + "o x\n"},
                 .out = p03.substr(0, p03.rfind('\n')),
                 .status = 1,
                 .err = "word of at most 14 characters"},
            Case{.situation = "t_missing",
                 .run = {.member = "concat01", .input = "2 3\nab\n"},
                 .out = p01,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "length_not_a_number",
                 .run = {.member = "concat05", .input = "2 x\n"},
                 .out = "enter m and n \n",
                 .status = 1,
                 .err = "expected a whole number"}};
}
// The group of inputs each member refuses.
const dialogue::Tests refused_tests{"Refused", refused};

// concat03 builds S+T in string-1's array: two strings of the full 14 characters join
// without running out of it.
std::vector<Case> fixed_arrays() {
    // 14 + 14 characters and one terminating zero make 29, exactly joined_capacity.
    return {Case{.situation = "both_full",
                 .run = {.member = "concat03", .input = "14 14\n" + s14 + "\nNMLKJIHGFEDCBA\n"},
                 .out = p03 + r03(s14 + "NMLKJIHGFEDCBA", "NMLKJIHGFEDCBA" + s14)}};
}
// The group that fills concat03's fixed arrays.
const dialogue::Tests fixed_arrays_tests{"FixedArrays", fixed_arrays};

// Long strings in the allocated members.
std::vector<Case> long_strings() {
    // Words of 5000 and 7000 characters, far beyond concat03's arrays; they test only members that
    // size their blocks from the lengths typed.
    return {Case{.situation = "long",
                 .run = {.member = "concat01", .input = "5000 3\n" + std::string(5000, 's') + "\nxyz\n"},
                 .out = p01 + r01(std::string(5000, 's') + "xyz", "xyz" + std::string(5000, 's'))},
            Case{.situation = "long",
                 .run = {.member = "concat05", .input = "1 7000\nq " + std::string(7000, 't') + "\n"},
                 .out = p05 + r05("q" + std::string(7000, 't'), std::string(7000, 't') + "q")}};
}
// The group of long-string cases.
const dialogue::Tests long_strings_tests{"LongStrings", long_strings};

}  // namespace

// Dialogues of the string-palindrome family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// What a member prints for a word it read, given the verdict.
struct Member {
    std::string name;
    std::string (*out)(const std::string& word, bool palindrome);
};

std::string out01(const std::string& w, bool p) {
    return "Enter the string: " + w + "\n" + (p ? "\nString is palindrom" : "\nString is not a palindrom") +
           "\nLength of string: " + std::to_string(w.size());
}
std::string out02(const std::string& w, bool p) {
    return "Enter the string\n" + w + (p ? " is palindrome" : " is Not Palindrome");
}
std::string out03(const std::string& w, bool p) {
    return "enter a string \nlength of " + w + " = " + std::to_string(w.size()) + " \n" +
           (p ? "pallindrome \n" : "not a pallindrome \n");
}
std::string out04(const std::string& w, bool p) {
    return "Enter a string : Length of " + w + " = " + std::to_string(w.size()) + "\n" +
           (p ? "palindrome\n" : "Not Palindrome\n");
}

const std::vector<Member> members = {
    {"strpalin01", out01}, {"strpalin02", out02}, {"strpalin03", out03}, {"strpalin04", out04}};

struct Word {
    std::string label;
    std::string word;
    bool palindrome;
};

// Odd and even lengths, a difference in the middle or at the ends only, and case.
const std::vector<Word> words = {
    {"odd", "madam", true},           {"even", "abba", true},    {"inner_differs", "abca", false},
    {"two_differ", "ab", false},      {"single", "a", true},     {"case_differs", "Madam", false},
    {"ends_differ", "xbcbay", false}, {"two_equal", "zz", true}, {"middle_differs", "abcxba", false},
};

std::vector<Case> every_member_every_word() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Word& w : words)
            cases.push_back({m.name + "_" + w.label, m.name, w.word + "\n", m.out(w.word, w.palindrome)});
    return cases;
}

class Palindrome : public ::testing::TestWithParam<Case> {};
TEST_P(Palindrome, MatchesDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Words, Palindrome, ::testing::ValuesIn(every_member_every_word()), dialogue::CaseName{});

const std::string p01 = "Enter the string: ";
const std::string x39 = std::string(19, 'x') + "q" + std::string(19, 'x');

// strpalin01 reads the whole line, blanks included, and takes an empty line; the word
// members read only the first word and wait past blank lines for one.
INSTANTIATE_TEST_SUITE_P(
    LinesAndWords, Palindrome,
    ::testing::Values(Case{"p01_line_with_blank", "strpalin01", "nurses run\n", out01("nurses run", false)},
                      Case{"p01_blank_keeps_symmetry", "strpalin01", "ab ba\n", out01("ab ba", true)},
                      Case{"p01_empty_line", "strpalin01", "\n", out01("", true)},
                      Case{"p01_last_line_without_newline", "strpalin01", "abba", out01("abba", true)},
                      Case{"p02_first_word_only", "strpalin02", "nurses run\n", out02("nurses", false)},
                      Case{"p03_after_blank_lines", "strpalin03", "\n\n  level\n", out03("level", true)},
                      Case{"p04_first_word_only", "strpalin04", "abba cd\n", out04("abba", true)}),
    dialogue::CaseName{});

// The fields hold 39, 99, 99 and 19 characters: the full length is taken, one more is
// refused naming the limit, with nothing printed after the prompt.
INSTANTIATE_TEST_SUITE_P(
    Limits, Palindrome,
    ::testing::Values(Case{"p01_39_characters", "strpalin01", x39 + "\n", out01(x39, true)},
                      Case{"p01_40_refused", "strpalin01", x39 + "y\n", p01, 1, "line of at most 39 characters"},
                      Case{"p02_99_characters", "strpalin02", std::string(99, 'a'), out02(std::string(99, 'a'), true)},
                      Case{"p02_100_refused", "strpalin02", std::string(100, 'a'), "Enter the string\n", 1,
                           "word of at most 99 characters"},
                      Case{"p03_99_characters", "strpalin03", std::string(98, 'a') + "b",
                           out03(std::string(98, 'a') + "b", false)},
                      Case{"p03_100_refused", "strpalin03", std::string(100, 'a'), "enter a string \n", 1,
                           "word of at most 99 characters"},
                      Case{"p04_19_characters", "strpalin04", std::string(19, 'k'), out04(std::string(19, 'k'), true)},
                      Case{"p04_20_refused", "strpalin04", std::string(20, 'k'), "Enter a string : ", 1,
                           "word of at most 19 characters"}),
    dialogue::CaseName{});

// No input at all: the read fails, the prompt stays.
INSTANTIATE_TEST_SUITE_P(
    EndOfInput, Palindrome,
    ::testing::Values(Case{"p01_no_line", "strpalin01", "", p01, 1, "found the end of input"},
                      Case{"p02_no_word", "strpalin02", "", "Enter the string\n", 1, "found the end of input"},
                      Case{"p03_only_blanks", "strpalin03", " \n\n", "enter a string \n", 1, "found the end of input"},
                      Case{"p04_no_word", "strpalin04", "", "Enter a string : ", 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

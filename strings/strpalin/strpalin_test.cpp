// Dialogues of the string-palindrome family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// What a member prints for a word it read, given the verdict.
struct Member {
    // Passed as the run's member, so it must be one of the four program names.
    std::string name;
    // Builds a member's whole expected output from the word it read and the verdict, so one word
    // list can serve every member.
    std::string (*out)(const std::string& word, bool palindrome);
};

// strpalin01 echoes the line with puts, which adds a newline, and its verdict starts with another.
// The length is w.size(), so "abba" ends in "\nLength of string: 4".
std::string out01(const std::string& w, bool p) {
    return "Enter the string: " + w + "\n" + (p ? "\nString is palindrom" : "\nString is not a palindrom") +
           "\nLength of string: " + std::to_string(w.size());
}
// The prompt comes from puts and gains a newline, but the verdict ends with none.
std::string out02(const std::string& w, bool p) {
    return "Enter the string\n" + w + (p ? " is palindrome" : " is Not Palindrome");
}
// strpalin03 prints the length before the verdict, with a blank before each newline.
std::string out03(const std::string& w, bool p) {
    return "enter a string \nlength of " + w + " = " + std::to_string(w.size()) + " \n" +
           (p ? "pallindrome \n" : "not a pallindrome \n");
}
// strpalin04 counts its length from index 1, so w.size() matches it only for a non-empty word, and
// every word it reads is non-empty.
std::string out04(const std::string& w, bool p) {
    return "Enter a string : Length of " + w + " = " + std::to_string(w.size()) + "\n" +
           (p ? "palindrome\n" : "Not Palindrome\n");
}

// Each member is paired with the builder for its own wording.
const std::vector<Member> members = {
    {"strpalin01", out01}, {"strpalin02", out02}, {"strpalin03", out03}, {"strpalin04", out04}};

// One word with the verdict that every member should reach.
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

// Crosses the 4 members with the 9 words into 36 cases, each fed one line.
std::vector<Case> every_member_every_word() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Word& w : words)
            cases.push_back({.situation = w.label,
                             .run = {.member = m.name, .input = w.word + "\n"},
                             .out = m.out(w.word, w.palindrome)});
    return cases;
}

// Registers the generated cases under the label "Words".
const dialogue::Tests words_tests{"Words", every_member_every_word};

// The first and only prompt of strpalin01, used alone where the read fails.
const std::string p01 = "Enter the string: ";
// 39 characters, which is the 40-character field minus its terminating zero. The lone "q" sits in
// the middle, so the string is still a palindrome.
const std::string x39 = std::string(19, 'x') + "q" + std::string(19, 'x');

// strpalin01 reads the whole line, blanks included, and takes an empty line; the word
// members read only the first word and wait past blank lines for one.
std::vector<Case> lines_and_words() {
    // "nurses run" first differs at position 4, where "e" meets the blank, so it is not a
    // palindrome; "ab ba" keeps its symmetry with the blank in the middle. An empty line has
    // length 0 and no differing pair, so it counts as a palindrome.
    return {Case{.situation = "line_with_blank",
                 .run = {.member = "strpalin01", .input = "nurses run\n"},
                 .out = out01("nurses run", false)},
            Case{.situation = "blank_keeps_symmetry",
                 .run = {.member = "strpalin01", .input = "ab ba\n"},
                 .out = out01("ab ba", true)},
            Case{.situation = "empty_line", .run = {.member = "strpalin01", .input = "\n"}, .out = out01("", true)},
            Case{.situation = "last_line_without_newline",
                 .run = {.member = "strpalin01", .input = "abba"},
                 .out = out01("abba", true)},
            Case{.situation = "first_word_only",
                 .run = {.member = "strpalin02", .input = "nurses run\n"},
                 .out = out02("nurses", false)},
            Case{.situation = "after_blank_lines",
                 .run = {.member = "strpalin03", .input = "\n\n  level\n"},
                 .out = out03("level", true)},
            Case{.situation = "first_word_only",
                 .run = {.member = "strpalin04", .input = "abba cd\n"},
                 .out = out04("abba", true)}};
}
const dialogue::Tests lines_and_words_tests{"LinesAndWords", lines_and_words};

// The fields hold 39, 99, 99 and 19 characters: the full length is taken, one more is
// refused naming the limit, with nothing printed after the prompt.
std::vector<Case> limits() {
    // Some inputs have no final newline, and the word is still read. For strpalin03, 98 "a"
    // characters and a "b" reach a length of 99 with the ends differing, so it is not a
    // palindrome. Each refused case expects just the prompt and exit status 1.
    return {Case{.situation = "39_characters",
                 .run = {.member = "strpalin01", .input = x39 + "\n"},
                 .out = out01(x39, true)},
            Case{.situation = "40_refused",
                 .run = {.member = "strpalin01", .input = x39 + "y\n"},
                 .out = p01,
                 .status = 1,
                 .err = "line of at most 39 characters"},
            Case{.situation = "99_characters",
                 .run = {.member = "strpalin02", .input = std::string(99, 'a')},
                 .out = out02(std::string(99, 'a'), true)},
            Case{.situation = "100_refused",
                 .run = {.member = "strpalin02", .input = std::string(100, 'a')},
                 .out = "Enter the string\n",
                 .status = 1,
                 .err = "word of at most 99 characters"},
            Case{.situation = "99_characters",
                 .run = {.member = "strpalin03", .input = std::string(98, 'a') + "b"},
                 .out = out03(std::string(98, 'a') + "b", false)},
            Case{.situation = "100_refused",
                 .run = {.member = "strpalin03", .input = std::string(100, 'a')},
                 .out = "enter a string \n",
                 .status = 1,
                 .err = "word of at most 99 characters"},
            Case{.situation = "19_characters",
                 .run = {.member = "strpalin04", .input = std::string(19, 'k')},
                 .out = out04(std::string(19, 'k'), true)},
            Case{.situation = "20_refused",
                 .run = {.member = "strpalin04", .input = std::string(20, 'k')},
                 .out = "Enter a string : ",
                 .status = 1,
                 .err = "word of at most 19 characters"}};
}
// Registers the capacity cases under the label "Limits".
const dialogue::Tests limits_tests{"Limits", limits};

// No input at all: the read fails, the prompt stays.
std::vector<Case> end_of_input() {
    // strpalin03 is given only blanks and empty lines, which hold no word, so its read also
    // reaches the end of input.
    return {Case{.situation = "no_line",
                 .run = {.member = "strpalin01", .input = ""},
                 .out = p01,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_word",
                 .run = {.member = "strpalin02", .input = ""},
                 .out = "Enter the string\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "only_blanks",
                 .run = {.member = "strpalin03", .input = " \n\n"},
                 .out = "enter a string \n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_word",
                 .run = {.member = "strpalin04", .input = ""},
                 .out = "Enter a string : ",
                 .status = 1,
                 .err = "found the end of input"}};
}
// Registers the cases with no usable input under the label "EndOfInput".
const dialogue::Tests end_of_input_tests{"EndOfInput", end_of_input};

}  // namespace

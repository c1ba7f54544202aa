// Dialogues of the occurrences-of-a-string family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompts (everything before the count) and the text around the count.
struct Member {
    // Names the program to run; every Case built from this member runs it under this name.
    std::string name;
    // All the prompts, joined together, because the captured output holds only what the program
    // writes and never the typed input.
    std::string prompts;
    std::string before;
    std::string after;
    // Builds the whole expected output. For example m02.with(3) gives "Enter string 1:Enter string
    // 2:No of matches:3\n", while m01.with(0) ends on the 0 because its after text is empty.
    [[nodiscard]] std::string with(int count) const { return prompts + before + std::to_string(count) + after; }
};

const Member m01{"strmatch01", "Enter the 1st string: Enter the 2nd string: ", "No. of matches= ", ""};
const Member m02{"strmatch02", "Enter string 1:Enter string 2:", "No of matches:", "\n"};
// m03's first prompt ends with a newline and its second starts with a blank. Its count sits
// between "\n The string is repeated " and " times".
const Member m03{"strmatch03", "Enter the First String: \n Enter the Second String: ", "\n The string is repeated ",
                 " times"};
const Member m04{"strmatch04", "Enter the 1st String : Enter the 2nd String : ", "No. of Matches : ", ""};
// Both of m05's prompts end in a blank and a newline, and its count is followed by a blank and a
// newline.
const Member m05{"strmatch05", "enter 1st string \nenter 2nd string \n", "number of matches =", " \n"};

// every_member_every_pair crosses this list with all ten pairs, so each member added here adds ten
// cases.
const std::vector<Member> members = {m01, m02, m03, m04, m05};

// Two input strings and the count expected whichever order they come in. For "aaaa" and "aa" it is
// 3, for matches starting at 0, 1 and 2.
struct Pair {
    std::string label;
    std::string first;
    std::string second;
    int count;
};

// Either order, overlapping occurrences, equal lengths, case.
const std::vector<Pair> pairs = {
    {"longer_first", "abcabc", "abc", 2},   {"longer_second", "abc", "abcabc", 2},
    {"overlapping", "aaaa", "aa", 3},       {"overlapping_reversed", "aa", "aaaa", 3},
    {"identical", "abc", "abc", 1},         {"equal_length_differ", "abc", "xyz", 0},
    {"case_differs", "Abc", "abc", 0},      {"at_the_end_only", "xyzab", "ab", 1},
    {"single_character", "banana", "a", 3}, {"two_apart", "ab", "xabyab", 2},
};

// Crosses five members with ten pairs to make fifty cases, named member, underscore, label, such
// as strmatch01_overlapping. Each string goes on its own line, and no status or error text is
// given.
std::vector<Case> every_member_every_pair() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Pair& p : pairs)
            cases.push_back({m.name + "_" + p.label, m.name, p.first + "\n" + p.second + "\n", m.with(p.count)});
    return cases;
}

// Holds no state. Each parameter is a complete Case, and check runs it and asserts on the output,
// status, error stream and files.
class Occurrences : public ::testing::TestWithParam<Case> {};
TEST_P(Occurrences, MatchesDialogue) { dialogue::check(GetParam()); }

// dialogue::CaseName{} is the name generator, so it supplies each test's name.
INSTANTIATE_TEST_SUITE_P(Pairs, Occurrences, ::testing::ValuesIn(every_member_every_pair()), dialogue::CaseName{});

// strmatch01 and 03 read whole lines, blanks included, and an empty line matches at
// every position; the word members read the first word of each line.
INSTANTIATE_TEST_SUITE_P(LinesAndWords, Occurrences,
                         ::testing::Values(Case{"m01_line_with_blanks", "strmatch01", "ab ab ab\nab\n", m01.with(3)},
                                           Case{"m03_line_with_blanks", "strmatch03", "ab ab ab\nab\n", m03.with(3)},
                                           Case{"m02_words", "strmatch02", "ab ab ab\nab\n", m02.with(1)},
                                           Case{"m04_words", "strmatch04", "ab ab ab\nab\n", m04.with(1)},
                                           Case{"m05_words", "strmatch05", "ab ab ab\nab\n", m05.with(1)},
                                           Case{"m01_blank_pattern", "strmatch01", "a b c\n \n", m01.with(2)},
                                           Case{"m01_empty_first_line", "strmatch01", "\nabcd\n", m01.with(5)},
                                           Case{"m03_empty_first_line", "strmatch03", "\nabcd\n", m03.with(5)},
                                           Case{"m03_empty_second_line", "strmatch03", "abc\n\n", m03.with(4)},
                                           Case{"m01_two_empty_lines", "strmatch01", "\n\n", m01.with(1)},
                                           Case{"m03_two_empty_lines", "strmatch03", "\n\n", m03.with(1)},
                                           Case{"m01_second_line_unended", "strmatch01", "aXa\na", m01.with(2)}),
                         dialogue::CaseName{});

// Fills the 99-character field of strmatch01, 04 and 05. Against "aa", m01 counts 98 matches,
// starting at 0 through 97; against "a", m04 counts 99.
const std::string a99 = std::string(99, 'a');
// Fills the 19-character field of strmatch02 and 03. One more "a" gives the refused cases, whose
// output stops at the prompts printed before the failed read, with status 1.
const std::string a19 = std::string(19, 'a');

// Fields of 99 characters (strmatch01, 04, 05) and 19 (strmatch02, 03): the full
// length is taken, one more is refused naming the limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, Occurrences,
    ::testing::Values(
        Case{"m01_99_characters", "strmatch01", a99 + "\naa\n", m01.with(98)},
        Case{"m01_100_refused", "strmatch01", a99 + "a\naa\n", "Enter the 1st string: ", 1,
             "line of at most 99 characters"},
        Case{"m02_19_characters", "strmatch02", "a\n" + a19 + "\n", m02.with(19)},
        Case{"m02_20_refused", "strmatch02", "a\n" + a19 + "a\n", m02.prompts, 1, "word of at most 19 characters"},
        Case{"m03_19_characters", "strmatch03", a19 + "\n" + a19 + "\n", m03.with(1)},
        Case{"m03_20_refused", "strmatch03", "a\n" + a19 + "a\n", m03.prompts, 1, "line of at most 19 characters"},
        Case{"m04_99_characters", "strmatch04", a99 + " a\n", m04.with(99)},
        Case{"m04_100_refused", "strmatch04", a99 + "a a\n", "Enter the 1st String : ", 1,
             "word of at most 99 characters"},
        Case{"m05_99_characters", "strmatch05", "b " + a99 + "\n", m05.with(0)},
        Case{"m05_100_refused", "strmatch05", "b " + a99 + "a\n", m05.prompts, 1, "word of at most 99 characters"}),
    dialogue::CaseName{});

// The input ends before the second string.
INSTANTIATE_TEST_SUITE_P(
    EndOfInput, Occurrences,
    ::testing::Values(Case{"m01_no_second_line", "strmatch01", "abc\n", m01.prompts, 1, "found the end of input"},
                      Case{"m02_no_second_word", "strmatch02", "abc\n", m02.prompts, 1, "found the end of input"},
                      Case{"m03_no_second_line", "strmatch03", "abc\n", m03.prompts, 1, "found the end of input"},
                      Case{"m04_no_second_word", "strmatch04", "abc \n ", m04.prompts, 1, "found the end of input"},
                      Case{"m05_no_input", "strmatch05", "", "enter 1st string \n", 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

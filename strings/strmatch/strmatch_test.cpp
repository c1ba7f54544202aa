// Dialogues of the occurrences-of-a-string family.
#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompts (everything before the count) and the text around the count.
struct Member {
    // Passed as the run's member, so it must be one of the five program names.
    std::string name;
    // Every prompt the member prints, in order, with nothing between them, because the piped input
    // is not echoed. strmatch05 prompts with puts, so each of its prompts ends in a newline.
    std::string prompts;
    std::string before;
    std::string after;
    // Builds the whole expected output for a count; m02.with(2), for example, gives "Enter string
    // 1:Enter string 2:No of matches:2\n".
    [[nodiscard]] std::string with(int count) const { return prompts + before + std::to_string(count) + after; }
};

// strmatch01 ends its result with no newline, so the text after the count is empty.
const Member m01{"strmatch01", "Enter the 1st string: Enter the 2nd string: ", "No. of matches= ", ""};
const Member m02{"strmatch02", "Enter string 1:Enter string 2:", "No of matches:", "\n"};
// The second prompt of strmatch03 starts with "\n ", and its result line starts with one as well.
const Member m03{"strmatch03", "Enter the First String: \n Enter the Second String: ", "\n The string is repeated ",
                 " times"};
const Member m04{"strmatch04", "Enter the 1st String : Enter the 2nd String : ", "No. of Matches : ", ""};
// The trailing " \n" comes from the format string of strmatch05.
const Member m05{"strmatch05", "enter 1st string \nenter 2nd string \n", "number of matches =", " \n"};

const std::vector<Member> members = {m01, m02, m03, m04, m05};

// One input pair that every member should answer with the same count.
struct Pair {
    std::string label;
    std::string first;
    std::string second;
    // The positions where the shorter string equals the longer, overlaps included: "aaaa" with
    // "aa" matches at 0, 1 and 2, giving 3.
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

// Crosses the 5 members with the 10 pairs into 50 cases, each fed the first string and then the
// second, one per line.
std::vector<Case> every_member_every_pair() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Pair& p : pairs)
            cases.push_back({.situation = p.label,
                             .run = {.member = m.name, .input = p.first + "\n" + p.second + "\n"},
                             .out = m.with(p.count)});
    return cases;
}

// Registers the generated cases under the label "Pairs".
const dialogue::Tests pairs_tests{"Pairs", every_member_every_pair};

// strmatch01 and 03 read whole lines, blanks included, and an empty line matches at
// every position; the word members read the first word of each line.
std::vector<Case> lines_and_words() {
    // "ab ab ab" against "ab" matches at 0, 3 and 6 when the blanks are kept, giving 3; the word
    // members take "ab" against "ab", giving 1. A blank pattern " " in "a b c" matches at 1 and 3.
    // An empty pattern matches at every position from 0 to the text length, so "abcd" gives 5,
    // "abc" gives 4 and two empty lines give 1.
    return {
        Case{.situation = "line_with_blanks",
             .run = {.member = "strmatch01", .input = "ab ab ab\nab\n"},
             .out = m01.with(3)},
        Case{.situation = "line_with_blanks",
             .run = {.member = "strmatch03", .input = "ab ab ab\nab\n"},
             .out = m03.with(3)},
        Case{.situation = "words", .run = {.member = "strmatch02", .input = "ab ab ab\nab\n"}, .out = m02.with(1)},
        Case{.situation = "words", .run = {.member = "strmatch04", .input = "ab ab ab\nab\n"}, .out = m04.with(1)},
        Case{.situation = "words", .run = {.member = "strmatch05", .input = "ab ab ab\nab\n"}, .out = m05.with(1)},
        Case{.situation = "blank_pattern", .run = {.member = "strmatch01", .input = "a b c\n \n"}, .out = m01.with(2)},
        Case{.situation = "empty_first_line", .run = {.member = "strmatch01", .input = "\nabcd\n"}, .out = m01.with(5)},
        Case{.situation = "empty_first_line", .run = {.member = "strmatch03", .input = "\nabcd\n"}, .out = m03.with(5)},
        Case{.situation = "empty_second_line", .run = {.member = "strmatch03", .input = "abc\n\n"}, .out = m03.with(4)},
        Case{.situation = "two_empty_lines", .run = {.member = "strmatch01", .input = "\n\n"}, .out = m01.with(1)},
        Case{.situation = "two_empty_lines", .run = {.member = "strmatch03", .input = "\n\n"}, .out = m03.with(1)},
        Case{.situation = "second_line_unended",
             .run = {.member = "strmatch01", .input = "aXa\na"},
             .out = m01.with(2)}};
}
const dialogue::Tests lines_and_words_tests{"LinesAndWords", lines_and_words};

// 99 characters fill a 100-character field once the terminating zero is added.
const std::string a99 = std::string(99, 'a');
// 19 characters fill a 20-character field once the terminating zero is added.
const std::string a19 = std::string(19, 'a');

// Fields of 99 characters (strmatch01, 04, 05) and 19 (strmatch02, 03): the full
// length is taken, one more is refused naming the limit.
std::vector<Case> limits() {
    // a99 against "aa" has positions 0 to 97, giving 98. "a" in a19 gives 19, and a19 against
    // itself gives 1. For strmatch04, a99 and "a" give 99; for strmatch05, "b" against a99 gives
    // 0. In each refused case the expected output ends with the last prompt printed before the
    // read that fails, and the run exits with status 1.
    return {
        Case{.situation = "99_characters",
             .run = {.member = "strmatch01", .input = a99 + "\naa\n"},
             .out = m01.with(98)},
        Case{.situation = "100_refused",
             .run = {.member = "strmatch01", .input = a99 + "a\naa\n"},
             .out = "Enter the 1st string: ",
             .status = 1,
             .err = "line of at most 99 characters"},
        Case{.situation = "19_characters",
             .run = {.member = "strmatch02", .input = "a\n" + a19 + "\n"},
             .out = m02.with(19)},
        Case{.situation = "20_refused",
             .run = {.member = "strmatch02", .input = "a\n" + a19 + "a\n"},
             .out = m02.prompts,
             .status = 1,
             .err = "word of at most 19 characters"},
        Case{.situation = "19_characters",
             .run = {.member = "strmatch03", .input = a19 + "\n" + a19 + "\n"},
             .out = m03.with(1)},
        Case{.situation = "20_refused",
             .run = {.member = "strmatch03", .input = "a\n" + a19 + "a\n"},
             .out = m03.prompts,
             .status = 1,
             .err = "line of at most 19 characters"},
        Case{.situation = "99_characters", .run = {.member = "strmatch04", .input = a99 + " a\n"}, .out = m04.with(99)},
        Case{.situation = "100_refused",
             .run = {.member = "strmatch04", .input = a99 + "a a\n"},
             .out = "Enter the 1st String : ",
             .status = 1,
             .err = "word of at most 99 characters"},
        Case{.situation = "99_characters",
             .run = {.member = "strmatch05", .input = "b " + a99 + "\n"},
             .out = m05.with(0)},
        Case{.situation = "100_refused",
             .run = {.member = "strmatch05", .input = "b " + a99 + "a\n"},
             .out = m05.prompts,
             .status = 1,
             .err = "word of at most 99 characters"}};
}
// Registers the capacity cases under the label "Limits".
const dialogue::Tests limits_tests{"Limits", limits};

// The input ends before the second string.
std::vector<Case> end_of_input() {
    // The expected output holds only the prompts printed before the failing read. For strmatch04,
    // the blanks after "abc" do not count as a second word, and strmatch05 with no input shows
    // only its first prompt.
    return {Case{.situation = "no_second_line",
                 .run = {.member = "strmatch01", .input = "abc\n"},
                 .out = m01.prompts,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_second_word",
                 .run = {.member = "strmatch02", .input = "abc\n"},
                 .out = m02.prompts,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_second_line",
                 .run = {.member = "strmatch03", .input = "abc\n"},
                 .out = m03.prompts,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_second_word",
                 .run = {.member = "strmatch04", .input = "abc \n "},
                 .out = m04.prompts,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_input",
                 .run = {.member = "strmatch05", .input = ""},
                 .out = "enter 1st string \n",
                 .status = 1,
                 .err = "found the end of input"}};
}
// Registers the cases where the input runs out under the label "EndOfInput".
const dialogue::Tests end_of_input_tests{"EndOfInput", end_of_input};

// Session transcripts (COURSEWORK_TRANSCRIPT set, as ./run --transcript does): each
// line of input shows once, where the first read from it is made; a last line without
// its newline gets one; the end of input stops the dialogue as it would without the
// transcript. Without the variable nothing is added.
std::vector<Case> transcripts() {
    // Passed as the run's environment, so only these cases see the variable set.
    const std::map<std::string, std::string> transcript_on = {{"COURSEWORK_TRANSCRIPT", "1"}};
    // Each input line appears right after the prompt whose read takes it. The second prompt
    // therefore follows "ab ab ab\n", and the result still ends with no newline.
    return {
        Case{.situation = "lines",
             .run = {.member = "strmatch01", .input = "ab ab ab\nab\n", .env = transcript_on},
             .out = "Enter the 1st string: ab ab ab\nEnter the 2nd string: ab\nNo. of matches= 3"},
    };
}

// Registers the transcript cases under the label "Transcript".
const dialogue::Tests transcript_tests{"Transcript", transcripts};

}  // namespace

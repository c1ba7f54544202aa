// Dialogues of the words-to-upper-case family.
#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Builds what upwords01 prints before its first word. puts adds the newline after the first
// prompt, and the count is echoed as read, so p01(-2) holds "enter -2 strings".
std::string p01(int n) { return "Enter the value of n:\nenter " + std::to_string(n) + " strings\n"; }
// The prompts of upwords02: puts leaves the blank after "n:" and then adds a newline, and the
// count is echoed even when it is zero or negative.
std::string p02(int n) { return "enter the value of n: \nenter " + std::to_string(n) + " strings: \n"; }
// upwords03 ends neither prompt with a newline and echoes neither input, so both prompts run
// together right before the converted line.
const std::string p03 = "Enter a string : Enter the value of n : ";
// The whole output of upwords04 for a given converted rest of line. Each heading begins with a
// newline, and nothing follows the converted text, not even a newline.
std::string out04(const std::string& converted) {
    return "Enter no.of words: \nDisplay of string: \nstring: " + converted;
}
// The prompts of upwords05. These are the whole output for a count of 0, since then no row is read
// or printed.
std::string p05(int n) { return "enter the number of words\nenter the " + std::to_string(n) + " words: \n"; }

// Words are split on whitespace, so the newline after the count and the blanks between words read
// alike. The zero in "w0rld" shows that digits pass unchanged.
const std::string three_words = "3\nhello Big w0rld\n";
// 19 characters, the most a 20-character word field holds with its terminating zero. Appending "t"
// makes the 20-character word the limits cases refuse.
const std::string w19 = "abcdefghijklmnopqrs";
// w19 in capitals, as each member prints it after conversion.
const std::string W19 = "ABCDEFGHIJKLMNOPQRS";

// The word members: capitals, digits and marks unchanged, each word followed by a
// blank; upwords01 prints as it reads, upwords02 and 05 after all reads.
std::vector<Case> words() {
    // "a`z{@[" probes the ends of the 97 to 122 range: ` and { lie just outside it and stay, and @
    // and [ flank the capitals. The smallest count is written as -2147483647 - 1 so that the
    // expression stays an int. It passes upwords02's check, whose lower bound is INT_MIN. In
    // word_missing, upwords01 has printed "AB CD " before the third read fails, while 02 and 05
    // print only their prompts.
    return {Case{.situation = "three_words",
                 .run = {.member = "upwords01", .input = three_words},
                 .out = p01(3) + "HELLO BIG W0RLD \n"},
            Case{.situation = "three_words",
                 .run = {.member = "upwords02", .input = three_words},
                 .out = p02(3) + "result: HELLO BIG W0RLD "},
            Case{.situation = "three_words",
                 .run = {.member = "upwords05", .input = three_words},
                 .out = p05(3) + "HELLO BIG W0RLD "},
            Case{.situation = "marks_and_edges",
                 .run = {.member = "upwords01", .input = "2 a`z{@[ AZaz\n"},
                 .out = p01(2) + "A`Z{@[ AZAZ \n"},
            Case{.situation = "marks_and_edges",
                 .run = {.member = "upwords02", .input = "2 a`z{@[ AZaz\n"},
                 .out = p02(2) + "result: A`Z{@[ AZAZ "},
            Case{.situation = "marks_and_edges",
                 .run = {.member = "upwords05", .input = "2 a`z{@[ AZaz\n"},
                 .out = p05(2) + "A`Z{@[ AZAZ "},
            Case{.situation = "no_words", .run = {.member = "upwords01", .input = "0\n"}, .out = p01(0) + "\n"},
            Case{.situation = "no_words", .run = {.member = "upwords02", .input = "0\n"}, .out = p02(0) + "result: "},
            Case{.situation = "no_words", .run = {.member = "upwords05", .input = "0\n"}, .out = p05(0)},
            // A negative count reads and stores no word.
            Case{.situation = "negative_count", .run = {.member = "upwords01", .input = "-2\n"}, .out = p01(-2) + "\n"},
            Case{.situation = "negative_count",
                 .run = {.member = "upwords02", .input = "-3\n"},
                 .out = p02(-3) + "result: "},
            Case{.situation = "smallest_count",
                 .run = {.member = "upwords02", .input = "-2147483648\n"},
                 .out = p02(-2147483647 - 1) + "result: "},
            // upwords01 prints each word before it reads the next, so a missing word leaves
            // the earlier ones on the output.
            Case{.situation = "word_missing",
                 .run = {.member = "upwords01", .input = "3 ab cd\n"},
                 .out = p01(3) + "AB CD ",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "word_missing",
                 .run = {.member = "upwords02", .input = "3 ab cd\n"},
                 .out = p02(3),
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "word_missing",
                 .run = {.member = "upwords05", .input = "3 ab cd\n"},
                 .out = p05(3),
                 .status = 1,
                 .err = "found the end of input"}};
}
// Pairs the name "Words" with the case list built by words().
const dialogue::Tests words_tests{"Words", words};

// A word fills 19 characters of its field; a longer one is refused naming the limit.
// upwords02 has a row for at most 20 words, and upwords05 takes no negative count.
// (The wording of a bound with one side only is not pinned: "n must be " and the
// program's status say enough.)
std::vector<Case> limits() {
    // In 20_refused, upwords01 has already printed "AB " for the first word when the second,
    // 20-character word is refused. twenty_words fills every row of upwords02 with an input that
    // has no final newline. In 21_words_refused only the first prompt appears, because the range
    // check comes before the second printf. The message for upwords05's negative count shows
    // 1000000 as the upper bound.
    return {Case{.situation = "19_characters",
                 .run = {.member = "upwords01", .input = "1 " + w19},
                 .out = p01(1) + W19 + " \n"},
            Case{.situation = "20_refused",
                 .run = {.member = "upwords01", .input = "2 ab " + w19 + "t"},
                 .out = p01(2) + "AB ",
                 .status = 1,
                 .err = "word of at most 19 characters"},
            Case{.situation = "19_characters",
                 .run = {.member = "upwords02", .input = "1 " + w19},
                 .out = p02(1) + "result: " + W19 + " "},
            Case{.situation = "20_refused",
                 .run = {.member = "upwords02", .input = "1 " + w19 + "t"},
                 .out = p02(1),
                 .status = 1,
                 .err = "word of at most 19 characters"},
            Case{.situation = "19_characters",
                 .run = {.member = "upwords05", .input = "1 " + w19},
                 .out = p05(1) + W19 + " "},
            Case{.situation = "20_refused",
                 .run = {.member = "upwords05", .input = "1 " + w19 + "t"},
                 .out = p05(1),
                 .status = 1,
                 .err = "word of at most 19 characters"},
            Case{.situation = "twenty_words",
                 .run = {.member = "upwords02", .input = "20" + dialogue::repeat(" q", 20)},
                 .out = p02(20) + "result: " + dialogue::repeat("Q ", 20)},
            Case{.situation = "21_words_refused",
                 .run = {.member = "upwords02", .input = "21\n"},
                 .out = "enter the value of n: \n",
                 .status = 1,
                 .err = "n must be "},

            Case{.situation = "negative_refused",
                 .run = {.member = "upwords05", .input = "-1\n"},
                 .out = "enter the number of words\n",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "count_not_a_number",
                 .run = {.member = "upwords01", .input = "x\n"},
                 .out = "Enter the value of n:\n",
                 .status = 1,
                 .err = "expected a whole number"}};
}
// Pairs the name "Limits" with the case list built by limits().
const dialogue::Tests limits_tests{"Limits", limits};

// upwords03 converts from index n + 1; n = -1 converts the whole line, an n past the
// line's end converts nothing, and a smaller n is refused.
std::vector<Case> from_position() {
    // Worked starts: "hello big world" with n = 2 converts from index 3, keeping "hel". For
    // "abcd", n = 2 converts only index 3, and n = 3 starts at the length and converts nothing.
    // With n = 2147483647, n + 1 is computed as long long, so it does not overflow. The %49[^\n]
    // read keeps leading blanks, so n = 1 starts at the first 'a' of "  ab cd". With 49 characters
    // and n = 47, only the last one is converted.
    return {
        Case{.situation = "from_fourth",
             .run = {.member = "upwords03", .input = "hello big world\n2\n"},
             .out = p03 + "helLO BIG WORLD"},
        Case{.situation = "from_second",
             .run = {.member = "upwords03", .input = "hello big world\n0\n"},
             .out = p03 + "hELLO BIG WORLD"},
        Case{.situation = "whole_line",
             .run = {.member = "upwords03", .input = "hello big world\n-1\n"},
             .out = p03 + "HELLO BIG WORLD"},
        Case{.situation = "last_character", .run = {.member = "upwords03", .input = "abcd\n2\n"}, .out = p03 + "abcD"},
        Case{.situation = "at_the_end", .run = {.member = "upwords03", .input = "abcd\n3\n"}, .out = p03 + "abcd"},
        Case{.situation = "past_the_end", .run = {.member = "upwords03", .input = "abcd\n40\n"}, .out = p03 + "abcd"},
        Case{.situation = "largest_n",
             .run = {.member = "upwords03", .input = "abcd\n2147483647\n"},
             .out = p03 + "abcd"},
        Case{.situation = "leading_blanks_kept",
             .run = {.member = "upwords03", .input = "  ab cd\n1\n"},
             .out = p03 + "  AB CD"},
        Case{.situation = "49_characters",
             .run = {.member = "upwords03", .input = std::string(49, 'x') + "\n47\n"},
             .out = p03 + std::string(48, 'x') + "X"},
        Case{.situation = "50_refused",
             .run = {.member = "upwords03", .input = std::string(50, 'x') + "\n0\n"},
             .out = "Enter a string : ",
             .status = 1,
             .err = "line of at most 49 characters"},
        Case{.situation = "below_minus_one_refused",
             .run = {.member = "upwords03", .input = "abcd\n-2\n"},
             .out = p03,
             .status = 1,
             .err = "n must be "},
        // An empty line converts nothing: the read fails instead of leaving the line unset.
        Case{.situation = "empty_line",
             .run = {.member = "upwords03", .input = "\n2\n"},
             .out = "Enter a string : ",
             .status = 1,
             .err = "expected a line"},
        Case{.situation = "no_n",
             .run = {.member = "upwords03", .input = "abc\n"},
             .out = p03,
             .status = 1,
             .err = "found the end of input"}};
}
// Pairs the name "FromPosition" with the case list built by from_position().
const dialogue::Tests from_position_tests{"FromPosition", from_position};

// upwords04 converts the rest of the count's line, the blank after the count included.
std::vector<Case> rest_of_line() {
    // In empty_rest the count's line ends right after "3", so the rest is empty and the line
    // "hello" is never read. A bare "3" with no newline instead fails at end of input.
    // unended_last_line shows that a final line without a newline is still taken. "1" plus 99
    // letters is exactly 99 characters of rest, while "1 " plus 99 letters is 100 and is refused.
    return {
        Case{.situation = "rest_of_line",
             .run = {.member = "upwords04", .input = "3 hello world\n"},
             .out = out04(" HELLO WORLD")},
        Case{.situation = "empty_rest", .run = {.member = "upwords04", .input = "3\nhello\n"}, .out = out04("")},
        Case{.situation = "marks_and_digits",
             .run = {.member = "upwords04", .input = "2 a1-B_z{\n"},
             .out = out04(" A1-B_Z{")},
        Case{.situation = "unended_last_line", .run = {.member = "upwords04", .input = "1 abc"}, .out = out04(" ABC")},
        Case{.situation = "99_characters",
             .run = {.member = "upwords04", .input = "1" + std::string(99, 'm') + "\n"},
             .out = out04(std::string(99, 'M'))},
        Case{.situation = "100_refused",
             .run = {.member = "upwords04", .input = "1 " + std::string(99, 'm') + "\n"},
             .out = "Enter no.of words: ",
             .status = 1,
             .err = "line of at most 99 characters"},
        Case{.situation = "no_rest",
             .run = {.member = "upwords04", .input = "3"},
             .out = "Enter no.of words: ",
             .status = 1,
             .err = "found the end of input"}};
}
// Pairs the name "RestOfLine" with the case list built by rest_of_line().
const dialogue::Tests rest_of_line_tests{"RestOfLine", rest_of_line};

}  // namespace

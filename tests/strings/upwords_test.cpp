// Dialogues of the words-to-upper-case family.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

std::string p01(int n) { return "Enter the value of n:\nenter " + std::to_string(n) + " strings\n"; }
std::string p02(int n) { return "enter the value of n: \nenter " + std::to_string(n) + " strings: \n"; }
const std::string p03 = "Enter a string : Enter the value of n : ";
std::string out04(const std::string& converted) {
    return "Enter no.of words: \nDisplay of string: \nstring: " + converted;
}
std::string p05(int n) { return "enter the number of words\nenter the " + std::to_string(n) + " words: \n"; }

const std::string three_words = "3\nhello Big w0rld\n";
const std::string w19 = "abcdefghijklmnopqrs";
const std::string W19 = "ABCDEFGHIJKLMNOPQRS";

class UpperCase : public ::testing::TestWithParam<Case> {};
TEST_P(UpperCase, MatchesDialogue) { dialogue::check(GetParam()); }

// The word members: capitals, digits and marks unchanged, each word followed by a
// blank; upwords01 prints as it reads, upwords02 and 05 after all reads.
INSTANTIATE_TEST_SUITE_P(
    Words, UpperCase,
    ::testing::Values(Case{"u01_three_words", "upwords01", three_words, p01(3) + "HELLO BIG W0RLD \n"},
                      Case{"u02_three_words", "upwords02", three_words, p02(3) + "result: HELLO BIG W0RLD "},
                      Case{"u05_three_words", "upwords05", three_words, p05(3) + "HELLO BIG W0RLD "},
                      Case{"u01_marks_and_edges", "upwords01", "2 a`z{@[ AZaz\n", p01(2) + "A`Z{@[ AZAZ \n"},
                      Case{"u02_marks_and_edges", "upwords02", "2 a`z{@[ AZaz\n", p02(2) + "result: A`Z{@[ AZAZ "},
                      Case{"u05_marks_and_edges", "upwords05", "2 a`z{@[ AZaz\n", p05(2) + "A`Z{@[ AZAZ "},
                      Case{"u01_no_words", "upwords01", "0\n", p01(0) + "\n"},
                      Case{"u02_no_words", "upwords02", "0\n", p02(0) + "result: "},
                      Case{"u05_no_words", "upwords05", "0\n", p05(0)},
                      // A negative count reads no word in upwords01, whose one field is reused.
                      Case{"u01_negative_count", "upwords01", "-2\n", p01(-2) + "\n"},
                      // upwords01 prints each word before it reads the next, so a missing word leaves
                      // the earlier ones on the output.
                      Case{"u01_word_missing", "upwords01", "3 ab cd\n", p01(3) + "AB CD ", 1,
                           "found the end of input"},
                      Case{"u02_word_missing", "upwords02", "3 ab cd\n", p02(3), 1, "found the end of input"},
                      Case{"u05_word_missing", "upwords05", "3 ab cd\n", p05(3), 1, "found the end of input"}),
    dialogue::CaseName{});

// A word fills 19 characters of its field; a longer one is refused naming the limit.
// upwords02 has a row for at most 20 words, and upwords05 takes no negative count.
INSTANTIATE_TEST_SUITE_P(
    Limits, UpperCase,
    ::testing::Values(
        Case{"u01_19_characters", "upwords01", "1 " + w19, p01(1) + W19 + " \n"},
        Case{"u01_20_refused", "upwords01", "2 ab " + w19 + "t", p01(2) + "AB ", 1, "word of at most 19 characters"},
        Case{"u02_19_characters", "upwords02", "1 " + w19, p02(1) + "result: " + W19 + " "},
        Case{"u02_20_refused", "upwords02", "1 " + w19 + "t", p02(1), 1, "word of at most 19 characters"},
        Case{"u05_19_characters", "upwords05", "1 " + w19, p05(1) + W19 + " "},
        Case{"u05_20_refused", "upwords05", "1 " + w19 + "t", p05(1), 1, "word of at most 19 characters"},
        Case{"u02_twenty_words", "upwords02", "20" + dialogue::repeat(" q", 20),
             p02(20) + "result: " + dialogue::repeat("Q ", 20)},
        Case{"u02_21_words_refused", "upwords02", "21\n", "enter the value of n: \n", 1, "n must be from 0 to 20"},
        Case{"u02_negative_refused", "upwords02", "-1\n", "enter the value of n: \n", 1, "n must be from 0 to 20"},
        Case{"u05_negative_refused", "upwords05", "-1\n", "enter the number of words\n", 1,
             "n must be from 0 to 1000000"},
        Case{"u01_count_not_a_number", "upwords01", "x\n", "Enter the value of n:\n", 1, "expected a whole number"}),
    dialogue::CaseName{});

// upwords03 converts from index n + 1; n = -1 converts the whole line, an n past the
// line's end converts nothing, and a smaller n is refused.
INSTANTIATE_TEST_SUITE_P(
    FromPosition, UpperCase,
    ::testing::Values(
        Case{"u03_from_fourth", "upwords03", "hello big world\n2\n", p03 + "helLO BIG WORLD"},
        Case{"u03_from_second", "upwords03", "hello big world\n0\n", p03 + "hELLO BIG WORLD"},
        Case{"u03_whole_line", "upwords03", "hello big world\n-1\n", p03 + "HELLO BIG WORLD"},
        Case{"u03_last_character", "upwords03", "abcd\n2\n", p03 + "abcD"},
        Case{"u03_at_the_end", "upwords03", "abcd\n3\n", p03 + "abcd"},
        Case{"u03_past_the_end", "upwords03", "abcd\n40\n", p03 + "abcd"},
        Case{"u03_largest_n", "upwords03", "abcd\n2147483647\n", p03 + "abcd"},
        Case{"u03_leading_blanks_kept", "upwords03", "  ab cd\n1\n", p03 + "  AB CD"},
        Case{"u03_49_characters", "upwords03", std::string(49, 'x') + "\n47\n", p03 + std::string(48, 'x') + "X"},
        Case{"u03_50_refused", "upwords03", std::string(50, 'x') + "\n0\n", "Enter a string : ", 1,
             "line of at most 49 characters"},
        Case{"u03_below_minus_one_refused", "upwords03", "abcd\n-2\n", p03, 1, "n must be from -1 to 2147483647"},
        // An empty line converts nothing: the read fails instead of leaving the line unset.
        Case{"u03_empty_line", "upwords03", "\n2\n", "Enter a string : ", 1, "expected a line"},
        Case{"u03_no_n", "upwords03", "abc\n", p03, 1, "found the end of input"}),
    dialogue::CaseName{});

// upwords04 converts the rest of the count's line, the blank after the count included.
INSTANTIATE_TEST_SUITE_P(
    RestOfLine, UpperCase,
    ::testing::Values(Case{"u04_rest_of_line", "upwords04", "3 hello world\n", out04(" HELLO WORLD")},
                      Case{"u04_empty_rest", "upwords04", "3\nhello\n", out04("")},
                      Case{"u04_marks_and_digits", "upwords04", "2 a1-B_z{\n", out04(" A1-B_Z{")},
                      Case{"u04_unended_last_line", "upwords04", "1 abc", out04(" ABC")},
                      Case{"u04_99_characters", "upwords04", "1" + std::string(99, 'm') + "\n",
                           out04(std::string(99, 'M'))},
                      Case{"u04_100_refused", "upwords04", "1 " + std::string(99, 'm') + "\n", "Enter no.of words: ", 1,
                           "line of at most 99 characters"},
                      Case{"u04_no_rest", "upwords04", "3", "Enter no.of words: ", 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

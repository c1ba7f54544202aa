// Dialogues of the substring-test and best-match family.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

const std::string p01 = "enter m and n \nenter S and T \n";
const std::string yes01 = "result = yes  \n";
std::string no01(const std::string& best, int difference) {
    return "result = no \nbest match = " + best + " (difference=" + std::to_string(difference) + ")\n";
}

const std::string p03 = "Input m and n: Input s: Input t: ";
const std::string yes03 = "Result = yes\n";
std::string no03(const std::string& best, int difference) {
    return "Result = no\nBest match=" + best + " (difference=" + std::to_string(difference) + ")\n";
}

const std::string p05 =
    "Length of string-1 is less than string-2\nEnter length of string-1:"
    "\nEnter length of string-2:\nEnter string-2:\nEnter string-1:";
const std::string yes05 = "\nstring-1 is a substring of string-2";
std::string no05(int difference) {
    return "\nBoth the strings are different\nDifference=" + std::to_string(difference);
}

const std::string p06m = "\nEnter the number m(no of character in small string S):";
const std::string p06n = "\nEnter the number n(no of character in big string T):";
const std::string p06 = p06m + p06n + "\nEnter the string S\nS=\nEnter the string T\nT=";
const std::string yes06 = "\nResult=yes";
std::string no06(int difference, const std::string& best) {
    return "\nResult=no\n\nDifference= " + std::to_string(difference) + "\nBest match is :" + best;
}

class BestMatch : public ::testing::TestWithParam<Case> {};
TEST_P(BestMatch, MatchesDialogue) { dialogue::check(GetParam()); }

// S = abc, T = xabdz: one differing character at the best placement abd.
INSTANTIATE_TEST_SUITE_P(
    OneDifference, BestMatch,
    ::testing::Values(Case{"b01_abc_in_xabdz", "bestmatch01", "3 5\nabc xabdz\n", p01 + no01("abd", 1)},
                      Case{"b03_abc_in_xabdz", "bestmatch03", "3 5\nabc\nxabdz\n", p03 + no03("abd", 1)},
                      Case{"b05_abc_in_xabdz", "bestmatch05", "3\n5\nxabdz\nabc\n", p05 + no05(4)},
                      Case{"b06_abc_in_xabdz", "bestmatch06", "3\n5\nabc\nxabdz\n", p06 + no06(1, "abd")}),
    dialogue::CaseName{});

// S at the very end, at the start, and S equal to T (m = n: one placement).
INSTANTIATE_TEST_SUITE_P(
    Occurs, BestMatch,
    ::testing::Values(Case{"b01_at_the_end", "bestmatch01", "3 6\ncab xyzcab\n", p01 + yes01},
                      Case{"b03_at_the_end", "bestmatch03", "3 6\ncab xyzcab\n", p03 + yes03},
                      Case{"b05_at_the_end", "bestmatch05", "3\n6\nxyzcab\ncab\n", p05 + yes05},
                      Case{"b06_at_the_end", "bestmatch06", "3\n6\ncab\nxyzcab\n", p06 + yes06},
                      Case{"b01_at_the_start", "bestmatch01", "2 4\nxy xyzw\n", p01 + yes01},
                      Case{"b03_at_the_start", "bestmatch03", "2 4\nxy xyzw\n", p03 + yes03},
                      Case{"b05_at_the_start", "bestmatch05", "2\n4\nxyzw\nxy\n", p05 + yes05},
                      Case{"b01_equal_lengths_same", "bestmatch01", "3 3\nabc abc\n", p01 + yes01},
                      Case{"b03_equal_lengths_same", "bestmatch03", "3 3\nabc abc\n", p03 + yes03},
                      Case{"b05_equal_lengths_same", "bestmatch05", "3\n3\nabc\nabc\n", p05 + yes05},
                      Case{"b01_equal_lengths_differ", "bestmatch01", "3 3\nabc abd\n", p01 + no01("abd", 1)},
                      Case{"b03_equal_lengths_differ", "bestmatch03", "3 3\nabc abd\n", p03 + no03("abd", 1)},
                      Case{"b05_equal_lengths_differ", "bestmatch05", "3\n3\nabd\nabc\n", p05 + no05(2)}),
    dialogue::CaseName{});

// Ties name the earlier placement; nothing in common leaves T's first m characters
// with the whole of m as the difference (bestmatch01 starts its best at n, so any
// placement replaces it).
INSTANTIATE_TEST_SUITE_P(
    Ties, BestMatch,
    ::testing::Values(Case{"b01_tie_first_wins", "bestmatch01", "2 6\nab\naxqqxb\n", p01 + no01("ax", 1)},
                      Case{"b03_tie_first_wins", "bestmatch03", "2 6\nab\naxqqxb\n", p03 + no03("ax", 1)},
                      Case{"b01_later_placement_better", "bestmatch01", "4 8\nabcd\naxxdabcx\n", p01 + no01("abcx", 1)},
                      Case{"b03_later_placement_better", "bestmatch03", "4 8\nabcd\naxxdabcx\n", p03 + no03("abcx", 1)},
                      Case{"b01_nothing_in_common", "bestmatch01", "2 4\nab\nwxyz\n", p01 + no01("wx", 2)},
                      Case{"b03_nothing_in_common", "bestmatch03", "2 4\nab\nwxyz\n", p03 + no03("wx", 2)},
                      Case{"b05_nothing_in_common", "bestmatch05", "2\n4\nwxyz\nab\n", p05 + no05(4)},
                      Case{"b01_case_differs", "bestmatch01", "1 2\nA\nxa\n", p01 + no01("x", 1)}),
    dialogue::CaseName{});

// bestmatch06 drops the fewest characters from one end of S: its front piece first,
// then its back piece (the stretch then starts i places before that piece); a stretch
// that would begin before T or run past its end is moved inside T. When no trimmed
// piece occurs (always for m = 1), every character is dropped and the best match is
// T's first m characters.
INSTANTIATE_TEST_SUITE_P(
    Trimmed, BestMatch,
    ::testing::Values(Case{"b06_front_part", "bestmatch06", "4\n7\nabcq\nzzabczz\n", p06 + no06(1, "abcz")},
                      Case{"b06_back_part", "bestmatch06", "4\n7\nqabc\nzzabczz\n", p06 + no06(1, "zabc")},
                      Case{"b06_front_before_back", "bestmatch06", "3\n6\nabz\nzbzabq\n", p06 + no06(1, "abq")},
                      Case{"b06_two_dropped", "bestmatch06", "4\n6\nabqq\nxxxabx\n", p06 + no06(2, "xabx")},
                      Case{"b06_front_runs_past_end", "bestmatch06", "3\n5\nabc\nxyzab\n", p06 + no06(1, "zab")},
                      Case{"b06_back_before_start", "bestmatch06", "4\n6\nzabc\nabcxyz\n", p06 + no06(1, "abcx")},
                      Case{"b06_nothing_occurs", "bestmatch06", "3\n5\nqqq\nxyzab\n", p06 + no06(3, "xyz")},
                      Case{"b06_single_character_absent", "bestmatch06", "1\n3\nq\nxyz\n", p06 + no06(1, "x")},
                      Case{"b06_single_character_present", "bestmatch06", "1\n3\ny\nxyz\n", p06 + yes06}),
    dialogue::CaseName{});

// bestmatch06's own check of m against n, made before any string is read.
INSTANTIATE_TEST_SUITE_P(
    OwnCheck, BestMatch,
    ::testing::Values(Case{"b06_equal_lengths_invalid", "bestmatch06", "3\n3\nabc\nabc\n",
                           p06m + p06n + "\nInvalid inputs for m,n"},
                      Case{"b06_m_larger_invalid", "bestmatch06", "5\n2\n", p06m + p06n + "\nInvalid inputs for m,n"},
                      Case{"b06_both_zero_invalid", "bestmatch06", "0\n0\n", p06m + p06n + "\nInvalid inputs for m,n"}),
    dialogue::CaseName{});

// The members that do nothing, and bestmatch05's m = 0 (the empty string-1 agrees at
// the first placement).
INSTANTIATE_TEST_SUITE_P(Others, BestMatch,
                         ::testing::Values(Case{"b02_nothing", "bestmatch02", "3 5\nabc xabdz\n", ""},
                                           Case{"b02_no_input", "bestmatch02", "", ""},
                                           Case{"b04_reads_m", "bestmatch04", "3\n5\n", "Enter the value of m:"},
                                           Case{"b04_m_not_a_number", "bestmatch04", "x\n", "Enter the value of m:", 1,
                                                "expected a whole number"},
                                           Case{"b05_m_zero", "bestmatch05", "0\n3\nabc\nq\n", p05 + yes05}),
                         dialogue::CaseName{});

// Strings of exactly their lengths fill the blocks; one more character is refused
// naming the limit. Lengths outside what the members can walk are refused right after
// they are read: S no longer than T, and bestmatch05's arrays of 99 characters.
INSTANTIATE_TEST_SUITE_P(
    Limits, BestMatch,
    ::testing::Values(
        Case{"b01_t_too_long", "bestmatch01", "2 3\nab wxyz\n", p01, 1, "word of at most 3 characters"},
        Case{"b03_s_too_long", "bestmatch03", "2 3\nabc\n", "Input m and n: Input s: ", 1,
             "word of at most 2 characters"},
        Case{"b06_t_too_long", "bestmatch06", "1\n2\na\nabc\n", p06, 1, "word of at most 2 characters"},
        Case{"b01_m_larger_refused", "bestmatch01", "4 3\n", "enter m and n \n", 1, "n must be from 4 to 1000000"},
        Case{"b03_m_zero_refused", "bestmatch03", "0 3\n", "Input m and n: ", 1, "m must be from 1 to 1000000"},
        Case{"b06_m_zero_refused", "bestmatch06", "0\n3\n", p06m + p06n, 1, "m must be from 1 to 2"},
        Case{"b06_n_too_large", "bestmatch06", "1\n1000001\n", p06m + p06n, 1, "n must be from 2 to 1000000"},
        Case{"b05_m_too_large", "bestmatch05", "100\n",
             "Length of string-1 is less than string-2\nEnter length of string-1:", 1, "m must be from 0 to 99"},
        Case{"b05_n_below_m", "bestmatch05", "3\n2\n", p05.substr(0, p05.find("\nEnter string-2")), 1,
             "n must be from 3 to 99"},
        Case{"b05_99_characters", "bestmatch05", "2\n99\n" + std::string(98, 'a') + "b\nab\n", p05 + yes05},
        Case{"b05_100_refused", "bestmatch05", "2\n99\n" + std::string(100, 'a') + "\nab\n",
             p05.substr(0, p05.find("\nEnter string-1")), 1, "word of at most 99 characters"},
        Case{"b01_long", "bestmatch01", "3 9000\nabc\n" + std::string(8997, 'x') + "abd\n", p01 + no01("abd", 1)},
        Case{"b06_s_missing", "bestmatch06", "2\n5\n", p06m + p06n + "\nEnter the string S\nS=", 1,
             "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

// Dialogues of the sentence-case family.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

const std::string p01 = "Enter X : ";
const std::string p02 = "enter a string \n";
const std::string p03 = "Enter the string: ";

// strcase03 shows the line as read, then the converted line.
std::string out03(const std::string& line, const std::string& converted) {
    return p03 + "\nDisplay of the string: " + line + "\n\nString is : " + converted;
}

class SentenceCase : public ::testing::TestWithParam<Case> {};
TEST_P(SentenceCase, MatchesDialogue) { dialogue::check(GetParam()); }

// Lines both members treat alike.
INSTANTIATE_TEST_SUITE_P(
    Agreeing, SentenceCase,
    ::testing::Values(Case{"c01_mixed_case_blank_run", "strcase01", "hELLO   wORLD\n", p01 + "Hello world."},
                      Case{"c02_mixed_case_blank_run", "strcase02", "hELLO   wORLD\n", p02 + "Hello world."},
                      Case{"c01_capitals_two_blanks", "strcase01", "HI  THERE\n", p01 + "Hi there."},
                      Case{"c02_capitals_two_blanks", "strcase02", "HI  THERE\n", p02 + "Hi there."},
                      Case{"c01_one_word", "strcase01", "abc\n", p01 + "Abc."},
                      Case{"c02_one_word", "strcase02", "abc\n", p02 + "Abc."},
                      Case{"c01_two_trailing_blanks", "strcase01", "ab  \n", p01 + "Ab."},
                      Case{"c02_two_trailing_blanks", "strcase02", "ab  \n", p02 + "Ab."},
                      Case{"c01_digits_and_marks_kept", "strcase01", "9 LIVES, ok?\n", p01 + "9 lives, ok?."},
                      Case{"c02_digits_and_marks_kept", "strcase02", "9 LIVES, ok?\n", p02 + "9 lives, ok?."}),
    dialogue::CaseName{});

// Where the blank handling differs: strcase01 drops only blanks with a blank beside
// them, one position at a time, so four blanks leave two, a single blank at either end
// stays, and a leading blank keeps the first letter small.
INSTANTIATE_TEST_SUITE_P(BlankHandling, SentenceCase,
                         ::testing::Values(Case{"c01_four_blanks_leave_two", "strcase01", "a    b\n", p01 + "A  b."},
                                           Case{"c02_four_blanks_leave_one", "strcase02", "a    b\n", p02 + "A b."},
                                           Case{"c01_three_blanks_leave_one", "strcase01", "a   b\n", p01 + "A b."},
                                           Case{"c01_leading_blank_kept", "strcase01", " ab\n", p01 + " ab."},
                                           Case{"c02_leading_blank_dropped", "strcase02", " ab\n", p02 + "Ab."},
                                           Case{"c01_single_trailing_blank_kept", "strcase01", "ab \n", p01 + "Ab ."},
                                           Case{"c02_single_trailing_blank_dropped", "strcase02", "ab \n", p02 + "Ab."},
                                           Case{"c02_runs_at_both_ends", "strcase02", "   mIXED   uP  \n",
                                                p02 + "Mixed up."},
                                           // Only blanks: nothing is left but the full stop.
                                           Case{"c02_only_blanks", "strcase02", "    \n", p02 + "."},
                                           Case{"c01_only_blanks", "strcase01", "    \n", p01 + "."}),
                         dialogue::CaseName{});

// strcase03 capitalises the first letter, or the letter after a leading underscore;
// the rest of the line stays as typed.
INSTANTIATE_TEST_SUITE_P(
    FirstLetter, SentenceCase,
    ::testing::Values(Case{"c03_first_letter", "strcase03", "hello World\n", out03("hello World", "Hello World")},
                      Case{"c03_after_leading_underscore", "strcase03", "_name_x\n", out03("_name_x", "_Name_x")},
                      Case{"c03_capital_unchanged", "strcase03", "ABC def\n", out03("ABC def", "ABC def")},
                      Case{"c03_blank_first", "strcase03", " abc\n", out03(" abc", " abc")},
                      Case{"c03_empty_line", "strcase03", "\n", out03("", "")},
                      Case{"c03_underscore_alone", "strcase03", "_\n", out03("_", "_")}),
    dialogue::CaseName{});

// Fields of 19, 119 and 49 characters; an empty line converts nothing in the members
// that read the rest of a line, which ends them by the failure path.
INSTANTIATE_TEST_SUITE_P(
    Limits, SentenceCase,
    ::testing::Values(
        Case{"c01_19_characters", "strcase01", std::string(19, 'Q') + "\n", p01 + "Q" + std::string(18, 'q') + "."},
        Case{"c01_20_refused", "strcase01", std::string(20, 'Q') + "\n", p01, 1, "line of at most 19 characters"},
        // The full stop still fits after a line of the full length.
        Case{"c02_119_characters", "strcase02", std::string(119, 'Q') + "\n", p02 + "Q" + std::string(118, 'q') + "."},
        Case{"c02_120_refused", "strcase02", std::string(120, 'Q') + "\n", p02, 1, "line of at most 119 characters"},
        Case{"c03_49_characters", "strcase03", std::string(49, 'z') + "\n",
             out03(std::string(49, 'z'), "Z" + std::string(48, 'z'))},
        Case{"c03_50_refused", "strcase03", std::string(50, 'z') + "\n", p03, 1, "line of at most 49 characters"},
        Case{"c01_empty_line", "strcase01", "\n", p01, 1, "expected a line"},
        Case{"c02_empty_line", "strcase02", "\n", p02, 1, "expected a line"},
        Case{"c02_no_input", "strcase02", "", p02, 1, "found the end of input"},
        Case{"c03_no_input", "strcase03", "", p03, 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

// Dialogues of the sentence-case family.
#include <string>
#include <utility>
#include <vector>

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

// Lines both members treat alike.
std::vector<Case> agreeing() {
    struct Line {
        std::string situation, typed, sentence;
    };
    const std::vector<Line> lines = {
        {"mixed_case_blank_run", "hELLO   wORLD", "Hello world."},
        {"capitals_two_blanks", "HI  THERE", "Hi there."},
        {"one_word", "abc", "Abc."},
        {"two_trailing_blanks", "ab  ", "Ab."},
        {"digits_and_marks_kept", "9 LIVES, ok?", "9 lives, ok?."},
    };
    std::vector<Case> cases;
    for (const Line& l : lines)
        for (const auto& [member, prompt] : {std::pair{"strcase01", p01}, std::pair{"strcase02", p02}})
            cases.push_back({.situation = l.situation,
                             .run = {.member = member, .input = l.typed + "\n"},
                             .out = prompt + l.sentence});
    return cases;
}
const dialogue::Tests agreeing_tests{"Agreeing", agreeing};

// Where the blank handling differs: strcase01 drops only blanks with a blank beside
// them, one position at a time, so four blanks leave two, a single blank at either end
// stays, and a leading blank keeps the first letter small.
std::vector<Case> blank_handling() {
    return {
        Case{.situation = "four_blanks_leave_two",
             .run = {.member = "strcase01", .input = "a    b\n"},
             .out = p01 + "A  b."},
        Case{.situation = "four_blanks_leave_one",
             .run = {.member = "strcase02", .input = "a    b\n"},
             .out = p02 + "A b."},
        Case{.situation = "three_blanks_leave_one",
             .run = {.member = "strcase01", .input = "a   b\n"},
             .out = p01 + "A b."},
        Case{.situation = "leading_blank_kept", .run = {.member = "strcase01", .input = " ab\n"}, .out = p01 + " ab."},
        Case{
            .situation = "leading_blank_dropped", .run = {.member = "strcase02", .input = " ab\n"}, .out = p02 + "Ab."},
        Case{.situation = "single_trailing_blank_kept",
             .run = {.member = "strcase01", .input = "ab \n"},
             .out = p01 + "Ab ."},
        Case{.situation = "single_trailing_blank_dropped",
             .run = {.member = "strcase02", .input = "ab \n"},
             .out = p02 + "Ab."},
        Case{.situation = "runs_at_both_ends",
             .run = {.member = "strcase02", .input = "   mIXED   uP  \n"},
             .out = p02 + "Mixed up."},
        // Only blanks: nothing is left but the full stop.
        Case{.situation = "only_blanks", .run = {.member = "strcase02", .input = "    \n"}, .out = p02 + "."},
        Case{.situation = "only_blanks", .run = {.member = "strcase01", .input = "    \n"}, .out = p01 + "."}};
}
const dialogue::Tests blank_handling_tests{"BlankHandling", blank_handling};

// strcase03 capitalises the first letter, or the letter after a leading underscore;
// the rest of the line stays as typed.
std::vector<Case> first_letter() {
    return {
        Case{.situation = "first_letter",
             .run = {.member = "strcase03", .input = "hello World\n"},
             .out = out03("hello World", "Hello World")},
        Case{.situation = "after_leading_underscore",
             .run = {.member = "strcase03", .input = "_name_x\n"},
             .out = out03("_name_x", "_Name_x")},
        Case{.situation = "capital_unchanged",
             .run = {.member = "strcase03", .input = "ABC def\n"},
             .out = out03("ABC def", "ABC def")},
        Case{.situation = "blank_first",
             .run = {.member = "strcase03", .input = " abc\n"},
             .out = out03(" abc", " abc")},
        Case{.situation = "empty_line", .run = {.member = "strcase03", .input = "\n"}, .out = out03("", "")},
        Case{.situation = "underscore_alone", .run = {.member = "strcase03", .input = "_\n"}, .out = out03("_", "_")}};
}
const dialogue::Tests first_letter_tests{"FirstLetter", first_letter};

// Fields of 19, 119 and 49 characters; an empty line converts nothing in the members
// that read the rest of a line: the read fails and ends them.
std::vector<Case> limits() {
    return {Case{.situation = "19_characters",
                 .run = {.member = "strcase01", .input = std::string(19, 'Q') + "\n"},
                 .out = p01 + "Q" + std::string(18, 'q') + "."},
            Case{.situation = "20_refused",
                 .run = {.member = "strcase01", .input = std::string(20, 'Q') + "\n"},
                 .out = p01,
                 .status = 1,
                 .err = "line of at most 19 characters"},
            // The full stop still fits after a line of the full length.
            Case{.situation = "119_characters",
                 .run = {.member = "strcase02", .input = std::string(119, 'Q') + "\n"},
                 .out = p02 + "Q" + std::string(118, 'q') + "."},
            Case{.situation = "120_refused",
                 .run = {.member = "strcase02", .input = std::string(120, 'Q') + "\n"},
                 .out = p02,
                 .status = 1,
                 .err = "line of at most 119 characters"},
            Case{.situation = "49_characters",
                 .run = {.member = "strcase03", .input = std::string(49, 'z') + "\n"},
                 .out = out03(std::string(49, 'z'), "Z" + std::string(48, 'z'))},
            Case{.situation = "50_refused",
                 .run = {.member = "strcase03", .input = std::string(50, 'z') + "\n"},
                 .out = p03,
                 .status = 1,
                 .err = "line of at most 49 characters"},
            Case{.situation = "empty_line",
                 .run = {.member = "strcase01", .input = "\n"},
                 .out = p01,
                 .status = 1,
                 .err = "expected a line"},
            Case{.situation = "empty_line",
                 .run = {.member = "strcase02", .input = "\n"},
                 .out = p02,
                 .status = 1,
                 .err = "expected a line"},
            Case{.situation = "no_input",
                 .run = {.member = "strcase02", .input = ""},
                 .out = p02,
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_input",
                 .run = {.member = "strcase03", .input = ""},
                 .out = p03,
                 .status = 1,
                 .err = "found the end of input"}};
}
const dialogue::Tests limits_tests{"Limits", limits};

}  // namespace

// Dialogues of the arithmetic-progression family.
#include <array>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// What each member prints: its prompt, then one of its two answers.
struct Texts {
    std::string member;
    std::string prompt;
    std::string progression;
    std::string none;
};

const std::array<Texts, 9> members = {{
    {"apcheck01", "Enter three numbers:", "Result:A.P.", "Result:Not A.P."},
    {"apcheck02", "\nEnter three numbers:", "\nA.P.", "\nNot A.P."},
    {"apcheck03", "", "AP\n", "Not AP\n"},
    {"apcheck04", "Enter the values of a,b,c:\n", "RESULT:FORMS AN A.P", "RESULT:DOES'NT FORMS AN A.P"},
    {"apcheck05", "Enter three numbers\n", "AP", "Not AP"},
    {"apcheck06", "Enter the values of A,B,C:", "A.P.", "not A.P."},
    {"apcheck07", "enter the three numbers:", "A.P\n", "Not A.P\n"},
    {"apcheck08", "enter three numbers\n", "AP \n", "not AP \n"},
    {"apcheck09", "enter 3 distinct numbers:\n", "numbers are in AP\n", "numbers are not in AP\n"},
}};

// One input and every member's verdict on it, apcheck01 first: '1' a progression, '0' none.
struct Row {
    std::string name;
    std::string input;
    std::string verdicts;
};

const std::vector<Row> rows = {
    {"ascending", "1 2 3\n", "111111111"},
    {"descending", "5 3 1\n", "111111111"},
    // Only apcheck04 needs the middle number second.
    {"middle_last", "3 1 2\n", "111011111"},
    {"middle_first", "2 3 1\n", "111011111"},
    {"gap_doubles", "1 2 4\n", "000000000"},
    {"two_equal_then_more", "5 5 6\n", "000000000"},
    {"geometric", "2 4 8\n", "000000000"},
    // apcheck08's deviation is -1 here, rejected by its magnitude.
    {"negative_deviation", "1 3 4\n", "000000000"},
    {"all_equal", "1 1 1\n", "111111111"},
    // 0.3 - 0.2 and 0.2 - 0.1 differ in float; the means and the tolerances hold.
    {"tenths", "0.1 0.2 0.3\n", "111111011"},
    {"tenths_reordered", "0.3 0.1 0.2\n", "111001011"},
    {"halves_exact", "0.5 1.5 2.5\n", "111111111"},
    // A progression by intent that no exact float test accepts; the tolerances do.
    {"exact_tests_reject", "0.1 1.1 2.1\n", "001010000"},
    // apcheck05's tolerance looks only at the order read.
    {"only_mean_tolerance", "2.1 0.1 1.1\n", "001000000"},
    // The absolute tolerances take any three tiny numbers.
    {"tiny_numbers", "1e-20 2e-20 4e-20\n", "001010010"},
    // 16777217 is read as 16777216: two equal numbers and a third 2 above.
    {"rounded_when_read", "16777216 16777217 16777218\n", "111101011"},
    // The sum of two such floats is infinite, so no mean equals a number.
    {"sums_overflow_float", "3e38 3e38 3e38\n", "010010100"},
};

// Every member on every input: its prompt, then its verdict.
std::vector<Case> verdicts() {
    std::vector<Case> cases;
    for (const Row& row : rows)
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Texts& t = members[i];
            cases.push_back({.situation = row.name,
                             .run = {.member = t.member, .input = row.input},
                             .out = t.prompt + (row.verdicts[i] == '1' ? t.progression : t.none)});
        }
    return cases;
}

const dialogue::Tests verdicts_tests{"Verdicts", verdicts};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused() {
    return {Case{.situation = "letters",
                 .run = {.member = "apcheck01", .input = "1 two 3\n"},
                 .out = "Enter three numbers:",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "end_of_input",
                 .run = {.member = "apcheck03", .input = "1 2"},
                 .out = "",
                 .status = 1,
                 .err = "expected a number, found the end of input"},
            Case{.situation = "nothing",
                 .run = {.member = "apcheck06", .input = ""},
                 .out = "Enter the values of A,B,C:",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "too_big_for_float",
                 .run = {.member = "apcheck08", .input = "1 2 4e38\n"},
                 .out = "enter three numbers\n",
                 .status = 1,
                 .err = "expected a number of a representable size"},
            Case{.situation = "letters",
                 .run = {.member = "apcheck09", .input = "x\n"},
                 .out = "enter 3 distinct numbers:\n",
                 .status = 1,
                 .err = "expected a number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

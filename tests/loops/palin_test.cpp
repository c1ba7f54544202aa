// Dialogues of the four-digit palindrome family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A member's texts; "#" in a verdict stands for the number read.
struct Member {
    std::string name;
    std::string prompt;
    std::string palindrome;
    std::string not_palindrome;
    std::string rejected;  // "" for the members that accept any int
};

// The members that give one verdict, in the column order of the outcome strings below.
const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        {"palin01", "Enter a four digit natural number\n", "Palindrome", "Not Palindrome",
         "Please follow instructions carefully!"},
        {"palin03", "Enter a 4 digit number", "The given 4 digit number is a palndromi", "Not a plandromi", ""},
        {"palin04", "Enter a 4 digit number : ", "This number is a Palindrome\n", "This number is NOT a Palindrome\n",
         "Invalid number,Enter again\n"},
        {"palin05", "enter a four digit number \n", "it is a pallindrome \n", "it is NOT a pallindrome \n",
         "entered number is not of four digits \n"},
        {"palin06", "Enter the number:", "palindrome number", "not paindrome number", ""},
        {"palin07", "Enter a 4-digit no= ", "\nIt is a PALINDROME", "\nIt is not a PALINDROME", "\nInvalid Input"},
        {"palin08", "enter 4 digit no.:\n", "palindrome no.", "not palindrome", "pls enter 4 digit no."},
        {"palin09", "Entered the 4 digit number to be checked\n", "Entered no. # is palindrome\n",
         "Entered no. # is not palidrome\n", "Entered no. is not a four digit number.\n"},
        {"palin10", "Enter the four digit number:", "Given number is a palindrome", "Given number is not a palindrome",
         "please enter a four digit number!"},
    };
    return all;
}

// The number typed, each member's outcome (P palindrome, N not, R rejected by its
// four-digit check) in the order 01 03 04 05 06 07 08 09 10, and palin02's whole output.
struct Row {
    std::string name;
    std::string n;
    std::string outcomes;
    std::string palin02;
};

const std::string four = "it is a four digit number\n";
const std::string not_four = "you should enter a four digit number\n";
const std::string is = "it is a palindrome number\n";
const std::string is_not = "it is not a palindrome number and it reverse is:";

const std::vector<Row> rows = {
    //                                    01 03 04 05 06 07 08 09 10
    {"palindrome_1221", "1221", /*      */ "PPPPPPPPP", is + four},
    {"palindrome_1001", "1001", /*      */ "PPPPPPPPP", is + four},
    {"palindrome_9999", "9999", /*      */ "PPPPPPPPP", is + four},
    {"not_palindrome_1234", "1234", /*  */ "NNNNNNNNN", is_not + "4321\n" + four},
    // The reverse of 1000 is 1.
    {"not_palindrome_1000", "1000", /*  */ "NNNNNNNNN", is_not + "1\n" + four},
    {"five_digits_12321", "12321", /*   */ "RPRRPRRRR", is + not_four},
    {"five_digits_10000", "10000", /*   */ "RNRRNRRRR", is_not + "1\n" + not_four},
    {"three_digits_999", "999", /*      */ "RPRRPRRRR", is + not_four},
    {"zero", "0", /*                    */ "RPRRPRRRR", is + not_four},
    // A negative reverse where the loop runs while w != 0 or four times; palin06's loop
    // does not run, and palin09 accepts the number but its loop does not run either.
    {"negative_1221", "-1221", /*       */ "RPPPNPRNR", is + not_four},
    // The reverse wraps as int wraps.
    {"largest_int", "2147483647", /*    */ "RNRRNRRRR", is_not + "-1126087180\n" + not_four},
    {"most_negative_int", "-2147483648", "RNRRNRRRR", is_not + "126087180\n" + not_four},
};

std::vector<Case> verdicts() {
    std::vector<Case> cases;
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < members().size(); ++i) {
            const Member& m = members()[i];
            const char outcome = row.outcomes[i];
            const std::string verdict = outcome == 'P' ? m.palindrome : outcome == 'N' ? m.not_palindrome : m.rejected;
            cases.push_back(
                {m.name + "_" + row.name, m.name, row.n + "\n", m.prompt + dialogue::fill(verdict, "#", row.n)});
        }
        cases.push_back(
            {"palin02_" + row.name, "palin02", row.n + "\n", "enter the four digit number:\n" + row.palin02});
    }
    return cases;
}

class Palindrome : public ::testing::TestWithParam<Case> {};
TEST_P(Palindrome, MatchesDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Verdicts, Palindrome, ::testing::ValuesIn(verdicts()), dialogue::CaseName{});

// Replies that do not fit: one line on standard error, status 1, nothing more printed
// (a fraction is no failure: "%d" reads its whole part, as scanf does).
INSTANTIATE_TEST_SUITE_P(
    Policy, Palindrome,
    ::testing::Values(Case{"palin01_not_a_number", "palin01", "abcd\n", "Enter a four digit natural number\n", 1,
                           "expected a whole number"},
                      Case{"palin02_no_input", "palin02", "", "enter the four digit number:\n", 1,
                           "found the end of input"},
                      Case{"palin05_beyond_int", "palin05", "12345678901\n", "enter a four digit number \n", 1,
                           "expected a whole number from -2147483648 to 2147483647"},
                      // As "%d" does, the read stops at the point: n is 12.
                      Case{"palin09_fraction_read_as_its_whole_part", "palin09", "12.21\n",
                           "Entered the 4 digit number to be checked\nEntered no. is not a four digit number.\n"}),
    dialogue::CaseName{});

}  // namespace

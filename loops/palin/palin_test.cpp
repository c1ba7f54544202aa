// Dialogues of the four-digit palindrome family.
#include <map>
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

// The members that give one verdict (palin02 gives two lines, below).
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

// The number typed and each member's outcome: P palindrome, N not, R rejected by its
// four-digit check; `most` for every member but those named in `except`. palin02's
// whole output is given apart.
struct Row {
    std::string situation;
    std::string n;
    char most;
    std::map<std::string, char> except;
    std::string palin02;
};

const std::string four = "it is a four digit number\n";
const std::string not_four = "you should enter a four digit number\n";
const std::string is = "it is a palindrome number\n";
const std::string is_not = "it is not a palindrome number and it reverse is:";

// palin03 and palin06 have no check and call these palindromes.
const std::map<std::string, char> unchecked_palindrome = {{"palin03", 'P'}, {"palin06", 'P'}};
const std::map<std::string, char> unchecked_not = {{"palin03", 'N'}, {"palin06", 'N'}};

const std::vector<Row> rows = {
    {"palindrome_1221", "1221", 'P', {}, is + four},
    {"palindrome_1001", "1001", 'P', {}, is + four},
    {"palindrome_9999", "9999", 'P', {}, is + four},
    {"not_palindrome_1234", "1234", 'N', {}, is_not + "4321\n" + four},
    // The reverse of 1000 is 1.
    {"not_palindrome_1000", "1000", 'N', {}, is_not + "1\n" + four},
    {"five_digits_12321", "12321", 'R', unchecked_palindrome, is + not_four},
    {"five_digits_10000", "10000", 'R', unchecked_not, is_not + "1\n" + not_four},
    {"three_digits_999", "999", 'R', unchecked_palindrome, is + not_four},
    {"zero", "0", 'R', unchecked_palindrome, is + not_four},
    // A negative reverse where the loop runs while w != 0 or four times; palin06's loop
    // does not run, and palin09 accepts the number but its loop does not run either.
    {"negative_1221",
     "-1221",
     'P',
     {{"palin01", 'R'}, {"palin08", 'R'}, {"palin10", 'R'}, {"palin06", 'N'}, {"palin09", 'N'}},
     is + not_four},
    // The reverse wraps as int wraps.
    {"largest_int", "2147483647", 'R', unchecked_not, is_not + "-1126087180\n" + not_four},
    {"most_negative_int", "-2147483648", 'R', unchecked_not, is_not + "126087180\n" + not_four},
};

std::vector<Case> verdicts() {
    std::vector<Case> cases;
    for (const Row& row : rows) {
        for (const Member& m : members()) {
            const auto found = row.except.find(m.name);
            const char outcome = found == row.except.end() ? row.most : found->second;
            const std::string verdict = outcome == 'P' ? m.palindrome : outcome == 'N' ? m.not_palindrome : m.rejected;
            cases.push_back({.situation = row.situation,
                             .run = {.member = m.name, .input = row.n + "\n"},
                             .out = m.prompt + dialogue::fill(verdict, "#", row.n)});
        }
        cases.push_back({.situation = row.situation,
                         .run = {.member = "palin02", .input = row.n + "\n"},
                         .out = "enter the four digit number:\n" + row.palin02});
    }
    return cases;
}
const dialogue::Tests verdicts_tests{"Verdicts", verdicts};

// Replies that do not fit: one line on standard error, status 1, nothing more printed
// (a fraction is no failure: "%d" reads its whole part, as scanf does).
std::vector<Case> policy() {
    return {Case{.situation = "not_a_number",
                 .run = {.member = "palin01", .input = "abcd\n"},
                 .out = "Enter a four digit natural number\n",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "no_input",
                 .run = {.member = "palin02", .input = ""},
                 .out = "enter the four digit number:\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "beyond_int",
                 .run = {.member = "palin05", .input = "12345678901\n"},
                 .out = "enter a four digit number \n",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            // As "%d" does, the read stops at the point: n is 12.
            Case{.situation = "fraction_read_as_its_whole_part",
                 .run = {.member = "palin09", .input = "12.21\n"},
                 .out = "Entered the 4 digit number to be checked\nEntered no. is not a four digit number.\n"}};
}
const dialogue::Tests policy_tests{"Policy", policy};

}  // namespace

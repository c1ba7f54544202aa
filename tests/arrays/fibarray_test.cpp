// Dialogues of the Fibonacci-array family.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// F(i) as a 32-bit int holds it: the exact value modulo 2^32.
std::int32_t fib_int(int i) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(dialogue::fibonacci(i))); }

// What a member prints for an n it accepts: its terms F(first) to F(n + last_offset).
struct Texts {
    // The program run for this row, also used as the prefix of each case name.
    std::string member;
    // Printed before anything else, whether n is accepted, rejected or refused.
    std::string prompt;
    int largest_n;                      // the largest n the member accepts
    std::optional<std::string> reject;  // its own message for a larger n; none: refused (status 1)
    std::string head;                   // printed before the terms
    int first;                          // index of the first term printed
    int last_offset;                    // the last term printed is F(n + last_offset)
    // before and after wrap every term, so fibarray08's " fibonacci:" plus " " gives two blanks
    // between terms.
    std::string before;                 // around each term
    std::string after;
    std::string tail;  // printed after the terms
    // When true, terms are printed as the full dialogue::fibonacci value; otherwise they are
    // wrapped to 32 bits by fib_int.
    bool is_long = false;
};

const std::vector<Texts>& members() {
    // Worked rows: fibarray02 with last_offset -1 prints F0 to F4 for n = 5, run together as
    // "01123". fibarray06 starts at F1, and fibarray08 prints F2 to F(n - 1). A nullopt reject
    // makes a larger n fail with status 1, and an empty reject, as in fibarray06, leaves only the
    // prompt on the output.
    static const std::vector<Texts> all = {
        {"fibarray01", "", 49, "\n", "", 0, 0, "", " ", "\n"},
        {"fibarray02", "Enter the number:", 50, "value is not accepted", "\n Fibonacci series:\n", 0, -1, "", "", "",
         true},
        {"fibarray03", "enter n \n", 100, "n is very large", "fibonacci =", 0, 0, "", " ", ""},
        {"fibarray04", "Enter number:", 50, "Invalid input", "Fibonacci series :", 0, 0, "", " ", ""},
        {"fibarray05", "Enter the value of n:", 48, std::nullopt, "Fibonacci series:", 0, -1, "", ",", ""},
        {"fibarray06", "n=", 49, "", "fibonacci :\n", 1, 0, "", "\t", ""},
        {"fibarray07", "enter the size:", 49, "enter the size correctly", "Fibonacci:", 0, 0, "", " ", "\n"},
        {"fibarray08", "enter the value of n <max:\n", 93, std::nullopt, "", 2, -1, " fibonacci:", " ", "", true},
        {"fibarray09", "Enter no. of fibonacci no.s you want: ", 49, "\nInvalid input", "\nFibbonacci series: ", 0, 0,
         "  ", "", "\n"},
    };
    // A function-local static, built on the first call and shared by every later one.
    return all;
}

// Builds one case for member t and size n, choosing among rejection, refusal and the printed
// terms.
Case case_for(const Texts& t, int n) {
    // A negative n is spelled out in words so the name stays usable, for example
    // "fibarray01_n_minus_3".
    const std::string name = t.member + "_n_" + (n < 0 ? "minus_" + std::to_string(-n) : std::to_string(n));
    const std::string input = std::to_string(n) + "\n";
    // Above the largest accepted n, the member prints its own message after the prompt or, without
    // one, fails with status 1 naming its full range.
    if (n > t.largest_n) {
        if (t.reject) return Case{name, t.member, input, t.prompt + *t.reject};
        return Case{name, t.member, input, t.prompt, 1, "n must be from 0 to " + std::to_string(t.largest_n)};
    }
    // A negative n is refused only for members without a reject text. The others fall through to
    // the loop, which for n = -3 prints no term, so fibarray01 gives just "\n".
    if (n < 0 && !t.reject) return Case{name, t.member, input, t.prompt, 1, "n must be from 0 to "};
    // For example, fibarray07 with n = 5 builds "enter the size:Fibonacci:" followed by F0 to F5
    // each with a trailing blank, then "\n".
    std::string out = t.prompt + t.head;
    for (int i = t.first; i <= n + t.last_offset; ++i)
        out += t.before + (t.is_long ? std::to_string(dialogue::fibonacci(i)) : std::to_string(fib_int(i))) + t.after;
    return Case{name, t.member, input, out + t.tail};
}

// Crosses the 9 members with 16 sizes that straddle each member's largest n and the point where
// 32-bit terms wrap, for 144 cases.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    for (const Texts& t : members())
        for (const int n : {-3, 0, 1, 2, 3, 5, 20, 46, 48, 49, 50, 51, 93, 94, 100, 101})
            cases.push_back(case_for(t, n));
    return cases;
}

// A value-parameterized fixture: each instantiation below supplies its Case values.
class Results : public ::testing::TestWithParam<Case> {};
// Runs the member on the case's input and compares against the expected output, status and message
// through dialogue::check.
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// Test names come from dialogue::CaseName applied to each case.
INSTANTIATE_TEST_SUITE_P(Table, Results, ::testing::ValuesIn(table_cases()), dialogue::CaseName{});

// The terms of n = 5 written out, and the int terms wrapped from F47 on.
INSTANTIATE_TEST_SUITE_P(
    Written, Results,
    ::testing::Values(
        Case{"f07_five", "fibarray07", "5\n", "enter the size:Fibonacci:0 1 1 2 3 5 \n"},
        Case{"f02_five_run_together", "fibarray02", "5\n", "Enter the number:\n Fibonacci series:\n01123"},
        Case{"f05_five", "fibarray05", "5\n", "Enter the value of n:Fibonacci series:0,1,1,2,3,"},
        Case{"f06_five", "fibarray06", "5\n", "n=fibonacci :\n1\t1\t2\t3\t5\t"},
        Case{"f08_five", "fibarray08", "5\n", "enter the value of n <max:\n fibonacci:1  fibonacci:2  fibonacci:3 "},
        Case{"f03_wraps_from_f47", "fibarray03", "49\n",
             "enter n \nfibonacci =0 1 1 2 3 5 8 13 21 34 55 89 144 233 377 610 987 1597 2584 4181 6765 10946 17711 "
             "28657 46368 75025 121393 196418 317811 514229 832040 1346269 2178309 3524578 5702887 9227465 14930352 "
             "24157817 39088169 63245986 102334155 165580141 267914296 433494437 701408733 1134903170 1836311903 "
             "-1323752223 512559680 -811192543 "},
        Case{"f02_long_past_f46", "fibarray02", "50\n",
             "Enter the number:\n Fibonacci "
             "series:\n01123581321345589144233377610987159725844181676510946177112865746368"
             "750251213931964183178115142298320401346269217830935245785702887922746514930352241578173908816963245986102"
             "33"
             "415516558014126791429643349443770140873311349031701836311903297121507348075269767778742049"}),
    dialogue::CaseName{});

// Input the dialogue cannot take.
INSTANTIATE_TEST_SUITE_P(
    Refused, Results,
    ::testing::Values(Case{"f01_letters", "fibarray01", "five\n", "", 1, "expected a whole number"},
                      Case{"f07_end_of_input", "fibarray07", "", "enter the size:", 1, "found the end of input"},
                      Case{"f04_too_big_for_int", "fibarray04", "2147483648\n", "Enter number:", 1,
                           "expected a whole number from -2147483648 to 2147483647"}),
    dialogue::CaseName{});

}  // namespace

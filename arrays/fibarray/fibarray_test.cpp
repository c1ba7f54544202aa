// Dialogues of the Fibonacci-array family.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogue.hpp"
#include "oracles.hpp"

namespace {

using dialogue::Case;

// F(i) as a 32-bit int holds it: the exact value modulo 2^32.
std::int32_t fib_int(int i) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(oracles::fibonacci(i))); }

// What a member prints for an n it accepts: its terms F(first) to F(n + last_offset).
struct Texts {
    std::string member;
    // Printed before n is read, so it opens every expected output, refusals included.
    std::string prompt;
    int largest_n;                      // the largest n the member accepts
    std::optional<std::string> reject;  // its own message for a larger n; none: refused (status 1)
    std::string head;                   // printed before the terms
    int first;                          // index of the first term printed
    int last_offset;                    // the last term printed is F(n + last_offset)
    std::string before;                 // around each term
    std::string after;
    std::string tail;  // printed after the terms
    // When set, terms are compared at the value oracles::fibonacci gives; otherwise at the 32-bit
    // value from fib_int.
    bool is_long = false;
    bool takes_negative = false;  // a negative n prints no term instead of being refused
};

// Built once and returned by reference. To read a row: fibarray02 accepts n up to 50 and has first
// 0 and last_offset -1, so n = 5 prints F0 to F4 run together as "01123". fibarray06 has an empty
// reject, since it ends silently for n of 50 or more.
const std::vector<Texts>& members() {
    static const std::vector<Texts> all = {
        {"fibarray01", "", 49, "\n", "", 0, 0, "", " ", "\n"},
        {"fibarray02", "Enter the number:", 50, "value is not accepted", "\n Fibonacci series:\n", 0, -1, "", "", "",
         true},
        {"fibarray03", "enter n \n", 100, "n is very large", "fibonacci =", 0, 0, "", " ", ""},
        {"fibarray04", "Enter number:", 50, "Invalid input", "Fibonacci series :", 0, 0, "", " ", ""},
        {"fibarray05", "Enter the value of n:", 48, std::nullopt, "Fibonacci series:", 0, -1, "", ",", "", false, true},
        {"fibarray06", "n=", 49, "", "fibonacci :\n", 1, 0, "", "\t", ""},
        {"fibarray07", "enter the size:", 49, "enter the size correctly", "Fibonacci:", 0, 0, "", " ", "\n"},
        {"fibarray08", "enter the value of n <max:\n", 1000000, std::nullopt, "", 2, -1, " fibonacci:", " ", "", true,
         true},
        {"fibarray09", "Enter no. of fibonacci no.s you want: ", 49, "\nInvalid input", "\nFibbonacci series: ", 0, 0,
         "  ", "", "\n"},
    };
    return all;
}

// Trace fibarray07 with n = 5: the output is its prompt, "Fibonacci:", the terms F0 to F5 each
// followed by a space, then "\n". With n = 50, which exceeds its largest_n of 49, the output is
// the prompt and "enter the size correctly". The situation for n = -3 is "n_minus_3".
Case case_for(const Texts& t, int n) {
    Case c{.situation = "n_" + (n < 0 ? "minus_" + std::to_string(-n) : std::to_string(n)),
           .run = {.member = t.member, .input = std::to_string(n) + "\n"},
           .out = t.prompt};
    // Above the member's limit, its own message is expected when it has one; with none, the member
    // must fail with status 1 and the error text "n must be ".
    if (n > t.largest_n) {
        if (t.reject) {
            c.out += *t.reject;
        } else {
            c.status = 1;
            c.err = "n must be ";
        }
        return c;
    }
    // Members with a message of their own fall through for a negative n. Their term loop then runs
    // zero times, so the output is the prompt, head and tail.
    if (n < 0 && !t.reject && !t.takes_negative) {
        c.status = 1;
        c.err = "n must be from 0 to ";
        return c;
    }
    c.out += t.head;
    // fib_int wraps F47 = 2971215073 to 2971215073 - 4294967296 = -1323752223, the value
    // fibarray03 prints.
    for (int i = t.first; i <= n + t.last_offset; ++i)
        c.out += t.before + (t.is_long ? std::to_string(oracles::fibonacci(i)) : std::to_string(fib_int(i))) + t.after;
    c.out += t.tail;
    return c;
}

// Each of the 9 rows meets each of the 17 values of n, giving 153 cases. The values lie around the
// members' limits of 48 to 51, 100 and 1000000, and near where int and long terms start to wrap.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    for (const Texts& t : members())
        for (const int n : {-3, 0, 1, 2, 3, 5, 20, 46, 48, 49, 50, 51, 93, 94, 100, 101, 1000001})
            cases.push_back(case_for(t, n));
    return cases;
}

const dialogue::Tests table_tests{"Table", table_cases};

// The terms of n = 5 written out, and the int terms wrapped from F47 on.
std::vector<Case> written() {
    // The n = 5 cases spell each layout out. fibarray05 prints F0 to F4 with commas, from its
    // shifted seeds; fibarray06 prints F1 to F5; fibarray08 prints only F2 to F4. The wrap case
    // shows F47 to F49 reduced in int, while fibarray02's long array prints F0 to F49 exactly.
    return {Case{.situation = "five",
                 .run = {.member = "fibarray07", .input = "5\n"},
                 .out = "enter the size:Fibonacci:0 1 1 2 3 5 \n"},
            Case{.situation = "five_run_together",
                 .run = {.member = "fibarray02", .input = "5\n"},
                 .out = "Enter the number:\n Fibonacci series:\n01123"},
            Case{.situation = "five",
                 .run = {.member = "fibarray05", .input = "5\n"},
                 .out = "Enter the value of n:Fibonacci series:0,1,1,2,3,"},
            Case{.situation = "five",
                 .run = {.member = "fibarray06", .input = "5\n"},
                 .out = "n=fibonacci :\n1\t1\t2\t3\t5\t"},
            Case{.situation = "five",
                 .run = {.member = "fibarray08", .input = "5\n"},
                 .out = "enter the value of n <max:\n fibonacci:1  fibonacci:2  fibonacci:3 "},
            Case{.situation = "wraps_from_f47",
                 .run = {.member = "fibarray03", .input = "49\n"},
                 .out = "enter n \nfibonacci =0 1 1 2 3 5 8 13 21 34 55 89 144 233 377 610 987 1597 2584 4181 6765 "
                        "10946 17711 "
                        "28657 46368 75025 121393 196418 317811 514229 832040 1346269 2178309 3524578 5702887 9227465 "
                        "14930352 "
                        "24157817 39088169 63245986 102334155 165580141 267914296 433494437 701408733 1134903170 "
                        "1836311903 "
                        "-1323752223 512559680 -811192543 "},
            Case{.situation = "long_past_f46",
                 .run = {.member = "fibarray02", .input = "50\n"},
                 .out = "Enter the number:\n Fibonacci series:\n"
                        "011235813213455891442333776109871597258441816765109461771128657463687502512139319641831781"
                        "151422983204013462692178309352457857028879227465149303522415781739088169632459861023341551"
                        "6558014126791429643349443770140873311349031701836311903297121507348075269767778742049"}};
}
const dialogue::Tests written_tests{"Written", written};

// Input the dialogue cannot take.
std::vector<Case> refused() {
    // 2147483648 is one past the largest int, so the read itself fails and the member prints only
    // its prompt.
    return {Case{.situation = "letters",
                 .run = {.member = "fibarray01", .input = "five\n"},
                 .out = "",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "end_of_input",
                 .run = {.member = "fibarray07", .input = ""},
                 .out = "enter the size:",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "too_big_for_int",
                 .run = {.member = "fibarray04", .input = "2147483648\n"},
                 .out = "Enter number:",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

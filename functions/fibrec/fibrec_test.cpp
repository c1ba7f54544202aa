// Dialogues of the recursive Fibonacci family.
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"
#include "oracles.hpp"

namespace {

using dialogue::Case;

// Each member's texts and the terms it prints: F(first) to F(n + last_offset), each
// followed by `after`; fibrec02 ends its last term with a full stop instead.
struct Series {
    // The name matched by `texts` and passed as the run's member.
    std::string member;
    std::string prompt;
    std::string heading;  // "{n}" stands for n
    // Index of the first term printed: 0 for members that start at F(0), 2 for fibrec06, whose
    // heading already holds 0 and 1.
    int first;
    // Added to n to give the last index: 0 prints up to F(n), -1 up to F(n - 1); with first 0 and
    // offset -1, n = 5 gives F(0) to F(4), five terms.
    int last_offset;
    // Text after each term, or after every term but the last when full_stop is set.
    std::string after;
    std::string end;
    // Set only by fibrec02; entries that omit it keep false.
    bool full_stop = false;
    // Builds prompt, heading with n filled in, the terms, then `end`. For fibrec02 and n = 3: the
    // prompt, "Fibonacci Series of order 3: ", then "1,", "1," and "2.", since the last term takes
    // the full stop.
    [[nodiscard]] std::string shows(int n) const {
        std::string out = prompt + dialogue::fill(heading, "{n}", std::to_string(n));
        const int last = n + last_offset;
        // When first exceeds last, as for n = 0, no term is added and the output is prompt,
        // heading and end alone.
        for (int k = first; k <= last; ++k)
            out += std::to_string(oracles::fibonacci(k)) + (full_stop && k == last ? "." : after);
        return out + end;
    }
};

// Built once, on the first call; the returned reference stays valid for the whole run. The
// initializers follow the field order of Series.
const std::vector<Series>& members() {
    static const std::vector<Series> all = {
        {"fibrec01", "Enter the number of terms (3 to 40):\n", "fibonacci series {n} =", 0, -1, "", ""},
        {"fibrec02", " Enter the number of terms (3 to 40): ", "Fibonacci Series of order {n}: ", 1, 0, ",", "", true},
        {"fibrec03", "Enter the value of n:", "Fibnocci series\n", 1, 0, "\n", ""},
        {"fibrec04", "enter the number of terms(3 to 40):", "\nfibonacci series of order {n}:", 1, 0, ",", ""},
        {"fibrec05", "Enter the number of terms (3 to 40):", "Fibonacci Series of order {n}:", 0, -1, " ", "\n"},
        {"fibrec06", "Enter the number of terms (3 to 40): ", "Fibonacci Series: 0 1 ", 2, -1, " ", "\n"},
        {"fibrec07", "Enter the number of terms:", "Fibonacci Series of order {n}:", 0, 0, ",", ""},
        {"fibrec08", "Enter number of terms:\n", "", 1, 0, ", ", ""},
        {"fibrec09", "enter the number of terms (3 to 40) \n", "fibonacci series of order {n} :", 1, 0, ", ", ""},
        {"fibrec10", "Enter the number of terms (3 to 40): ", "Fibonacci series of order {n} : ", 1, 0, " ", "\n"},
    };
    return all;
}

// A linear search by name; an unknown name throws invalid_argument carrying that name, so a
// misspelled member fails while the cases are being built.
const Series& texts(const std::string& member) {
    for (const Series& s : members())
        if (s.member == member) return s;
    throw std::invalid_argument(member);
}

// Five terms, written out in full.
std::vector<Case> written_out() {
    // Expected outputs are written by hand rather than produced by `shows`, so they also check the
    // table in `members`. fibrec07 with 5 prints F(0) to F(5), six terms.
    return {Case{.situation = "five_terms",
                 .run = {.member = "fibrec10", .input = "5\n"},
                 .out = "Enter the number of terms (3 to 40): Fibonacci series of order 5 : 1 1 2 3 5 \n"},
            Case{.situation = "five_from_zero",
                 .run = {.member = "fibrec05", .input = "5\n"},
                 .out = "Enter the number of terms (3 to 40):Fibonacci Series of order 5:0 1 1 2 3 \n"},
            Case{.situation = "six_terms_for_five",
                 .run = {.member = "fibrec07", .input = "5\n"},
                 .out = "Enter the number of terms:Fibonacci Series of order 5:0,1,1,2,3,5,"},
            Case{.situation = "commas_and_full_stop",
                 .run = {.member = "fibrec02", .input = "5\n"},
                 .out = " Enter the number of terms (3 to 40): Fibonacci Series of order 5: 1,1,2,3,5."},
            Case{.situation = "run_together",
                 .run = {.member = "fibrec01", .input = "5\n"},
                 .out = "Enter the number of terms (3 to 40):\nfibonacci series 5 =01123"},
            Case{.situation = "carried_terms",
                 .run = {.member = "fibrec06", .input = "5\n"},
                 .out = "Enter the number of terms (3 to 40): Fibonacci Series: 0 1 1 2 3 \n"},
            Case{.situation = "forty_ends_long",
                 .run = {.member = "fibrec04", .input = "40\n"},
                 .out = "enter the number of terms(3 to 40):\nfibonacci series of order "
                        "40:1,1,2,3,5,8,13,21,34,55,89,144,233,377,610,"
                        "987,1597,2584,4181,6765,10946,17711,28657,46368,75025,121393,196418,317811,514229,832040,"
                        "1346269,2178309,3524578,5702887,9227465,14930352,24157817,39088169,63245986,102334155,"}};
}
const dialogue::Tests written_out_tests{"WrittenOut", written_out};

// Counts every member takes: no terms, the base cases alone, and the 40 terms the
// prompts allow. fibrec06 prints 0 and 1 before it looks at n.
std::vector<Case> counts() {
    // Ten members times five counts gives 50 cases, each expected output taken from `shows`. For
    // example, fibrec07 with n = 0 prints F(0) alone, "0,".
    std::vector<Case> cases;
    for (const Series& s : members())
        for (const auto& [label, n] :
             std::vector<std::pair<std::string, int>>{{"zero", 0}, {"one", 1}, {"two", 2}, {"three", 3}, {"forty", 40}})
            cases.push_back({.situation = label,
                             .run = {.member = s.member, .input = std::to_string(n) + "\n"},
                             .out = s.shows(n)});
    return cases;
}
const dialogue::Tests counts_tests{"Counts", counts};

// Past 46 the int terms wrap, and no term count is negative: such n are refused right
// after they are read, before the heading.
std::vector<Case> refused() {
    // 47 is one past max_terms. The expected output is the prompt alone, because the refusal comes
    // before the heading.
    std::vector<Case> cases;
    for (const Series& s : members())
        cases.push_back({.situation = "forty_seven",
                         .run = {.member = s.member, .input = "47\n"},
                         .out = s.prompt,
                         .status = 1,
                         .err = "n must be from 0 to 46"});
    // -1 lies below the lowest allowed count, 0.
    cases.push_back({.situation = "negative",
                     .run = {.member = "fibrec06", .input = "-1\n"},
                     .out = texts("fibrec06").prompt,
                     .status = 1,
                     .err = "n must be from 0 to 46"});
    // The lowest int still reads as a number and is refused by the range check.
    cases.push_back({.situation = "smallest_int",
                     .run = {.member = "fibrec01", .input = "-2147483648\n"},
                     .out = texts("fibrec01").prompt,
                     .status = 1,
                     .err = "n must be from 0 to 46"});
    // Letters fail the read itself, before any range check.
    cases.push_back({.situation = "letters",
                     .run = {.member = "fibrec03", .input = "five\n"},
                     .out = texts("fibrec03").prompt,
                     .status = 1,
                     .err = "expected a whole number"});
    // Empty input ends before any number is read.
    cases.push_back({.situation = "end_of_input",
                     .run = {.member = "fibrec09", .input = ""},
                     .out = texts("fibrec09").prompt,
                     .status = 1,
                     .err = "expected a whole number, found the end of input"});
    return cases;
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

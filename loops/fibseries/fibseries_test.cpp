// Dialogues of the Fibonacci-series-by-a-loop family.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"
#include "oracles.hpp"

namespace {

using dialogue::Case;

// F(k) of the series 0, 1, 1, 2, ..., as a 32-bit int shows it (wrapping from F(47) on).
int fib(int k) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(oracles::fibonacci(k))); }

// Each member's texts and the terms its loop prints: F(first) to F(n + last_offset),
// each between `before` and `after`.
struct Series {
    std::string member;
    std::string prompt;
    std::string header;  // "{n}" stands for n
    int first;
    int last_offset;
    std::string before;
    std::string after;
    std::string end;
    [[nodiscard]] std::string shows(int n) const {
        std::string out = prompt + dialogue::fill(header, "{n}", std::to_string(n));
        for (long long k = first; k <= static_cast<long long>(n) + last_offset; ++k)
            out += before + std::to_string(fib(static_cast<int>(k))) + after;
        return out + end;
    }
};

const std::vector<Series>& members() {
    static const std::vector<Series> all = {
        {"fibseries01", "Enter the terms required ;\n", "the first {n} terms of the fibonnic series\n", 0, -1, "", "",
         ""},
        {"fibseries02", "\nEnter the number of terms (3 to 40): ", "", 1, 0, " ", "", ""},
        {"fibseries03", "enter the number of terms (3 to 40): \n", " Fibonacci series of order {n} : 1,1", 3, 0, ",",
         "", "\n"},
        {"fibseries04", "Enter the number of terms (3 to 40):", "Fibonacci Series of order 20: 1 1", 3, 0, " ", " ",
         "\n"},
        {"fibseries05", "Enter the number of terms(3 to 40):", "Fibonacci Series of order {n} :", 1, 0, "", " ", "\n"},
        {"fibseries06", "Enter the number of terms (3 to 40)\n", "", 1, 0, "", ", ", ""},
        {"fibseries07", "Enter the number of terms(3 to 40):", "Fibonacci series of order {n}:", 1, 0, "", ",", ""},
        {"fibseries08", "Enter the number of terms (3 to 40):\n", "fibonacci of order {n}:\n1,1,", 3, 0, "", ",", ""},
        {"fibseries09", "Enter the no. of terms to be printed\n", "1,1", 3, 0, ",", "", "\n"},
        {"fibseries10", "Enter the value of n:", "1  1", 3, 0, "", "", ""},
    };
    return all;
}

const Series& texts(const std::string& member) {
    for (const Series& s : members())
        if (s.member == member) return s;
    throw std::invalid_argument(member);
}

// The edge cases written out in full.
std::vector<Case> written_out() {
    auto session = [](const std::string& member, const std::string& situation, const std::string& n,
                      const std::string& out) {
        return Case{.situation = situation, .run = {.member = member, .input = n + "\n"}, .out = out};
    };
    return {
        session("fibseries05", "ten_terms", "10",
                "Enter the number of terms(3 to 40):Fibonacci Series of order 10 :1 1 2 3 5 8 13 21 34 55 \n"),
        session("fibseries04", "ten_terms_two_blanks_between", "10",
                "Enter the number of terms (3 to 40):Fibonacci Series of order 20: 1 1 2  3  5  8  13  21  34  55 \n"),
        session("fibseries10", "ten_terms_run_together", "10", "Enter the value of n:1  1235813213455"),
        session("fibseries01", "three_terms_from_zero", "3",
                "Enter the terms required ;\nthe first 3 terms of the fibonnic series\n011"),
        session("fibseries06", "three_terms", "3", "Enter the number of terms (3 to 40)\n1, 1, 2, "),
        session("fibseries09", "one_term_still_two", "1", "Enter the no. of terms to be printed\n1,1\n"),
        session(
            "fibseries07", "forty_terms_end", "40",
            "Enter the number of terms(3 to 40):Fibonacci series of order "
            "40:1,1,2,3,5,8,13,21,34,55,89,144,233,377,610,"
            "987,1597,2584,4181,6765,10946,17711,28657,46368,75025,121393,196418,317811,514229,832040,1346269,2178309,"
            "3524578,5702887,9227465,14930352,24157817,39088169,63245986,102334155,"),
    };
}
const dialogue::Tests written_out_tests{"WrittenOut", written_out};

// Counts every member takes: the short series, the 40 terms the prompts allow, the wrap
// of the int terms from the 47th, and counts below 3 (all but fibseries03, which refuses
// them). The members that print the first two terms before the loop always print them.
std::vector<Case> counts() {
    std::vector<Case> cases;
    for (const Series& s : members()) {
        std::vector<std::pair<std::string, int>> ns = {{"three", 3}, {"ten", 10}, {"forty", 40}};
        if (s.member != "fibseries03")
            ns.insert(
                ns.end(),
                {{"forty_eight_wraps", 48}, {"two", 2}, {"one", 1}, {"zero", 0}, {"smallest_int", -2147483647 - 1}});
        for (const auto& [label, n] : ns)
            cases.push_back({.situation = label,
                             .run = {.member = s.member, .input = std::to_string(n) + "\n"},
                             .out = s.shows(n)});
    }
    return cases;
}
const dialogue::Tests counts_tests{"Counts", counts};

// fibseries03 answers any n outside 3 to 40 with its own line and status 0.
std::vector<Case> invalid_choice() {
    std::vector<Case> cases;
    const std::string prompt = texts("fibseries03").prompt;
    for (const auto& [label, n] : std::vector<std::pair<std::string, std::string>>{
             {"two", "2"}, {"forty_one", "41"}, {"negative", "-5"}, {"largest_int", "2147483647"}})
        cases.push_back({.situation = "invalid_" + label,
                         .run = {.member = "fibseries03", .input = n + "\n"},
                         .out = prompt + "invalid choice \n"});
    return cases;
}
const dialogue::Tests invalid_choice_tests{"InvalidChoice", invalid_choice};

// Input the dialogue cannot take: one line on stderr, status 1, output stops there. A
// count above 1,000,000 is refused: near the largest int it would print thousands of
// millions of terms.
std::vector<Case> refused() {
    std::vector<Case> cases;
    auto refuses = [](const std::string& member, const std::string& situation, const std::string& input,
                      const std::string& err) {
        return Case{.situation = situation,
                    .run = {.member = member, .input = input},
                    .out = texts(member).prompt,
                    .status = 1,
                    .err = err};
    };
    for (const Series& s : members())
        if (s.member != "fibseries03")
            cases.push_back(refuses(s.member, "count_above_bound", "1000001\n", "n must be"));
    cases.push_back(refuses("fibseries03", "letters", "ten\n", "expected a whole number"));
    cases.push_back(refuses("fibseries08", "end_of_input", "", "expected a whole number, found the end of input"));
    cases.push_back(refuses("fibseries02", "too_big_for_int", "2147483648\n",
                            "expected a whole number from -2147483648 to 2147483647"));
    return cases;
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

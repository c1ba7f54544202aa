// Dialogues of the common-elements family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using Values = std::vector<int>;

// The texts a member prints around its results.
struct Texts {
    // The program each case built from this row runs.
    std::string member;
    std::string head;         // everything before the echo of A (or before the results)
    std::string echo_a;       // the format of A's echo: "" = none, else the text after each value
    std::string after_echo;   // printed after the echo, before the results
    std::string before;       // printed before each result
    std::string after;        // printed after each result
    std::string tail;         // printed after the results
    bool every_pair = false;  // one result per matching pair rather than per element of A
};

const std::vector<Texts>& members() {
    // The common02 row shows the fields at work: its head is its two puts prompts, echo_a of " "
    // rebuilds its echo of A, and after_echo holds the prompt for B and the "output =" label, both
    // printed between that echo and the results. common09 has no row, because it echoes its sizes
    // and both arrays; echo_both covers it.
    static const std::vector<Texts> all = {
        {"common01", "Enter the number of elements in A and B:Enter the elements in A:Enter the elements in B:", "", "",
         "Common elements are ", "\n", "", true},
        {"common02", "enter m,n \nenter the elements of a \n", " ", "enter the elements of b \noutput =", "", " ", ""},
        {"common03",
         "Enter the number of integers in A and B in order\nEnter integers in list A\nenter integres in list B\n", "",
         "", "", " ", ""},
        {"common04", "Enter m =Enter n =Enter elements in A :Enter elements in B :Common Elements : ", "", "", "", " ",
         "\n"},
        {"common05", "enter m= and n=\narray A:\narray B:\ncommon elements:", "", "", "", "\n", ""},
        {"common06", "", "", "", "", " ", "\n"},
        {"common07", "Enter m,n:\nEnter elements of A:\nEnter elements of B:\nCommon elements:", "", "", " ", "", "",
         true},
        {"common08", "m:n:enter the values of first array:enter the values of second array:the common elements are:",
         "", "", "", "", "\n"},
        {"common10",
         "Enter array1 size:Enter array2 size:Enter array1 elements:Enter array2 elements:"
         "The common elements are :",
         "", "", "", "", ""},
    };
    return all;
}

// Two arrays and what each method reports for them.
struct Script {
    // Becomes the situation of every case built from this script, so the same name appears once
    // under each member.
    std::string name;
    // A and B hold at most 10 values in every script, so each member accepts them, including those
    // with a capacity of 10.
    Values a;
    Values b;
    Values first_match;  // each element of A found in B, in A's order
    Values every_pair;   // one value per matching pair
};

// Trace repeats: A {1,2,2,3}, B {2,2,4}. Both copies of 2 in A find a match, so first_match is
// {2,2}. Each copy also pairs with the two 2s of B, so every_pair holds four 2s. In
// negative_values, -7 pairs with two copies in B and 8 with one, giving {-7,-7,8}.
const std::vector<Script>& scripts() {
    static const std::vector<Script> all = {
        // A repeated value of A is reported per copy; a repeat in B multiplies only the pairs.
        {"repeats", {1, 2, 2, 3}, {2, 2, 4}, {2, 2}, {2, 2, 2, 2}},
        {"in_order_of_a", {5, 1}, {1, 5}, {5, 1}, {5, 1}},
        {"nothing_common", {1, 2}, {3, 4}, {}, {}},
        {"first_and_last", {1, 2, 3}, {1, 3}, {1, 3}, {1, 3}},
        {"negative_values", {-7, 0, 8}, {8, -7, -7}, {-7, 8}, {-7, -7, 8}},
        {"empty_a", {}, {1, 2}, {}, {}},
        {"empty_b", {4}, {}, {}, {}},
        {"ten_values_each",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    return all;
}

// Wraps each value in before and after and joins them; for example, joined({5,1}, "", " ") is "5 1
// ". An empty list gives an empty string, so a script with nothing common leaves only head, echo,
// after_echo and tail in the expected output.
std::string joined(const Values& v, const std::string& before, const std::string& after) {
    std::string s;
    for (const int x : v) s += before + std::to_string(x) + after;
    return s;
}

// Puts both sizes on the first line, then A and B each on its own line with a space after every
// value. For repeats this is "4 3\n1 2 2 3 \n2 2 4 \n"; an empty A leaves its line blank.
std::string input_of(const Script& s) {
    return std::to_string(s.a.size()) + " " + std::to_string(s.b.size()) + "\n" + joined(s.a, "", " ") + "\n" +
           joined(s.b, "", " ") + "\n";
}

// One case per member and script: 9 rows times 8 scripts gives 72 cases.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    for (const Texts& t : members()) {
        for (const Script& s : scripts()) {
            // The expected output follows each member's print order: head, the optional echo of A,
            // after_echo, the results, then tail.
            std::string out = t.head;
            if (!t.echo_a.empty()) out += joined(s.a, "", t.echo_a);
            // Rows with every_pair set (common01, common07) take the list with one value per
            // matching pair; the rest take first_match. For repeats, common07 expects " 2 2 2 2"
            // after its label, and common04 expects "2 2 " followed by its "\n" tail.
            out += t.after_echo + joined(t.every_pair ? s.every_pair : s.first_match, t.before, t.after) + t.tail;
            cases.push_back({.situation = s.name, .run = {.member = t.member, .input = input_of(s)}, .out = out});
        }
    }
    return cases;
}

// Holds the Table group, whose cases come from table_cases.
const dialogue::Tests table_tests{"Table", table_cases};

// common09 echoes its sizes and both arrays before its own reports, which run together.
const std::string h09 = "Enter the values of m,n:\n";
// Each case spells out the whole output: the prompt, both sizes, every value of A then B followed
// by a comma, then one "common element: " report per element of A found in B, with nothing between
// reports. With both arrays empty, the output stops after the sizes.
std::vector<Case> echo_both() {
    return {Case{.situation = "repeats",
                 .run = {.member = "common09", .input = "4 3\n1 2 2 3\n2 2 4\n"},
                 .out = h09 + "value of m=4\nvalue of n=3\n1,2,2,3,2,2,4,common element: 2common element: 2"},
            Case{.situation = "in_order_of_a",
                 .run = {.member = "common09", .input = "2 2\n5 1\n1 5\n"},
                 .out = h09 + "value of m=2\nvalue of n=2\n5,1,1,5,common element: 5common element: 1"},
            Case{.situation = "nothing_common",
                 .run = {.member = "common09", .input = "2 2\n1 2\n3 4\n"},
                 .out = h09 + "value of m=2\nvalue of n=2\n1,2,3,4,"},
            Case{.situation = "empty_arrays",
                 .run = {.member = "common09", .input = "0 0\n"},
                 .out = h09 + "value of m=0\nvalue of n=0\n"}};
}
const dialogue::Tests echo_both_tests{"EchoBoth", echo_both};

// common08 stores one value per matching pair: fifty equal values in each array make
// 2500 pairs, and each element of A is still printed once.
std::vector<Case> every_pair_stored() {
    // The input is 50 and 50, then one hundred 7s: the first fifty are read into A and the rest
    // into B. Every one of the 50 by 50 comparisons matches, so the value list fills all 2500
    // places. The position list keeps 49, 99 and so on up to 2499, one per element of A, and the
    // program prints fifty 7s.
    return {
        Case{.situation = "fifty_equal_values_each",
             .run = {.member = "common08", .input = "50\n50\n" + dialogue::repeat("7 ", 100) + "\n"},
             .out = "m:n:enter the values of first array:enter the values of second array:the common elements are:" +
                    dialogue::repeat("7", 50) + "\n"}};
}
const dialogue::Tests every_pair_stored_tests{"EveryPairStored", every_pair_stored};

// Sizes beyond the arrays, and input the dialogue cannot take.
std::vector<Case> refused() {
    // Each refusal expects only what was printed before the failing read or check, exit status 1,
    // and an error text. Sizes are one past a capacity of 10, 50 or 100 or past the run-time limit
    // of 1000000, or negative. common04 asks for n only after m passes its check, so its
    // negative_n output holds both prompts. common06 prints nothing before reading its sizes, so
    // its expected output is empty.
    return {Case{.situation = "n_above_capacity",
                 .run = {.member = "common01", .input = "3 51\n"},
                 .out = "Enter the number of elements in A and B:",
                 .status = 1,
                 .err = "n must be from 0 to 50"},
            Case{.situation = "m_above_capacity",
                 .run = {.member = "common02", .input = "101 1\n"},
                 .out = "enter m,n \n",
                 .status = 1,
                 .err = "m must be from 0 to 100"},
            Case{.situation = "m_above_capacity",
                 .run = {.member = "common04", .input = "11\n"},
                 .out = "Enter m =",
                 .status = 1,
                 .err = "m must be from 0 to 10"},
            Case{.situation = "negative_n",
                 .run = {.member = "common04", .input = "2\n-1\n"},
                 .out = "Enter m =Enter n =",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "m_above_capacity",
                 .run = {.member = "common07", .input = "51 1\n"},
                 .out = "Enter m,n:\n",
                 .status = 1,
                 .err = "m must be from 0 to 50"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "common08", .input = "50\n51\n"},
                 .out = "m:n:",
                 .status = 1,
                 .err = "n must be from 0 to 50"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "common10", .input = "10\n11\n"},
                 .out = "Enter array1 size:Enter array2 size:",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "negative_m",
                 .run = {.member = "common03", .input = "-1 2\n"},
                 .out = "Enter the number of integers in A and B in order\n",
                 .status = 1,
                 .err = "m must be from 0 to 1000000"},
            Case{.situation = "n_above_limit",
                 .run = {.member = "common05", .input = "1 1000001\n"},
                 .out = "enter m= and n=\n",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "negative_n",
                 .run = {.member = "common06", .input = "1 -5\n"},
                 .out = "",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "negative_m",
                 .run = {.member = "common09", .input = "-3 2\n"},
                 .out = h09,
                 .status = 1,
                 .err = "m must be from 0 to 1000000"},
            Case{.situation = "end_of_input_in_b",
                 .run = {.member = "common02", .input = "2 2\n1 2\n3"},
                 .out = "enter m,n \nenter the elements of a \n1 2 "
                        "enter the elements of b \n",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "letters_in_b",
                 .run = {.member = "common09", .input = "1 2\n4\n5 x\n"},
                 .out = h09 + "value of m=1\nvalue of n=2\n4,5,",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "letters_for_size",
                 .run = {.member = "common06", .input = "m n\n"},
                 .out = "",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

// Dialogues of the binary-search family.
#include <array>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Each member's prompts, and how it prints the index it found (or -1).
struct Texts {
    // Name of the program the dialogue runs.
    std::string member;
    // All three prompts joined, since the typed input is not echoed between them.
    std::string prompts;
    // Turns an index counted from 0, or -1 for absent, into the member's printed result.
    std::string (*result)(int index);
};

// The position of each member here must match its column in Row::index; limits() reaches
// bsearchrec04 as members[3].
const std::array<Texts, 5> members = {{
    {"bsearchrec01",
     "Enter the No. of integers in array:Enter the the integers:Enter the integer you want to search for:",
     [](int i) -> std::string {
         // bsearchrec01 ends every result with the newline from its final printf, even after the
         // not-present message.
         return i < 0 ? "-1\nElement is not present in array\n"
                      : "Element is present at position: " + std::to_string(i + 1) + "\n";
     }},
    {"bsearchrec02", "Enter number of elements\nEnter numbers\nEnter search element\n",
     [](int i) { return std::to_string(i); }},
    {"bsearchrec03", "enter no. of elemets:\nenter elements of sorted array:\nenter key element you want to search:",
     [](int i) { return "\nposition of element in your array:" + std::to_string(i < 0 ? -1 : i + 1); }},
    {"bsearchrec04",
     "enter the number of elements: \nenter the elements in increasing order : \nenter the element to be searched : \n",
     [](int i) -> std::string { return i < 0 ? "-1" : "position of x is " + std::to_string(i + 1) + " \n"; }},
    {"bsearchrec05", "Enter the size of array:Enter the vaues of the array in ascending order:Enter element to search:",
     [](int i) -> std::string { return i < 0 ? "-1" : "position of x is " + std::to_string(i + 1); }},
}};

// One input and the index each member finds (-1: absent).
struct Row {
    std::string name;
    std::string input;  // n, the values, x
    // The expected index for each member, counted from 0, in the order of members.
    std::array<int, 5> index;
};

const std::vector<Row>& rows() {
    // Built once, on the first call. In "six_equal_first_middle" bsearchrec04 starts at (0+6)/2 =
    // 3, while the others start at 2. In "unsorted_misses" every search goes right past 9 and
    // misses it.
    static const std::vector<Row> all = {
        {"found_inside", "5\n1 3 5 7 9\n7\n", {3, 3, 3, 3, 3}},
        {"found_first", "5\n1 3 5 7 9\n1\n", {0, 0, 0, 0, 0}},
        {"found_last", "5\n1 3 5 7 9\n9\n", {4, 4, 4, 4, 4}},
        {"absent_between", "5\n1 3 5 7 9\n4\n", {-1, -1, -1, -1, -1}},
        {"absent_below", "5\n1 3 5 7 9\n0\n", {-1, -1, -1, -1, -1}},
        {"absent_above", "5\n1 3 5 7 9\n10\n", {-1, -1, -1, -1, -1}},
        {"even_count_first", "4\n1 3 5 7\n1\n", {0, 0, 0, 0, 0}},
        {"even_count_last", "4\n-7 -5 -3 -1\n-1\n", {3, 3, 3, 3, 3}},
        {"single_found", "1\n5\n5\n", {0, 0, 0, 0, 0}},
        {"single_absent", "1\n5\n6\n", {-1, -1, -1, -1, -1}},
        {"five_equal_first_middle", "5\n2 2 2 2 2\n2\n", {2, 2, 2, 2, 2}},
        // The excluded upper end moves bsearchrec04's first middle one place up.
        {"six_equal_first_middle", "6\n1 1 1 1 1 1\n1\n", {2, 2, 2, 3, 2}},
        {"unsorted_misses", "3\n9 1 5\n9\n", {-1, -1, -1, -1, -1}},
        {"empty_array", "0\n3\n", {-1, -1, -1, -1, -1}},
    };
    return all;
}

// Builds one case per row and member, 14 × 5 = 70 cases.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    for (const Row& r : rows())
        for (std::size_t m = 0; m < members.size(); ++m) {
            const Texts& t = members[m];
            cases.push_back({.situation = r.name,
                             .run = {.member = t.member, .input = r.input},
                             .out = t.prompts + t.result(r.index[m])});
        }
    return cases;
}

// The group built from the table of rows.
const dialogue::Tests table_tests{"Table", table_cases};

// Full arrays, sizes beyond them, and input the dialogue cannot take.
const std::string twenty = "20\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n";
// In "full_first" bsearchrec04 shrinks high through 10, 5, 2 and 1, and the loop stops at high -
// low = 1. Only the comparison after the loop finds a[0] == 1. In "key_missing" all three prompts
// appear before the end of input.
std::vector<Case> limits() {
    return {Case{.situation = "full_last",
                 .run = {.member = "bsearchrec04", .input = twenty + "20\n"},
                 .out = members[3].prompts + "position of x is 20 \n"},
            Case{.situation = "full_first",
                 .run = {.member = "bsearchrec04", .input = twenty + "1\n"},
                 .out = members[3].prompts + "position of x is 1 \n"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "bsearchrec04", .input = "21\n"},
                 .out = "enter the number of elements: \n",
                 .status = 1,
                 .err = "n must be from 0 to 20"},
            Case{.situation = "negative_n",
                 .run = {.member = "bsearchrec04", .input = "-1\n"},
                 .out = "enter the number of elements: \n",
                 .status = 1,
                 .err = "n must be from 0 to 20"},
            Case{.situation = "negative_n",
                 .run = {.member = "bsearchrec01", .input = "-1\n"},
                 .out = "Enter the No. of integers in array:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "n_above_limit",
                 .run = {.member = "bsearchrec02", .input = "1000001\n"},
                 .out = "Enter number of elements\n",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "negative_n",
                 .run = {.member = "bsearchrec03", .input = "-5\n"},
                 .out = "enter no. of elemets:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "negative_n",
                 .run = {.member = "bsearchrec05", .input = "-5\n"},
                 .out = "Enter the size of array:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "key_missing",
                 .run = {.member = "bsearchrec05", .input = "2\n1 2\n"},
                 .out = "Enter the size of array:Enter the vaues of the array in ascending order:Enter "
                        "element to search:",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "letters_in_values",
                 .run = {.member = "bsearchrec03", .input = "3\n1 two 3\n"},
                 .out = "enter no. of elemets:\nenter elements of sorted array:",
                 .status = 1,
                 .err = "expected a whole number"}};
}
// The group of full arrays, sizes out of range and unreadable input.
const dialogue::Tests limits_tests{"Limits", limits};

}  // namespace

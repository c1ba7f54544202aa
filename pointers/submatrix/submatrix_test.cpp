// Dialogues of the family that counts the 2 × 2 blocks of a matrix equal to a given one.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

struct Texts {
    std::string member;
    std::string prompts;  // everything printed before the count
    std::string before;   // the text of the count
    std::string after;
};

const std::vector<Texts> members = {
    {"submatrix01", "Enter m and n\nEnter A (one row at a time):\nEnter B (one row at a time):\n",
     "Number of occurrences = ", ""},
    {"submatrix02", "Enter m and n:Enter the matrix A:(one row at a time)\nEnter the matrix B:(one row at a time)\n",
     "Number of occurences=", "\n"},
    {"submatrix03", "Enter m,n : Enter A(one row at a time) : \nEnter B(one row at a time) : \n",
     "Number of occurrences = ", ""},
};

struct Scenario {
    std::string name;
    std::string input;  // m n, A row by row, B row by row
    int count;
};

const std::string a24 = "2 4\n1 2 1 2\n3 4 3 4\n";
const std::string a22 = "2 2\n1 2\n3 4\n";

const std::vector<Scenario> scenarios = {
    {"zeros_overlap", "3 3\n0 0 0\n0 0 0\n0 0 0\n0 0\n0 0\n", 4},
    {"two_apart", a24 + "1 2\n3 4\n", 2},
    {"rows_swapped", a24 + "3 4\n1 2\n", 0},
    {"transposed", a22 + "1 3\n2 4\n", 0},
    // Each element of B in turn differs from the block.
    {"top_left_differs", a22 + "0 2\n3 4\n", 0},
    {"top_right_differs", a22 + "1 0\n3 4\n", 0},
    {"bottom_left_differs", a22 + "1 2\n0 4\n", 0},
    {"bottom_right_differs", a22 + "1 2\n3 0\n", 0},
    {"whole_matrix", a22 + "1 2\n3 4\n", 1},
    {"last_block_only", "3 3\n9 9 9\n9 -1 2\n9 3 -4\n-1 2\n3 -4\n", 1},
    {"single_row", "1 3\n5 5 5\n5 5\n5 5\n", 0},
    {"single_column", "3 1\n5\n5\n5\n5 5\n5 5\n", 0},
    {"empty", "0 0\n1 2\n3 4\n", 0},
    {"ten_by_ten", "10 10\n" + dialogue::repeat("7 7 7 7 7 7 7 7 7 7\n", 10) + "7 7\n7 7\n", 81},
};

// The members agree on every count and word it differently.
std::vector<Case> occurrences() {
    std::vector<Case> cases;
    for (const Texts& t : members)
        for (const Scenario& s : scenarios)
            cases.push_back({.situation = s.name,
                             .run = {.member = t.member, .input = s.input},
                             .out = t.prompts + t.before + std::to_string(s.count) + t.after});
    return cases;
}

const dialogue::Tests occurrences_tests{"Occurrences", occurrences};

Case refused(const std::string& situation, const std::string& member, const std::string& input, const std::string& out,
             const std::string& err) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out, .status = 1, .err = err};
}

// Dimensions that cannot be taken are refused right after they are read; elements
// that cannot be read end the dialogue where they stand.
std::vector<Case> refused_cases() {
    return {refused("negative_rows", "submatrix01", "-1 3\n", "Enter m and n\n", "m must be from 0 to 1000000"),
            refused("too_many_elements", "submatrix01", "1000 1001\n", "Enter m and n\n", "n must be from 0 to 1000"),
            refused("negative_columns", "submatrix02", "2 -2\n", "Enter m and n:", "n must be from 0 to 500000"),
            refused("rows_above_capacity", "submatrix03", "11 2\n", "Enter m,n : ", "m must be from 0 to 10"),
            refused("columns_above_capacity", "submatrix03", "2 11\n", "Enter m,n : ", "n must be from 0 to 10"),
            refused("b_missing", "submatrix01", "1 1\n5\n1 2 3\n",
                    "Enter m and n\nEnter A (one row at a time):\nEnter B (one row at a time):\n",
                    "found the end of input"),
            refused("letter", "submatrix03", "2 2\n1 a\n", "Enter m,n : Enter A(one row at a time) : \n",
                    "expected a whole number")};
}
const dialogue::Tests refused_tests{"Refused", refused_cases};

}  // namespace

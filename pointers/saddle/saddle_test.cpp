// Dialogues of the saddle-point family.
#include <optional>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// What each member prints before its result.
const std::string p01 = "Enter the number rows and columns : Enter the elements of the matrix : \n";
const std::string h01 = "\nIn the above array the saddle point is ";
const std::string p02 = "Enter size of 2D array:\nEnter elements row wise\n";
const std::string p05 = "enter m and n \nenter A \n";
const std::string none05 = "no saddlepoint found \n";

// Matrices given as their dimensions and their elements row by row.
const std::string ascending = "3 3\n1 2 3\n4 5 6\n7 8 9\n";
const std::string all_equal = "2 3\n4 4 4\n4 4 4\n";
const std::string row_tie = "2 2\n5 5\n1 6\n";
const std::string single = "1 1\n-4\n";
const std::string one_row = "1 4\n3 -1 2 8\n";
// Both kinds in row 1; the row-0 maximum 5 has 4 below it in its column.
const std::string later_row = "2 2\n1 5\n3 4\n";
// Column 0 holds two 2s: a tie that only the strict searches reject.
const std::string column_tie = "2 2\n2 1\n2 0\n";
// Row 0's 1s tie, but its 2 is strictly largest in the row and smallest in its column.
const std::string tie_elsewhere = "2 3\n1 1 2\n0 0 3\n";

Case s01(const std::string& situation, const std::string& input, const std::string& found) {
    return {.situation = situation, .run = {.member = "saddle01", .input = input}, .out = p01 + h01 + found};
}

// Every saddle point of both kinds, strict, in row-major order.
std::vector<Case> every_strict() {
    return {s01("ascending", ascending, "a[0][2] = 3   a[2][0] = 7   "), s01("all_equal", all_equal, "none.\n"),
            s01("row_tie", row_tie, "none.\n"), s01("single", single, "a[0][0] = -4   "),
            s01("one_row_min_and_max", one_row, "a[0][1] = -1   a[0][3] = 8   "),
            s01("later_row_both_kinds", later_row, "a[1][0] = 3   a[1][1] = 4   "),
            s01("column_tie_rejected", column_tie, "a[0][1] = 1   "),
            s01("tie_elsewhere", tie_elsewhere, "a[0][2] = 2   "), s01("no_rows", "0 5\n", "none.\n"),
            // A matrix with rows but no columns has no element, so no saddle point.
            s01("no_columns", "2 0\n", "none.\n")};
}
const dialogue::Tests every_strict_tests{"EveryStrict", every_strict};

// saddle02 reads the matrix into one block and prints only its prompts.
std::vector<Case> read_only() {
    return {Case{.situation = "reads_and_ends", .run = {.member = "saddle02", .input = ascending}, .out = p02},
            Case{.situation = "empty_matrix", .run = {.member = "saddle02", .input = "0 0\n"}, .out = p02}};
}
const dialogue::Tests read_only_tests{"ReadOnly", read_only};

// The first row maximum (leftmost on ties) that no element of its column lies below:
// saddle03 and saddle04 find the same one and word it differently.
struct FirstFinder {
    std::string name;
    std::string prompts;
    std::string found;  // "#i", "#j" and "#v" stand for the row, the column and the value
    std::string none;
};

const std::vector<FirstFinder> first_finders = {
    {"saddle03", "give M and N\nEnter the elements of matrix\n ", "In the above array ,a[#i][#j]= #v is saddle point\n",
     "In the above array, there is no saddle point\n"},
    {"saddle04", "Enter M and N : \nEnter the elements of matrix : \n ",
     "In the above array, a[#i][#j] = #v is saddle point \n", "In the above array,no saddle point\n"},
};

struct FirstFound {
    std::string situation;
    std::string input;
    std::optional<std::vector<std::string>> found;  // row, column, value; nullopt: none
};

const std::vector<FirstFound> first_found = {
    {"ascending_first_only", ascending, {{"0", "2", "3"}}},
    {"all_equal_first", all_equal, {{"0", "0", "4"}}},
    {"row_tie_leftmost_only", row_tie, std::nullopt},
    {"single", single, {{"0", "0", "-4"}}},
    {"later_row", later_row, {{"1", "1", "4"}}},
    {"column_tie_accepted", column_tie, {{"0", "0", "2"}}},
    {"no_rows", "0 0\n", std::nullopt},
    {"no_rows_with_columns", "0 3\n", std::nullopt},
};

std::vector<Case> first_saddle_points() {
    std::vector<Case> cases;
    for (const FirstFinder& m : first_finders)
        for (const FirstFound& f : first_found) {
            std::string result = m.none;
            if (f.found) {
                const std::vector<std::string>& at = *f.found;
                result = dialogue::fill(dialogue::fill(dialogue::fill(m.found, "#i", at[0]), "#j", at[1]), "#v", at[2]);
            }
            cases.push_back(
                {.situation = f.situation, .run = {.member = m.name, .input = f.input}, .out = m.prompts + result});
        }
    return cases;
}

const dialogue::Tests first_found_tests{"FirstFound", first_saddle_points};

Case s05(const std::string& situation, const std::string& input, const std::string& result) {
    return {.situation = situation, .run = {.member = "saddle05", .input = input}, .out = p05 + result};
}

// Row minima against column maxima first, then row maxima against column minima, counted.
std::vector<Case> two_passes() {
    return {
        s05("ascending_pass_order", ascending,
            "saddle at A[2][0]= 7 \nsaddle at A[0][2]= 3 \ntotal number of saddlepoint = 2 \n"),
        s05("all_equal", all_equal, none05),
        s05("row_tie", row_tie, none05),
        s05("single_counted_twice", single,
            "saddle at A[0][0]= -4 \nsaddle at A[0][0]= -4 \ntotal number of saddlepoint = 2 \n"),
        s05("one_row_min_then_max", one_row,
            "saddle at A[0][1]= -1 \nsaddle at A[0][3]= 8 \ntotal number of saddlepoint = 2 \n"),
        s05("later_row", later_row, "saddle at A[1][0]= 3 \nsaddle at A[1][1]= 4 \ntotal number of saddlepoint = 2 \n"),
        s05("column_tie_rejected", column_tie, "saddle at A[0][1]= 1 \ntotal number of saddlepoint = 1 \n"),
        s05("tie_elsewhere", tie_elsewhere, "saddle at A[0][2]= 2 \ntotal number of saddlepoint = 1 \n"),
        s05("no_rows", "0 0\n", none05)};
}
const dialogue::Tests two_passes_tests{"TwoPasses", two_passes};

// Dimensions the members cannot take: refused right after they are read.
Case refused(const std::string& situation, const std::string& member, const std::string& input, const std::string& out,
             const std::string& err) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out, .status = 1, .err = err};
}

std::vector<Case> refused_cases() {
    return {refused("negative_rows", "saddle01", "-1 2\n",
                    "Enter the number rows and columns : ", "M must be from 0 to 1000000"),
            refused("too_many_elements", "saddle01", "1000 1001\n",
                    "Enter the number rows and columns : ", "N must be from 0 to 1000"),
            refused("negative_dimensions", "saddle02", "-2 -3\n", "Enter size of 2D array:\n",
                    "M must be from 0 to 1000000"),
            refused("product_too_large", "saddle02", "2 500001\n", "Enter size of 2D array:\n",
                    "N must be from 0 to 500000"),
            refused("rows_without_columns", "saddle03", "2 0\n", "give M and N\n", "N must be from 1 to 500000"),
            refused("negative_columns", "saddle04", "1 -1\n", "Enter M and N : \n", "N must be from 1 to 1000000"),
            refused("rows_without_columns", "saddle05", "3 0\n", "enter m and n \n", "n must be from 1 to 333333"),
            // Elements missing at the end of input: the prompts stay, nothing more is printed.
            refused("elements_missing", "saddle01", "2 2\n1 2 3\n", p01, "expected a whole number"),
            refused("letter_for_element", "saddle05", "1 2\n1 x\n", p05, "expected a whole number")};
}
const dialogue::Tests refused_tests{"Refused", refused_cases};

}  // namespace

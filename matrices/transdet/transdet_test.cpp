// Dialogues of the transpose-and-determinant program.
#include <chrono>
#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// The prompts for order n: a newline is printed after each row is read.
std::string prompts(int n) {
    return "Enter n:Enter matrix elements:\n" + std::string(static_cast<std::size_t>(n), '\n');
}

Case matrix(const std::string& situation, const std::string& input, const std::string& out) {
    return {.situation = situation, .run = {.member = "transdet", .input = input}, .out = out};
}

// The transpose with its digits run together, then the determinant, wrapping as int does.
std::vector<Case> matrices() {
    return {matrix("single", "1\n-7\n", prompts(1) + "The transpose is -7\ndeterminant is = -7"),
            matrix("two_by_two", "2\n1 2\n3 4\n", prompts(2) + "The transpose is 13\n24\ndeterminant is = -2"),
            matrix("identity", "3\n1 0 0\n0 1 0\n0 0 1\n",
                   prompts(3) + "The transpose is 100\n010\n001\ndeterminant is = 1"),
            matrix("three_by_three", "3\n6 1 1\n4 -2 5\n2 8 7\n",
                   prompts(3) + "The transpose is 642\n1-28\n157\ndeterminant is = -306"),
            matrix("four_by_four", "4\n1 2 3 4\n5 6 7 8\n2 6 4 8\n3 1 1 2\n",
                   prompts(4) + "The transpose is 1523\n2661\n3741\n4882\ndeterminant is = 72"),
            // 50000 · 50000 = 2500000000 wraps in int.
            matrix("wraps", "2\n50000 0\n0 50000\n",
                   prompts(2) + "The transpose is 500000\n050000\ndeterminant is = -1794967296"),
            matrix("order_zero", "0\n", prompts(0) + "The transpose is determinant is = 0")};
}
const dialogue::Tests matrices_tests{"Matrices", matrices};

// The largest order taken: the exact determinant -422198355428 wraps to -1291560420.
// The expansion makes about ten million calls: 1.2 s of processor time in the
// sanitizer build (0.15 s in the optimised one), so the case gets 30 s.
Case order_ten() {
    int a[10][10];
    std::string input = "10\n";
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            a[i][j] = (i * i * 7 + j * j * 3 + i * j * 5 + i + 2 * j) % 23 - 11;
            input += std::to_string(a[i][j]) + " ";
        }
        input += "\n";
    }
    std::string transposed;
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 10; ++i) transposed += std::to_string(a[i][j]);
        transposed += "\n";
    }
    return {.situation = "order_ten",
            .run = {.member = "transdet", .input = input},
            .out = prompts(10) + "The transpose is " + transposed + "determinant is = -1291560420"};
}

std::vector<Case> largest() { return {order_ten()}; }
const dialogue::Tests largest_tests{"Largest", largest};

Case refused(const std::string& situation, const std::string& input, const std::string& out, const std::string& err) {
    return {.situation = situation, .run = {.member = "transdet", .input = input}, .out = out, .status = 1, .err = err};
}

// Orders outside 0 to 10 are refused as soon as they are read; a row cut short ends
// the dialogue where it stands.
std::vector<Case> refused_cases() {
    return {refused("order_eleven", "11\n", "Enter n:", "n must be from 0 to 10"),
            refused("negative_order", "-2\n", "Enter n:", "n must be from 0 to 10"),
            refused("row_cut_short", "2\n1 2\n3\n", prompts(1), "expected a whole number")};
}
const dialogue::Tests refused_tests{"Refused", refused_cases};

}  // namespace

// Dialogues of the matrix-product family.
#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A (2 × 3) = 1 2 3 / 4 5 6 and B (3 × 2) = 7 8 / 9 10 / 11 12 give C = 58 64 / 139 154.
const std::string a23 = "1 2 3\n4 5 6\n";
// Traced: C[0][0] = 1·7 + 2·9 + 3·11 = 7 + 18 + 33 = 58.
const std::string b32 = "7 8\n9 10\n11 12\n";

// matmul01 prints a newline before reading each row, so a 2 × 3 A adds two newlines and a 3 × 2 B
// adds three. Its prompts also contain the sizes, so each shape needs its own string.
const std::string p01_23 =
    "\nEnter m,n,p: \nEnter matrix A(2*3)(row by row): \n\n\nEnter matrix B(3*2)(row by row): \n\n\n";
const std::string p01_11 = "\nEnter m,n,p: \nEnter matrix A(1*1)(row by row): \n\nEnter matrix B(1*1)(row by row): \n";
// matmul02's prompts carry no sizes, so this one string serves every shape it is given.
const std::string p02 =
    "Enter number of rows and columns of first matrix\nEnter elements of first matrix A\n"
    "Enter number of columns of second matrix B\nEnter elements of second matrix B\n";
// The first prompt has no newline after it; the other two do.
const std::string p03 = "Enter m,n,p : Enter A : \nEnter B : \n";
// Shared by every matmul05 case, whatever the sizes.
const std::string p05 =
    "Enter m,n,p in the given order\nEnter the elements of matrix A\nEnter the elements of matrix B\n";

// 50000 · 50000 = 2500000000 wraps to -1794967296.
const std::string wrap = "1 1 1\n50000\n50000\n";

// Only the output is set; status and err stay at the Case defaults.
Case product(const std::string& situation, const std::string& member, const std::string& input,
             const std::string& out) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out};
}

// Inputs follow each member's reading order: matmul02 reads m and n, then A, then p, then B. With
// n = 0 every element of C is an empty sum, so C is all zeros. matmul04 prints the elements of a
// row with nothing between them, so 58 and 64 appear as 5864 and 1 2 as 12. Its dimensions show A
// as 2*3, although its prompt names m,p,n.
std::vector<Case> products() {
    return {product("two_by_two", "matmul01", "2 3 2\n" + a23 + b32,
                    p01_23 + "\nMultiplication of A and B = C[2][2]: \n58  64  \n139  154  "),
            product("single", "matmul01", "1 1 1\n3\n-4\n", p01_11 + "\nMultiplication of A and B = C[1][1]: \n-12  "),
            product("wraps", "matmul01", wrap, p01_11 + "\nMultiplication of A and B = C[1][1]: \n-1794967296  "),
            product("shared_zero", "matmul01", "2 0 3\n",
                    "\nEnter m,n,p: \nEnter matrix A(2*0)(row by row): \n\n\nEnter matrix B(0*3)(row by row): "
                    "\nMultiplication of A and B = C[2][3]: \n0  0  0  \n0  0  0  "),
            // The running sum is reset after each store: 139 does not carry 58 + 64.
            product("two_by_two", "matmul02", "2 3\n" + a23 + "2\n" + b32,
                    p02 + "Product of the matrices C:\n58\t64\t\n139\t154\t\n"),
            product("single", "matmul02", "1 1\n3\n1\n-4\n", p02 + "Product of the matrices C:\n-12\t\n"),
            product("shared_zero", "matmul02", "2 0\n2\n", p02 + "Product of the matrices C:\n0\t0\t\n0\t0\t\n"),
            product("two_by_two", "matmul03", "2 3 2\n" + a23 + b32, p03 + "Output : \n58 64 \n139 154 \n"),
            product("single", "matmul03", "1 1 1\n3\n-4\n", p03 + "Output : \n-12 \n"),
            product("wraps", "matmul03", wrap, p03 + "Output : \n-1794967296 \n"),
            product("two_by_two", "matmul04", "2 3 2\n" + a23 + b32,
                    "enter m,p,n: \n enter A of dim 2*3: \nenter B of dim 3*2: \noutput: \n5864\n139154\n"),
            product("digits_run_together", "matmul04", "1 1 2\n1\n1 2\n",
                    "enter m,p,n: \n enter A of dim 1*1: \nenter B of dim 1*2: \noutput: \n12\n"),
            product("single", "matmul04", "1 1 1\n3\n-4\n",
                    "enter m,p,n: \n enter A of dim 1*1: \nenter B of dim 1*1: \noutput: \n-12\n"),
            product("two_by_two", "matmul05", "2 3 2\n" + a23 + b32, p05 + "58 64 \n139 154 \n"),
            product("single", "matmul05", "1 1 1\n3\n-4\n", p05 + "-12 \n"),
            product("wraps", "matmul05", wrap, p05 + "-1794967296 \n"),
            product("shared_zero", "matmul05", "1 0 2\n", p05 + "0 0 \n"),
            // C sized 0 × p has no rows; m × 0 has empty rows.
            product("no_rows", "matmul05", "0 2 2\n1 2\n3 4\n", p05),
            product("no_columns", "matmul05", "2 1 0\n1\n2\n", p05 + "\n\n")};
}
// Pairs the group name "Products" with products.
const dialogue::Tests products_tests{"Products", products};

// matmul04's own size check: status 0, no element read.
const std::string p04_size = "enter m,p,n: \n enter m,n,p not greater than 10 \n";
// Each of m, n and p set to 11 draws the same message, and no element is read afterwards.
std::vector<Case> size_check() {
    return {product("rows_eleven", "matmul04", "11 1 1\n", p04_size),
            product("shared_eleven", "matmul04", "1 11 1\n", p04_size),
            product("columns_eleven", "matmul04", "1 1 11\n", p04_size)};
}
// Pairs the group name "SizeCheck" with size_check.
const dialogue::Tests size_check_tests{"SizeCheck", size_check};

// matmul04 takes the full capacity: ten rows of 1s times ten rows of 1s is all 10s.
Case ten_by_ten() {
    // The 200 tokens are 100 elements for A and 100 for B. Each element of C is ten products 1·1,
    // so 10. With no separator, a row prints 10 ten times, followed by a newline.
    return product("ten", "matmul04", "10 10 10\n" + dialogue::repeat("1 ", 200),
                   "enter m,p,n: \n enter A of dim 10*10: \nenter B of dim 10*10: \noutput: \n" +
                       dialogue::repeat("10101010101010101010\n", 10));
}

// A single case, at the full 10 × 10.
std::vector<Case> capacity() { return {ten_by_ten()}; }
// Pairs the group name "Capacity" with capacity.
const dialogue::Tests capacity_tests{"Capacity", capacity};

// A refusal: status 1, the error text, and only the output printed before the rejected value was
// read.
Case refused(const std::string& situation, const std::string& member, const std::string& input, const std::string& out,
             const std::string& err) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out, .status = 1, .err = err};
}

// Sizes outside a member's capacity, or negative: refused right after they are read.
std::vector<Case> refused_cases() {
    // The expected output stops at the last prompt before the rejected value. matmul02 reads A
    // before it asks for p, so an 11 for p is refused only after A's element 5. matmul03 is given
    // one element of a 1 × 2 A, and the expected error is "expected a whole number".
    return {
        refused("above_twenty", "matmul01", "2 21 2\n", "\nEnter m,n,p: ", "n must be from 0 to 20"),
        refused("negative", "matmul01", "-1 2 2\n", "\nEnter m,n,p: ", "m must be from 0 to 20"),
        refused("columns_above_ten", "matmul02", "1 1\n5\n11\n",
                "Enter number of rows and columns of first matrix\nEnter elements of first matrix A\n"
                "Enter number of columns of second matrix B\n",
                "p must be from 0 to 10"),
        refused("above_ten", "matmul03", "11 1 1\n", "Enter m,n,p : ", "m must be from 0 to 10"),
        refused("negative", "matmul04", "2 -1 2\n", "enter m,p,n: \n ", "n must be from 0 to 10"),
        refused("above_ten", "matmul05", "1 1 12\n", "Enter m,n,p in the given order\n", "p must be from 0 to 10"),
        refused("elements_missing", "matmul03", "1 2 1\n4\n", "Enter m,n,p : Enter A : \n", "expected a whole number")};
}
// Pairs the group name "Refused" with refused_cases.
const dialogue::Tests refused_tests{"Refused", refused_cases};

}  // namespace

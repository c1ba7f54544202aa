// Dialogues of the four-function calculator family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Where a member takes its choice among its reads.
enum class Order {
    choice_first,    // the choice, then the two operands
    operands_first,  // the two operands, then the choice
    one_read,        // choice and operands in one read
    operator_last,   // the two operands, then the operator character
    operator_first,  // the operator character ("%c"), then the two operands
};

// Every text a float member prints, and how it takes its input.
struct Calc {
    std::string member;
    Order order;
    std::string prompts;  // everything printed before the result
    std::string before;   // the result's format around the number
    std::string after;
    std::string other;  // printed for a choice off the menu (none for calc06)

    [[nodiscard]] bool by_character() const { return order == Order::operator_last || order == Order::operator_first; }

    // The input for operation 0..3 (add, subtract, multiply, divide) on x and y.
    [[nodiscard]] std::string input(int op, const std::string& x, const std::string& y) const {
        const std::string choice = by_character() ? std::string(1, "+-*/"[op]) : std::to_string(op + 1);
        return script(choice, x, y);
    }

    [[nodiscard]] std::string script(const std::string& choice, const std::string& x, const std::string& y) const {
        switch (order) {
        case Order::choice_first: return choice + "\n" + x + " " + y + "\n";
        case Order::operands_first: return x + " " + y + "\n" + choice + "\n";
        case Order::one_read: return choice + " " + x + " " + y + "\n";
        case Order::operator_last: return x + " " + y + " " + choice + "\n";
        case Order::operator_first: return choice + "\n" + x + " " + y + "\n";
        }
        return "";
    }
};

const std::string menu = "Add-1\nSub-2\nMult-3\nDiv-4\n";

const std::vector<Calc>& float_members() {
    static const std::vector<Calc> all = {
        {"calc01", Order::choice_first, menu + "Enter the choice:Enter the operands:", "Result:", "", ""},
        {"calc02", Order::choice_first, menu + "enter your choice:enter your two operands:", "", "\n",
         "invalid choice\n"},
        {"calc03", Order::choice_first, "Add-1\n Sub-2\n Mult-3\n Div-4\nEnter the choiceEnter the two operands", "",
         "\n", ""},
        {"calc04", Order::operands_first,
         "enter two operands:\nadd-1\nsubtract-2\nmultiply-3\ndivide-4\nenter the operation no.:\n", "result:\n", "",
         "enter valid operation no.\n"},
        {"calc05", Order::one_read, "\nAdd-1\nSub-2\nMult-3\nDiv-4\nEnter your choice and two operands:", "Result=", "",
         "\nInvalid choice"},
        {"calc06", Order::operator_last, "Enter the values:", "", "", ""},
        {"calc08", Order::choice_first, "Enter operation\nEnter operands\n", "Result= ", "\n", ""},
        {"calc09", Order::operator_first, "Enter the value for ch:\nEnter the value of operand_1 and operand_2:\n",
         "Result=", "", "None of the above choices"},
        {"calc10", Order::choice_first,
         "add-1 \n sub-2 \n mult-3 \n div-4 \n enter your choice \nenter the two operands\n", "result=", " \n",
         "invalid choice\n"},
    };
    return all;
}

// One operation on two operands and the float result every float member prints.
struct Sum {
    std::string name;
    int op;
    std::string x;
    std::string y;
    std::string result;
};

const std::vector<Sum> sums = {
    // x - y and x / y: the operands are taken in the order read.
    {"subtracts_in_order", 1, "7.5", "2.5", "5.000000"},
    {"divides_in_order", 3, "7.5", "2.5", "3.000000"},
    // float cannot hold 100000001 nor the double quotient 33.333333.
    {"adds_in_float", 0, "100000000", "1", "100000000.000000"},
    {"divides_in_float", 3, "100", "3", "33.333332"},
    {"multiplies", 2, "2.5", "-4", "-10.000000"},
    // Division by zero is not checked: IEEE results as printf prints them.
    {"zero_by_zero", 3, "0", "0", "-nan"},
    {"by_zero", 3, "-1", "0", "-inf"},
};

// Every float member on every operation.
std::vector<Case> float_results() {
    std::vector<Case> cases;
    for (const Calc& m : float_members())
        for (const Sum& s : sums)
            cases.push_back({.situation = s.name,
                             .run = {.member = m.member, .input = m.input(s.op, s.x, s.y)},
                             .out = m.prompts + m.before + s.result + m.after});
    return cases;
}

// A choice off the menu: the member's message (or nothing) and no result, status 0.
std::vector<Case> other_choices() {
    std::vector<Case> cases;
    for (const Calc& m : float_members()) {
        if (m.member == "calc06") continue;  // every other character divides
        const std::string choice = m.by_character() ? "%" : "5";
        cases.push_back({.situation = "other_choice",
                         .run = {.member = m.member, .input = m.script(choice, "6", "3")},
                         .out = m.prompts + m.other});
        if (!m.by_character())
            cases.push_back({.situation = "choice_zero",
                             .run = {.member = m.member, .input = m.script("0", "6", "3")},
                             .out = m.prompts + m.other});
    }
    return cases;
}

const dialogue::Tests float_results_tests{"FloatResults", float_results};
const dialogue::Tests other_choice_tests{"OtherChoice", other_choices};

const std::string p06 = "Enter the values:";
const std::string p09 = "Enter the value for ch:\nEnter the value of operand_1 and operand_2:\n";

// The operator characters: calc06 divides for any other character, calc09 takes the
// very first character of input, a blank or a newline included.
std::vector<Case> operator_character() {
    return {
        Case{.situation = "other_character_divides",
             .run = {.member = "calc06", .input = "6 3 x\n"},
             .out = p06 + "2.000000"},
        Case{.situation = "slash_divides", .run = {.member = "calc06", .input = "6 3 /\n"}, .out = p06 + "2.000000"},
        Case{.situation = "operator_after_blanks",
             .run = {.member = "calc06", .input = "6\n3\n\n  -\n"},
             .out = p06 + "3.000000"},
        Case{.situation = "leading_blank_is_operator",
             .run = {.member = "calc09", .input = " 6 3\n"},
             .out = p09 + "None of the above choices"},
        // The blank is the operator, so the '+' after it is read as an operand.
        Case{.situation = "blank_then_operator",
             .run = {.member = "calc09", .input = " +\n6 3\n"},
             .out = p09,
             .status = 1,
             .err = "expected a number"},
        Case{.situation = "newline_operator",
             .run = {.member = "calc09", .input = "\n6 3\n"},
             .out = p09 + "None of the above choices"}};
}
const dialogue::Tests operator_character_tests{"OperatorCharacter", operator_character};

const std::string p07 = "Add-1\nSub-2\nMult-3\nDic-4\nEnter the choice :Enter the teo oprands : ";

// calc07 works on int: the quotient is truncated toward zero, sums and products wrap,
// and a choice off the menu prints no result.
std::vector<Case> int_member() {
    return {Case{.situation = "adds", .run = {.member = "calc07", .input = "1\n7 2\n"}, .out = p07 + "Result = 9\n"},
            Case{.situation = "subtracts_in_order",
                 .run = {.member = "calc07", .input = "2\n7 2\n"},
                 .out = p07 + "Result = 5\n"},
            Case{.situation = "multiplies",
                 .run = {.member = "calc07", .input = "3\n7 -2\n"},
                 .out = p07 + "Result = -14\n"},
            Case{.situation = "quotient_truncated",
                 .run = {.member = "calc07", .input = "4\n7 2\n"},
                 .out = p07 + "Result = 3\n"},
            Case{.situation = "negative_quotient_toward_zero",
                 .run = {.member = "calc07", .input = "4\n-7 2\n"},
                 .out = p07 + "Result = -3\n"},
            Case{.situation = "sum_wraps",
                 .run = {.member = "calc07", .input = "1\n2147483647 1\n"},
                 .out = p07 + "Result = -2147483648\n"},
            Case{.situation = "product_wraps",
                 .run = {.member = "calc07", .input = "3\n65536 65536\n"},
                 .out = p07 + "Result = 0\n"},
            Case{.situation = "other_choice", .run = {.member = "calc07", .input = "5\n7 2\n"}, .out = p07},
            Case{.situation = "division_by_zero",
                 .run = {.member = "calc07", .input = "4\n7 0\n"},
                 .out = p07,
                 .status = 1,
                 .err = "division by zero"},
            Case{.situation = "most_negative_by_minus_one",
                 .run = {.member = "calc07", .input = "4\n-2147483648 -1\n"},
                 .out = p07,
                 .status = 1,
                 .err = "does not fit in an int"},
            Case{.situation = "most_negative_plus_minus_one",
                 .run = {.member = "calc07", .input = "1\n-2147483648 -1\n"},
                 .out = p07 + "Result = 2147483647\n"},
            Case{.situation = "fraction_refused",
                 .run = {.member = "calc07", .input = "1\n7.5 2\n"},
                 .out = p07,
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests int_member_tests{"IntMember", int_member};

// Replies that do not fit: one line on standard error, status 1, nothing more printed.
std::vector<Case> policy() {
    return {Case{.situation = "choice_not_a_number",
                 .run = {.member = "calc02", .input = "add\n1 2\n"},
                 .out = menu + "enter your choice:",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "operand_not_a_number",
                 .run = {.member = "calc02", .input = "1\n1 two\n"},
                 .out = menu + "enter your choice:enter your two operands:",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "operand_missing",
                 .run = {.member = "calc02", .input = "1\n1\n"},
                 .out = menu + "enter your choice:enter your two operands:",
                 .status = 1,
                 .err = "expected a number, found the end of input"},
            Case{.situation = "operand_too_large_for_float",
                 .run = {.member = "calc02", .input = "1\n1e39 1\n"},
                 .out = menu + "enter your choice:enter your two operands:",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "no_input",
                 .run = {.member = "calc04", .input = ""},
                 .out = "enter two operands:\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "choice_only",
                 .run = {.member = "calc05", .input = "1\n"},
                 .out = "\nAdd-1\nSub-2\nMult-3\nDiv-4\nEnter your choice and two operands:",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "operator_missing",
                 .run = {.member = "calc06", .input = "6 3\n"},
                 .out = p06,
                 .status = 1,
                 .err = "expected a character, found the end of input"},
            Case{.situation = "no_input",
                 .run = {.member = "calc09", .input = ""},
                 .out = "Enter the value for ch:\n",
                 .status = 1,
                 .err = "expected a character"},
            Case{.situation = "choice_too_large",
                 .run = {.member = "calc10", .input = "4294967297\n1 2\n"},
                 .out = "add-1 \n sub-2 \n mult-3 \n div-4 \n enter your choice \n",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests policy_tests{"Policy", policy};

}  // namespace

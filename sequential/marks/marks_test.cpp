// Dialogues of the total-and-percentage-of-five-marks family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using dialogue::fill;

// Five marks typed one per line, with what they come to in each way of computing.
struct FloatMarks {
    std::string label;
    std::string input;
    std::string total_2, percentage_2;  // "%0.2f" of the float total and its float percentage
    std::string total;                  // "%f" of the float total, added in the order read
    std::string float_percentage;       // total / 250 * 100, each step in float
    std::string double_percentage;      // total * 100.0 / 250.0, in double
    std::string chemistry_first_total;  // added as English, Maths, Chemistry, Physics, CS
    std::string chemistry_first_percentage;
};

// The values come from a C program with the same types and order of steps.
const std::vector<FloatMarks> float_marks = {
    // Whole marks: the float and double percentages part at the sixth decimal.
    {"whole_marks_212", "45\n41\n40\n43\n43\n", "212.00", "84.80", "212.000000", "84.799995", "84.800003", "212.000000",
     "84.799995"},
    {"tenths_214_3", "45.3\n41.7\n40.1\n43.9\n43.3\n", "214.30", "85.72", "214.300003", "85.720001", "85.720001",
     "214.300003", "85.720001"},
    {"all_fifty", "50\n50\n50\n50\n50\n", "250.00", "100.00", "250.000000", "100.000000", "100.000000", "250.000000",
     "100.000000"},
    // Adding Chemistry before Physics changes the float total.
    {"order_of_adding_shows", "42.5\n2.9\n22.6\n28.3\n10.0\n", "106.30", "42.52", "106.300003", "42.520000",
     "42.520000", "106.299995", "42.519997"},
    // Adding from the right changes the float total.
    {"left_to_right_shows", "0.7\n40.6\n10.5\n48.7\n11.3\n", "111.80", "44.72", "111.800003", "44.720001", "44.720001",
     "111.800003", "44.720001"},
    // Marks are read as scanf reads them: infinities, NaNs and hexadecimal numbers too.
    {"infinite_mark", "inf\n1\n2\n3\n4\n", "inf", "inf", "inf", "inf", "inf", "inf", "inf"},
    {"infinities_cancel", "-INFINITY\n1\n2\n3\ninf\n", "-nan", "-nan", "-nan", "-nan", "-nan", "-nan", "-nan"},
    {"hexadecimal_marks", "0x1p5\n0x1.8p3\n10\n0X10\n1\n", "71.00", "28.40", "71.000000", "28.400002", "28.400000",
     "71.000000", "28.400002"},
};

// A member's whole output on five float marks: in it, {total} and {total_2} stand for the
// total with "%f" and "%0.2f", {float_pct}, {double_pct} and {pct_2} for the percentage
// taken in float, in double and with "%0.2f", and {c_total}, {c_pct} for the total added
// Chemistry first and its percentage.
struct FloatMember {
    std::string name;
    std::string output;
};

const std::vector<FloatMember> float_members = {
    {"marks01",
     "Enter marks for English : Enter marks for Mathematics : Enter marks for Physics : Enter marks for Chemistry : "
     "Enter marks for Computer Science : Your total marks is {total_2} out of 250\nPercentage = {pct_2} \n"},
    {"marks02", "Enter the marks of Eng,Mat,Phy,Chem,CS\n:Total marks={total}\nPercentage={float_pct}"},
    {"marks05",
     "your marks in english:your marks in maths:your marks in physics:your marks in chemistry:"
     "your marks in computer science:total:{c_total}\npercentage:{c_pct}\n"},
    {"marks06",
     "Enter English marks out of 50:Enter Mathematics  marks out of 50:Enter Physics marks out of 50:"
     "Enter Chemistry  marks out of 50:Enter Computer Science marks out of 50:"
     "Total marks:{total}\nPercentage of marks:{double_pct}\n"},
    {"marks07",
     "enter your marks in english, maths, physics, chemistry and computer sscience respectively:\n"
     "our total marks is {total} and obtained percentage is {float_pct} \n"},
    {"marks09",
     "Enter your marks in English, Maths, Physics, Chemistry and Computer Science in order.\n"
     "Your total marks are {total}.\nYour percentage is {float_pct}.\n"},
};

std::string filled(const std::string& output, const FloatMarks& m) {
    std::string out = fill(output, "{total_2}", m.total_2);
    out = fill(out, "{pct_2}", m.percentage_2);
    out = fill(out, "{total}", m.total);
    out = fill(out, "{float_pct}", m.float_percentage);
    out = fill(out, "{double_pct}", m.double_percentage);
    out = fill(out, "{c_total}", m.chemistry_first_total);
    return fill(out, "{c_pct}", m.chemistry_first_percentage);
}

// Whole marks and what they come to.
struct IntMarks {
    std::string label;
    std::string input;
    std::string sum;                // the int sum
    std::string total;              // "%f" of the sum made float
    std::string float_percentage;   // total / 250 * 100 in float
    std::string double_percentage;  // sum / 250.0 * 100.0 and sum / 2.5, in double
    bool within_fifty = true;
};

const std::vector<IntMarks> int_marks = {
    {"whole_marks_212", "45\n41\n40\n43\n43\n", "212", "212.000000", "84.799995", "84.800003"},
    {"all_fifty", "50\n50\n50\n50\n50\n", "250", "250.000000", "100.000000", "100.000000"},
    {"all_zero", "0\n0\n0\n0\n0\n", "0", "0.000000", "0.000000", "0.000000"},
    {"bounds_and_between", "49\n0\n50\n1\n33\n", "133", "133.000000", "53.200001", "53.200001"},
    // Summed in int, then made float: summing in float would lose the two ones.
    {"sum_taken_in_int", "16777216\n1\n1\n0\n0\n", "16777218", "16777218.000000", "6710887.500000", "6710887.000000",
     false},
};

const std::string marks03_prompt = "enter the marks of English,Maths,computer science,physics,chemistry:\n";

// A member's output after its prompts on five int marks: {sum} stands for the int sum,
// {total} for it made float, {float_pct} and {double_pct} for the percentage in float
// and in double.
struct IntMember {
    std::string name;
    std::string prompts;
    std::string result;
};

const std::vector<IntMember> int_members = {
    {"marks03", marks03_prompt, "total marks and percent:{sum} and {double_pct}"},
    {"marks04",
     "Enter the English Marks\nEnter the Mathematics Marks\nEnter the Physics Marks\nEnter the Chemistry Marks\n"
     "Enter the Computer Science Marks\n",
     "Total Marks is {total}\nPercentage is {float_pct}\n"},
    {"marks08",
     "enter the marks\nEnglish:Maths:Physics:Chemistry:Computer Science:", "total={sum}\npercentage={double_pct}"},
    {"marks10",
     "Enter the values of Eng,Maths,Phy,Che,CS:", "Total and percentage are {total} {float_pct},Total,Percentage"},
};

std::string filled(const std::string& result, const IntMarks& m) {
    std::string out = fill(result, "{sum}", m.sum);
    out = fill(out, "{total}", m.total);
    out = fill(out, "{float_pct}", m.float_percentage);
    return fill(out, "{double_pct}", m.double_percentage);
}

// Every member on every set of marks of its type.
std::vector<Case> results() {
    std::vector<Case> cases;
    for (const FloatMember& member : float_members)
        for (const FloatMarks& m : float_marks)
            cases.push_back({.situation = m.label,
                             .run = {.member = member.name, .input = m.input},
                             .out = filled(member.output, m)});
    for (const IntMember& member : int_members)
        for (const IntMarks& m : int_marks) {
            // marks03 stops quietly at a mark above 50.
            const bool refused = member.name == "marks03" && !m.within_fifty;
            cases.push_back({.situation = m.label,
                             .run = {.member = member.name, .input = m.input},
                             .out = member.prompts + (refused ? "" : filled(member.result, m))});
        }
    return cases;
}

const dialogue::Tests results_tests{"Results", results};

// marks03 checks each mark: one outside 0 to 50, wherever it stands, ends the run with
// status 0 and nothing after the prompt line.
std::vector<Case> mark_checked() {
    return {Case{.situation = "first_mark_51",
                 .run = {.member = "marks03", .input = "51 40 40 40 40\n"},
                 .out = marks03_prompt},
            Case{.situation = "last_mark_minus_one",
                 .run = {.member = "marks03", .input = "40 40 40 40 -1\n"},
                 .out = marks03_prompt},
            Case{.situation = "middle_mark_far_out",
                 .run = {.member = "marks03", .input = "40 40 -2147483648 40 40\n"},
                 .out = marks03_prompt}};
}
const dialogue::Tests mark_checked_tests{"MarkChecked", mark_checked};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused_cases() {
    return {Case{.situation = "letters_for_physics",
                 .run = {.member = "marks01", .input = "45\n41\nforty\n"},
                 .out = "Enter marks for English : Enter marks for Mathematics : Enter marks for Physics : ",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "input_ends_after_three",
                 .run = {.member = "marks02", .input = "45 41 40\n"},
                 .out = "Enter the marks of Eng,Mat,Phy,Chem,CS\n:",
                 .status = 1,
                 .err = "expected a number, found the end of input"},
            Case{.situation = "too_big_for_float",
                 .run = {.member = "marks09", .input = "45 41 1e39 43 43\n"},
                 .out = "Enter your marks in English, Maths, Physics, Chemistry and Computer Science in order.\n",
                 .status = 1,
                 .err = "expected a number of a representable size"},
            // A whole-number read stops at the point, and the next read meets it.
            Case{.situation = "point_in_a_whole_mark",
                 .run = {.member = "marks04", .input = "45.5\n41\n"},
                 .out = "Enter the English Marks\nEnter the Mathematics Marks\n",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "read_before_checked",
                 .run = {.member = "marks03", .input = "51 x\n"},
                 .out = marks03_prompt,
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "too_big_for_int",
                 .run = {.member = "marks08", .input = "2147483648\n"},
                 .out = "enter the marks\nEnglish:",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "nothing_typed",
                 .run = {.member = "marks10", .input = ""},
                 .out = "Enter the values of Eng,Maths,Phy,Che,CS:",
                 .status = 1,
                 .err = "found the end of input"}};
}
const dialogue::Tests refused_tests{"Refused", refused_cases};

}  // namespace

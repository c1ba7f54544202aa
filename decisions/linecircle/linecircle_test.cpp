// Dialogues of the line-and-circle family.
#include <array>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

enum Verdict { tangent, secant, neither };

// How a member forms the distance q, which decides its verdict on a borderline radius.
enum Precision {
    float_q,      // the quotient in double, rounded to float
    double_q,     // the quotient kept in double, r widened
    all_float,    // the root rounded to float, the quotient in float
    whole_steps,  // every step truncated to int
};

struct Member {
    std::string name;
    Precision precision;
    bool radius_first;  // reads r, c, m
    std::string prompts;
    std::array<std::string, 3> verdicts;  // tangent, secant, neither
};

const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        {"linecircle01",
         float_q,
         false,
         "Enter m\nEnter c\nEnter r\n",
         {"Line is tangent.\n", "Line is secant.\n", "Line is neither secant nor tangent.\n "}},
        {"linecircle02",
         float_q,
         false,
         "Enter m:Enter c:Enter r:",
         {"Result:tangent", "Result:secant", "Result:neither secant nor tangent"}},
        {"linecircle03",
         float_q,
         false,
         "enter value of slope and intercept:\nenter radius:\n",
         {"tangent\n", "secant\n", "none\n"}},
        {"linecircle04",
         whole_steps,
         false,
         "ENTRE THE VALUES OF m,c,r:\n",
         {"THE LINE IS TANGENT FOR THE CIRCLE", "THE LINE WILL BECOME A SECANT\n",
          "THE LINE IS  NEITHER A SECANT NOR A TANGENT"}},
        {"linecircle05", float_q, false, "", {"Tangent\n", "Secant\n", "Neither a Tangent nor a Secant\n"}},
        {"linecircle06", float_q, true, "Enter the values:", {"tangent", "secant", "none"}},
        {"linecircle07",
         double_q,
         false,
         "\nEnter m:\nEnter c:\nEnter r:",
         {"\nResult:Tangent", "Result:Secant", "\nResult:neither secant nor tangent"}},
        // Every line that is not a tangent is called a secant.
        {"linecircle08",
         all_float,
         false,
         "Enter m :Enter c :Enter r :",
         {"Result: Tangent\n", "Result: Secant\n", "Result: Secant\n"}},
        {"linecircle09", float_q, false, "Enter m:Enter c:Enter r:", {"Tangent\n", "secant\n", "none\n"}},
        {"linecircle10",
         all_float,
         false,
         "enter m, c and r respectively \n",
         {"result= tangent\n", "result= secant \n", "result= neither tangent nor secant \n"}},
    };
    return all;
}

// m, c and r as typed, and the verdict of each kind of distance.
struct Row {
    std::string name;
    std::string m;
    std::string c;
    std::string r;
    std::array<Verdict, 4> by_precision;  // float_q, double_q, all_float, whole_steps
};

const std::vector<Row> rows = {
    {"distance_two_tangent", "0", "2", "2", {tangent, tangent, tangent, tangent}},
    {"negative_intercept_tangent", "0", "-2", "2", {tangent, tangent, tangent, tangent}},
    {"radius_above_secant", "0", "2", "3", {secant, secant, secant, secant}},
    {"radius_below_neither", "0", "2", "1", {neither, neither, neither, neither}},
    {"negative_radius_neither", "0", "2", "-1", {neither, neither, neither, neither}},
    // m = 1, c = 1: the float distance is 0.70710677; in double it is 0.7071067811865475,
    // and in whole-number steps it is 1.
    {"float_distance_equal", "1", "1", "0.70710677", {tangent, neither, tangent, neither}},
    {"float_distance_just_above", "1", "1", "0.7071068", {secant, secant, secant, neither}},
    // m = 0.5, c = 3: the double quotient rounds to 2.68328166, the float quotient
    // is 2.68328142, the double one 2.683281573.
    {"double_quotient_rounded_equal", "0.5", "3", "2.68328166", {tangent, secant, secant, neither}},
    {"double_quotient_negative_intercept", "0.5", "-3", "2.68328166", {tangent, secant, secant, neither}},
    {"float_quotient_equal", "0.5", "3", "2.68328142", {neither, neither, tangent, neither}},
    // m = 1.5: m·m + 1 = 3.25 truncates to 3, whose root truncates to 1, so q = 3.
    {"whole_steps_truncate", "1.5", "3", "3", {secant, secant, secant, tangent}},
};

// Every member on every row, typed in its order of reads.
std::vector<Case> verdicts() {
    std::vector<Case> cases;
    for (const Member& mb : members())
        for (const Row& row : rows) {
            const std::string input =
                mb.radius_first ? row.r + " " + row.c + " " + row.m + "\n" : row.m + "\n" + row.c + "\n" + row.r + "\n";
            cases.push_back({.situation = row.name,
                             .run = {.member = mb.name, .input = input},
                             .out = mb.prompts + mb.verdicts[row.by_precision[mb.precision]]});
        }
    return cases;
}

const dialogue::Tests verdicts_tests{"Verdicts", verdicts};

// The radius first: 2, 2, 0 is r = 2, c = 2, m = 0.
std::vector<Case> read_order() {
    return {Case{.situation = "radius_first",
                 .run = {.member = "linecircle06", .input = "2 2 0\n"},
                 .out = "Enter the values:tangent"},
            Case{.situation = "slope_last",
                 .run = {.member = "linecircle06", .input = "2 0 5\n"},
                 .out = "Enter the values:secant"},
            Case{.situation = "slope_and_intercept_together",
                 .run = {.member = "linecircle03", .input = "0 2 2\n"},
                 .out = "enter value of slope and intercept:\nenter radius:\ntangent\n"}};
}
const dialogue::Tests read_order_tests{"ReadOrder", read_order};

// A radius that is not a number is neither equal to, greater nor less than q: the
// members with three explicit tests print no verdict, the others their last branch.
std::vector<Case> nan_radius() {
    std::vector<Case> cases;
    for (const Member& mb : members()) {
        std::string last;
        if (mb.name == "linecircle03" || mb.name == "linecircle08") last = mb.verdicts[secant];
        else if (mb.name != "linecircle01" && mb.name != "linecircle05") last = mb.verdicts[neither];
        const std::string input = mb.radius_first ? "nan 2 0\n" : "0\n2\nnan\n";
        cases.push_back(
            {.situation = "nan_radius", .run = {.member = mb.name, .input = input}, .out = mb.prompts + last});
    }
    return cases;
}

const dialogue::Tests not_a_number_tests{"NotANumber", nan_radius};

const std::string p02 = "Enter m:Enter c:Enter r:";
const std::string p04 = "ENTRE THE VALUES OF m,c,r:\n";

// Replies that do not fit, and whole-number steps that an int cannot hold: one line on
// standard error, status 1, nothing more printed.
std::vector<Case> policy() {
    return {Case{.situation = "slope_not_a_number",
                 .run = {.member = "linecircle02", .input = "m\n"},
                 .out = "Enter m:",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "radius_missing",
                 .run = {.member = "linecircle02", .input = "0\n2\n"},
                 .out = p02,
                 .status = 1,
                 .err = "expected a number, found the end of input"},
            Case{.situation = "no_input",
                 .run = {.member = "linecircle05", .input = ""},
                 .out = "",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "radius_too_large",
                 .run = {.member = "linecircle06", .input = "1e40 2 0\n"},
                 .out = "Enter the values:",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "slope_square_beyond_int",
                 .run = {.member = "linecircle04", .input = "50000 1 1\n"},
                 .out = p04,
                 .status = 1,
                 .err = "does not fit in an int"},
            Case{.situation = "quotient_beyond_int",
                 .run = {.member = "linecircle04", .input = "0 3e9 1\n"},
                 .out = p04,
                 .status = 1,
                 .err = "does not fit in an int"},
            Case{.situation = "infinite_slope",
                 .run = {.member = "linecircle04", .input = "inf 1 1\n"},
                 .out = p04,
                 .status = 1,
                 .err = "does not fit in an int"},
            Case{.situation = "infinite_slope_distance_zero",
                 .run = {.member = "linecircle02", .input = "inf\n2\n1\n"},
                 .out = p02 + "Result:secant"},
            Case{.situation = "slope_square_just_beyond_int",
                 .run = {.member = "linecircle04", .input = "46341 1 1\n"},
                 .out = p04,
                 .status = 1,
                 .err = "does not fit in an int"},
            // 46340 · 46340 + 1 is 2147395584 in float, whose root truncates to 46339: q = 1.
            Case{.situation = "largest_slope",
                 .run = {.member = "linecircle04", .input = "46340 46340 1\n"},
                 .out = p04 + "THE LINE IS TANGENT FOR THE CIRCLE"}};
}
const dialogue::Tests policy_tests{"Policy", policy};

}  // namespace

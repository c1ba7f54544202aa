// Dialogues of the quadratic-roots family.
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// The precision in which a member evaluates the root formula.
enum class Method { in_float, in_double };

// A member that prints its two roots with "%f": the texts around them.
struct Texts {
    std::string member;
    Method method;
    std::string prompt;
    std::string before;   // before the first root
    std::string between;  // between the roots
    std::string after;    // after the second root
    std::string complex;  // the whole answer for a negative discriminant
};

const std::vector<Texts> members = {
    {"quadratic01", Method::in_float, "enter the coefficients of the quadratic equation \n", "roots= ", " ,", " \n",
     "the roots are complex \n"},
    {"quadratic02", Method::in_double, "Enter a, b, c\n", "Roots are ", ", ", "\n", "Roots are complex.\n"},
    {"quadratic03", Method::in_double, "\nEnter a,b,c:", "\nRoots= ", ",", "", "\nRoots are complex"},
    {"quadratic06", Method::in_double, "enter the three values from equation:", "the roots are ", " ", "\n",
     "the roots are complex"},
    {"quadratic07", Method::in_double, "Enter a,b,c:", "Roots=", ",", "", "roots are complex"},
    {"quadratic08", Method::in_double, "", "Roots = ", " ", "\n", "Root are Complex\n"},
    {"quadratic09", Method::in_float, "enter coeffs of quadratic eqn:\n", "real roots are:", " and ", " \n",
     "roots are complex"},
};

// The roots as "%f" prints them, the root with +sqrt(d) first; none for complex roots.
struct Roots {
    std::string r1;
    std::string r2;
    bool complex = false;
};

const Roots complex_roots{"", "", true};

std::string answer(const Texts& t, const Roots& r) {
    return t.prompt + (r.complex ? t.complex : t.before + r.r1 + t.between + r.r2 + t.after);
}

// One input and the roots that each method gives for it.
struct Row {
    std::string name;
    std::string input;
    Roots by_float;
    Roots by_double;
};

const std::vector<Row> rows = {
    {"two_roots", "1 -3 2\n", {"2.000000", "1.000000"}, {"2.000000", "1.000000"}},
    {"zero_discriminant", "1 2 1\n", {"-1.000000", "-1.000000"}, {"-1.000000", "-1.000000"}},
    {"negative_discriminant", "1 2 5\n", complex_roots, complex_roots},
    {"irrational_roots", "1 1 -1\n", {"0.618034", "-1.618034"}, {"0.618034", "-1.618034"}},
    {"half_root", "2 -3 1\n", {"1.000000", "0.500000"}, {"1.000000", "0.500000"}},
    // -b - s is -0 - 0, a negative zero.
    {"negative_zero_root", "1 0 0\n", {"0.000000", "-0.000000"}, {"0.000000", "-0.000000"}},
    // The float formula loses what the double one keeps.
    {"precision_shows", "0.2 -3.6 -8\n", {"19.999998", "-1.999999"}, {"20.000000", "-2.000000"}},
    // a = 0: divisions by zero under IEEE rules.
    {"a_zero", "0 2 1\n", {"-nan", "-inf"}, {"-nan", "-inf"}},
    {"a_and_b_zero", "0 0 1\n", {"-nan", "-nan"}, {"-nan", "-nan"}},
};

// Every member that prints "%f" roots on every input.
std::vector<Case> root_cases() {
    std::vector<Case> cases;
    for (const Row& row : rows)
        for (const Texts& t : members)
            cases.push_back({.situation = row.name,
                             .run = {.member = t.member, .input = row.input},
                             .out = answer(t, t.method == Method::in_float ? row.by_float : row.by_double)});
    return cases;
}

const Texts& texts(const std::string& member) {
    for (const Texts& t : members)
        if (t.member == member) return t;
    throw std::invalid_argument(member);
}

// One member's answer on one input, given its roots.
Case with_roots(const std::string& situation, const std::string& member, const std::string& input, const Roots& roots) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = answer(texts(member), roots)};
}

const dialogue::Tests roots_tests{"Roots", root_cases};

// Where one member's steps part from the others'.
std::vector<Case> own_steps() {
    return {// b*b and 4ac overflow float: the discriminant is inf - inf, not a number. quadratic01
            // tests d < 0 (false) and goes on; quadratic09 tests its square root >= 0 (false).
            with_roots("undefined_discriminant_real", "quadratic01", "1e20 1e20 1e20\n", {"-nan", "-nan"}),
            with_roots("undefined_discriminant_complex", "quadratic09", "1e20 1e20 1e20\n", complex_roots),
            with_roots("undefined_discriminant_real", "quadratic02", "1e20 1e20 1e20\n", {"-nan", "-nan"}),
            // quadratic06 asks d >= 0 for real roots, where the others ask d < 0 for complex ones.
            with_roots("undefined_discriminant_complex", "quadratic06", "1e20 1e20 1e20\n", complex_roots),
            // 4a overflows float, (a c) 4 does not: only quadratic06 gets finite roots.
            with_roots("product_order_keeps_finite", "quadratic06", "1e38 1e19 -0.5\n", {"0.000000", "-0.000000"}),
            with_roots("product_order_overflows", "quadratic07", "1e38 1e19 -0.5\n", {"inf", "-inf"}),
            // a + a overflows float but not double: only quadratic08 divides by a finite 2a.
            with_roots("double_divisor_finite", "quadratic08", "2e38 -1 -1\n", {"inf", "-inf"}),
            with_roots("float_divisor_infinite", "quadratic03", "2e38 -1 -1\n", {"-nan", "-nan"})};
}
const dialogue::Tests own_steps_tests{"OwnSteps", own_steps};

// Whole-number coefficients: int discriminant and integer quotients, printed run together.
const std::string p04 = "ENTER THE VALUES OF a,b,c:\n";
const std::string h04 = "VALUES OF r1 and r2:\n";
std::vector<Case> integer_method() {
    return {Case{.situation = "two_roots",
                 .run = {.member = "quadratic04", .input = "1 -3 2\n"},
                 .out = p04 + h04 + "2.0000001.000000"},
            Case{.situation = "zero_discriminant",
                 .run = {.member = "quadratic04", .input = "1 2 1\n"},
                 .out = p04 + h04 + "-1.000000-1.000000"},
            Case{.situation = "complex",
                 .run = {.member = "quadratic04", .input = "1 2 5\n"},
                 .out = p04 + "Roots are complex"},
            Case{.situation = "integer_quotients",
                 .run = {.member = "quadratic04", .input = "2 -3 1\n"},
                 .out = p04 + h04 + "1.0000000.000000"},
            // sqrt(5) is truncated to 2: (-1 + 2) / 2 and (-1 - 2) / 2 truncate to 0 and -1.
            Case{.situation = "root_truncated",
                 .run = {.member = "quadratic04", .input = "1 1 -1\n"},
                 .out = p04 + h04 + "0.000000-1.000000"},
            // b*b wraps: 65536 squared is 0, 46341 squared is negative.
            Case{.situation = "square_wraps_to_zero",
                 .run = {.member = "quadratic04", .input = "1 65536 0\n"},
                 .out = p04 + h04 + "-32768.000000-32768.000000"},
            Case{.situation = "square_wraps_negative",
                 .run = {.member = "quadratic04", .input = "1 46341 0\n"},
                 .out = p04 + "Roots are complex"},
            Case{.situation = "a_zero",
                 .run = {.member = "quadratic04", .input = "0 2 1\n"},
                 .out = p04,
                 .status = 1,
                 .err = "division by zero"},
            // 2a wraps to 0 for the most negative int.
            Case{.situation = "double_a_wraps_to_zero",
                 .run = {.member = "quadratic04", .input = "-2147483648 0 0\n"},
                 .out = p04,
                 .status = 1,
                 .err = "division by zero"},
            Case{.situation = "fraction_refused",
                 .run = {.member = "quadratic04", .input = "1.5 2 3\n"},
                 .out = p04,
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "too_big_for_int",
                 .run = {.member = "quadratic04", .input = "1 2147483648 3\n"},
                 .out = p04,
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"}};
}
const dialogue::Tests integer_method_tests{"IntegerMethod", integer_method};

// Roots truncated toward zero to int; a quotient an int cannot hold ends the program.
const std::string p05 = "Enter a,b,c : ";
std::vector<Case> truncated_roots() {
    return {Case{.situation = "two_roots",
                 .run = {.member = "quadratic05", .input = "1 -3 2\n"},
                 .out = p05 + "Roots = 2 1\n"},
            Case{.situation = "zero_discriminant",
                 .run = {.member = "quadratic05", .input = "1 2 1\n"},
                 .out = p05 + "Roots = -1 -1\n"},
            Case{.situation = "complex",
                 .run = {.member = "quadratic05", .input = "1 2 5\n"},
                 .out = p05 + "Roots are complex\n"},
            Case{.situation = "toward_zero",
                 .run = {.member = "quadratic05", .input = "1 1 -1\n"},
                 .out = p05 + "Roots = 0 -1\n"},
            Case{.situation = "just_below_whole",
                 .run = {.member = "quadratic05", .input = "0.2 -3.6 -8\n"},
                 .out = p05 + "Roots = 19 -1\n"},
            Case{.situation = "negative_zero_is_zero",
                 .run = {.member = "quadratic05", .input = "1 0 0\n"},
                 .out = p05 + "Roots = 0 0\n"},
            Case{.situation = "near_int_limits",
                 .run = {.member = "quadratic05", .input = "-1 0.5 2147483647\n"},
                 .out = p05 + "Roots = -46340 46341\n"},
            Case{.situation = "a_zero",
                 .run = {.member = "quadratic05", .input = "0 2 1\n"},
                 .out = p05,
                 .status = 1,
                 .err = "does not fit in an int"},
            Case{.situation = "root_too_big",
                 .run = {.member = "quadratic05", .input = "1 -1e10 0\n"},
                 .out = p05,
                 .status = 1,
                 .err = "does not fit in an int"},
            Case{.situation = "undefined_discriminant",
                 .run = {.member = "quadratic05", .input = "1e20 1e20 1e20\n"},
                 .out = p05,
                 .status = 1,
                 .err = "does not fit in an int"}};
}
const dialogue::Tests truncated_roots_tests{"TruncatedRoots", truncated_roots};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused() {
    return {Case{.situation = "letters",
                 .run = {.member = "quadratic01", .input = "1 b 3\n"},
                 .out = "enter the coefficients of the quadratic equation \n",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "end_of_input",
                 .run = {.member = "quadratic03", .input = "1 2"},
                 .out = "\nEnter a,b,c:",
                 .status = 1,
                 .err = "expected a number, found the end of input"},
            Case{.situation = "too_big_for_float",
                 .run = {.member = "quadratic06", .input = "4e38 1 1\n"},
                 .out = "enter the three values from equation:",
                 .status = 1,
                 .err = "expected a number of a representable size"},
            Case{.situation = "nothing",
                 .run = {.member = "quadratic08", .input = ""},
                 .out = "",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "letters",
                 .run = {.member = "quadratic09", .input = "one two three\n"},
                 .out = "enter coeffs of quadratic eqn:\n",
                 .status = 1,
                 .err = "expected a number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

// Dialogues of the quadratic-roots family.
#include <gtest/gtest.h>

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

std::vector<Case> root_cases() {
    std::vector<Case> cases;
    for (const Row& row : rows)
        for (const Texts& t : members)
            cases.push_back({t.member + "_" + row.name, t.member, row.input,
                             answer(t, t.method == Method::in_float ? row.by_float : row.by_double)});
    return cases;
}

const Texts& texts(const std::string& member) {
    for (const Texts& t : members)
        if (t.member == member) return t;
    throw std::invalid_argument(member);
}

Case own(const std::string& name, const std::string& member, const std::string& input, const Roots& roots) {
    return {name, member, input, answer(texts(member), roots)};
}

class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Roots, Results, ::testing::ValuesIn(root_cases()), dialogue::CaseName{});

// Where a member's own steps part from its siblings'.
INSTANTIATE_TEST_SUITE_P(
    OwnSteps, Results,
    ::testing::Values(
        // b*b and 4ac overflow float: the discriminant is inf - inf, not a number. quadratic01
        // tests d < 0 (false) and goes on; quadratic09 tests its square root >= 0 (false).
        own("q01_undefined_discriminant_real", "quadratic01", "1e20 1e20 1e20\n", {"-nan", "-nan"}),
        own("q09_undefined_discriminant_complex", "quadratic09", "1e20 1e20 1e20\n", complex_roots),
        own("q02_undefined_discriminant_real", "quadratic02", "1e20 1e20 1e20\n", {"-nan", "-nan"}),
        // quadratic06 asks d >= 0 for real roots, where its siblings ask d < 0 for complex ones.
        own("q06_undefined_discriminant_complex", "quadratic06", "1e20 1e20 1e20\n", complex_roots),
        // 4a overflows float, (a c) 4 does not: only quadratic06 gets finite roots.
        own("q06_product_order_keeps_finite", "quadratic06", "1e38 1e19 -0.5\n", {"0.000000", "-0.000000"}),
        own("q07_product_order_overflows", "quadratic07", "1e38 1e19 -0.5\n", {"inf", "-inf"}),
        // a + a overflows float but not double: only quadratic08 divides by a finite 2a.
        own("q08_double_divisor_finite", "quadratic08", "2e38 -1 -1\n", {"inf", "-inf"}),
        own("q03_float_divisor_infinite", "quadratic03", "2e38 -1 -1\n", {"-nan", "-nan"})),
    dialogue::CaseName{});

// Whole-number coefficients: int discriminant and integer quotients, printed run together.
const std::string p04 = "ENTER THE VALUES OF a,b,c:\n";
const std::string h04 = "VALUES OF r1 and r2:\n";
INSTANTIATE_TEST_SUITE_P(
    IntegerMethod, Results,
    ::testing::Values(
        Case{"q04_two_roots", "quadratic04", "1 -3 2\n", p04 + h04 + "2.0000001.000000"},
        Case{"q04_zero_discriminant", "quadratic04", "1 2 1\n", p04 + h04 + "-1.000000-1.000000"},
        Case{"q04_complex", "quadratic04", "1 2 5\n", p04 + "Roots are complex"},
        Case{"q04_integer_quotients", "quadratic04", "2 -3 1\n", p04 + h04 + "1.0000000.000000"},
        // sqrt(5) is truncated to 2: (-1 + 2) / 2 and (-1 - 2) / 2 truncate to 0 and -1.
        Case{"q04_root_truncated", "quadratic04", "1 1 -1\n", p04 + h04 + "0.000000-1.000000"},
        // b*b wraps: 65536 squared is 0, 46341 squared is negative.
        Case{"q04_square_wraps_to_zero", "quadratic04", "1 65536 0\n", p04 + h04 + "-32768.000000-32768.000000"},
        Case{"q04_square_wraps_negative", "quadratic04", "1 46341 0\n", p04 + "Roots are complex"},
        Case{"q04_a_zero", "quadratic04", "0 2 1\n", p04, 1, "division by zero"},
        // 2a wraps to 0 for the most negative int.
        Case{"q04_double_a_wraps_to_zero", "quadratic04", "-2147483648 0 0\n", p04, 1, "division by zero"},
        Case{"q04_fraction_refused", "quadratic04", "1.5 2 3\n", p04, 1, "expected a whole number"},
        Case{"q04_too_big_for_int", "quadratic04", "1 2147483648 3\n", p04, 1,
             "expected a whole number from -2147483648 to 2147483647"}),
    dialogue::CaseName{});

// Roots truncated toward zero to int; a quotient an int cannot hold ends the program.
const std::string p05 = "Enter a,b,c : ";
INSTANTIATE_TEST_SUITE_P(
    TruncatedRoots, Results,
    ::testing::Values(Case{"q05_two_roots", "quadratic05", "1 -3 2\n", p05 + "Roots = 2 1\n"},
                      Case{"q05_zero_discriminant", "quadratic05", "1 2 1\n", p05 + "Roots = -1 -1\n"},
                      Case{"q05_complex", "quadratic05", "1 2 5\n", p05 + "Roots are complex\n"},
                      Case{"q05_toward_zero", "quadratic05", "1 1 -1\n", p05 + "Roots = 0 -1\n"},
                      Case{"q05_just_below_whole", "quadratic05", "0.2 -3.6 -8\n", p05 + "Roots = 19 -1\n"},
                      Case{"q05_negative_zero_is_zero", "quadratic05", "1 0 0\n", p05 + "Roots = 0 0\n"},
                      Case{"q05_near_int_limits", "quadratic05", "-1 0.5 2147483647\n", p05 + "Roots = -46340 46341\n"},
                      Case{"q05_a_zero", "quadratic05", "0 2 1\n", p05, 1, "does not fit in an int"},
                      Case{"q05_root_too_big", "quadratic05", "1 -1e10 0\n", p05, 1, "does not fit in an int"},
                      Case{"q05_undefined_discriminant", "quadratic05", "1e20 1e20 1e20\n", p05, 1,
                           "does not fit in an int"}),
    dialogue::CaseName{});

// Input the dialogue cannot take: one line on stderr, status 1, output stops there.
INSTANTIATE_TEST_SUITE_P(
    Refused, Results,
    ::testing::Values(Case{"q01_letters", "quadratic01", "1 b 3\n",
                           "enter the coefficients of the quadratic equation \n", 1, "expected a number"},
                      Case{"q03_end_of_input", "quadratic03", "1 2", "\nEnter a,b,c:", 1,
                           "expected a number, found the end of input"},
                      Case{"q06_too_big_for_float", "quadratic06", "4e38 1 1\n",
                           "enter the three values from equation:", 1, "expected a number of a representable size"},
                      Case{"q08_nothing", "quadratic08", "", "", 1, "found the end of input"},
                      Case{"q09_letters", "quadratic09", "one two three\n", "enter coeffs of quadratic eqn:\n", 1,
                           "expected a number"}),
    dialogue::CaseName{});

}  // namespace

// Dialogues of the distance-from-a-u-alpha-and-t family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// How a member computes its result from a, u, alpha and t.
enum class Formula {
    own_float,       // u*t + a*t*t/2, all in float (distance01)
    half_in_double,  // p = t*u + a in float, t*(0.5*alpha*t) in double (distance02, 04, 09)
    halved_product,  // p = t*u + a in float, t*alpha*t in float halved in double (distance03, 08)
    a_added_last,    // t*u in float, the rest in double, a added last (distance05)
    over_t,          // (u*t + alpha*t*t/2) / t, a not used (distance10)
};

struct FloatMember {
    std::string name;
    std::string prompts;  // everything printed before the result
    std::string before;   // the text around the result
    std::string after;
    Formula formula;
};

const std::vector<FloatMember> float_members = {
    {"distance01", "enter the values of a,u,alpha in order:enter the time:", "Distance:", "", Formula::own_float},
    {"distance02", "enter the values of a,u,alpha in order:\nenter the time\n", "distance=", " \n",
     Formula::half_in_double},
    {"distance03", "Enter the values of a,u,alpha,t:", "distance is equal to ", "", Formula::halved_product},
    {"distance04", "Enter values of a, u, alpha in order.\nEnter the time.\n", "Distance = ", "",
     Formula::half_in_double},
    {"distance05", "Enter values of a,u,alpha in order:\n\nEnter time:\n", "\nDistance:", "", Formula::a_added_last},
    {"distance08", "Enter the values of a, u, alpha in order:Enter the time:", "Distance: ", "\n",
     Formula::halved_product},
    {"distance09", "Enter the values of a, u, alpha in order:Enter the Time:", "D:", "\n", Formula::half_in_double},
    {"distance10", "Enter the value of a,u,alpha:\nEnter the value of t:\n", "Distance=", "\n", Formula::over_t},
};

// a, u, alpha and t typed one per line, with the result of each formula ("%f"), as a C
// program with the same types and order of steps prints it.
struct FloatValues {
    std::string label;
    std::string input;
    std::string own_float, half_in_double, halved_product, a_added_last, over_t;

    [[nodiscard]] const std::string& result(Formula f) const {
        switch (f) {
        case Formula::own_float: return own_float;
        case Formula::half_in_double: return half_in_double;
        case Formula::halved_product: return halved_product;
        case Formula::a_added_last: return a_added_last;
        case Formula::over_t: return over_t;
        }
        return own_float;
    }
};

const std::vector<FloatValues> float_values = {
    {"one_two_three_four", "1\n2\n3\n4\n", "16.000000", "33.000000", "33.000000", "33.000000", "8.000000"},
    // At t = 0 the distance is a; distance10 divides 0 by 0.
    {"time_zero", "2.5\n-3\n-4\n0\n", "0.000000", "2.500000", "2.500000", "2.500000", "-nan"},
    // Where each step is rounded shows in the sixth decimal.
    {"rounding_steps_show", "-35.4\n29.9\n-0.8\n46.1\n", "-36237.828125", "492.905914", "492.905884", "492.905945",
     "11.459998"},
    {"rounding_steps_show_negative_t", "18.6\n-76.6\n-18.9\n-12.3\n", "2349.177002", "-468.910553", "-468.910583",
     "-468.910522", "39.635002"},
    // Values are read as scanf reads them, and printed as printf prints them.
    {"infinite_time", "1\n2\n3\ninf\n", "inf", "inf", "inf", "inf", "-nan"},
    {"alpha_not_a_number", "1\n2\nnan\n0x1p2\n", "16.000000", "nan", "nan", "nan", "nan"},
};

// distance06 (four ints, float steps) and distance07 (int a, u, alpha; float t).
struct IntValues {
    std::string label;
    std::string input;
    std::string distance06, distance07;
};

const std::vector<IntValues> int_values = {
    // alpha / 2 is 1.5, not 1.
    {"one_two_three_four", "1\n2\n3\n4\n", "33.000000", "33.000000"},
    {"time_zero", "1\n2\n3\n0\n", "1.000000", "1.000000"},
    // Float steps in distance06, a double step in distance07.
    {"large_values", "257\n647\n830\n-967\n", "387436512.000000", "387436544.000000"},
    // distance06 reads the time as 1 and leaves ".4" unread.
    {"fractional_time", "-661\n203\n576\n1.4\n", "-170.000000", "187.679993"},
};

const std::string prompts06 = "enter value of  a, u, alpha:\nenter time:\n";
const std::string prompts07 = "Enter values of a,u,alpha in order : Enter the time : ";

// Every member on every set of values: its prompts, then its result.
std::vector<Case> results() {
    std::vector<Case> cases;
    for (const FloatMember& m : float_members)
        for (const FloatValues& v : float_values)
            cases.push_back({.situation = v.label,
                             .run = {.member = m.name, .input = v.input},
                             .out = m.prompts + m.before + v.result(m.formula) + m.after});
    for (const IntValues& v : int_values) {
        cases.push_back({.situation = v.label,
                         .run = {.member = "distance06", .input = v.input},
                         .out = prompts06 + "distance covered is :" + v.distance06});
        cases.push_back({.situation = v.label,
                         .run = {.member = "distance07", .input = v.input},
                         .out = prompts07 + "Distance = " + v.distance07 + "\n"});
    }
    return cases;
}

const dialogue::Tests results_tests{"Results", results};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused() {
    return {Case{.situation = "letters_for_alpha",
                 .run = {.member = "distance03", .input = "1 2 x 4\n"},
                 .out = "Enter the values of a,u,alpha,t:",
                 .status = 1,
                 .err = "expected a number"},
            Case{.situation = "input_ends_before_t",
                 .run = {.member = "distance10", .input = "1 2 3\n"},
                 .out = "Enter the value of a,u,alpha:\nEnter the value of t:\n",
                 .status = 1,
                 .err = "expected a number, found the end of input"},
            Case{.situation = "too_big_for_float",
                 .run = {.member = "distance04", .input = "1 2 3\n1e39\n"},
                 .out = "Enter values of a, u, alpha in order.\nEnter the time.\n",
                 .status = 1,
                 .err = "expected a number of a representable size"},
            Case{.situation = "point_in_a_whole_number",
                 .run = {.member = "distance06", .input = "1.5 2 3\n4\n"},
                 .out = "enter value of  a, u, alpha:\n",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "too_big_for_int",
                 .run = {.member = "distance07", .input = "1 2 3000000000\n"},
                 .out = "Enter values of a,u,alpha in order : ",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

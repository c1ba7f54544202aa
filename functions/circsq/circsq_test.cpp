// Dialogues of the family that finds the side of the square whose area equals a circle's.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// How a member computes the side.
enum class Way {
    area_in_float,   // r·(r·3.1416) in double, rounded to float, then sqrt
    pi_3_1415,       // the same with 3.1415
    times_root_pi,   // 1.772455923288362·r in double, rounded to float
    area_in_double,  // sqrt of the double area, only the side rounded to float
    int_radius,      // the first way, on a radius read with "%d"
};

struct Member {
    std::string name;
    Way way;
    std::string prompt;  // everything printed before the side
    std::string before;  // the text before the side
    std::string after;   // the text after it
};

const std::vector<Member> members = {
    {"circsq01", Way::area_in_float, "Enter the radius of the circle:", "Length of the square=", "\n"},
    {"circsq02", Way::pi_3_1415, "Enter the  radius of circle: \n", "Length of square=", ""},
    {"circsq03", Way::times_root_pi, "Enter Radius of the circle :", "The side of square is ", ""},
    {"circsq04", Way::int_radius, "Enter radius of the circle : ", "Length of the square = ", "\n"},
    {"circsq05", Way::times_root_pi, "Enter radius of the circle: ", "Length of the square =", "\n"},
    {"circsq06", Way::area_in_float, "enter the radius of the circle: \n", "length of square is= ", " \n"},
    {"circsq07", Way::area_in_double, "Enter radius of circle\n", "Length of square is ", "\n"},
    {"circsq08", Way::area_in_float, "Enter radius of the circle:", "Lenght of the square:", "\n"},
    {"circsq09", Way::int_radius, "Enter the radius of the circle:", "Length of the square:", ""},
};

// A radius as typed and the side each way prints ("" where the row does not apply).
struct Radius {
    std::string name;
    std::string typed;
    std::string area_in_float, pi_3_1415, times_root_pi, area_in_double, int_radius;

    [[nodiscard]] const std::string& side(Way way) const {
        switch (way) {
        case Way::area_in_float: return area_in_float;
        case Way::pi_3_1415: return pi_3_1415;
        case Way::times_root_pi: return times_root_pi;
        case Way::area_in_double: return area_in_double;
        case Way::int_radius: return int_radius;
        }
        return int_radius;
    }
};

const std::vector<Radius> radii = {
    {"two", "2", "3.544912", "3.544855", "3.544912", "3.544912", "3.544912"},
    {"one", "1", "1.772456", "1.772428", "1.772456", "1.772456", "1.772456"},
    {"ten", "10", "17.724560", "17.724277", "17.724560", "17.724560", "17.724560"},
    // The square root makes the side positive; multiplying by √π keeps the sign.
    {"negative", "-3", "5.317368", "5.317283", "-5.317368", "5.317368", "5.317368"},
    // Where the rounding happens shows: all in float would give 970.082764. The int
    // members read 547 and leave ".31" unread.
    {"rounding", "547.31", "970.082886", "970.067383", "970.082825", "970.082825", "969.533386"},
    // The area overflows float once it is rounded; kept in double it does not.
    {"area_beyond_float", "1e20", "inf", "inf", "177245602075258126336.000000", "177245602075258126336.000000", ""},
    // The int members read 2 and leave ".5" unread.
    {"fraction_unread", "2.5", "", "", "", "", "3.544912"},
    {"largest_int", "2147483647", "", "", "", "", "3806320128.000000"},
    // Infinities, NaN and hexadecimal numbers read as scanf reads them; "%d" takes the
    // 0 of "0x1p1" and stops there.
    {"infinity", "inf", "inf", "inf", "inf", "inf", ""},
    {"minus_infinity", "-Infinity", "inf", "inf", "-inf", "inf", ""},
    {"not_a_number", "nan", "nan", "nan", "nan", "nan", ""},
    {"hexadecimal", "0x1p1", "3.544912", "3.544855", "3.544912", "3.544912", "0.000000"},
};

std::vector<Case> sides() {
    std::vector<Case> cases;
    for (const Member& m : members) {
        for (const Radius& r : radii) {
            const std::string& side = r.side(m.way);
            if (side.empty()) continue;
            cases.push_back({.situation = r.name,
                             .run = {.member = m.name, .input = r.typed + "\n"},
                             .out = m.prompt + m.before + side + m.after});
        }
    }
    return cases;
}

const dialogue::Tests sides_tests{"Sides", sides};

// Input that does not fit: one line on standard error, status 1, nothing more printed.
std::vector<Case> refused() {
    return {Case{.situation = "word",
                 .run = {.member = "circsq01", .input = "two\n"},
                 .out = "Enter the radius of the circle:",
                 .status = 1,
                 .err = "expected a number"},
            // circsq03 reads inside its function, after the prompt.
            Case{.situation = "read_in_the_function",
                 .run = {.member = "circsq03", .input = ""},
                 .out = "Enter Radius of the circle :",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "no_input",
                 .run = {.member = "circsq07", .input = ""},
                 .out = "Enter radius of circle\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "too_large_for_float",
                 .run = {.member = "circsq05", .input = "1e39\n"},
                 .out = "Enter radius of the circle: ",
                 .status = 1,
                 .err = "expected a number of a representable size"},
            Case{.situation = "int_not_a_number",
                 .run = {.member = "circsq09", .input = ".5\n"},
                 .out = "Enter the radius of the circle:",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "int_infinity",
                 .run = {.member = "circsq04", .input = "inf\n"},
                 .out = "Enter radius of the circle : ",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "too_large_for_int",
                 .run = {.member = "circsq04", .input = "2147483648\n"},
                 .out = "Enter radius of the circle : ",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

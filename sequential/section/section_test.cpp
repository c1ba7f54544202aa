// Dialogues of the family that finds the point dividing a segment in a ratio m:n.
#include <algorithm>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using dialogue::fill;

// One segment and ratio, with the point each weighting gives, as printed with "%f".
struct Segment {
    std::string name;
    std::string x1, y1, x2, y2, m, n;  // as typed
    std::string echo;                  // section09's "A=(%f,%f) B=(%f,%f)" of the four coordinates
    std::string px, py;                // n with A, m with B
    std::string px3, py3;              // section03: m with A, n with B
};

const std::vector<Segment> segments = {
    {"third_of_the_way", "0", "0", "3", "6", "1", "2", "A=(0.000000,0.000000) B=(3.000000,6.000000)", "1.000000",
     "2.000000", "2.000000", "4.000000"},
    {"midpoint", "1", "2", "7", "8", "1", "1", "A=(1.000000,2.000000) B=(7.000000,8.000000)", "4.000000", "5.000000",
     "4.000000", "5.000000"},
    {"repeating_third", "0", "0", "1", "1", "1", "2", "A=(0.000000,0.000000) B=(1.000000,1.000000)", "0.333333",
     "0.333333", "0.666667", "0.666667"},
    // Single-precision steps show in the sixth decimal: the same sums in double, even
    // rounded to float at the end, print 1.544444 and 6.366666 (5.155555 and 3.033333
    // for section03).
    {"float_steps", "0.1", "7.7", "6.6", "1.7", "0.2", "0.7", "A=(0.100000,7.700000) B=(6.600000,1.700000)", "1.544445",
     "6.366667", "5.155556", "3.033334"},
    // The sum of the two products overflows in float, where double would not.
    {"float_sum_overflows", "3e38", "1", "3e38", "1", "1", "1",
     "A=(300000000549775575777803994281145270272.000000,1.000000) "
     "B=(300000000549775575777803994281145270272.000000,1.000000)",
     "inf", "1.000000", "inf", "1.000000"},
    // m + n = 0: the float division follows IEEE rules.
    {"ratio_sums_to_zero", "1", "0", "0", "1", "1", "-1", "A=(1.000000,0.000000) B=(0.000000,1.000000)", "-inf", "inf",
     "inf", "-inf"},
    {"zero_by_zero", "0", "0", "0", "0", "1", "-1", "A=(0.000000,0.000000) B=(0.000000,0.000000)", "-nan", "-nan",
     "-nan", "-nan"},
};

// Each member's whole output for a segment: {px} and {py} stand for the point it
// prints, {echo} for section09's echo of A and B.
struct Member {
    std::string name;
    bool abscissae_first;  // reads x1, x2, y1, y2, m, n
    bool weights_exchanged;
    std::string output;
};

const std::vector<Member> members = {
    {"section01", true, false, "Enter the values:Coordinates of point P are X={px},Y={py}"},
    {"section02", false, false,
     "enter the coordinate of point A\nenter the coordinates of point B \n"
     "enter the ratio m:n in which AB has to be divided \nthe coordinate of P is ({px},{py}) \n"},
    {"section03", false, true,
     "enter all four co-ordinates:\nenter internal dividing ratio:\nco-ordinates of P:{px} , {py} \n"},
    {"section04", false, false, "Enter X1, Y1, X2, Y2 in order.\nEnter M and N\nCoordinates of P are ({px}, {py})"},
    {"section05", false, false,
     "Enter the values of x1,y1:\nEnter the value of x2,y2:\nEnter the value of m,n:"
     "co-ordinate of x={px}\nco-ordinate of y={py}"},
    {"section06", false, false,
     "Enter the (x,y) coordinates of one endpoint of line segment."
     "Enter the (x,y) coordinates of other endpoint of line segment.Enter the ratio\n"
     "The (x,y) coordinates of P are: {px} {py}\n"},
    {"section07", false, false,
     "enter your first point coordinates x1:y1:enter your second point coordinates x2:y2:"
     "enter the ratio's abscissa m:ordinate n:The x coordinate of the point is:{px} and y coordinate is:{py}\n"},
    {"section08", false, false,
     "Enter coordinates of A :Enter coordinates of B :Enter ratio :Coordinates of P : {px} {py}\n"},
    {"section09", false, false,
     "Enter co ordinates of A:\nEnter co ordinates of B:\n{echo}\nEnter m,n if ratio is m:n\n"
     "Co ordinates of the point P which divides AB in m:n ratio internally=({px},{py})"},
    {"section10", false, false,
     "enter coordinates of point A:\nenter coordinates of point B:\nenter the values of m,n:"
     "\nCoordinates of point P are({px} {py})"},
};

// Infinities, NaN and hexadecimal numbers read as scanf reads them, and the point
// follows IEEE rules.
const std::vector<Segment> spelled_out = {
    {"infinity", "inf", "0", "0", "0", "1", "1", "A=(inf,0.000000) B=(0.000000,0.000000)", "inf", "0.000000", "inf",
     "0.000000"},
    {"hexadecimal", "0x1p3", "0", "0x10", "0", "1", "1", "A=(8.000000,0.000000) B=(16.000000,0.000000)", "12.000000",
     "0.000000", "12.000000", "0.000000"},
    {"nan_ratio", "0", "0", "3", "6", "nan", "1", "A=(0.000000,0.000000) B=(3.000000,6.000000)", "nan", "nan", "nan",
     "nan"},
};

// The members (all, or only these) on every segment, typed as each member's reads group them.
std::vector<Case> results(const std::vector<Segment>& rows, const std::vector<std::string>& only = {}) {
    std::vector<Case> cases;
    for (const Member& member : members) {
        if (!only.empty() && std::find(only.begin(), only.end(), member.name) == only.end()) continue;
        for (const Segment& s : rows) {
            const std::string input =
                member.abscissae_first ? s.x1 + " " + s.x2 + " " + s.y1 + " " + s.y2 + " " + s.m + " " + s.n + "\n"
                                       : s.x1 + " " + s.y1 + "\n" + s.x2 + " " + s.y2 + "\n" + s.m + " " + s.n + "\n";
            const std::string out =
                fill(fill(fill(member.output, "{echo}", s.echo), "{px}", member.weights_exchanged ? s.px3 : s.px),
                     "{py}", member.weights_exchanged ? s.py3 : s.py);
            cases.push_back({.situation = s.name, .run = {.member = member.name, .input = input}, .out = out});
        }
    }
    return cases;
}

std::vector<Case> section() { return results(segments); }
const dialogue::Tests section_tests{"Section", section};
std::vector<Case> spelled_out_cases() { return results(spelled_out, {"section01", "section03", "section09"}); }
const dialogue::Tests spelled_out_tests{"SpelledOut", spelled_out_cases};

// All six values on one line serve the members that prompt for them one by one, and
// a ratio typed as "1 2" reaches section07 over two prompts.
std::vector<Case> one_line() {
    return {Case{.situation = "one_line",
                 .run = {.member = "section07", .input = "0 0 3 6 1 2"},
                 .out = "enter your first point coordinates x1:y1:enter your second point coordinates x2:y2:"
                        "enter the ratio's abscissa m:ordinate n:The x coordinate of the point is:1.000000 and y "
                        "coordinate is:2.000000\n"},
            Case{.situation = "one_line",
                 .run = {.member = "section06", .input = "\n\n0 0 3 6 1 2"},
                 .out = "Enter the (x,y) coordinates of one endpoint of line segment."
                        "Enter the (x,y) coordinates of other endpoint of line segment.Enter the ratio\n"
                        "The (x,y) coordinates of P are: 1.000000 2.000000\n"}};
}
const dialogue::Tests one_line_tests{"OneLine", one_line};

// Input that does not fit: one line on standard error, status 1, nothing more printed.
std::vector<Case> refused() {
    return {
        Case{.situation = "not_a_number",
             .run = {.member = "section07", .input = "1\n2\nx\n"},
             .out = "enter your first point coordinates x1:y1:enter your second point coordinates x2:",
             .status = 1,
             .err = "expected a number"},
        Case{.situation = "ratio_missing",
             .run = {.member = "section09", .input = "0 0\n3 6\n"},
             .out = "Enter co ordinates of A:\nEnter co ordinates of B:\nA=(0.000000,0.000000) B=(3.000000,6.000000)"
                    "\nEnter m,n if ratio is m:n\n",
             .status = 1,
             .err = "found the end of input"},
        Case{.situation = "half_a_ratio",
             .run = {.member = "section04", .input = "0 0 3 6\n1\n"},
             .out = "Enter X1, Y1, X2, Y2 in order.\nEnter M and N\n",
             .status = 1,
             .err = "found the end of input"},
        Case{.situation = "too_large_for_float",
             .run = {.member = "section01", .input = "0 3 0 6 1e39 2\n"},
             .out = "Enter the values:",
             .status = 1,
             .err = "expected a number of a representable size"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

// Dialogues of the family that orders three variables through their addresses.
// Addresses change from run to run, so the transcripts mark where they stand (<a:d> is
// the address of a printed with %d, <b:p> that of b in pointer notation, ...) and the
// tests check their shape and which of them are equal.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"
#include "oracles.hpp"

namespace {

using dialogue::Case;

using Values = std::array<int, 3>;

std::string str(int v) { return std::to_string(v); }

// A member's transcript for the values read and the values after the call.
using Transcript = std::string (*)(const Values& in, const Values& out);

const std::vector<std::pair<std::string, Transcript>>& transcripts() {
    static const std::vector<std::pair<std::string, Transcript>> all = {
        {"ordering01",
         [](const Values& in, const Values& out) {
             auto report = [](const Values& v, const std::string& c_label) {
                 return "Address of a : <a:d>\nAddress of b : <b:d>\n" + c_label +
                        " <c:d>\nValues in a,b,c : " + str(v[0]) + " " + str(v[1]) + " " + str(v[2]) + "\n";
             };
             return "Enter three numbers : " + report(in, "Address of c:") + report(out, "Address of c :");
         }},
        {"ordering02",
         [](const Values& in, const Values& out) {
             auto report = [](const Values& v) {
                 return "\nAddress of a: <a:p>\nAddress of b: <b:p>\nAddress of c: <c:p>\na=" + str(v[0]) +
                        ", b=" + str(v[1]) + ", c=" + str(v[2]) + "\n";
             };
             return "Enter values of a, b, c:\n" + report(in) + str(out[0]) + ", " + str(out[1]) + report(out);
         }},
        {"ordering03",
         [](const Values& in, const Values& out) {
             const std::string addresses =
                 "The address of variable a=<a:u>\nThe address of variable b=<b:u>\n"
                 "The address of variable c=<c:u>\n";
             return "Enter the values of a,b and c\n" + addresses +
                    "The value of variables a,b and c before function call=" + str(in[0]) + "," + str(in[1]) + "," +
                    str(in[2]) + "\n\n    ---After function call----\n" + addresses +
                    "The value of variables a,b and c after function call= " + str(out[0]) + "," + str(out[1]) + "," +
                    str(out[2]);
         }},
        {"ordering04",
         [](const Values& in, const Values& out) {
             auto report = [](const Values& v) {
                 return "Address of a=<a:u>\nAddress of b=<b:u>\nAddress of c=<c:u>\nValues in a, b, c =" + str(v[0]) +
                        " " + str(v[1]) + " " + str(v[2]) + "\n";
             };
             return " Enter three integers: \n---Before function call---- \n" + report(in) +
                    "---After function call---- \n" + report(out);
         }},
        {"ordering05",
         [](const Values& in, const Values& out) {
             auto report = [](const Values& v) {
                 return "Address of a=<a:u>\nAddress of b=<b:u>\nAddress of c=<c:u>\nvalues of a,b,c=" + str(v[0]) +
                        "," + str(v[1]) + "," + str(v[2]) + ".\n";
             };
             return "Enter three integer :" + report(in) + report(out);
         }},
        {"ordering06",
         [](const Values& in, const Values& out) {
             auto report = [](const Values& v) {
                 return "Address of a = <a:d>\nAddress of b = <b:d>\nAddress of c = <c:d>\nValue of a, b, c = " +
                        str(v[0]) + ", " + str(v[1]) + ", " + str(v[2]) + "\n";
             };
             return "Enter three integers : \n---Before function call---\n" + report(in) +
                    "\n---After function call---\n" + report(out);
         }},
    };
    return all;
}

// Every order of three distinct values, every placement of a tie, three equal values,
// negatives and the int extremes: each method's every branch.
const std::vector<std::pair<std::string, Values>> inputs = {
    {"in_order", {1, 2, 3}},
    {"last_two_swapped", {1, 3, 2}},
    {"first_two_swapped", {2, 1, 3}},
    {"smallest_last", {2, 3, 1}},
    {"largest_first", {3, 1, 2}},
    {"reversed", {3, 2, 1}},
    {"tie_then_smallest", {2, 2, 1}},
    {"tie_around_smallest", {2, 1, 2}},
    {"smallest_then_tie", {1, 2, 2}},
    {"tie_then_largest", {1, 1, 2}},
    {"tie_around_largest", {1, 2, 1}},
    {"largest_then_tie", {2, 1, 1}},
    {"all_equal", {5, 5, 5}},
    {"negatives", {7, -5, 0}},
    {"int_extremes", {2147483647, -2147483648, 0}},
};

// The addresses are the same before and after the call; the values come out in
// non-decreasing order.
std::vector<Case> orderings() {
    std::vector<Case> cases;
    for (const auto& [member, transcript] : transcripts())
        for (const auto& [name, in] : inputs) {
            Values sorted = in;
            std::sort(sorted.begin(), sorted.end());
            cases.push_back(
                {.situation = name,
                 .run = {.member = member, .input = str(in[0]) + " " + str(in[1]) + " " + str(in[2]) + "\n"},
                 .out_matches = oracles::shaped(transcript(in, sorted))});
        }
    return cases;
}

const dialogue::Tests orderings_tests{"Orderings", orderings};

// Nothing but the prompt when the three values cannot be read.
std::vector<Case> bad_input() {
    return {Case{.situation = "two_values_only",
                 .run = {.member = "ordering01", .input = "3 1\n"},
                 .out = "Enter three numbers : ",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "letter",
                 .run = {.member = "ordering02", .input = "3 x 1\n"},
                 .out = "Enter values of a, b, c:\n",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "too_large",
                 .run = {.member = "ordering04", .input = "1 2 3000000000\n"},
                 .out = " Enter three integers: ",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "empty",
                 .run = {.member = "ordering06", .input = ""},
                 .out = "Enter three integers : ",
                 .status = 1,
                 .err = "found the end of input"}};
}
const dialogue::Tests bad_input_tests{"BadInput", bad_input};

}  // namespace

// Dialogues of the family that orders three variables through their addresses.
// Addresses change from run to run, so the transcripts mark where they stand and the
// tests check their shape and which of them are equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

using Values = std::array<int, 3>;

std::string str(int v) { return std::to_string(v); }

// A member's transcript for the values read and the values after the call.
using Transcript = std::string (*)(const Values& in, const Values& out);

const std::map<std::string, Transcript>& transcripts() {
    static const std::map<std::string, Transcript> all = {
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
const std::vector<Values> inputs = {
    {1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1},  {3, 1, 2},
    {3, 2, 1}, {2, 2, 1}, {2, 1, 2}, {1, 2, 2},  {1, 1, 2},
    {1, 2, 1}, {2, 1, 1}, {5, 5, 5}, {7, -5, 0}, {2147483647, -2147483648, 0},
};

TEST(Ordering, EveryMemberEveryInput) {
    for (const auto& [member, transcript] : transcripts()) {
        for (const Values& in : inputs) {
            const std::string input = str(in[0]) + " " + str(in[1]) + " " + str(in[2]) + "\n";
            SCOPED_TRACE(member + " with " + input);
            Values sorted = in;
            std::sort(sorted.begin(), sorted.end());
            const dialogue::Result got = dialogue::run({member, input});
            EXPECT_EQ(got.status, 0);
            EXPECT_EQ(got.err, "");
            EXPECT_TRUE(dialogue::has_shape(got.out, transcript(in, sorted)));
        }
    }
}

class Refused : public ::testing::TestWithParam<Case> {};
TEST_P(Refused, MatchDialogue) { dialogue::check(GetParam()); }

// Nothing but the prompt when the three values cannot be read.
INSTANTIATE_TEST_SUITE_P(
    BadInput, Refused,
    ::testing::Values(
        Case{"o01_two_values_only", "ordering01", "3 1\n", "Enter three numbers : ", 1, "found the end of input"},
        Case{"o02_letter", "ordering02", "3 x 1\n", "Enter values of a, b, c:\n", 1, "expected a whole number"},
        Case{"o04_too_large", "ordering04", "1 2 3000000000\n", " Enter three integers: ", 1,
             "expected a whole number from -2147483648 to 2147483647"},
        Case{"o06_empty", "ordering06", "", "Enter three integers : ", 1, "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

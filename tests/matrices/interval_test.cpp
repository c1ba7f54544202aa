// Dialogues of the elements-in-an-interval family.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using List = std::vector<int>;

// Builds the standard input for one run: the count, then every element followed by a space on one
// line, then the two endpoints. For example, {1, 3} with p 2 and q 5 gives "2\n1 3 \n2 5\n". An
// empty list still writes its "0" and an empty element line.
std::string input_for(const List& a, int p, int q) {
    std::string in = std::to_string(a.size()) + "\n";
    for (const int v : a) in += std::to_string(v) + " ";
    return in + "\n" + std::to_string(p) + " " + std::to_string(q) + "\n";
}

// Everything a member prints before its result.
std::string prompts(const std::string& member, const List& a) {
    // Members are matched by exact name, and any name not listed falls through to the echoing
    // prompt at the end. Only that fallback uses the array, so the other members can be passed an
    // empty list, as the size cases below do. Some members' texts already end with their "Elements
    // in the interval" heading. For interval03, interval06 and interval07 the heading belongs to
    // the expected result, because it changes with the outcome.
    if (member == "interval01")
        return "Enter the value of n:Enter the elements in ascending order:Enter the interval endpoints (p & q):"
               "Elements in the interval:";
    if (member == "interval03") return "Enter n:\nEnter sorted elements\nEnter the interval endpoints (p & q)\n";
    if (member == "interval04")
        return "Enter n : Enter the sorted elemnets (integers only) : Enter the interval endpoints (p & q) : "
               "Elements in the interval : ";
    if (member == "interval05")
        return "Enter n: Enter the sorted elements(integers only): Enter interval endpoints(p&q): "
               "Elements in the interval: ";
    if (member == "interval06")
        return "Enter n:Enter the sorted elements (integers only):Enter the interval endpoints (p & q):";
    if (member == "interval07") return "enter n \nenter the elements \nenter p and q such that p<q \n";
    // Each element is echoed with a leading space and no trailing separator. For {1, 3} the echo
    // is " 1 3", placed right before the endpoint prompt.
    std::string echo;
    for (const int v : a) echo += " " + std::to_string(v);
    return "Enter the size of array: \nEnter sorted elements of array: " + echo + "Enter the interval endpoints:";
}

// Each member's result for the same array and endpoints.
struct Scenario {
    // Joined with the member name to label each failing check.
    std::string name;
    // Written into the input in order, so the members receive it already sorted.
    List a;
    int p;
    int q;
    // Maps a member's name to the text expected after its prompts. Only the members listed here
    // are run for this scenario. For interval02 the expected text is the two endpoints, each with
    // a leading space, then a final space: p 3 and q 7 give " 3 7 ".
    std::map<std::string, std::string> result;
};

// Five spaced odd values, so an endpoint can fall on an element or between two elements.
const List odd = {1, 3, 5, 7, 9};
// Three equal values, to see how each member treats duplicates at an endpoint.
const List threes = {1, 3, 3, 3, 9};
// Carries its own heading, because interval07 prints the heading together with "none".
const std::string none07 = "elements in the interval : none \n";
// Prefixed to every interval03 result, including its "none".
const std::string heading03 = "elements in the interval:\n";

// Each scenario checks only the members named in its map. For example, interval02 appears only
// where its echoed endpoints are expected, and interval05 is left out of no_elements because it
// refuses n = 0.
const std::vector<Scenario> scenarios = {
    {"inside",
     odd,
     3,
     7,
     {{"interval01", " 3 5 7"},
      {"interval02", " 3 7 "},
      {"interval03", heading03 + "3\t5\t7\t"},
      {"interval04", "3 5 7 "},
      {"interval05", " 3 5 7"},
      {"interval06", "Elements in the interval:3 5 7 "},
      {"interval07", "elements in the interval : 3 5 7 "}}},
    // Endpoints the wrong way round: only interval03 orders them.
    {"reversed",
     odd,
     7,
     3,
     {{"interval01", ""},
      {"interval02", " 7 3 "},
      {"interval03", heading03 + "3\t5\t7\t"},
      {"interval04", "None"},
      {"interval05", "NONE"},
      {"interval06", "Elements in the interval:None"},
      {"interval07", none07}}},
    // Copies of q: printed once by the value-by-value members, all by the scans, the
    // first only by the two lower-bound searches.
    {"copies",
     threes,
     2,
     3,
     {{"interval01", " 3 3 3"},
      {"interval03", heading03 + "3\t"},
      {"interval04", "3 "},
      {"interval05", " 3 3 3"},
      {"interval06", "Elements in the interval:3 3 3 "},
      {"interval07", "elements in the interval : 3 "}}},
    // interval05's scan visits 3, which it does not print, so it prints no NONE either.
    {"between_elements",
     odd,
     4,
     4,
     {{"interval01", ""},
      {"interval03", heading03 + "none"},
      {"interval04", "None"},
      {"interval05", ""},
      {"interval06", "Elements in the interval:None"},
      {"interval07", none07}}},
    // interval05's search closes before the first element; its scan starts there.
    {"below_first",
     odd,
     -5,
     4,
     {{"interval01", " 1 3"},
      {"interval03", heading03 + "1\t3\t"},
      {"interval04", "1 3 "},
      {"interval05", " 1 3"},
      {"interval06", "Elements in the interval:1 3 "},
      {"interval07", "elements in the interval : 1 3 "}}},
    {"above_last",
     odd,
     10,
     20,
     {{"interval01", ""},
      {"interval03", heading03 + "none"},
      {"interval04", "None"},
      {"interval05", ""},
      {"interval06", "Elements in the interval:None"},
      {"interval07", none07}}},
    {"whole_array",
     odd,
     1,
     9,
     {{"interval01", " 1 3 5 7 9"},
      {"interval03", heading03 + "1\t3\t5\t7\t9\t"},
      {"interval04", "1 3 5 7 9 "},
      {"interval05", " 1 3 5 7 9"},
      {"interval06", "Elements in the interval:1 3 5 7 9 "},
      {"interval07", "elements in the interval : 1 3 5 7 9 "}}},
    {"zero_inside",
     {-2, 0, 4},
     -1,
     1,
     {{"interval01", " 0"},
      {"interval03", heading03 + "0\t"},
      {"interval04", "0 "},
      {"interval05", " 0"},
      {"interval06", "Elements in the interval:0 "},
      {"interval07", "elements in the interval : 0 "}}},
    {"single",
     {5},
     5,
     5,
     {{"interval01", " 5"},
      {"interval02", " 5 5 "},
      {"interval03", heading03 + "5\t"},
      {"interval04", "5 "},
      {"interval05", " 5"},
      {"interval06", "Elements in the interval:5 "},
      {"interval07", "elements in the interval : 5 "}}},
    // Every int from the least to the greatest: the value-by-value interval04 finds
    // the elements at once.
    {"widest_interval",
     {-2147483648, 0, 2147483647},
     -2147483648,
     2147483647,
     {{"interval01", " -2147483648 0 2147483647"},
      {"interval04", "-2147483648 0 2147483647 "},
      {"interval05", " -2147483648 0 2147483647"},
      {"interval06", "Elements in the interval:-2147483648 0 2147483647 "},
      {"interval07", "elements in the interval : -2147483648 0 2147483647 "}}},
    // Exactly 100 integers fill interval03's table of candidates.
    {"hundred_candidates",
     {-1, 0, 50, 99, 100},
     0,
     99,
     {{"interval03", heading03 + "0\t50\t99\t"}, {"interval04", "0 50 99 "}}},
    {"no_elements",
     {},
     1,
     2,
     {{"interval01", ""},
      {"interval02", " 1 2 "},
      {"interval03", heading03 + "none"},
      {"interval04", "None"},
      {"interval06", "Elements in the interval:None"}}},
};

// Every scenario is an accepted dialogue: each listed member must exit with status 0 and write
// nothing on standard error. The trace names the member and scenario, so one failure inside the
// loops can still be traced to its case.
TEST(Interval, EveryScenario) {
    for (const Scenario& s : scenarios) {
        for (const auto& [member, result] : s.result) {
            SCOPED_TRACE(member + " " + s.name);
            // Each member runs in a fresh run with input built from the scenario, so no state
            // carries between members.
            const dialogue::Result got = dialogue::run({member, input_for(s.a, s.p, s.q)});
            EXPECT_EQ(got.status, 0);
            EXPECT_EQ(got.err, "");
            // Both sides go through the same dialogue::visible, so the expected prompts plus
            // result are compared on equal terms with what was printed.
            EXPECT_EQ(dialogue::visible(got.out), dialogue::visible(prompts(member, s.a) + result));
        }
    }
}

// Each parameter is a full Case, checked by dialogue::check. The anonymous namespace keeps this
// Results apart from the same-named class in the other test files.
class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// Returns 1 to n in ascending order, so every count gives a valid sorted array. For example,
// count_to(3) is {1, 2, 3}, and any n below 1 gives an empty list. The size cases use it to fill a
// member exactly to the largest n it accepts.
List count_to(int n) {
    List a;
    for (int i = 1; i <= n; ++i) a.push_back(i);
    return a;
}

// The members' own checks on n, and sizes refused right after they are read.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Results,
    ::testing::Values(
        Case{"i04_asks_again_above_twenty", "interval04", "21\n25\n2\n4 6\n4 5\n",
             "Enter n : Enter n less than 20 : Enter n less than 20 : Enter the sorted elemnets (integers only) : "
             "Enter the interval endpoints (p & q) : Elements in the interval : 4 "},
        Case{"i04_twenty_accepted", "interval04", input_for(count_to(20), 19, 25),
             prompts("interval04", {}) + "19 20 "},
        Case{"i07_ninety_nine_accepted", "interval07", input_for(count_to(99), 98, 200),
             prompts("interval07", {}) + "elements in the interval : 98 99 "},
        Case{"i07_hundred_ends", "interval07", "100\n", "enter n \nentr n less than 100"},
        Case{"i01_fifty_accepted", "interval01", input_for(count_to(50), 50, 50), prompts("interval01", {}) + " 50"},
        Case{"i01_above_capacity", "interval01", "51\n", "Enter the value of n:", 1, "n must be from 0 to 50"},
        Case{"i03_above_capacity", "interval03", "101\n", "Enter n:\n", 1, "n must be from 0 to 100"},
        Case{"i03_interval_too_wide", "interval03", "2\n1 2\n0 100\n",
             "Enter n:\nEnter sorted elements\nEnter the interval endpoints (p & q)\n", 1,
             "the number of integers in the interval must be from 1 to 100"},
        Case{"i03_widest_interval", "interval03", "1\n0\n2147483647 -2147483648\n",
             "Enter n:\nEnter sorted elements\nEnter the interval endpoints (p & q)\n", 1,
             "the number of integers in the interval must be from 1 to 100"},
        Case{"i04_negative", "interval04", "-1\n", "Enter n : ", 1, "n must be from 0 to 20"},
        Case{"i05_no_elements", "interval05", "0\n", "Enter n: ", 1, "n must be from 1 to 1000"},
        Case{"i05_above_capacity", "interval05", "1001\n", "Enter n: ", 1, "n must be from 1 to 1000"},
        Case{"i07_no_elements", "interval07", "0\n", "enter n \n", 1, "n must be from 1 to 99"},
        Case{"i02_negative", "interval02", "-4\n", "Enter the size of array: ", 1, "n must be from 0 to 1000000"},
        Case{"i06_too_many", "interval06", "1000001\n", "Enter n:", 1, "n must be from 0 to 1000000"},
        Case{"i06_q_missing", "interval06", "1\n5\n3\n",
             "Enter n:Enter the sorted elements (integers only):Enter the interval endpoints (p & q):", 1,
             "found the end of input"},
        Case{"i04_end_while_asking_again", "interval04", "30\n", "Enter n : Enter n less than 20 : ", 1,
             "found the end of input"}),
    dialogue::CaseName{});

}  // namespace

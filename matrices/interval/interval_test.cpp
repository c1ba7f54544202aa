// Dialogues of the elements-in-an-interval family.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using List = std::vector<int>;

// Builds the text the members read: the count on its own line, each element followed by a blank,
// then a line holding p and q. For {1, 3, 5, 7, 9} with p = 3 and q = 7 it gives "5\n1 3 5 7 9 \n3
// 7\n". An empty list still yields its empty line, as in "0\n\n1 2\n".
std::string input_for(const List& a, int p, int q) {
    std::string in = std::to_string(a.size()) + "\n";
    for (const int v : a) in += std::to_string(v) + " ";
    return in + "\n" + std::to_string(p) + " " + std::to_string(q) + "\n";
}

// Everything a member prints before its result; interval02 echoes the elements
// between its two prompts.
struct Member {
    // Looked up by prompts, and matched against the keys of Scenario::result and the member names
    // used in sizes.
    std::string name;
    std::string before;
    // When set, prompts puts every element of the array between before and after, each preceded by
    // a blank.
    bool echoes = false;
    // Left empty by every entry that does not name it, so prompts appends nothing for those
    // members.
    std::string after;
};

// A name missing from this table makes prompts throw, so every member named in a scenario, or
// passed to prompts from sizes, needs an entry here.
const std::vector<Member> members = {
    {.name = "interval01",
     .before = "Enter the value of n:Enter the elements in ascending order:Enter the interval endpoints (p & q):"
               "Elements in the interval:"},
    {.name = "interval02",
     .before = "Enter the size of array: \nEnter sorted elements of array: ",
     .echoes = true,
     .after = "Enter the interval endpoints:"},
    {.name = "interval03", .before = "Enter n:\nEnter sorted elements\nEnter the interval endpoints (p & q)\n"},
    {.name = "interval04",
     .before = "Enter n : Enter the sorted elemnets (integers only) : Enter the interval endpoints (p & q) : "
               "Elements in the interval : "},
    {.name = "interval05",
     .before = "Enter n: Enter the sorted elements(integers only): Enter interval endpoints(p&q): "
               "Elements in the interval: "},
    {.name = "interval06",
     .before = "Enter n:Enter the sorted elements (integers only):Enter the interval endpoints (p & q):"},
    {.name = "interval07", .before = "enter n \nenter the elements \nenter p and q such that p<q \n"},
};

// A linear search by name that returns before, the echo and after, in that order. For interval02
// with {1, 3}, the echo " 1 3" follows the "array: " prompt, so two blanks stand before the 1.
std::string prompts(const std::string& member, const List& a) {
    for (const Member& m : members)
        if (m.name == member) {
            std::string echo;
            if (m.echoes)
                for (const int v : a) echo += " " + std::to_string(v);
            return m.before + echo + m.after;
        }
    // An unknown or misspelt member name fails while the cases are being built, instead of
    // yielding a case with an empty prompt.
    throw std::invalid_argument(member + " is not a member of the family");
}

// Each member's result for the same array and endpoints.
struct Scenario {
    std::string name;
    List a;
    int p;
    int q;
    // Maps a member name to the text it prints after its prompts. Members left out get no case for
    // this scenario. Because std::map orders its keys, the cases of one scenario come out sorted
    // by member name.
    std::map<std::string, std::string> result;
};

const List odd = {1, 3, 5, 7, 9};
const List threes = {1, 3, 3, 3, 9};
// interval07's line when it finds nothing, trailing blank and newline included, shared by the
// scenarios where that happens.
const std::string none07 = "elements in the interval : none \n";
// interval03 prints this heading before its result: tab-ended elements, or the word none.
const std::string heading03 = "elements in the interval:\n";

// A result of "" means the member prints nothing after its prompts. interval05 in "above_last":
// bin_search(10) moves low from 0 to 3 and then to 4 and returns 4. a[4] = 9 is at most 20, so it
// is visited, but it is below 10 and is not printed; visited is 1, so NONE is skipped. interval07
// in "copies": both searches return middle 1, where a[1] = 3, so first = last = 1 and a single 3
// is printed.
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

// Each scenario for every member it names, with that member's prompts.
std::vector<Case> intervals() {
    // One case per (scenario, member) pair in the scenario's result map. All members of a scenario
    // read the same input, and each expects its own prompts followed by its result.
    std::vector<Case> cases;
    for (const Scenario& s : scenarios)
        for (const auto& [member, result] : s.result)
            cases.push_back({.situation = s.name,
                             .run = {.member = member, .input = input_for(s.a, s.p, s.q)},
                             .out = prompts(member, s.a) + result});
    return cases;
}

// Pairs the group name "Scenarios" with intervals, which builds the cases when it is called.
const dialogue::Tests scenarios_tests{"Scenarios", intervals};

// Gives 1 to n in ascending order, which suits the sorted input the members expect; n of 0 or less
// gives an empty list.
List count_to(int n) {
    List a;
    for (int i = 1; i <= n; ++i) a.push_back(i);
    return a;
}

// Only the output is set; status and err stay at the Case defaults. It is used where the member
// ends on its own, including interval07's "less than 100" exit.
Case taken(const std::string& situation, const std::string& member, const std::string& input, const std::string& out) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out};
}

// A refusal: status 1, the expected error text, and only the output printed before the rejected
// value was read.
Case refused(const std::string& situation, const std::string& member, const std::string& input, const std::string& out,
             const std::string& err) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out, .status = 1, .err = err};
}

// The members' own checks on n, and sizes refused right after they are read.
std::vector<Case> sizes() {
    // The error texts give each member's accepted range of n: 0 to 50, 0 to 100, 0 to 20, 1 to
    // 1000, 1 to 99, or 0 to 1000000. In "asks_again_above_twenty", interval04 asks again after 21
    // and after 25, takes 2, reads 4 and 6, and prints only 4 for [4, 5]. interval03 is refused
    // when [0, 100] spans 101 integers, and also for the full int range given with its endpoints
    // reversed.
    return {
        taken("asks_again_above_twenty", "interval04", "21\n25\n2\n4 6\n4 5\n",
              "Enter n : Enter n less than 20 : Enter n less than 20 : Enter the sorted elemnets (integers only) : "
              "Enter the interval endpoints (p & q) : Elements in the interval : 4 "),
        taken("twenty_accepted", "interval04", input_for(count_to(20), 19, 25), prompts("interval04", {}) + "19 20 "),
        taken("ninety_nine_accepted", "interval07", input_for(count_to(99), 98, 200),
              prompts("interval07", {}) + "elements in the interval : 98 99 "),
        taken("hundred_ends", "interval07", "100\n", "enter n \nentr n less than 100"),
        taken("fifty_accepted", "interval01", input_for(count_to(50), 50, 50), prompts("interval01", {}) + " 50"),
        refused("above_capacity", "interval01", "51\n", "Enter the value of n:", "n must be from 0 to 50"),
        refused("above_capacity", "interval03", "101\n", "Enter n:\n", "n must be from 0 to 100"),
        refused("interval_too_wide", "interval03", "2\n1 2\n0 100\n",
                "Enter n:\nEnter sorted elements\nEnter the interval endpoints (p & q)\n",
                "the number of integers in the interval must be from 1 to 100"),
        refused("widest_interval", "interval03", "1\n0\n2147483647 -2147483648\n",
                "Enter n:\nEnter sorted elements\nEnter the interval endpoints (p & q)\n",
                "the number of integers in the interval must be from 1 to 100"),
        refused("negative", "interval04", "-1\n", "Enter n : ", "n must be from 0 to 20"),
        refused("no_elements", "interval05", "0\n", "Enter n: ", "n must be from 1 to 1000"),
        refused("above_capacity", "interval05", "1001\n", "Enter n: ", "n must be from 1 to 1000"),
        refused("no_elements", "interval07", "0\n", "enter n \n", "n must be from 1 to 99"),
        refused("negative", "interval02", "-4\n", "Enter the size of array: ", "n must be from 0 to 1000000"),
        refused("too_many", "interval06", "1000001\n", "Enter n:", "n must be from 0 to 1000000"),
        refused("q_missing", "interval06", "1\n5\n3\n",
                "Enter n:Enter the sorted elements (integers only):Enter the interval endpoints (p & q):",
                "found the end of input"),
        refused("end_while_asking_again", "interval04", "30\n",
                "Enter n : Enter n less than 20 : ", "found the end of input")};
}
// Pairs the group name "Sizes" with sizes.
const dialogue::Tests sizes_tests{"Sizes", sizes};

}  // namespace

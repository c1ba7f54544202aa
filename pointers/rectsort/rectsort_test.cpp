// Dialogues of the rectangles-by-area family.
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using Rects = std::vector<std::pair<int, int>>;

// Builds the members' standard input: the count on a line, then one "w h" line per rectangle; for
// {{2, 3}} it gives "1\n2 3\n".
std::string input_for(const Rects& rs) {
    std::string s = std::to_string(rs.size()) + "\n";
    for (const auto& [w, h] : rs) s += std::to_string(w) + " " + std::to_string(h) + "\n";
    return s;
}

// Writes open, width, sep, height, close for each pair with nothing between pairs; with "(", ",",
// ")" the pairs {1, 2} and {4, 1} give "(1,2)(4,1)".
std::string pairs(const Rects& rs, const char* open, const char* sep, const char* close) {
    std::string s;
    for (const auto& [w, h] : rs) s += open + std::to_string(w) + sep + std::to_string(h) + close;
    return s;
}

// One scenario: the rectangles read, the order in which the area-matching members
// print them (repeats included), the order of the record-sorting members, the areas.
struct Scenario {
    std::string name;
    Rects in;
    // For each sorted area, every input rectangle having it, in input order, so an area shared by
    // k rectangles contributes k·k entries: in equal_areas the two 6s each print (2,3)(3,2), four
    // entries in all.
    Rects matched;  // rectsort01 and 02
    // The rectangles reordered by area, with ties kept in input order.
    Rects sorted;   // rectsort03 and 04
    std::vector<int> areas;
};

// Each scenario is run against every member of by_area, so each entry must give matched, sorted
// and areas consistently with its input.
const std::vector<Scenario> scenarios = {
    {"three_distinct", {{2, 3}, {1, 2}, {4, 1}}, {{1, 2}, {4, 1}, {2, 3}}, {{1, 2}, {4, 1}, {2, 3}}, {2, 4, 6}},
    {"equal_areas", {{2, 3}, {3, 2}}, {{2, 3}, {3, 2}, {2, 3}, {3, 2}}, {{2, 3}, {3, 2}}, {6, 6}},
    {"three_share_an_area",
     {{1, 4}, {2, 2}, {4, 1}, {1, 1}},
     {{1, 1}, {1, 4}, {2, 2}, {4, 1}, {1, 4}, {2, 2}, {4, 1}, {1, 4}, {2, 2}, {4, 1}},
     {{1, 1}, {1, 4}, {2, 2}, {4, 1}},
     {1, 4, 4, 4}},
    {"single", {{5, 7}}, {{5, 7}}, {{5, 7}}, {35}},
    {"zero_side_first", {{3, 4}, {0, 9}, {2, 2}}, {{0, 9}, {2, 2}, {3, 4}}, {{0, 9}, {2, 2}, {3, 4}}, {0, 4, 12}},
    // 50000 · 50000 wraps to -1794967296 and sorts first.
    {"area_wraps", {{1, 1}, {50000, 50000}}, {{50000, 50000}, {1, 1}}, {{50000, 50000}, {1, 1}}, {-1794967296, 1}},
    {"none", {}, {}, {}, {}},
};

// Every area is followed by a space, the last included, matching rectsort06's "%d " format.
std::string area_list(const std::vector<int>& areas) {
    std::string s;
    for (const int a : areas) s += std::to_string(a) + " ";
    return s;
}

// A member that sorts by area: what it prints before its results for n rectangles,
// and its results for a scenario.
struct Member {
    std::string name;
    // The non-capturing lambdas below convert to these function pointers; prompts takes the count
    // because several members echo it or repeat a prompt per rectangle.
    std::string (*prompts)(int n);
    std::string (*results)(const Scenario& s);
};

// rectsort06 must stay last: areas_at_capacity takes its expectations from by_area.back().
const std::vector<Member> by_area = {
    {"rectsort01", [](int) { return std::string("Enter n:Enter width and height of rectangle : \n"); },
     [](const Scenario& s) { return "Sorted by area:\n" + pairs(s.matched, "(", ",", ")"); }},
    {"rectsort02",
     [](int n) {
         // One newline-ended prompt per rectangle follows the two opening lines.
         return "Enter n:\nEnter the base and height of rectangle\n" +
                dialogue::repeat("Enter the base and height\n", n);
     },
     [](const Scenario& s) { return "Sorted by area:\n" + pairs(s.matched, "(", ",", ")"); }},
    {"rectsort03", [](int n) { return "Enter n:Enter width and height of " + std::to_string(n) + " rectangles:"; },
     [](const Scenario& s) { return "Sorted by area\n" + pairs(s.sorted, "(", ",", "),") + "\n"; }},
    {"rectsort04",
     [](int n) { return "Enter n : Enter the width and height of " + std::to_string(n) + " rectangles : \n"; },
     [](const Scenario& s) { return "\nSorted by area : \n" + pairs(s.sorted, "(", " ", ") "); }},
    {"rectsort06",
     [](int n) {
         // Rectangle numbers in the prompts count from 1.
         std::string s = "Enter the number of rectangles: ";
         for (int i = 1; i <= n; ++i) s += "Enter the length and height of rectangle " + std::to_string(i) + ":";
         return s;
     },
     [](const Scenario& s) {
         return "Displaying Information:\nSorted list of areas in ascending order:" + area_list(s.areas);
     }},
};

// The prompts take the count of the scenario's input, so both halves of the expected output follow
// from the same scenario.
std::string expected(const Member& m, const Scenario& s) {
    return m.prompts(static_cast<int>(s.in.size())) + m.results(s);
}

// Every member against every scenario: five members and seven scenarios give 35 cases.
std::vector<Case> sorted_by_area() {
    std::vector<Case> cases;
    for (const Member& m : by_area)
        for (const Scenario& s : scenarios)
            cases.push_back(
                {.situation = s.name, .run = {.member = m.name, .input = input_for(s.in)}, .out = expected(m, s)});
    return cases;
}

const dialogue::Tests by_area_tests{"ByArea", sorted_by_area};

// rectsort06 holds up to 50 areas.
Case areas_at_capacity() {
    Rects in;
    std::vector<int> areas;
    // Widths 50 down to 1 with height 1 fill the array exactly and arrive in descending order, so
    // the sort has to reverse them all into areas 1 to 50.
    for (int i = 50; i >= 1; --i) in.emplace_back(i, 1);
    for (int i = 1; i <= 50; ++i) areas.push_back(i);
    // The scenario leaves matched and sorted empty, since rectsort06's results read only the
    // areas.
    return {.situation = "areas_at_capacity",
            .run = {.member = "rectsort06", .input = input_for(in)},
            .out = expected(by_area.back(), {"full", in, {}, {}, areas})};
}

std::vector<Case> capacity() { return {areas_at_capacity()}; }
const dialogue::Tests capacity_tests{"Capacity", capacity};

// rectsort05's dialogue: the table before and after the rectangles are ordered by width.
Case by_width(const std::string& situation, const Rects& in, const Rects& out) {
    // rectsort05 prompts for the count with puts, hence the newline after it, then prints one
    // "\nWidth=\nheight=" per rectangle.
    std::string s = "No of rectangles= \n";
    for (std::size_t i = 0; i < in.size(); ++i) s += "\nWidth=\nheight=";
    // The blank line before __finally__ comes from the newline main prints between the two tables.
    s += "__Intially__\nwidth\theight\n" + pairs(in, "", "\t", "\n") + "\n__finally__\nwidth\theight\n" +
         pairs(out, "", "\t", "\n");
    return {.situation = situation, .run = {.member = "rectsort05", .input = input_for(in)}, .out = s};
}

// Widest first, in full passes; equal widths keep their order.
std::vector<Case> by_width_cases() {
    // In mixed, widths 2, 5, 3 end as 5, 3, 2, each height moving along with its width.
    return {by_width("mixed", {{2, 1}, {5, 2}, {3, 3}}, {{5, 2}, {3, 3}, {2, 1}}),
            // One pass over part of the table would stop at 2 1 3 4.
            by_width("ascending_needs_every_pass", {{1, 9}, {2, 8}, {3, 7}, {4, 6}}, {{4, 6}, {3, 7}, {2, 8}, {1, 9}}),
            by_width("equal_widths_keep_order", {{3, 1}, {4, 0}, {3, 2}}, {{4, 0}, {3, 1}, {3, 2}}),
            by_width("single", {{7, 8}}, {{7, 8}}), by_width("none", {}, {})};
}
const dialogue::Tests by_width_tests{"ByWidth", by_width_cases};

// Counts that cannot be taken are refused right after they are read; a reply that
// cannot be read ends the dialogue where it stands.
std::vector<Case> refused() {
    // In each case the output stops after the prompts already printed and the run ends with status
    // 1 and the given message; the count limits are the capacity, 20 or 50, for the array-backed
    // members and 0 to 1000000 for the vector-backed ones.
    return {Case{.situation = "above_capacity",
                 .run = {.member = "rectsort05", .input = "21\n"},
                 .out = "No of rectangles= \n",
                 .status = 1,
                 .err = "n must be from 0 to 20"},
            Case{.situation = "above_capacity",
                 .run = {.member = "rectsort06", .input = "51\n"},
                 .out = "Enter the number of rectangles: ",
                 .status = 1,
                 .err = "n must be from 0 to 50"},
            Case{.situation = "negative",
                 .run = {.member = "rectsort01", .input = "-2\n"},
                 .out = "Enter n:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "too_many",
                 .run = {.member = "rectsort03", .input = "1000001\n"},
                 .out = "Enter n:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "height_missing",
                 .run = {.member = "rectsort04", .input = "2\n1 2\n3\n"},
                 .out = "Enter n : Enter the width and height of 2 rectangles : \n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "letter",
                 .run = {.member = "rectsort02", .input = "1\nx 2\n"},
                 .out = "Enter n:\nEnter the base and height of rectangle\n"
                        "Enter the base and height\n",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

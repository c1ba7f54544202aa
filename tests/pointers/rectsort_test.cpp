// Dialogues of the rectangles-by-area family.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using Rects = std::vector<std::pair<int, int>>;

std::string input_for(const Rects& rs) {
    std::string s = std::to_string(rs.size()) + "\n";
    for (const auto& [w, h] : rs) s += std::to_string(w) + " " + std::to_string(h) + "\n";
    return s;
}

// What each member prints before its results, for n rectangles.
std::string prompts(const std::string& member, int n) {
    if (member == "rectsort01") return "Enter n:Enter width and height of rectangle : \n";
    if (member == "rectsort02")
        return "Enter n:\nEnter the base and height of rectangle\n" +
               dialogue::repeat("Enter the base and height\n", n);
    if (member == "rectsort03") return "Enter n:Enter width and height of " + std::to_string(n) + " rectangles:";
    if (member == "rectsort04")
        return "Enter n : Enter the width and height of " + std::to_string(n) + " rectangles : \n";
    std::string s = "Enter the number of rectangles: ";
    for (int i = 1; i <= n; ++i) s += "Enter the length and height of rectangle " + std::to_string(i) + ":";
    return s;
}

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
    Rects matched;  // rectsort01 and 02
    Rects sorted;   // rectsort03 and 04
    std::vector<int> areas;
};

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

std::string expected(const std::string& member, const Scenario& s) {
    const std::string head = prompts(member, static_cast<int>(s.in.size()));
    if (member == "rectsort01" || member == "rectsort02")
        return head + "Sorted by area:\n" + pairs(s.matched, "(", ",", ")");
    if (member == "rectsort03") return head + "Sorted by area\n" + pairs(s.sorted, "(", ",", "),") + "\n";
    if (member == "rectsort04") return head + "\nSorted by area : \n" + pairs(s.sorted, "(", " ", ") ");
    std::string areas;
    for (const int a : s.areas) areas += std::to_string(a) + " ";
    return head + "Displaying Information:\nSorted list of areas in ascending order:" + areas;
}

TEST(ByArea, EveryMemberEveryScenario) {
    for (const std::string member : {"rectsort01", "rectsort02", "rectsort03", "rectsort04", "rectsort06"}) {
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(member + " " + s.name);
            const dialogue::Result got = dialogue::run({member, input_for(s.in)});
            EXPECT_EQ(got.status, 0);
            EXPECT_EQ(got.err, "");
            EXPECT_EQ(dialogue::visible(got.out), dialogue::visible(expected(member, s)));
        }
    }
}

// rectsort06 holds up to 50 areas.
TEST(ByArea, AreasAtCapacity) {
    Rects in;
    std::vector<int> areas;
    for (int i = 50; i >= 1; --i) in.emplace_back(i, 1);
    for (int i = 1; i <= 50; ++i) areas.push_back(i);
    const dialogue::Result got = dialogue::run({"rectsort06", input_for(in)});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, expected("rectsort06", {"full", in, {}, {}, areas}));
}

// rectsort05's dialogue: the table before and after the rectangles are ordered by width.
std::string table05(const Rects& in, const Rects& out) {
    std::string s = "No of rectangles= \n";
    for (const auto& [w, h] : in) s += "\nWidth=\nheight=";
    return s + "__Intially__\nwidth\theight\n" + pairs(in, "", "\t", "\n") + "\n__finally__\nwidth\theight\n" +
           pairs(out, "", "\t", "\n");
}

class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// Widest first, in full passes; equal widths keep their order.
INSTANTIATE_TEST_SUITE_P(
    ByWidth, Results,
    ::testing::Values(Case{"r05_mixed", "rectsort05", input_for({{2, 1}, {5, 2}, {3, 3}}),
                           table05({{2, 1}, {5, 2}, {3, 3}}, {{5, 2}, {3, 3}, {2, 1}})},
                      // One pass over part of the table would stop at 2 1 3 4.
                      Case{"r05_ascending_needs_every_pass", "rectsort05", input_for({{1, 9}, {2, 8}, {3, 7}, {4, 6}}),
                           table05({{1, 9}, {2, 8}, {3, 7}, {4, 6}}, {{4, 6}, {3, 7}, {2, 8}, {1, 9}})},
                      Case{"r05_equal_widths_keep_order", "rectsort05", input_for({{3, 1}, {4, 0}, {3, 2}}),
                           table05({{3, 1}, {4, 0}, {3, 2}}, {{4, 0}, {3, 1}, {3, 2}})},
                      Case{"r05_single", "rectsort05", input_for({{7, 8}}), table05({{7, 8}}, {{7, 8}})},
                      Case{"r05_none", "rectsort05", "0\n", table05({}, {})}),
    dialogue::CaseName{});

// Counts that cannot be taken are refused right after they are read.
INSTANTIATE_TEST_SUITE_P(
    Refused, Results,
    ::testing::Values(Case{"r05_above_capacity", "rectsort05", "21\n", "No of rectangles= \n", 1,
                           "n must be from 0 to 20"},
                      Case{"r06_above_capacity", "rectsort06", "51\n", "Enter the number of rectangles: ", 1,
                           "n must be from 0 to 50"},
                      Case{"r01_negative", "rectsort01", "-2\n", "Enter n:", 1, "n must be from 0 to 1000000"},
                      Case{"r03_too_many", "rectsort03", "1000001\n", "Enter n:", 1, "n must be from 0 to 1000000"},
                      Case{"r04_height_missing", "rectsort04", "2\n1 2\n3\n",
                           "Enter n : Enter the width and height of 2 rectangles : \n", 1, "found the end of input"},
                      Case{"r02_letter", "rectsort02", "1\nx 2\n",
                           "Enter n:\nEnter the base and height of rectangle\n"
                           "Enter the base and height\n",
                           1, "expected a whole number"}),
    dialogue::CaseName{});

}  // namespace

// Dialogues of the m-smallest-elements family.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A member's texts; "#" stands for n in the prompts and for m in the heading.
struct Texts {
    std::string member;
    std::string ask_n;
    std::string ask_elements;
    std::string ask_m;
    std::string heading;
    std::string after_element;
    std::string tail;
};

const std::vector<Texts> members = {
    {"msmallest01", "Enter n: ", "\nEnter the elements (integers only): ", "\n Enter m (between 1 to #): ",
     "\n Smallest # elements in order: ", "\t", ""},
    {"msmallest02", "enter n \n", "enter the elements \n", "enter m between 1 to # \n",
     "smallest # number in order: ", " ", ""},
    {"msmallest03", "Enter n : ", "Enter the elemnets (integers only) : ", "Enter m (between 1 to #) : ",
     "Smallest # elements in order : ", " ", ""},
    {"msmallest04", "Enter n:", "Enter n integers:", "Enter m(between 1 and #):", "Smallest # elements in order:", " ",
     ""},
    {"msmallest05", "enter the value of n:", "\nEnter # numbers\n", "enter the value of m\n", "", " ", ""},
    {"msmallest06", "Enter n:", "Enter the elements (integers only):", "Enter m (between 1 to #):", "Sorted array: \n",
     " ", "\n"},
};

std::string with(std::string text, int value) { return dialogue::fill(std::move(text), "#", std::to_string(value)); }

struct Scenario {
    std::string name;
    std::vector<int> elements;
    int m;
    std::vector<int> smallest;
};

std::vector<int> up_to(int n) {
    std::vector<int> v;
    for (int i = n; i >= 1; --i) v.push_back(i * 3 % 7 - i);
    return v;
}

const std::vector<Scenario> scenarios = {
    {"duplicates_count_twice", {4, 1, 3, 1, 2}, 3, {1, 1, 2}},
    {"m_equal_to_n", {5, 4, 3, 2, 1}, 5, {1, 2, 3, 4, 5}},
    {"m_zero", {3, 1, 2}, 0, {}},
    {"single", {-8}, 1, {-8}},
    {"int_extremes", {2147483647, -2147483648, 0}, 2, {-2147483648, 0}},
    {"equal_elements", {6, 6, 6, 6}, 2, {6, 6}},
    // 19 elements: the most that every member takes.
    {"nineteen", up_to(19), 4, {-18, -15, -14, -13}},
    {"none", {}, 0, {}},
};

std::string input_for(const Scenario& s) {
    std::string in = std::to_string(s.elements.size()) + "\n";
    for (const int v : s.elements) in += std::to_string(v) + " ";
    return in + "\n" + std::to_string(s.m) + "\n";
}

std::string expected(const Texts& t, const Scenario& s) {
    const int n = static_cast<int>(s.elements.size());
    std::string out = t.ask_n + with(t.ask_elements, n) + with(t.ask_m, n) + with(t.heading, s.m);
    for (const int v : s.smallest) out += std::to_string(v) + t.after_element;
    return out + t.tail;
}

TEST(Smallest, EveryMemberEveryScenario) {
    for (const Texts& t : members) {
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(t.member + " " + s.name);
            const dialogue::Result got = dialogue::run({t.member, input_for(s)});
            EXPECT_EQ(got.status, 0);
            EXPECT_EQ(got.err, "");
            EXPECT_EQ(dialogue::visible(got.out), dialogue::visible(expected(t, s)));
        }
    }
}

// Twenty elements fill the array of every member but msmallest02, which asks for
// fewer than 20.
TEST(Smallest, TwentyElements) {
    const Scenario full{"twenty", up_to(20), 20, {}};
    for (const Texts& t : members) {
        if (t.member == "msmallest02") continue;
        SCOPED_TRACE(t.member);
        Scenario s = full;
        s.smallest = s.elements;
        std::sort(s.smallest.begin(), s.smallest.end());
        const dialogue::Result got = dialogue::run({t.member, input_for(s)});
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(dialogue::visible(got.out), dialogue::visible(expected(t, s)));
    }
}

class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// msmallest02's own check, and counts refused right after they are read.
INSTANTIATE_TEST_SUITE_P(
    Counts, Results,
    ::testing::Values(Case{"s02_twenty_rejected", "msmallest02", "20\n", "enter n \nentr n less than 20"},
                      Case{"s02_huge_rejected", "msmallest02", "2147483647\n", "enter n \nentr n less than 20"},
                      Case{"s02_negative", "msmallest02", "-1\n", "enter n \n", 1, "n must be from 0 to 19"},
                      Case{"s01_above_capacity", "msmallest01", "21\n", "Enter n: ", 1, "n must be from 0 to 20"},
                      Case{"s05_negative", "msmallest05", "-3\n", "enter the value of n:", 1, "n must be from 0 to 20"},
                      Case{"s01_m_above_n", "msmallest01", "3\n1 2 3\n4\n",
                           "Enter n: \nEnter the elements (integers only): \n Enter m (between 1 to 3): ", 1,
                           "m must be from 0 to 3"},
                      Case{"s06_m_negative", "msmallest06", "2\n1 2\n-1\n",
                           "Enter n:Enter the elements (integers only):Enter m (between 1 to 2):", 1,
                           "m must be from 0 to 2"},
                      Case{"s04_elements_missing", "msmallest04", "3\n1 2\n", "Enter n:Enter n integers:", 1,
                           "found the end of input"},
                      Case{"s03_letter_for_m", "msmallest03", "1\n5\nm\n",
                           "Enter n : Enter the elemnets (integers only) : Enter m (between 1 to 1) : ", 1,
                           "expected a whole number"}),
    dialogue::CaseName{});

}  // namespace

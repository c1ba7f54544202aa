// Dialogues of the m-smallest-elements family.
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
    // "#" here is replaced by m; in ask_elements and ask_m it is replaced by n.
    std::string heading;
    // Printed after every element, the last one included.
    std::string after_element;
    // Printed once after the elements; only msmallest06 ends with a newline.
    std::string tail;
};

// The order here is the order of the cases for each scenario.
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

// Hands the text, the marker "#" and the decimal form of value to dialogue::fill.
std::string with(std::string text, int value) { return dialogue::fill(std::move(text), "#", std::to_string(value)); }

struct Scenario {
    std::string name;
    std::vector<int> elements;
    int m;
    // The m smallest elements in increasing order, with duplicates kept.
    std::vector<int> smallest;
};

// For i from n down to 1, adds i·3 % 7 − i; i·3 is positive, so the remainder is in [0, 6]. n = 3
// gives {−1, 4, 2}. For 19, i = 19, 17, 14 and 18 give −18, −15, −14 and −13.
std::vector<int> up_to(int n) {
    std::vector<int> v;
    for (int i = n; i >= 1; --i) v.push_back(i * 3 % 7 - i);
    return v;
}

// In "none", n and m are both 0, so every "#" becomes 0 and a heading is printed with nothing
// after it.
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

// The count on one line, each element followed by a blank, then m on its own line.
std::string input_for(const Scenario& s) {
    std::string in = std::to_string(s.elements.size()) + "\n";
    for (const int v : s.elements) in += std::to_string(v) + " ";
    return in + "\n" + std::to_string(s.m) + "\n";
}

// For msmallest01 in "duplicates_count_twice": the prompts show 5, the heading is "\n Smallest 3
// elements in order: ", then 1, 1 and 2, each followed by a tab.
std::string expected(const Texts& t, const Scenario& s) {
    const int n = static_cast<int>(s.elements.size());
    std::string out = t.ask_n + with(t.ask_elements, n) + with(t.ask_m, n) + with(t.heading, s.m);
    for (const int v : s.smallest) out += std::to_string(v) + t.after_element;
    return out + t.tail;
}

// The members agree on the elements chosen and word them differently.
std::vector<Case> smallest() {
    // Every member crossed with every scenario.
    std::vector<Case> cases;
    for (const Texts& t : members)
        for (const Scenario& s : scenarios)
            cases.push_back(
                {.situation = s.name, .run = {.member = t.member, .input = input_for(s)}, .out = expected(t, s)});
    return cases;
}

// Twenty elements fill the array of every member but msmallest02, which asks for
// fewer than 20.
std::vector<Case> twenty_elements() {
    // With m = n = 20, the expected list is all of up_to(20), sorted.
    Scenario s{"twenty", up_to(20), 20, up_to(20)};
    std::sort(s.smallest.begin(), s.smallest.end());
    std::vector<Case> cases;
    for (const Texts& t : members)
        if (t.member != "msmallest02")
            cases.push_back(
                {.situation = s.name, .run = {.member = t.member, .input = input_for(s)}, .out = expected(t, s)});
    return cases;
}

// Pairs the group name "Smallest" with smallest.
const dialogue::Tests smallest_tests{"Smallest", smallest};
// Pairs the group name "Full" with twenty_elements.
const dialogue::Tests full_tests{"Full", twenty_elements};

// A refusal: status 1, the error text, and only the output printed before the rejected value was
// read.
Case refused(const std::string& situation, const std::string& member, const std::string& input, const std::string& out,
             const std::string& err) {
    return {.situation = situation, .run = {.member = member, .input = input}, .out = out, .status = 1, .err = err};
}

// msmallest02's own check (status 0), and counts refused right after they are read.
std::vector<Case> counts() {
    // msmallest02 answers both 20 and 2147483647 with its own message and the default status. A −1
    // gets past that message and is refused by the range 0 to 19. An m above n, or below 0, is
    // refused only after the elements have been read.
    return {
        Case{.situation = "twenty_rejected",
             .run = {.member = "msmallest02", .input = "20\n"},
             .out = "enter n \nentr n less than 20"},
        Case{.situation = "huge_rejected",
             .run = {.member = "msmallest02", .input = "2147483647\n"},
             .out = "enter n \nentr n less than 20"},
        refused("negative", "msmallest02", "-1\n", "enter n \n", "n must be from 0 to 19"),
        refused("above_capacity", "msmallest01", "21\n", "Enter n: ", "n must be from 0 to 20"),
        refused("negative", "msmallest05", "-3\n", "enter the value of n:", "n must be from 0 to 20"),
        refused(
            "m_above_n", "msmallest01", "3\n1 2 3\n4\n",
            "Enter n: \nEnter the elements (integers only): \n Enter m (between 1 to 3): ", "m must be from 0 to 3"),
        refused("m_negative", "msmallest06", "2\n1 2\n-1\n",
                "Enter n:Enter the elements (integers only):Enter m (between 1 to 2):", "m must be from 0 to 2"),
        refused("elements_missing", "msmallest04", "3\n1 2\n", "Enter n:Enter n integers:", "found the end of input"),
        refused(
            "letter_for_m", "msmallest03", "1\n5\nm\n",
            "Enter n : Enter the elemnets (integers only) : Enter m (between 1 to 1) : ", "expected a whole number")};
}
// Pairs the group name "Counts" with counts.
const dialogue::Tests counts_tests{"Counts", counts};

}  // namespace

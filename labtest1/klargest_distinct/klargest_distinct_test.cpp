// Dialogues of the k-th-largest-distinct-value family.
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Prompts of each member, as printed before its result once every element is read.
const std::string p01 = "\nEnter n: \nEnter k: \nEnter array element: ";
// The full prompt text of klargest02 once all elements are read. In Refused, its k_above_n case
// expects "Enter n: \nEnter k: \n". That is this string cut before the element prompt, so a
// refused run's expected output is a prefix of its member's prompts.
const std::string p02 = "Enter n: \nEnter k: \nEnter array elements: ";
// Only klargest04 uses this. Its Refused n_zero case expects "enter n:", the first prompt here.
// There is no colon after "element", so the result, such as "1 largest:7 7 ", follows the last
// word directly.
const std::string p04 = "enter n:enter k:enter array element";
// Only klargest06 uses this. Its k = 1 line reads "Largest:7,7" with no rank, while its k = 2, 3
// and 4 lines carry "2nd", "3rd" and "4th".
const std::string p06 = "Enter n:Enter k:Enter array element:";
// The three prompts klargest21 prints in order, with no spaces or newlines between them. In its
// Refused cases it stops after "Enter n:" for n = 51, and after all of this text for k = 4 on 5 7
// 7 3.
const std::string p08 = "Enter n:Enter k:Enter array elements:";  // also 17, 21, 25
// The trailing newline means klargest10's result starts on its own line, right after the element
// prompt.
const std::string p10 = "Enter n:Enter k:Enter the array elements:\n";
// In AskAgain, klargest13 repeats each piece of this string once per attempt, such as "Enter n:
// Enter n: Enter n: " for three tries at n.
const std::string p14 = "Enter n: Enter k: Enter array element: ";  // also 13
const std::string p15 = "Enter n \nEnter k \nEnter array element \n";
const std::string p16 = "Enter n:\nEnter k:\nEnter array element:\n";
// The blank line before the element prompt and the space after the last newline are both part of
// the expected text. The result "RThe K-th Largest Numers are :" is appended directly.
const std::string p19 = "Enter n : \nEnter k : \n\nEnter elements :\n ";
const std::string p22 = "Enter n:Enter k:Enter elements: ";
const std::string p23 = "enter n : enter k : enter array elements : ";
const std::string p26 = "Enter n:- Enter k:- Enter elements:- ";
// In Refused, klargest28's n_zero case expects "enter n: \n", which is the first line of this
// string. Its results then begin with a space, as in " '1' largest= 7, 7, ".
const std::string p28 = "enter n: \nenter k: \nenter array elements: \n";
const std::string p29 = "Enter n : Enter k : Enter array element : ";
const std::string p31 = "enter n: enter k: enter array elements: ";
// klargest32's first prompt appears once more in AskAgain, for each n it asks for again. For
// example, rejecting 21 gives that line twice before "Enter k:".
const std::string p32 = "Enter n (less than 20):\nEnter k:\nEnter array elements:\n";
// klargest35 puts each shown copy on its own line, so "1th largest:7\n7\n" follows this string
// directly.
const std::string p35 = "Enter n:\nEnter k:\nEnter array elements:\n";

// klargest03 asks for each element by its index.
std::string p03(int n) {
    // Unlike the fixed strings above, this output depends on n, because one element prompt is
    // printed per index. With n = 2 it gives the two value prompts, then "Enter the a[0] element
    // of array: Enter the a[1] element of array: ". For n of 0 or less the loop never runs, and
    // only the first two prompts remain.
    std::string s = "Enter the value of n: Enter the value of k: ";
    // The prompt for index i is printed before that element is read. So in Refused, input
    // "2\n1\n4\n" still expects p03(2) in full: the a[1] prompt appears, then reading fails at the
    // end of input.
    for (int i = 0; i < n; ++i) s += "Enter the a[" + std::to_string(i) + "] element of array: ";
    return s;
}

// The same input for every member in `sessions`, each with its own output.
std::vector<Case> same_input(const std::string& situation, const std::string& input,
                             const std::vector<std::pair<std::string, std::string>>& sessions) {
    // Cases come out in the order of `sessions`, one per pair. An empty list gives no cases.
    std::vector<Case> cases;
    // Each pair is a member name and the whole output expected from it on `input`, prompts
    // included.
    for (const auto& [member, out] : sessions)
        cases.push_back({.situation = situation, .run = {.member = member, .input = input}, .out = out});
    return cases;
}

// 5, 7, 7, 3 with k = 1: the largest value occurs twice.
const std::string top = "4\n1\n5 7 7 3\n";
// Input is n = 4, k = 1 and the elements 5 7 7 3. In klargest21 the descending sort gives 7 7 5 3.
// Run 1 starts at place 0 with length 2, so it prints "1st largest :7,7\n". klargest03's expected
// line shows 7 only once.
std::vector<Case> largest_repeated() {
    return same_input("largest_repeated", top,
                      {
                          {"klargest01", p01 + "1-th largest: 7 7 \n"},
                          {"klargest02", p02 + "1 largest element:7,7,"},
                          {"klargest03", p03(4) + "1 largest: 7\n"},
                          {"klargest04", p04 + "1 largest:7 7 "},
                          {"klargest06", p06 + "Largest:7,7\n"},
                          {"klargest08", p08 + "1 largest = 7, 7, "},
                          {"klargest10", p10 + "1th largest:7 7 "},
                          {"klargest13", p14 + "1st largest: 7 7 \n"},
                          {"klargest14", p14 + "1 largest: 7, 7\n"},
                          {"klargest15", p15 + "1 largest no.7 7 "},
                          {"klargest16", p16 + "1 th Largest :7, 7\n"},
                          {"klargest17", p08 + "1st largest:7,7,\n"},
                          {"klargest19", p19 + "RThe K-th Largest Numers are :  7 7"},
                          {"klargest21", p08 + "1st largest :7,7\n"},
                          {"klargest22", p22 + "1-th largest: 7 7 \n"},
                          {"klargest23", p23 + "1 largest : 7 7 "},
                          {"klargest25", p08 + "1st largest:7 7 \n"},
                          {"klargest26", p26 + "1 largest:- 7 7 "},
                          {"klargest28", p28 + " '1' largest= 7, 7, "},
                          {"klargest29", p29 + "1th largest = 7 7 \n"},
                          {"klargest31", p31 + "1 largest: 7 7 "},
                          {"klargest32", p32 + "1 largest:7, 7, \n"},
                          {"klargest35", p35 + "1th largest:7\n7\n"},
                      });
}
// The group name is paired with the builder function itself, not with a list of cases made here.
const dialogue::Tests largest_repeated_tests{"LargestRepeated", largest_repeated};

// 4, -2, 9, 4, 9, -2, 4 with k = 2: the value below two copies of 9, three times.
const std::string mid = "7\n2\n4 -2 9 4 9 -2 4\n";
// Input is n = 7, k = 2. Sorted descending in klargest21 it becomes 9 9 4 4 4 -2 -2, with runs 9,
// 4 and -2. Run 2 starts at place 2 with length 3, giving "2nd largest :4,4,4\n". klargest16's
// expected line lists only two 4s, and klargest03's lists one.
std::vector<Case> second_below_repeats() {
    return same_input("second_below_repeats", mid,
                      {
                          {"klargest01", p01 + "2-th largest: 4 4 4 \n"},
                          {"klargest02", p02 + "2 largest element:4,4,4,"},
                          {"klargest03", p03(7) + "2 largest: 4\n"},
                          {"klargest04", p04 + "2 largest:4 4 4 "},
                          {"klargest06", p06 + "2nd Largest:4,4,4\n"},
                          {"klargest08", p08 + "2 largest = 4, 4, 4, "},
                          {"klargest10", p10 + "2th largest:4 4 4 "},
                          {"klargest13", p14 + "2nd largest: 4 4 4 \n"},
                          {"klargest14", p14 + "2 largest: 4, 4, 4\n"},
                          {"klargest15", p15 + "2 largest no.4 4 4 "},
                          {"klargest16", p16 + "2 th Largest :4, 4\n"},
                          {"klargest17", p08 + "2nd largest:4,4,4,\n"},
                          {"klargest19", p19 + "RThe K-th Largest Numers are :  4 4 4"},
                          {"klargest21", p08 + "2nd largest :4,4,4\n"},
                          {"klargest22", p22 + "2-th largest: 4 4 4 \n"},
                          {"klargest23", p23 + "2 largest : 4 4 4 "},
                          {"klargest25", p08 + "2nd largest:4 4 4 \n"},
                          {"klargest26", p26 + "2 largest:- 4 4 4 "},
                          {"klargest28", p28 + " '2' largest= 4, 4, 4, "},
                          {"klargest29", p29 + "2th largest = 4 4 4 \n"},
                          {"klargest31", p31 + "2 largest: 4 4 4 "},
                          {"klargest32", p32 + "2 largest:4, 4, 4, \n"},
                          {"klargest35", p35 + "2th largest:4\n4\n4\n"},
                      });
}
// Kept at namespace scope, like the other groups, and named after the situation string its builder
// uses.
const dialogue::Tests second_below_repeats_tests{"SecondBelowRepeats", second_below_repeats};

// The same elements with k = 3: the smallest distinct value, below 0.
const std::string low = "7\n3\n4 -2 9 4 9 -2 4\n";
// Same elements with k = 3. klargest21's walk reaches run 3 at place 5, where -2 has length 2,
// giving "3rd largest :-2,-2\n". klargest02, 08, 16, 22, 31 and 32 have no entry here, so this
// input is not run for them. klargest03 expects 0 here.
std::vector<Case> smallest_negative() {
    return same_input("smallest_negative", low,
                      {
                          {"klargest01", p01 + "3-th largest: -2 -2 \n"},
                          {"klargest03", p03(7) + "3 largest: 0\n"},  // only values above zero
                          {"klargest04", p04 + "3 largest:-2 -2 "},   // brought past repeats
                          {"klargest06", p06 + "3rd Largest:-2,-2\n"},
                          {"klargest10", p10 + "3th largest:-2 -2 "},
                          {"klargest13", p14 + "3rd largest: -2 -2 \n"},
                          {"klargest14", p14 + "3 largest: -2, -2\n"},
                          {"klargest15", p15 + "3 largest no.-2 -2 "},
                          {"klargest17", p08 + "3rd largest:-2,-2,\n"},
                          {"klargest19", p19 + "RThe K-th Largest Numers are :  -2 -2"},
                          {"klargest21", p08 + "3rd largest :-2,-2\n"},
                          {"klargest23", p23 + "3 largest : -2 -2 "},  // input order
                          {"klargest25", p08 + "3rd largest:-2 -2 \n"},
                          {"klargest26", p26 + "3 largest:- -2 -2 "},
                          {"klargest28", p28 + " '3' largest= -2, -2, "},
                          {"klargest29", p29 + "3th largest = -2 -2 \n"},
                          {"klargest35", p35 + "3th largest:-2\n-2\n"},
                      });
}
// Registered under its own name so this group can be selected apart from the two groups before it,
// which share its elements.
const dialogue::Tests smallest_negative_tests{"SmallestNegative", smallest_negative};

// How each member treats ranks it cannot find, its start values and its quirks.
std::vector<Case> own_rules() {
    // Situation names repeat across members: k_zero appears for klargest14, 01 and 03, so a case
    // is told apart by member plus situation. The last klargest21 case uses 21 distinct values
    // with k = 21. Run 21 is the value 1, and print_label special-cases only 1, 2 and 3, so the
    // label reads "21th". The 15- and 20-element full_capacity inputs match the limits in
    // klargest26's and klargest31's Refused messages.
    return {
        Case{.situation = "second_once",
             .run = {.member = "klargest14", .input = "4\n2\n5 7 7 3\n"},
             .out = p14 + "2 largest: 5\n"},
        Case{.situation = "k_above_distinct",
             .run = {.member = "klargest14", .input = "4\n4\n5 7 7 3\n"},
             .out = p14 +
                    "ERROR!! Please enter a valid k less than or equal to the no. of distinct elements in the array\n"},
        Case{.situation = "k_zero",
             .run = {.member = "klargest14", .input = "4\n0\n5 7 7 3\n"},
             .out = p14 +
                    "ERROR!! Please enter a valid k less than or equal to the no. of distinct elements in the array\n"},
        Case{.situation = "k_above_distinct",
             .run = {.member = "klargest01", .input = "4\n4\n5 7 7 3\n"},
             .out = p01 + "4-th largest: none \n"},
        Case{.situation = "k_zero",
             .run = {.member = "klargest01", .input = "4\n0\n5 7 7 3\n"},
             .out = p01 + "0-th largest: none \n"},
        Case{.situation = "no_elements",
             .run = {.member = "klargest01", .input = "0\n1\n"},
             .out = p01 + "1-th largest: none \n"},
        Case{.situation = "nothing_above_zero",
             .run = {.member = "klargest03", .input = "3\n1\n-4 0 -9\n"},
             .out = p03(3) + "1 largest: 0\n"},
        Case{.situation = "k_zero",
             .run = {.member = "klargest03", .input = "2\n0\n5 7\n"},
             .out = p03(2) + "0 largest: 0\n"},
        Case{.situation = "negative_k_no_sweep",
             .run = {.member = "klargest03", .input = "2\n-3\n5 7\n"},
             .out = p03(2) + "-3 largest: 0\n"},
        Case{.situation = "k_far_beyond",
             .run = {.member = "klargest03", .input = "2\n2000000000\n5 7\n"},
             .out = p03(2) + "2000000000 largest: 0\n"},
        Case{.situation = "k_zero_label_only",
             .run = {.member = "klargest17", .input = "2\n0\n5 7\n"},
             .out = p08 + "0th largest:\n"},
        Case{.situation = "negative_k_label_only",
             .run = {.member = "klargest17", .input = "2\n-12\n5 7\n"},
             .out = p08 + "-12th largest:\n"},
        // With nothing above the start, the sweep keeps the start value and removes the
        // elements equal to it; the marker, one below, is never taken.
        Case{.situation = "start_value_taken_when_nothing_above",
             .run = {.member = "klargest17", .input = "3\n2\n-9898788 -9898789 5\n"},
             .out = p08 + "2nd largest:-9898788,\n"},
        Case{.situation = "marker_never_selected",
             .run = {.member = "klargest17", .input = "2\n2\n-9898789 5\n"},
             .out = p08 + "2nd largest:\n"},
        Case{.situation = "just_above_start",
             .run = {.member = "klargest17", .input = "3\n2\n-9898787 5 -9898787\n"},
             .out = p08 + "2nd largest:-9898787,-9898787,\n"},
        Case{.situation = "k_far_beyond",
             .run = {.member = "klargest17", .input = "2\n2000000000\n5 7\n"},
             .out = p08 + "2000000000th largest:\n"},
        Case{.situation = "start_never_selected",
             .run = {.member = "klargest26", .input = "3\n2\n-3000 -5000 -2999\n"},
             .out = p26 + "2 largest:- "},
        Case{.situation = "just_above_start",
             .run = {.member = "klargest26", .input = "3\n1\n-3000 -5000 -2999\n"},
             .out = p26 + "1 largest:- -2999 "},
        Case{.situation = "k_zero_label_only",
             .run = {.member = "klargest26", .input = "2\n0\n5 7\n"},
             .out = p26 + "0 largest:- "},
        Case{.situation = "full_capacity",
             .run = {.member = "klargest26", .input = "15\n15\n15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n"},
             .out = p26 + "15 largest:- 1 "},
        Case{.situation = "repeated_top",
             .run = {.member = "klargest23", .input = "3\n1\n3 5 5\n"},
             .out = p23 + "1 largest : 5 5 "},
        Case{.situation = "below_repeats",
             .run = {.member = "klargest23", .input = "3\n2\n3 5 5\n"},
             .out = p23 + "2 largest : 3 "},
        Case{.situation = "long_gap",
             .run = {.member = "klargest23", .input = "6\n2\n9 9 9 9 1 9\n"},
             .out = p23 + "2 largest : 1 "},
        Case{.situation = "no_such_rank",
             .run = {.member = "klargest23", .input = "3\n3\n3 5 5\n"},
             .out = p23 + "3 largest : "},
        Case{.situation = "second_twice",
             .run = {.member = "klargest35", .input = "4\n2\n3 5 5 9\n"},
             .out = p35 + "2th largest:5\n5\n"},
        Case{.situation = "third_once",
             .run = {.member = "klargest35", .input = "4\n3\n3 5 5 9\n"},
             .out = p35 + "3th largest:3\n"},
        Case{.situation = "no_such_rank",
             .run = {.member = "klargest35", .input = "4\n4\n3 5 5 9\n"},
             .out = p35 + "4th largest:"},
        Case{.situation = "k_above_distinct_stays_at_smallest",
             .run = {.member = "klargest28", .input = "4\n9\n5 7 7 3\n"},
             .out = p28 + " '9' largest= 3, "},
        Case{.situation = "k_zero_is_largest",
             .run = {.member = "klargest28", .input = "4\n0\n5 7 7 3\n"},
             .out = p28 + " '0' largest= 7, 7, "},
        Case{.situation = "next_lower_not_first_below",
             .run = {.member = "klargest28", .input = "4\n2\n1 8 5 9\n"},
             .out = p28 + " '2' largest= 8, "},
        Case{.situation = "distinct_after_pair",
             .run = {.member = "klargest16", .input = "4\n2\n9 9 7 5\n"},
             .out = p16 + "2 th Largest:7\n"},
        Case{.situation = "shown_with_its_twin",
             .run = {.member = "klargest16", .input = "4\n2\n9 9 7 7\n"},
             .out = p16 + "2 th Largest :7, 7\n"},
        Case{.situation = "last_place",
             .run = {.member = "klargest16", .input = "4\n3\n9 9 7 7\n"},
             .out = p16 + "3 th Largest:7\n"},
        // Three equal elements make one pair too many: the skip lands on the third 9.
        Case{.situation = "triple_skips_short",
             .run = {.member = "klargest16", .input = "4\n2\n9 9 9 7\n"},
             .out = p16 + "2 th Largest:9\n"},
        Case{.situation = "unwritten_places_not_shown",
             .run = {.member = "klargest15", .input = "4\n2\n3 3 3 0\n"},
             .out = p15 + "2 largest no.0 "},
        Case{.situation = "low_value_repeated",
             .run = {.member = "klargest15", .input = "3\n2\n-1 5 -1\n"},
             .out = p15 + "2 largest no.-1 -1 "},
        Case{.situation = "all_distinct",
             .run = {.member = "klargest04", .input = "4\n3\n8 1 9 4\n"},
             .out = p04 + "3 largest:4 "},
        Case{.situation = "single_element",
             .run = {.member = "klargest04", .input = "1\n1\n-6\n"},
             .out = p04 + "1 largest:-6 "},
        Case{.situation = "full_capacity",
             .run = {.member = "klargest31", .input = "20\n20\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"},
             .out = p31 + "20 largest: 1 "},
        Case{.situation = "fourth_from_top",
             .run = {.member = "klargest06", .input = "5\n4\n4 1 3 2 1\n"},
             .out = p06 + "4th largest:1,1\n"},
        Case{
            .situation = "exactly_one_to_three_only",
            .run = {.member = "klargest21", .input = "21\n21\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n"},
            .out = p08 + "21th largest :1\n"},
        Case{.situation = "fourth",
             .run = {.member = "klargest25", .input = "5\n4\n4 1 3 2 1\n"},
             .out = p08 + "4th largest:1 1 \n"}};
}
// The group name is the same kind of CamelCase tag as the others, while each case inside keeps its
// snake_case situation.
const dialogue::Tests own_rules_tests{"OwnRules", own_rules};

// klargest13's ordinals, where k is above the number of distinct values: only the
// label and the newline.
std::string zeros(int n) { return dialogue::repeat("0 ", n) + "\n"; }
// The digits of k serve as n, as k, and as the suffix of the situation name. The input then holds
// k zeros, which form a single distinct value, so any k of 2 or more has no value to show. For k =
// 21 the expected output is p14 followed by "21st largest: \n".
Case ordinal13(int k, const std::string& label) {
    // The digits are made once, so input, situation and label all use the same text for k.
    const std::string n = std::to_string(k);
    return {.situation = "ordinal_" + n,
            .run = {.member = "klargest13", .input = n + "\n" + n + "\n" + zeros(k)},
            .out = p14 + n + label + " largest: \n"};
}
// For the same ranks the expected labels differ by member. klargest13 gives "11th", "12th",
// "13th", "21st", "22nd", "23rd" and "111th", while klargest17 gives "11st", "12nd" and "13rd". In
// the "fourth" case, 4 1 3 2 1 has the distinct values 4, 3, 2 and 1, so rank 4 is 1, shown twice.
std::vector<Case> ordinals() {
    return {
        Case{.situation = "fourth",
             .run = {.member = "klargest13", .input = "5\n4\n4 1 3 2 1\n"},
             .out = p14 + "4th largest: 1 1 \n"},
        ordinal13(11, "th"),
        ordinal13(12, "th"),
        ordinal13(13, "th"),
        ordinal13(21, "st"),
        ordinal13(22, "nd"),
        ordinal13(23, "rd"),
        ordinal13(111, "th"),
        Case{.situation = "11", .run = {.member = "klargest17", .input = "1\n11\n5\n"}, .out = p08 + "11st largest:\n"},
        Case{.situation = "12", .run = {.member = "klargest17", .input = "1\n12\n5\n"}, .out = p08 + "12nd largest:\n"},
        Case{.situation = "13", .run = {.member = "klargest17", .input = "1\n13\n5\n"}, .out = p08 + "13rd largest:\n"},
        Case{.situation = "4",
             .run = {.member = "klargest17", .input = "5\n4\n4 1 3 2 1\n"},
             .out = p08 + "4th largest:1,1,\n"}};
}
// Kept apart from OwnRules because these cases check only the rank suffix, plus one full answer
// each.
const dialogue::Tests ordinals_tests{"Ordinals", ordinals};

// Members that ask again until n and k fit.
std::vector<Case> ask_again() {
    // In the first case, n is tried as 0, then -3, then taken as 3. k is tried as 4 (above n),
    // then 0, then taken as 3. The elements 5 5 2 hold only two distinct values, so rank 3 prints
    // only "3rd largest: \n". For klargest32, 21 is asked for again but 0 ends the run with status
    // 1, as the last case expects.
    return {Case{.situation = "n_and_k_asked_again",
                 .run = {.member = "klargest13", .input = "0\n-3\n3\n4\n0\n3\n5 5 2\n"},
                 .out = "Enter n: Enter n: Enter n: Enter k: Enter k: Enter k: Enter array element: 3rd largest: \n"},
            Case{.situation = "k_equal_to_n",
                 .run = {.member = "klargest13", .input = "3\n3\n5 4 2\n"},
                 .out = p14 + "3rd largest: 2 \n"},
            Case{.situation = "end_of_input_while_asking",
                 .run = {.member = "klargest13", .input = "0\n"},
                 .out = "Enter n: Enter n: ",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "n_21_asked_again_20_taken",
                 .run = {.member = "klargest32",
                         .input = "21\n20\n20\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"},
                 .out = "Enter n (less than 20):\n" + p32 + "20 largest:1, \n"},
            Case{.situation = "end_of_input_while_asking",
                 .run = {.member = "klargest32", .input = "25\n"},
                 .out = "Enter n (less than 20):\nEnter n (less than 20):",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "n_zero",
                 .run = {.member = "klargest32", .input = "0\n"},
                 .out = "Enter n (less than 20):\n",
                 .status = 1,
                 .err = "n must be from 1 to 20"}};
}
// The group tag matches the first comment of ask_again, and is separate from Refused, where the
// first out-of-range value ends the run.
const dialogue::Tests ask_again_tests{"AskAgain", ask_again};

// Counts and ranks that would take a member outside its array or lists: refused at
// once, one line on standard error, status 1.
std::vector<Case> refused() {
    // Each expected output stops at the prompt for the value being refused, and the error names
    // the bounds used. For klargest21, n = 51 stops after "Enter n:", and the text gives 1 to 50,
    // the same capacity passed to rt::check_range. With k = 4 on 5 7 7 3 there are three runs, so
    // "1 to 3" comes after all of p08, with no label printed. The value 2147483648 is one past the
    // largest int.
    return {Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest01", .input = "51\n"},
                 .out = "\nEnter n: ",
                 .status = 1,
                 .err = "n must be from 0 to 50"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest02", .input = "31\n"},
                 .out = "Enter n: \n",
                 .status = 1,
                 .err = "n must be from 1 to 30"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest03", .input = "111\n"},
                 .out = "Enter the value of n: ",
                 .status = 1,
                 .err = "n must be from 0 to 110"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest14", .input = "101\n"},
                 .out = "Enter n: ",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest21", .input = "51\n"},
                 .out = "Enter n:",
                 .status = 1,
                 .err = "n must be from 1 to 50"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest26", .input = "16\n"},
                 .out = "Enter n:- ",
                 .status = 1,
                 .err = "n must be from 0 to 15"},
            Case{.situation = "n_zero",
                 .run = {.member = "klargest28", .input = "0\n"},
                 .out = "enter n: \n",
                 .status = 1,
                 .err = "n must be from 1 to 100"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest29", .input = "101\n"},
                 .out = "Enter n : ",
                 .status = 1,
                 .err = "n must be from 1 to 100"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "klargest31", .input = "21\n"},
                 .out = "enter n: ",
                 .status = 1,
                 .err = "n must be from 1 to 20"},
            Case{.situation = "n_zero",
                 .run = {.member = "klargest04", .input = "0\n"},
                 .out = "enter n:",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "n_above_limit",
                 .run = {.member = "klargest17", .input = "1000001\n"},
                 .out = "Enter n:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "n_above_limit",
                 .run = {.member = "klargest13", .input = "1000001\n"},
                 .out = "Enter n: ",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "k_above_n",
                 .run = {.member = "klargest02", .input = "4\n5\n"},
                 .out = "Enter n: \nEnter k: \n",
                 .status = 1,
                 .err = "k must be from 1 to 4"},
            Case{.situation = "k_zero",
                 .run = {.member = "klargest22", .input = "4\n0\n"},
                 .out = "Enter n:Enter k:",
                 .status = 1,
                 .err = "k must be from 1 to 4"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest02", .input = "4\n4\n5 7 7 3\n"},
                 .out = p02,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest04", .input = "4\n4\n5 7 7 3\n"},
                 .out = p04,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest06", .input = "4\n4\n5 7 7 3\n"},
                 .out = p06,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest08", .input = "4\n4\n5 7 7 3\n"},
                 .out = p08,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest10", .input = "4\n4\n5 7 7 3\n"},
                 .out = p10,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest15", .input = "4\n4\n5 7 7 3\n"},
                 .out = p15,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "skip_beyond_last",
                 .run = {.member = "klargest16", .input = "4\n4\n9 9 7 7\n"},
                 .out = p16,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest19", .input = "4\n4\n5 7 7 3\n"},
                 .out = p19,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest21", .input = "4\n4\n5 7 7 3\n"},
                 .out = p08,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest22", .input = "4\n4\n5 7 7 3\n"},
                 .out = p22,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest25", .input = "4\n4\n5 7 7 3\n"},
                 .out = p08,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest29", .input = "4\n4\n5 7 7 3\n"},
                 .out = p29,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest31", .input = "4\n4\n5 7 7 3\n"},
                 .out = p31,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "k_above_distinct",
                 .run = {.member = "klargest32", .input = "4\n4\n5 7 7 3\n"},
                 .out = p32,
                 .status = 1,
                 .err = "k must be from 1 to 3"},
            Case{.situation = "letters_for_n",
                 .run = {.member = "klargest01", .input = "abc\n"},
                 .out = "\nEnter n: ",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "letters_among_elements",
                 .run = {.member = "klargest14", .input = "3\n1\n4 x 6\n"},
                 .out = p14,
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "end_of_input_in_elements",
                 .run = {.member = "klargest23", .input = "3\n1\n4 5"},
                 .out = p23,
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "end_of_input_after_prompt",
                 .run = {.member = "klargest03", .input = "2\n1\n4\n"},
                 .out = p03(2),
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "number_too_big_for_int",
                 .run = {.member = "klargest35", .input = "2\n1\n2147483648 1\n"},
                 .out = p35,
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"}};
}
// Last of the seven groups. Like the others, it is reached only through this object inside the
// unnamed namespace.
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

// Dialogues of the linear-or-binary search family.
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// What each member prints after its prompts, for one input.
struct Results {
    // Each field holds what one member prints after its last prompt. It is empty when the member
    // prints nothing more, as search05 does for an absent value.
    std::string search01;
    std::string search02;
    std::string search03;
    std::string search04;
    std::string search05;
};

// Each member and everything it prints before its result.
struct Member {
    // This is the key that run.member and prompts() look up, so it must match the member's name
    // exactly.
    std::string name;
    // These are all of the member's prompts joined in the order printed. The puts prompts carry
    // their own newline and the printf prompts none, so a case's expected output is this text
    // followed by the result.
    std::string prompts;
    // This picks the Results field for this member; table_cases reads it as r.results.*m.result,
    // so each row needs only one Results.
    std::string Results::*result;
};

// The vector is a function-local static built on the first call, so prompts() and table_cases
// never read it before it is constructed.
const std::vector<Member>& members() {
    // The entries' order sets the order of the five cases that each row produces.
    static const std::vector<Member> all = {
        {"search01",
         "Enter the size : Enter the elements : Enter the search element x : "
         "Enter the algorithm :(Press 1 for linear search and 2 for binary search)",
         &Results::search01},
        {"search02",
         "Enter the size:Enter the elements:Enter the search element:"
         "Enter the algorithm:Press 1 for linear search and 2 for binary search",
         &Results::search02},
        {"search03",
         "Enter the size:Enter the elements:Enter the Search element:"
         "Enter the algorithm:Press 1 for linear search and 2 for binary search",
         &Results::search03},
        {"search04",
         "enter the size \nenter the elements \nenter the search elemet x \n"
         "enter the algorithm: press 1 for linear search, press 2 for binary search \n",
         &Results::search04},
        {"search05",
         "Enter number of elements\nEnter elements in ascending order\nEnter search element\n1 for linear, 2 for "
         "binary\n",
         &Results::search05},
    };
    return all;
}

// This is a linear scan by name. The reference it returns points into the static vector, so it
// stays valid after the call.
const std::string& prompts(const std::string& name) {
    for (const Member& m : members())
        if (m.name == name) return m.prompts;
    // An unknown name throws invalid_argument carrying that name, so a misspelt member in
    // capacity() fails while its cases are built instead of producing wrong text.
    throw std::invalid_argument(name);
}

// One input and what the members print after their prompts.
struct Row {
    // All five cases made from the row share this situation name and are told apart by member.
    std::string situation;
    std::string input;  // n, the values, x and the choice
    // With n of 0 the input holds no values: in "0\n1\n2\n" the first 1 is x and the 2 is the
    // choice.
    Results results;
};

// The members' texts for a find (position from 1, or index from 0) and for an absent value.
std::string s01(int position) { return "Search Successful. Position = " + std::to_string(position) + "\n"; }
// This matches s03 apart from the missing space after "search.".
std::string s02(int position) { return "Successful search.Position:" + std::to_string(position); }
// This matches report() in search03, which prints index + 1 with no newline; the rows append the
// newline that main prints once at the end.
std::string s03(int position) { return "Successful search. Position:" + std::to_string(position); }
std::string s04_linear(int position) { return "successful search, position: " + std::to_string(position); }
// The trailing " \n" comes from search04's binary format "%d \n"; the linear format has neither.
std::string s04_binary(int position) { return "successful search, position: " + std::to_string(position) + " \n"; }
// Indices count from 0, and only the linear text has a colon after "Position".
std::string s05_linear(int index) { return "Position: " + std::to_string(index); }
std::string s05_binary(int index) { return "Position " + std::to_string(index); }

// search03 prints this whenever its count stays 0, including for a choice other than 1 or 2, and
// then adds main's newline.
const std::string none03 = "Search Unsuccessful\n";
const std::string none04_linear = "unsuccessful search, -1";
// search04's binary miss is written with puts, which adds the newline after the trailing space;
// the linear miss uses printf without one.
const std::string none04_binary = "unsuccessful search, -1 \n";

const std::vector<Row>& rows() {
    // In binary_found for search03, low 0 and high 3 give middle 1; a[1] = 4 < 6 makes low 2, and
    // middle 2 holds 6, so the position is 3. In binary_unsorted_misses, middle 1 holds 1 < 3,
    // then middle 2 holds 2 < 3, and low passes high.
    static const std::vector<Row> all = {
        {"linear_found",
         "4\n2 4 6 8\n6\n1\n",
         {.search01 = s01(3),
          .search02 = "-1-1" + s02(3),
          .search03 = s03(3) + "\n",
          .search04 = s04_linear(3),
          .search05 = s05_linear(2)}},
        {"binary_found",
         "4\n2 4 6 8\n6\n2\n",
         {.search01 = s01(3),
          .search02 = s02(3),
          .search03 = s03(3) + "\n",
          .search04 = s04_binary(3),
          .search05 = s05_binary(2)}},
        {"linear_absent",
         "4\n2 4 6 8\n5\n1\n",
         {.search01 = "", .search02 = "-1-1-1-1", .search03 = none03, .search04 = none04_linear, .search05 = ""}},
        {"binary_absent",
         "4\n2 4 6 8\n5\n2\n",
         {.search01 = "", .search02 = "-1", .search03 = none03, .search04 = none04_binary, .search05 = ""}},
        {"linear_last",
         "4\n2 4 6 8\n8\n1\n",
         {.search01 = s01(4),
          .search02 = "-1-1-1" + s02(4),
          .search03 = s03(4) + "\n",
          .search04 = s04_linear(4),
          .search05 = s05_linear(3)}},
        {"linear_repeats",
         "3\n5 5 5\n5\n1\n",
         {.search01 = s01(1) + s01(2) + s01(3),
          .search02 = s02(1),
          .search03 = s03(1) + s03(2) + s03(3) + "\n",
          .search04 = s04_linear(1),
          .search05 = s05_linear(0) + s05_linear(1) + s05_linear(2)}},
        {"binary_repeats_first_middle",
         "3\n5 5 5\n5\n2\n",
         {.search01 = s01(2),
          .search02 = s02(2),
          .search03 = s03(2) + "\n",
          .search04 = s04_binary(2),
          .search05 = s05_binary(1)}},
        {"linear_pair_of_repeats",
         "4\n1 5 5 9\n5\n1\n",
         {.search01 = s01(2) + s01(3),
          .search02 = "-1" + s02(2),
          .search03 = s03(2) + s03(3) + "\n",
          .search04 = s04_linear(2),
          .search05 = s05_linear(1) + s05_linear(2)}},
        // search01 looks at index n / 2 first: here the second 5.
        {"binary_pair_of_repeats",
         "4\n1 5 5 9\n5\n2\n",
         {.search01 = s01(3),
          .search02 = s02(2),
          .search03 = s03(2) + "\n",
          .search04 = s04_binary(2),
          .search05 = s05_binary(1)}},
        {"binary_first",
         "5\n1 3 5 7 9\n1\n2\n",
         {.search01 = s01(1),
          .search02 = s02(1),
          .search03 = s03(1) + "\n",
          .search04 = s04_binary(1),
          .search05 = s05_binary(0)}},
        {"binary_last",
         "5\n1 3 5 7 9\n9\n2\n",
         {.search01 = s01(5),
          .search02 = s02(5),
          .search03 = s03(5) + "\n",
          .search04 = s04_binary(5),
          .search05 = s05_binary(4)}},
        {"binary_lower_half",
         "5\n1 2 3 4 5\n2\n2\n",
         {.search01 = s01(2),
          .search02 = s02(2),
          .search03 = s03(2) + "\n",
          .search04 = s04_binary(2),
          .search05 = s05_binary(1)}},
        {"binary_single",
         "1\n-3\n-3\n2\n",
         {.search01 = s01(1),
          .search02 = s02(1),
          .search03 = s03(1) + "\n",
          .search04 = s04_binary(1),
          .search05 = s05_binary(0)}},
        // Not ascending: every binary search misses the 3.
        {"binary_unsorted_misses",
         "3\n3 1 2\n3\n2\n",
         {.search01 = "", .search02 = "-1", .search03 = none03, .search04 = none04_binary, .search05 = ""}},
        {"other_choice",
         "4\n2 4 6 8\n6\n3\n",
         {.search01 = "-1(1)\n",
          .search02 = "",
          .search03 = none03,
          .search04 = "invalid search algorithm \n",
          .search05 = ""}},
        {"empty_linear",
         "0\n1\n1\n",
         {.search01 = "", .search02 = "", .search03 = none03, .search04 = none04_linear, .search05 = ""}},
        {"empty_binary",
         "0\n1\n2\n",
         {.search01 = "", .search02 = "-1", .search03 = none03, .search04 = none04_binary, .search05 = ""}},
    };
    // The reference returned stays valid because it refers to the static vector.
    return all;
}

// This is the cross product of rows and members: 17 rows times 5 members gives 85 cases. Each case
// expects the member's prompts followed by its own field of the row's Results. Fields not named
// keep Case's default member values.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    // Rows form the outer loop, so the cases for one input stay together in members() order.
    for (const Row& r : rows())
        for (const Member& m : members())
            cases.push_back({.situation = r.situation,
                             .run = {.member = m.name, .input = r.input},
                             .out = m.prompts + r.results.*m.result});
    return cases;
}
// table_cases is passed uncalled, so this line builds none of the cases itself.
const dialogue::Tests table_tests{"Table", table_cases};

// Full arrays, sizes beyond them, and input the dialogue cannot take.
const std::string twenty = "20\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n";
// The error texts give each member's own bound on n: 20, 50, 100, or 1000000. In choice_missing
// the input supplies n 1, element 1 and x 1, so search04 prints all its prompts before the choice
// runs out. In letters_for_x the output stops after the third prompt.
std::vector<Case> capacity() {
    return {Case{.situation = "full_linear_last",
                 .run = {.member = "search01", .input = twenty + "20\n1\n"},
                 .out = prompts("search01") + s01(20)},
            Case{.situation = "full_binary_last",
                 .run = {.member = "search01", .input = twenty + "20\n2\n"},
                 .out = prompts("search01") + s01(20)},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "search01", .input = "21\n"},
                 .out = "Enter the size : ",
                 .status = 1,
                 .err = "n must be from 0 to 20"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "search02", .input = "51\n"},
                 .out = "Enter the size:",
                 .status = 1,
                 .err = "n must be from 0 to 50"},
            Case{.situation = "negative_n",
                 .run = {.member = "search03", .input = "-1\n"},
                 .out = "Enter the size:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "search04", .input = "101\n"},
                 .out = "enter the size \n",
                 .status = 1,
                 .err = "n must be from 0 to 100"},
            Case{.situation = "negative_n",
                 .run = {.member = "search05", .input = "-4\n"},
                 .out = "Enter number of elements\n",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "choice_missing",
                 .run = {.member = "search04", .input = "1\n1\n1\n"},
                 .out = prompts("search04"),
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "letters_for_x",
                 .run = {.member = "search03", .input = "2\n1 2\nx\n"},
                 .out = "Enter the size:Enter the elements:Enter the Search element:",
                 .status = 1,
                 .err = "expected a whole number"}};
}
// The situation names repeat across members here, as n_above_capacity does three times, so a case
// is identified only by its situation together with its member.
const dialogue::Tests capacity_tests{"Capacity", capacity};

}  // namespace

// Dialogues of the merge family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using Values = std::vector<int>;

// How a member builds C; result() maps each method to the matching expected vector of a Script.
enum class Method { merged, joined, sorted, paired };

// The texts a member prints around C, and how it builds C.
struct Texts {
    std::string member;
    std::string head;   // every prompt and label before the first value of C
    std::string after;  // printed after each value
    std::string tail;   // printed after the last value
    Method method;
    // Set for a member that reads B's size before A's, so table_cases writes the two sizes in that
    // order.
    bool size_of_b_first = false;
};

// Every member here is run against every script. The texts mirror each program's printing. For
// example, merge03 puts a comma after each value and has no tail, so interleaved gives
// "C=1,3,5,2,4,". merge08 has no separator and prints "c=12345" then a newline.
const std::vector<Texts>& members() {
    // A function-local static, built on the first call and kept for the rest of the run, so the
    // returned reference stays valid.
    static const std::vector<Texts> all = {
        {"merge01", "Enter m =Enter n =Enter elements in A :Enter elements in B :Elements in C : ", " ", "\n",
         Method::sorted},
        {"merge02", "", " ", "\n", Method::merged},
        {"merge03", "Enter the values of m and n(b/w 1 and 10):Enter the numbers in A:Enter the numbers in B:C=", ",",
         "", Method::joined},
        {"merge05",
         "enter n,m \ninput the elements of A in sorted manner \ninput the element of B in sorted manner \n"
         "output : ",
         " ", "", Method::merged, true},
        {"merge06", "m= and n= array A=\narray B=\nC=  ", " ", "", Method::sorted},
        {"merge07",
         "Enter number of natural numbers you want in A and B in order\n"
         "Enter natural numbers in A in ascending order\nEnter natural numbers in B in ascending order\n",
         " ", "", Method::paired},
        {"merge08", "m=n=A=B=c=", "", "\n", Method::sorted},
    };
    return all;
}

// Two arrays and C as each method builds it.
struct Script {
    std::string name;
    Values a;
    Values b;
    Values merged;  // a true merge, B's element first on equal values
    Values joined;  // A, then B
    Values sorted;  // A and B joined, then ascending
    Values paired;  // equal positions paired, then the rest of the longer array
};

// In unsorted_a, merging {3, 1} with {2} takes 2 first since 3 is not below it, then copies A as
// it stands, giving 2 3 1, so a merge does not sort. In longer_b, pairing 5 with 1 gives 1 5, and
// B's remaining 2 3 follow. In pairs_not_below_each_other, pairing gives 1 3 2 4. ten_values_each
// fills both arrays to their capacity of 10, so C reaches 20 values.
const std::vector<Script>& scripts() {
    static const std::vector<Script> all = {
        {"interleaved", {1, 3, 5}, {2, 4}, {1, 2, 3, 4, 5}, {1, 3, 5, 2, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"value_in_both", {1, 3}, {1, 2}, {1, 1, 2, 3}, {1, 3, 1, 2}, {1, 1, 2, 3}, {1, 1, 2, 3}},
        {"unsorted_a", {3, 1}, {2}, {2, 3, 1}, {3, 1, 2}, {1, 2, 3}, {2, 3, 1}},
        {"pairs_not_below_each_other", {1, 2}, {3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 3, 2, 4}},
        {"one_value_each", {7}, {-7}, {-7, 7}, {7, -7}, {-7, 7}, {-7, 7}},
        {"equal_pair_b_first", {4}, {4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
        {"empty_a", {}, {2, 1}, {2, 1}, {2, 1}, {1, 2}, {2, 1}},
        {"empty_b", {6, 5}, {}, {6, 5}, {6, 5}, {5, 6}, {6, 5}},
        {"longer_b", {5}, {1, 2, 3}, {1, 2, 3, 5}, {5, 1, 2, 3}, {1, 2, 3, 5}, {1, 5, 2, 3}},
        {"ten_values_each",
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19},
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    return all;
}

// Appends after to every value, the last included, to match members that print a separator after
// each value; an empty list gives an empty string.
std::string joined(const Values& v, const std::string& after) {
    std::string s;
    for (const int x : v) s += std::to_string(x) + after;
    return s;
}

// Method::paired breaks out of the switch and reaches the final return, so each enumerator yields
// one of the four vectors.
const Values& result(const Script& s, Method m) {
    switch (m) {
    case Method::merged: return s.merged;
    case Method::joined: return s.joined;
    case Method::sorted: return s.sorted;
    case Method::paired: break;
    }
    return s.paired;
}

// Builds one case per member and script, seven members by ten scripts giving 70 cases, each named
// after its script.
std::vector<Case> table_cases() {
    std::vector<Case> cases;
    for (const Texts& t : members()) {
        for (const Script& s : scripts()) {
            const std::string m = std::to_string(s.a.size());
            const std::string n = std::to_string(s.b.size());
            // For merge05 and longer_b this is "3 1": B's size 3 first, then A's size 1.
            const std::string sizes = t.size_of_b_first ? n + " " + m : m + " " + n;
            // Sizes, A and B each on their own line; interleaved gives "3 2\n1 3 5 \n2 4 \n", the
            // trailing blanks coming from joined.
            const std::string input = sizes + "\n" + joined(s.a, " ") + "\n" + joined(s.b, " ") + "\n";
            // The expected output is the head, then each value of the member's C followed by its
            // separator, then the tail; merge02 on interleaved expects "1 2 3 4 5 " and a newline.
            cases.push_back({.situation = s.name,
                             .run = {.member = t.member, .input = input},
                             .out = t.head + joined(result(s, t.method), t.after) + t.tail});
        }
    }
    return cases;
}

const dialogue::Tests table_tests{"Table", table_cases};

// merge04 sorts and shows A and B as they are read, then sorts C.
const std::string p04 = "Enter two distinct natural no.s m,n[1-10]:\nEnter elements of A:";
// The first case enters 5 1 and sees "A= 1 5" before B's prompt; with empty arrays only the three
// labels remain, each with no values after it.
std::vector<Case> sorts_each_part() {
    return {Case{.situation = "a_sorted_before_b_is_asked",
                 .run = {.member = "merge04", .input = "2 2\n5 1\n4 2\n"},
                 .out = p04 + "A= 1 5\nEnter elements of B:B= 2 4\nC= 1 2 4 5"},
            Case{.situation = "interleaved",
                 .run = {.member = "merge04", .input = "3 2\n1 3 5\n2 4\n"},
                 .out = p04 + "A= 1 3 5\nEnter elements of B:B= 2 4\nC= 1 2 3 4 5"},
            Case{.situation = "value_in_both",
                 .run = {.member = "merge04", .input = "2 2\n3 1\n2 1\n"},
                 .out = p04 + "A= 1 3\nEnter elements of B:B= 1 2\nC= 1 1 2 3"},
            Case{.situation = "empty_arrays",
                 .run = {.member = "merge04", .input = "0 0\n"},
                 .out = p04 + "A=\nEnter elements of B:B=\nC="}};
}
const dialogue::Tests sorts_each_part_tests{"SortsEachPart", sorts_each_part};

// Sizes beyond the arrays, and input the dialogue cannot take.
std::vector<Case> refused() {
    // The expected output stops where the refusal happens: merge02 prints nothing before reading,
    // and merge08 reads m and n after separate prompts, so "m=n=" appear before n is refused;
    // end_of_input_in_b supplies only one of B's two values.
    return {Case{.situation = "m_above_capacity",
                 .run = {.member = "merge01", .input = "11\n"},
                 .out = "Enter m =",
                 .status = 1,
                 .err = "m must be from 0 to 10"},
            Case{.situation = "negative_n",
                 .run = {.member = "merge02", .input = "2 -1\n"},
                 .out = "",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "merge03", .input = "10 11\n"},
                 .out = "Enter the values of m and n(b/w 1 and 10):",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "m_above_capacity",
                 .run = {.member = "merge04", .input = "11 1\n"},
                 .out = "Enter two distinct natural no.s m,n[1-10]:",
                 .status = 1,
                 .err = "m must be from 0 to 10"},
            // The first number is the size of B.
            Case{.situation = "size_of_b_above_capacity",
                 .run = {.member = "merge05", .input = "11 1\n"},
                 .out = "enter n,m \n",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "size_of_a_above_capacity",
                 .run = {.member = "merge05", .input = "1 11\n"},
                 .out = "enter n,m \n",
                 .status = 1,
                 .err = "m must be from 0 to 10"},
            Case{.situation = "m_above_capacity",
                 .run = {.member = "merge06", .input = "12 1\n"},
                 .out = "m= and n= ",
                 .status = 1,
                 .err = "m must be from 0 to 10"},
            Case{.situation = "negative_m",
                 .run = {.member = "merge07", .input = "-1 1\n"},
                 .out = "Enter number of natural numbers you want in A and B in order\n",
                 .status = 1,
                 .err = "m must be from 0 to 1000000"},
            Case{.situation = "n_above_capacity",
                 .run = {.member = "merge08", .input = "3\n11\n"},
                 .out = "m=n=",
                 .status = 1,
                 .err = "n must be from 0 to 10"},
            Case{.situation = "end_of_input_in_b",
                 .run = {.member = "merge02", .input = "1 2\n4\n5"},
                 .out = "",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "letters_in_b",
                 .run = {.member = "merge04", .input = "1 1\n3\nb\n"},
                 .out = p04 + "A= 3\nEnter elements of B:",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

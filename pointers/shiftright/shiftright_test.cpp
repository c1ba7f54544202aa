// Dialogues of the shift-right family: the array after each of the repeated shifts.
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using List = std::vector<int>;

// The array after k shifts: the element that started at index i stands at (i + k) mod n.
List shifted(const List& a, int k) {
    // Each starting index i lands at (i + k) mod n. For example, 1 2 3 4 with k = 1 puts index 3
    // at (3 + 1) % 4 = 0, which gives 4 1 2 3, one right rotation. For an empty list the loop
    // never runs, so no modulo by zero is reached.
    const int n = static_cast<int>(a.size());
    List out(a.size());
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>((i + k) % n)] = a[static_cast<std::size_t>(i)];
    return out;
}

// The separator follows every value, the last one included, as with members that print "%d " or
// "%d," per element. An empty separator runs the values together.
std::string join(const List& a, const std::string& after) {
    std::string s;
    for (const int v : a) s += std::to_string(v) + after;
    return s;
}

// Builds the typed input: the count on one line and the elements on the next. For example, {5, -6}
// gives "2\n5 -6 \n".
std::string input_for(const List& a) { return std::to_string(a.size()) + "\n" + join(a, " ") + "\n"; }

// Each member's whole transcript for an array.
using Transcript = std::string (*)(const List& a);

// A function-local static, built on the first call and reused after that. The lambdas capture
// nothing, so each one converts to the Transcript function pointer.
const std::vector<std::pair<std::string, Transcript>>& transcripts() {
    static const std::vector<std::pair<std::string, Transcript>> all = {
        {"shiftright01",
         [](const List& a) {
             // The size shown is a.size() * 4, mirroring the members' n * 4, so four elements show
             // 16.
             std::string s =
                 "Enter number of elements:Enter the elements:size of a[] =" + std::to_string(a.size() * 4) +
                 "a[]=" + join(a, " ");
             // k counts from 1 to n, like the member's loop, so the last listing is back in the
             // original order.
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " function call" + join(shifted(a, k), " ");
             // Only this transcript ends with a newline, matching the final printf of its member.
             return s + "\n";
         }},
        {"shiftright03",
         [](const List& a) {
             // Elements are followed by commas, so 1 2 3 lists as "1,2,3,".
             std::string s =
                 "enter the no of elements:enter the elemnts of array:size of arr = " + std::to_string(a.size() * 4) +
                 "\nthe values are:" + join(a, ",");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nafter function calls " + std::to_string(k) + "\narr[]=" + join(shifted(a, k), ",");
             // No trailing newline: the last listing ends at its final comma.
             return s;
         }},
        {"shiftright04",
         [](const List& a) {
             // The label "a[] =" comes right before the first element, with no space after "=".
             std::string s =
                 "Enter number of elements: Enter the elements :size of a[]=" + std::to_string(a.size() * 4) +
                 "\na[] =" + join(a, " ");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " function call\na[] =" + join(shifted(a, k), " ");
             return s;
         }},
        {"shiftright05",
         [](const List& a) {
             // Each element is followed by a space and a tab. Each heading ends with two spaces
             // before its newline.
             std::string s =
                 "enter the no of elementsenter the elemnts of arraysize of a = " + std::to_string(a.size() * 4) +
                 "\nthe values are-\t" + join(a, " \t");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nafter function calls " + std::to_string(k) + "  \na[]=" + join(shifted(a, k), " \t");
             return s;
         }},
        {"shiftright06",
         [](const List& a) {
             // The first listing uses an empty separator, so 1 2 3 prints as "123". The later
             // listings use spaces.
             std::string s = "Enter the number of elements:Enter the elements:size of a is " +
                             std::to_string(a.size() * 4) + "\na[] = " + join(a, "");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " functonal call:\na[] = " + join(shifted(a, k), " ");
             return s;
         }},
        {"shiftright07",
         [](const List& a) {
             // The size line ends with a newline before "a[] = ", while each shift heading ends
             // with " : \n".
             std::string s =
                 "Enter the no of elements : Enter the elemnts of array : size of a = " + std::to_string(a.size() * 4) +
                 "\na[] = " + join(a, " ");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " function calls : \na[]= " + join(shifted(a, k), " ");
             return s;
         }},
        // Exactly three shifts, whatever n is; the elements are echoed as they are read.
        {"shiftright02",
         [](const List& a) {
             // Every element is echoed with two spaces in front as it is read. The size text
             // follows the last echo with no break between them.
             std::string s = "enter the number of elements:\nenter the elements:\na[]=";
             for (const int v : a) s += "  " + std::to_string(v);
             s += "size of a[]:" + std::to_string(a.size() * 4) + "\na[]:" + join(a, " ") + "\n";
             // The second and third labels say "calls" and the first says "call", so they are
             // spelt out rather than built from k.
             const char* labels[] = {"\nAfter 1 function call", "\nAfter 2 function calls", "\nAfter 3 function calls"};
             // Each listing ends with "\n", because that member's shift function prints a newline
             // after the array.
             for (int k = 1; k <= 3; ++k) s += labels[k - 1] + join(shifted(a, k), " ") + "\n";
             return s;
         }},
    };
    // Returned by reference, so each caller walks the same static table.
    return all;
}

// Four elements come back to their first order after four shifts; a single element
// never moves; two elements swap places on each shift; negatives and repeats move
// like any other value.
const std::vector<std::pair<std::string, List>> arrays = {
    {"four", {1, 2, 3, 4}},
    {"one_element", {42}},
    {"two_elements", {5, -6}},
    {"negatives_and_repeats", {-1, 0, -1, 7, 7}},
    {"int_extremes", {2147483647, -2147483648, 0}},
};

// Every transcript is paired with every array, giving seven times five, or 35, cases.
std::vector<Case> shifts() {
    std::vector<Case> cases;
    for (const auto& [member, transcript] : transcripts())
        for (const auto& [name, a] : arrays)
            cases.push_back(
                {.situation = name, .run = {.member = member, .input = input_for(a)}, .out = transcript(a)});
    return cases;
}

// The n-call members with no elements make no call.
std::vector<Case> empty_arrays() {
    std::vector<Case> cases;
    // The member with three fixed shifts is skipped because it refuses zero elements; that refusal
    // has its own case in refused().
    for (const auto& [member, transcript] : transcripts())
        if (member != "shiftright02")
            cases.push_back(
                {.situation = "empty_makes_no_call", .run = {.member = member, .input = "0\n"}, .out = transcript({})});
    return cases;
}

const dialogue::Tests shifts_tests{"Shifts", shifts};
const dialogue::Tests empty_tests{"Empty", empty_arrays};

// Whole listings spelt out: four shifts of four elements, the three-call member, and
// the first listing with no separator.
std::vector<Case> literal() {
    // These expected texts are written out by hand, independent of shifted and join. A mistake
    // those helpers shared with a member would therefore still show up here.
    return {
        Case{.situation = "four_spelt_out",
             .run = {.member = "shiftright07", .input = "4\n1 2 3 4\n"},
             .out = "Enter the no of elements : Enter the elemnts of array : size of a = 16\na[] = 1 2 3 4 "
                    "\nAfter 1 function calls : \na[]= 4 1 2 3 \nAfter 2 function calls : \na[]= 3 4 1 2 "
                    "\nAfter 3 function calls : \na[]= 2 3 4 1 \nAfter 4 function calls : \na[]= 1 2 3 4 "},
        Case{.situation = "four_three_calls",
             .run = {.member = "shiftright02", .input = "4\n1 2 3 4\n"},
             .out = "enter the number of elements:\nenter the elements:\na[]=  1  2  3  4size of a[]:16\na[]:1 2 3 4 \n"
                    "\nAfter 1 function call4 1 2 3 \n\nAfter 2 function calls3 4 1 2 \n\nAfter 3 function calls2 3 4 "
                    "1 "
                    "\n"},
        Case{.situation = "first_listing_run_together",
             .run = {.member = "shiftright06", .input = "3\n1 2 3\n"},
             .out = "Enter the number of elements:Enter the elements:size of a is 12\na[] = 123"
                    "\nAfter 1 functonal call:\na[] = 3 1 2 \nAfter 2 functonal call:\na[] = 2 3 1 "
                    "\nAfter 3 functonal call:\na[] = 1 2 3 "}};
}
const dialogue::Tests literal_tests{"Literal", literal};

// Sizes that cannot be taken are refused right after they are read; elements that
// cannot be read end the dialogue where they stand.
std::vector<Case> refused() {
    // Each refusal ends with status 1. The output stops at the last prompt printed before the
    // failing read.
    return {Case{.situation = "negative",
                 .run = {.member = "shiftright01", .input = "-1\n"},
                 .out = "Enter number of elements:",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "empty_cannot_shift",
                 .run = {.member = "shiftright02", .input = "0\n"},
                 .out = "enter the number of elements:\n",
                 .status = 1,
                 .err = "n must be from 1 to 1000000"},
            Case{.situation = "too_many",
                 .run = {.member = "shiftright04", .input = "1000001\n"},
                 .out = "Enter number of elements: ",
                 .status = 1,
                 .err = "n must be from 0 to 1000000"},
            Case{.situation = "elements_missing",
                 .run = {.member = "shiftright07", .input = "3\n1 2\n"},
                 .out = "Enter the no of elements : Enter the elemnts of array : ",
                 .status = 1,
                 .err = "found the end of input"},
            // The echo stops at the element that cannot be read.
            Case{.situation = "letter_among_elements",
                 .run = {.member = "shiftright02", .input = "3\n1 x 3\n"},
                 .out = "enter the number of elements:\nenter the elements:\na[]=  1",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

}  // namespace

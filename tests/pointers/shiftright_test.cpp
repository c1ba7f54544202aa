// Dialogues of the shift-right family: the array after each of the repeated shifts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using List = std::vector<int>;

// The array after k shifts: the element that started at index i stands at (i + k) mod n.
List shifted(const List& a, int k) {
    // n is taken as an int so that (i + k) % n stays in int arithmetic; for an empty array the
    // loop never runs, so there is no modulo by zero. Example: {1, 2, 3, 4} with k = 1 puts 1 at
    // out[1], 2 at out[2], 3 at out[3] and 4 at out[0], giving 4 1 2 3. With k = n every element
    // lands back at its own index.
    const int n = static_cast<int>(a.size());
    List out(a.size());
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>((i + k) % n)] = a[static_cast<std::size_t>(i)];
    return out;
}

// Each value is followed by the separator, the last one included, so {1, 2, 3} with " " gives "1 2
// 3 " and an empty list gives "".
std::string join(const List& a, const std::string& after) {
    std::string s;
    for (const int v : a) s += std::to_string(v) + after;
    return s;
}

// The size line then the elements line, both ending in a newline. {5, -6} becomes "2\n5 -6 \n",
// with the trailing space join leaves.
std::string input_for(const List& a) { return std::to_string(a.size()) + "\n" + join(a, " ") + "\n"; }

// Each member's whole transcript for an array.
using Transcript = std::string (*)(const List& a);

// The map is built once, on the first call, and is iterated in key order. shiftright02 is
// therefore visited second although it is listed last.
const std::map<std::string, Transcript>& transcripts() {
    static const std::map<std::string, Transcript> all = {
        {"shiftright01",
         [](const List& a) {
             // The size printed is four times the element count, for example 16 for four elements,
             // and it comes before the unshifted listing.
             std::string s =
                 "Enter number of elements:Enter the elements:size of a[] =" + std::to_string(a.size() * 4) +
                 "a[]=" + join(a, " ");
             // There is one listing per shift, from 1 to n, so the last listing always repeats the
             // starting order.
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " function call" + join(shifted(a, k), " ");
             // Of the n-call members, only this one ends its transcript with a newline.
             return s + "\n";
         }},
        {"shiftright03",
         [](const List& a) {
             // The values are separated by commas, with a trailing comma after the last one.
             std::string s =
                 "enter the no of elements:enter the elemnts of array:size of arr = " + std::to_string(a.size() * 4) +
                 "\nthe values are:" + join(a, ",");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nafter function calls " + std::to_string(k) + "\narr[]=" + join(shifted(a, k), ",");
             return s;
         }},
        {"shiftright04",
         [](const List& a) {
             std::string s =
                 "Enter number of elements: Enter the elements :size of a[]=" + std::to_string(a.size() * 4) +
                 "\na[] =" + join(a, " ");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " function call\na[] =" + join(shifted(a, k), " ");
             return s;
         }},
        {"shiftright05",
         [](const List& a) {
             // The prompts run together with no separator, and the values are each followed by a
             // space and a tab.
             std::string s =
                 "enter the no of elementsenter the elemnts of arraysize of a = " + std::to_string(a.size() * 4) +
                 "\nthe values are-\t" + join(a, " \t");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nafter function calls " + std::to_string(k) + "  \na[]=" + join(shifted(a, k), " \t");
             return s;
         }},
        {"shiftright06",
         [](const List& a) {
             // The unshifted listing is joined with no separator, so {1, 2, 3} prints as "123",
             // while the shifted listings below use spaces.
             std::string s = "Enter the number of elements:Enter the elements:size of a is " +
                             std::to_string(a.size() * 4) + "\na[] = " + join(a, "");
             for (int k = 1; k <= static_cast<int>(a.size()); ++k)
                 s += "\nAfter " + std::to_string(k) + " functonal call:\na[] = " + join(shifted(a, k), " ");
             return s;
         }},
        {"shiftright07",
         [](const List& a) {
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
             // Each element is echoed with two spaces before it and nothing after, so "size of
             // a[]:" follows the last echo directly.
             std::string s = "enter the number of elements:\nenter the elements:\na[]=";
             for (const int v : a) s += "  " + std::to_string(v);
             s += "size of a[]:" + std::to_string(a.size() * 4) + "\na[]:" + join(a, " ") + "\n";
             // Only the first label is singular. For {42} every shift prints 42, and for {5, -6}
             // the third shift prints -6 5.
             const char* labels[] = {"\nAfter 1 function call", "\nAfter 2 function calls", "\nAfter 3 function calls"};
             for (int k = 1; k <= 3; ++k) s += labels[k - 1] + join(shifted(a, k), " ") + "\n";
             return s;
         }},
    };
    return all;
}

// Four elements come back to their first order after four shifts; a single element
// never moves; two elements swap places on each shift; negatives and repeats move
// like any other value.
const std::vector<List> arrays = {{1, 2, 3, 4}, {42}, {5, -6}, {-1, 0, -1, 7, 7}, {2147483647, -2147483648, 0}};

// Every member is run on every array, seven members by five arrays. The output and the expected
// transcript both pass through dialogue::visible before they are compared.
TEST(ShiftRight, EveryMemberEveryArray) {
    for (const auto& [member, transcript] : transcripts()) {
        for (const List& a : arrays) {
            // The trace names the member and its input, so a failure shows which pairing broke.
            SCOPED_TRACE(member + " with " + input_for(a));
            const dialogue::Result got = dialogue::run({member, input_for(a)});
            EXPECT_EQ(got.status, 0);
            EXPECT_EQ(got.err, "");
            EXPECT_EQ(dialogue::visible(got.out), dialogue::visible(transcript(a)));
        }
    }
}

// The n-call members with no elements make no call.
TEST(ShiftRight, EmptyArrayMakesNoCall) {
    for (const auto& [member, transcript] : transcripts()) {
        // shiftright02 refuses a size of 0 (see the Refused case s02_empty_cannot_shift), so it
        // has no empty transcript to compare against.
        if (member == "shiftright02") continue;
        SCOPED_TRACE(member);
        // The input has no elements line at all, only the size.
        const dialogue::Result got = dialogue::run({member, "0\n"});
        EXPECT_EQ(got.status, 0);
        // With no elements the transcript is just the prompts, a size of 0 and an empty listing,
        // with no shift lines.
        EXPECT_EQ(dialogue::visible(got.out), dialogue::visible(transcript({})));
    }
}

// Each Case names a test, a member, its input and the expected output; the Refused cases also give
// an exit status of 1 and a message. dialogue::check does the running and the comparing.
class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

// Whole listings spelt out: four shifts of four elements, the three-call member, and
// the first listing with no separator.
INSTANTIATE_TEST_SUITE_P(
    Literal, Results,
    ::testing::Values(
        Case{"s07_four", "shiftright07", "4\n1 2 3 4\n",
             "Enter the no of elements : Enter the elemnts of array : size of a = 16\na[] = 1 2 3 4 "
             "\nAfter 1 function calls : \na[]= 4 1 2 3 \nAfter 2 function calls : \na[]= 3 4 1 2 "
             "\nAfter 3 function calls : \na[]= 2 3 4 1 \nAfter 4 function calls : \na[]= 1 2 3 4 "},
        Case{"s02_four_three_calls", "shiftright02", "4\n1 2 3 4\n",
             "enter the number of elements:\nenter the elements:\na[]=  1  2  3  4size of a[]:16\na[]:1 2 3 4 \n"
             "\nAfter 1 function call4 1 2 3 \n\nAfter 2 function calls3 4 1 2 \n\nAfter 3 function calls2 3 4 1 \n"},
        Case{"s06_first_listing_run_together", "shiftright06", "3\n1 2 3\n",
             "Enter the number of elements:Enter the elements:size of a is 12\na[] = 123"
             "\nAfter 1 functonal call:\na[] = 3 1 2 \nAfter 2 functonal call:\na[] = 2 3 1 "
             "\nAfter 3 functonal call:\na[] = 1 2 3 "}),
    dialogue::CaseName{});

// Sizes that cannot be taken are refused right after they are read.
INSTANTIATE_TEST_SUITE_P(Refused, Results,
                         ::testing::Values(Case{"s01_negative", "shiftright01", "-1\n", "Enter number of elements:", 1,
                                                "n must be from 0 to 1000000"},
                                           Case{"s02_empty_cannot_shift", "shiftright02", "0\n",
                                                "enter the number of elements:\n", 1, "n must be from 1 to 1000000"},
                                           Case{"s04_too_many", "shiftright04", "1000001\n",
                                                "Enter number of elements: ", 1, "n must be from 0 to 1000000"},
                                           Case{"s07_elements_missing", "shiftright07", "3\n1 2\n",
                                                "Enter the no of elements : Enter the elemnts of array : ", 1,
                                                "found the end of input"},
                                           // The echo stops at the element that cannot be read.
                                           Case{"s02_letter_among_elements", "shiftright02", "3\n1 x 3\n",
                                                "enter the number of elements:\nenter the elements:\na[]=  1", 1,
                                                "expected a whole number"}),
                         dialogue::CaseName{});

}  // namespace

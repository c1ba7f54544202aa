// Dialogues of the k-th-largest-by-position family: the k-th largest is the element at
// place k of the descending order, repeated values counted (for 5 7 7 3 the first and
// second largest are both 7, the third is 5).
#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Prompts of each member, as printed before its result.
const std::string p07 = "Enter n:Enter k:Enter the elements of array\n";
// klargest09 reads the size, then the elements, then k, so its inputs put k last ("4\n5 7 7
// 3\n2\n"). Its prompts have no separators, so the result follows the second prompt directly.
const std::string p09 = "enter the size of the arrayenter the required largest element";
// klargest11's prompts end in spaces. p11 is also the whole expected output when a letter among
// the elements stops the run, because all three prompts come before any element is read.
const std::string p11 = "Enter n: Enter k: Enter the array: ";
// klargest12 prompts for k like the others, although its result never depends on k.
const std::string p12 = "Enter n:Enter k:Enter array elements:";
// p12, p20 and p33 hold the same text but are kept apart, so one member's prompts can change
// without touching the other members' expected outputs.
const std::string p20 = "Enter n:Enter k:Enter array elements:";
// klargest24 puts a newline after each prompt, so its refused case expects "enter n:\nenter k:"
// with the newline between the two prompts.
const std::string p24 = "enter n:\nenter k:\nenter array elements:\n";
// klargest27 prints no prompt for the elements, so its result follows "Enter k:" at once. Its
// results read "nd" both for k = 2 and for k = 3.
const std::string p27 = "Enter n:Enter k:";
// klargest30 accepts at most 50 elements. p30 is also the whole output when an element too big for
// int is refused, since the prompts are printed before any element is read.
const std::string p30 = "Enter n:Enter k:Enter the array elements:";
const std::string p33 = "Enter n:Enter k:Enter array elements:";
// klargest34's prompts are lowercase with no spaces; "k largest :" and the value follow them.
const std::string p34 = "enter n:enter k:enter array elements:";

// The main paths: 5, 7, 7, 3 picked by position; klargest07, 09 and 24 print every
// copy of the value, klargest11, 27 and 30 print it once.
std::vector<Case> by_position() {
    // Most cases use 5 7 7 3, whose descending order is 7 7 5 3: k = 1 and k = 2 both land on 7, k
    // = 3 on 5 and k = 4 on 3. klargest07, 09 and 24 print each copy of 7: with a comma after
    // each, with a tab and a space, and with a tab. For -5 -1 -9 the order is -1 -5 -9, so k = 2
    // gives -5.
    return {
        {.situation = "first_of_two_sevens",
         .run = {.member = "klargest07", .input = "4\n1\n5 7 7 3\n"},
         .out = p07 + "1 th largest:7,7,"},
        {.situation = "third_is_five",
         .run = {.member = "klargest07", .input = "4\n3\n5 7 7 3\n"},
         .out = p07 + "3 th largest:5,"},
        {.situation = "negative_values",
         .run = {.member = "klargest07", .input = "3\n2\n-5 -1 -9\n"},
         .out = p07 + "2 th largest:-5,"},
        {.situation = "single_element",
         .run = {.member = "klargest07", .input = "1\n1\n42\n"},
         .out = p07 + "1 th largest:42,"},
        {.situation = "second_of_two_sevens",
         .run = {.member = "klargest09", .input = "4\n5 7 7 3\n2\n"},
         .out = p09 + "7\t 7\t "},
        {.situation = "smallest", .run = {.member = "klargest09", .input = "4\n5 7 7 3\n4\n"}, .out = p09 + "3\t "},
        {.situation = "second_is_seven",
         .run = {.member = "klargest11", .input = "4\n2\n5 7 7 3\n"},
         .out = p11 + "2 largest: 7\n"},
        {.situation = "third_is_five",
         .run = {.member = "klargest11", .input = "4\n3\n5 7 7 3\n"},
         .out = p11 + "3 largest: 5\n"},
        {.situation = "third_is_five",
         .run = {.member = "klargest24", .input = "4\n3\n5 7 7 3\n"},
         .out = p24 + "3th largest:5\t"},
        {.situation = "second_seven_twice",
         .run = {.member = "klargest24", .input = "4\n2\n5 7 7 3\n"},
         .out = p24 + "2th largest:7\t7\t"},
        {.situation = "second",
         .run = {.member = "klargest27", .input = "4\n2\n5 7 7 3\n"},
         .out = p27 + "2 nd largest = 7"},
        {.situation = "third",
         .run = {.member = "klargest27", .input = "4\n3\n5 7 7 3\n"},
         .out = p27 + "3 nd largest = 5"},
        {.situation = "third_is_five",
         .run = {.member = "klargest30", .input = "4\n3\n5 7 7 3\n"},
         .out = p30 + "3 largest:5"},
        {.situation = "first_once",
         .run = {.member = "klargest30", .input = "4\n1\n5 7 7 3\n"},
         .out = p30 + "1 largest:7"},
    };
}

// Members with partial results: prompts only (klargest05), the largest whatever k is
// (klargest12), the one element read (klargest18), the whole array sorted (klargest33).
std::vector<Case> partial_results() {
    // klargest05 reads n and k from one line, prints its element prompt n times and nothing more,
    // so n = 0 gives only the first prompt. klargest12 prints the maximum for any k, even -40.
    // klargest18 prints the one element it reads, 8, although n is 3. klargest33 prints every
    // element in descending order with no separators, so 3 9 5 gives "953" and -1 7 7 -3 gives
    // "77-1-3".
    return {
        {.situation = "prompts_only",
         .run = {.member = "klargest05", .input = "3 2\n4 5 6\n"},
         .out = "Enter the value of n and k:" + dialogue::repeat("Enter array elements:", 3)},
        {.situation = "no_elements",
         .run = {.member = "klargest05", .input = "0 1\n"},
         .out = "Enter the value of n and k:"},
        {.situation = "largest_whatever_k",
         .run = {.member = "klargest12", .input = "4\n3\n5 7 7 3\n"},
         .out = p12 + "Largest is:7"},
        {.situation = "k_out_of_range_unused",
         .run = {.member = "klargest12", .input = "3\n-40\n-5 -2 -9\n"},
         .out = p12 + "Largest is:-2"},
        {.situation = "twenty_elements",
         .run = {.member = "klargest12", .input = "20\n1\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 99 19\n"},
         .out = p12 + "Largest is:99"},
        {.situation = "one_element_is_the_answer",
         .run = {.member = "klargest18", .input = "3\n2\n8\n"},
         .out = "enter n: enter k: enter array element: kth largest: 8"},
        {.situation = "descending_run_together",
         .run = {.member = "klargest33", .input = "3\n1\n3 9 5\n"},
         .out = p33 + "953"},
        {.situation = "repeats_and_negatives",
         .run = {.member = "klargest33", .input = "4\n9\n-1 7 7 -3\n"},
         .out = p33 + "77-1-3"},
        {.situation = "no_elements", .run = {.member = "klargest33", .input = "0\n1\n"}, .out = p33},
    };
}

// Sweeps of maximum search over the values above 0: klargest20 counts the copies of
// its value, klargest34 removes one copy per sweep; both give 0 when nothing above 0 is
// left.
std::vector<Case> sweeps() {
    // For klargest20, 9 9 7 with k = 2 prints 9 twice, because both copies of 9 sit in places 1
    // and 2, and k = 3 reaches 7. When nothing above 0 is left the value is 0, and zeros in the
    // array still count as its copies, so 5 0 0 with k = 3 prints "0, 0". klargest34 takes one
    // copy per sweep, so 5 7 7 3 gives 7 for k = 2 and 5 for k = 3. k = 0 runs no sweep and prints
    // 0.
    return {
        {.situation = "second_nine_twice",
         .run = {.member = "klargest20", .input = "3\n2\n9 9 7\n"},
         .out = p20 + "2 largest=9, 9\n"},
        {.situation = "third_is_seven",
         .run = {.member = "klargest20", .input = "3\n3\n9 9 7\n"},
         .out = p20 + "3 largest=7\n"},
        {.situation = "nothing_above_zero",
         .run = {.member = "klargest20", .input = "3\n1\n-4 -2 -8\n"},
         .out = p20 + "1 largest=0\n"},
        {.situation = "k_beyond_n_gives_zero",
         .run = {.member = "klargest20", .input = "2\n50\n4 0\n"},
         .out = p20 + "50 largest=0\n"},
        {.situation = "zero_copies_counted",
         .run = {.member = "klargest20", .input = "3\n3\n5 0 0\n"},
         .out = p20 + "3 largest=0, 0\n"},
        {.situation = "distinct",
         .run = {.member = "klargest34", .input = "4\n2\n5 7 9 3\n"},
         .out = p34 + "2 largest :7"},
        {.situation = "repeats_count_per_copy",
         .run = {.member = "klargest34", .input = "4\n2\n5 7 7 3\n"},
         .out = p34 + "2 largest :7"},
        {.situation = "after_repeats",
         .run = {.member = "klargest34", .input = "4\n3\n5 7 7 3\n"},
         .out = p34 + "3 largest :5"},
        {.situation = "nothing_above_zero_left",
         .run = {.member = "klargest34", .input = "3\n3\n4 -1 -2\n"},
         .out = p34 + "3 largest :0"},
        {.situation = "k_above_n_gives_zero",
         .run = {.member = "klargest34", .input = "2\n3\n5 9\n"},
         .out = p34 + "3 largest :0"},
        {.situation = "huge_k_ends_at_once",
         .run = {.member = "klargest34", .input = "2\n2147483647\n5 9\n"},
         .out = p34 + "2147483647 largest :0"},
        {.situation = "no_sweep_for_k_zero",
         .run = {.member = "klargest34", .input = "2\n0\n5 9\n"},
         .out = p34 + "0 largest :0"},
    };
}

// Input the dialogue cannot take: one line on standard error, status 1, output stops
// there.
std::vector<Case> refused() {
    // Each expected output stops at the prompt whose answer is refused, and the error line names
    // the allowed range. klargest07 takes n from 1 to 100 and k from 1 to n, so n = 3 gives "1 to
    // 3". klargest12 caps n at 20 and klargest30 at 50. klargest33 allows n = 0. klargest20 bounds
    // k by 100, not by n. 2147483648 is one above the largest int.
    return {
        {.situation = "k_above_n",
         .run = {.member = "klargest07", .input = "3\n4\n"},
         .out = "Enter n:Enter k:",
         .status = 1,
         .err = "k must be from 1 to 3"},
        {.situation = "k_zero",
         .run = {.member = "klargest07", .input = "3\n0\n"},
         .out = "Enter n:Enter k:",
         .status = 1,
         .err = "k must be from 1 to 3"},
        {.situation = "n_above_capacity",
         .run = {.member = "klargest07", .input = "101\n"},
         .out = "Enter n:",
         .status = 1,
         .err = "n must be from 1 to 100"},
        {.situation = "n_zero",
         .run = {.member = "klargest07", .input = "0\n"},
         .out = "Enter n:",
         .status = 1,
         .err = "n must be from 1 to 100"},
        {.situation = "n_above_capacity",
         .run = {.member = "klargest12", .input = "21\n"},
         .out = "Enter n:",
         .status = 1,
         .err = "n must be from 1 to 20"},
        {.situation = "n_above_capacity",
         .run = {.member = "klargest30", .input = "51\n"},
         .out = "Enter n:",
         .status = 1,
         .err = "n must be from 1 to 50"},
        {.situation = "k_above_n",
         .run = {.member = "klargest24", .input = "2\n3\n"},
         .out = "enter n:\nenter k:",
         .status = 1,
         .err = "k must be from 1 to 2"},
        {.situation = "k_above_list",
         .run = {.member = "klargest20", .input = "3\n101\n"},
         .out = "Enter n:Enter k:",
         .status = 1,
         .err = "k must be from 1 to 100"},
        {.situation = "negative_n",
         .run = {.member = "klargest33", .input = "-2\n"},
         .out = "Enter n:",
         .status = 1,
         .err = "n must be from 0 to 1000000"},
        {.situation = "n_above_limit",
         .run = {.member = "klargest18", .input = "1000001\n"},
         .out = "enter n: ",
         .status = 1,
         .err = "n must be from 1 to 1000000"},
        {.situation = "letters_for_n",
         .run = {.member = "klargest07", .input = "abc\n"},
         .out = "Enter n:",
         .status = 1,
         .err = "expected a whole number"},
        {.situation = "letters_among_elements",
         .run = {.member = "klargest11", .input = "3\n1\n4 x 6\n"},
         .out = p11,
         .status = 1,
         .err = "expected a whole number"},
        {.situation = "end_of_input_in_elements",
         .run = {.member = "klargest09", .input = "3\n4 5"},
         .out = "enter the size of the array",
         .status = 1,
         .err = "expected a whole number, found the end of input"},
        {.situation = "end_of_input_at_once",
         .run = {.member = "klargest05", .input = ""},
         .out = "Enter the value of n and k:",
         .status = 1,
         .err = "found the end of input"},
        {.situation = "number_too_big_for_int",
         .run = {.member = "klargest30", .input = "2\n1\n2147483648 1\n"},
         .out = p30,
         .status = 1,
         .err = "expected a whole number from -2147483648 to 2147483647"},
    };
}

// Each group name is paired with the function that builds its cases.
const dialogue::Tests by_position_tests{"ByPosition", by_position};
const dialogue::Tests partial_results_tests{"PartialResults", partial_results};
const dialogue::Tests sweeps_tests{"Sweeps", sweeps};
const dialogue::Tests refused_tests{"Refused", refused};

// Session transcripts (COURSEWORK_TRANSCRIPT set, as ./run --transcript does): each
// line of input shows once, where the first read from it is made; a last line without
// its newline gets one; the end of input stops the dialogue as it would without the
// transcript. Without the variable nothing is added.
std::vector<Case> transcripts() {
    // This map is passed as .env to every case except off_by_default, which runs without it and
    // expects no input echoed.
    const std::map<std::string, std::string> transcript_on = {{"COURSEWORK_TRANSCRIPT", "1"}};
    // In numbers_sharing_a_line, "4 2" is echoed after "Enter n:", where n is read. k comes from
    // the same line, so nothing is echoed after "Enter k:". In early_end_of_input, the unfinished
    // "5 7" is echoed with a newline added, and then the run ends with status 1.
    return {
        Case{.situation = "numbers",
             .run = {.member = "klargest07", .input = "4\n2\n5 7 7 3\n", .env = transcript_on},
             .out = "Enter n:4\nEnter k:2\nEnter the elements of array\n5 7 7 3\n2 th largest:7,7,"},
        Case{.situation = "numbers_sharing_a_line",
             .run = {.member = "klargest07", .input = "4 2\n5 7 7 3\n", .env = transcript_on},
             .out = "Enter n:4 2\nEnter k:Enter the elements of array\n5 7 7 3\n2 th largest:7,7,"},
        Case{.situation = "early_end_of_input",
             .run = {.member = "klargest07", .input = "4\n2\n5 7", .env = transcript_on},
             .out = "Enter n:4\nEnter k:2\nEnter the elements of array\n5 7\n",
             .status = 1,
             .err = "expected a whole number, found the end of input"},
        Case{.situation = "off_by_default",
             .run = {.member = "klargest07", .input = "4\n2\n5 7 7 3\n"},
             .out = "Enter n:Enter k:Enter the elements of array\n2 th largest:7,7,"},
    };
}

// These cases are registered under the name Transcript.
const dialogue::Tests transcript_tests{"Transcript", transcripts};

}  // namespace

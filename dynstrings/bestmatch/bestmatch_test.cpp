// Dialogues of the substring-test and best-match family.
#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Both prompts of bestmatch01, each ending in a newline because puts adds one; every bestmatch01
// case begins its expected output with these before the verdict.
const std::string p01 = "enter m and n \nenter S and T \n";
// The two spaces after yes match bestmatch01's puts text, so the comparison with its output must
// keep them.
const std::string yes01 = "result = yes  \n";
// Builds bestmatch01's no verdict followed by its best match and difference, with the difference
// written in decimal by std::to_string.
std::string no01(const std::string& best, int difference) {
    return "result = no \nbest match = " + best + " (difference=" + std::to_string(difference) + ")\n";
}

// bestmatch03 prompts with printf and no newline, so its three prompts run together on one line
// ahead of the verdict.
const std::string p03 = "Input m and n: Input s: Input t: ";
const std::string yes03 = "Result = yes\n";
// Unlike no01, there are no spaces around the equals sign after Best match, and the first line has
// no trailing space.
std::string no03(const std::string& best, int difference) {
    return "Result = no\nBest match=" + best + " (difference=" + std::to_string(difference) + ")\n";
}

// bestmatch05 asks for string-2 before string-1, so its cases type T before S, the reverse of the
// other members.
const std::string p05 =
    "Length of string-1 is less than string-2\nEnter length of string-1:"
    "\nEnter length of string-2:\nEnter string-2:\nEnter string-1:";
const std::string yes05 = "\nstring-1 is a substring of string-2";
// The number here is bestmatch05's placement counter, not a count of differing characters: for T =
// xabdz and m = 3 it starts at 1 and adds 1 for each of the three placements, giving 4.
std::string no05(int difference) {
    return "\nBoth the strings are different\nDifference=" + std::to_string(difference);
}

const std::string p06m = "\nEnter the number m(no of character in small string S):";
const std::string p06n = "\nEnter the number n(no of character in big string T):";
// Splitting out the two length prompts lets the invalid-length and refused-length cases expect
// only the text printed before bestmatch06 stops.
const std::string p06 = p06m + p06n + "\nEnter the string S\nS=\nEnter the string T\nT=";
const std::string yes06 = "\nResult=yes";
std::string no06(int difference, const std::string& best) {
    // The blank line after Result=no comes from puts adding a newline before printf's own leading
    // newline; best is the stretch that print_stretch writes with putchar, with no newline after
    // it.
    return "\nResult=no\n\nDifference= " + std::to_string(difference) + "\nBest match is :" + best;
}

// S = abc, T = xabdz: one differing character at the best placement abd.
std::vector<Case> one_difference() {
    // Traced for bestmatch06: strstr fails, at i = 1 the front piece ab occurs at 1, and
    // print_stretch shows T's three characters from 1, abd, with 1 dropped.
    return {Case{.situation = "abc_in_xabdz",
                 .run = {.member = "bestmatch01", .input = "3 5\nabc xabdz\n"},
                 .out = p01 + no01("abd", 1)},
            Case{.situation = "abc_in_xabdz",
                 .run = {.member = "bestmatch03", .input = "3 5\nabc\nxabdz\n"},
                 .out = p03 + no03("abd", 1)},
            Case{.situation = "abc_in_xabdz",
                 .run = {.member = "bestmatch05", .input = "3\n5\nxabdz\nabc\n"},
                 .out = p05 + no05(4)},
            Case{.situation = "abc_in_xabdz",
                 .run = {.member = "bestmatch06", .input = "3\n5\nabc\nxabdz\n"},
                 .out = p06 + no06(1, "abd")}};
}
// Registers the cases under the name OneDifference so the dialogue runner can find them by that
// name.
const dialogue::Tests one_difference_tests{"OneDifference", one_difference};

// S at the very end, at the start, and S equal to T (m = n: one placement).
std::vector<Case> occurs() {
    // at_the_end puts S at the last placement, j = n - m = 3, so it checks that the loops include
    // their upper bound.
    return {Case{.situation = "at_the_end",
                 .run = {.member = "bestmatch01", .input = "3 6\ncab xyzcab\n"},
                 .out = p01 + yes01},
            Case{.situation = "at_the_end",
                 .run = {.member = "bestmatch03", .input = "3 6\ncab xyzcab\n"},
                 .out = p03 + yes03},
            Case{.situation = "at_the_end",
                 .run = {.member = "bestmatch05", .input = "3\n6\nxyzcab\ncab\n"},
                 .out = p05 + yes05},
            Case{.situation = "at_the_end",
                 .run = {.member = "bestmatch06", .input = "3\n6\ncab\nxyzcab\n"},
                 .out = p06 + yes06},
            Case{.situation = "at_the_start",
                 .run = {.member = "bestmatch01", .input = "2 4\nxy xyzw\n"},
                 .out = p01 + yes01},
            Case{.situation = "at_the_start",
                 .run = {.member = "bestmatch03", .input = "2 4\nxy xyzw\n"},
                 .out = p03 + yes03},
            Case{.situation = "at_the_start",
                 .run = {.member = "bestmatch05", .input = "2\n4\nxyzw\nxy\n"},
                 .out = p05 + yes05},
            Case{.situation = "equal_lengths_same",
                 .run = {.member = "bestmatch01", .input = "3 3\nabc abc\n"},
                 .out = p01 + yes01},
            Case{.situation = "equal_lengths_same",
                 .run = {.member = "bestmatch03", .input = "3 3\nabc abc\n"},
                 .out = p03 + yes03},
            Case{.situation = "equal_lengths_same",
                 .run = {.member = "bestmatch05", .input = "3\n3\nabc\nabc\n"},
                 .out = p05 + yes05},
            Case{.situation = "equal_lengths_differ",
                 .run = {.member = "bestmatch01", .input = "3 3\nabc abd\n"},
                 .out = p01 + no01("abd", 1)},
            Case{.situation = "equal_lengths_differ",
                 .run = {.member = "bestmatch03", .input = "3 3\nabc abd\n"},
                 .out = p03 + no03("abd", 1)},
            Case{.situation = "equal_lengths_differ",
                 .run = {.member = "bestmatch05", .input = "3\n3\nabd\nabc\n"},
                 .out = p05 + no05(2)}};
}
// In equal_lengths_differ bestmatch05 reports 2, its counter after the single placement, while
// bestmatch01 and bestmatch03 both report one differing character.
const dialogue::Tests occurs_tests{"Occurs", occurs};

// Ties name the earlier placement; nothing in common leaves T's first m characters
// with the whole of m as the difference (bestmatch01 starts its best at n, so any
// placement replaces it).
std::vector<Case> ties() {
    // For ab in axqqxb the placements ax and xb each differ in one character; strict comparison in
    // bestmatch01 and bestmatch03 keeps ax.
    return {Case{.situation = "tie_first_wins",
                 .run = {.member = "bestmatch01", .input = "2 6\nab\naxqqxb\n"},
                 .out = p01 + no01("ax", 1)},
            Case{.situation = "tie_first_wins",
                 .run = {.member = "bestmatch03", .input = "2 6\nab\naxqqxb\n"},
                 .out = p03 + no03("ax", 1)},
            Case{.situation = "later_placement_better",
                 .run = {.member = "bestmatch01", .input = "4 8\nabcd\naxxdabcx\n"},
                 .out = p01 + no01("abcx", 1)},
            Case{.situation = "later_placement_better",
                 .run = {.member = "bestmatch03", .input = "4 8\nabcd\naxxdabcx\n"},
                 .out = p03 + no03("abcx", 1)},
            Case{.situation = "nothing_in_common",
                 .run = {.member = "bestmatch01", .input = "2 4\nab\nwxyz\n"},
                 .out = p01 + no01("wx", 2)},
            Case{.situation = "nothing_in_common",
                 .run = {.member = "bestmatch03", .input = "2 4\nab\nwxyz\n"},
                 .out = p03 + no03("wx", 2)},
            Case{.situation = "nothing_in_common",
                 .run = {.member = "bestmatch05", .input = "2\n4\nwxyz\nab\n"},
                 .out = p05 + no05(4)},
            Case{.situation = "case_differs",
                 .run = {.member = "bestmatch01", .input = "1 2\nA\nxa\n"},
                 .out = p01 + no01("x", 1)}};
}
// case_differs shows that the comparison tells A and a apart: both placements of A in xa differ by
// one, so the first, x, is kept.
const dialogue::Tests ties_tests{"Ties", ties};

// bestmatch06 drops the fewest characters from one end of S: its front piece first,
// then its back piece (the stretch then starts i places before that piece); a stretch
// that would begin before T or run past its end is moved inside T. When no trimmed
// piece occurs (always for m = 1), every character is dropped and the best match is
// T's first m characters.
std::vector<Case> trimmed() {
    // front_part traced: abc occurs at 2, and T's last start is 7 - 4 = 3, so the stretch stays at
    // 2 and prints abcz; back_part finds abc at 2 and starts one place earlier, giving zabc.
    return {Case{.situation = "front_part",
                 .run = {.member = "bestmatch06", .input = "4\n7\nabcq\nzzabczz\n"},
                 .out = p06 + no06(1, "abcz")},
            Case{.situation = "back_part",
                 .run = {.member = "bestmatch06", .input = "4\n7\nqabc\nzzabczz\n"},
                 .out = p06 + no06(1, "zabc")},
            Case{.situation = "front_before_back",
                 .run = {.member = "bestmatch06", .input = "3\n6\nabz\nzbzabq\n"},
                 .out = p06 + no06(1, "abq")},
            Case{.situation = "two_dropped",
                 .run = {.member = "bestmatch06", .input = "4\n6\nabqq\nxxxabx\n"},
                 .out = p06 + no06(2, "xabx")},
            Case{.situation = "front_runs_past_end",
                 .run = {.member = "bestmatch06", .input = "3\n5\nabc\nxyzab\n"},
                 .out = p06 + no06(1, "zab")},
            Case{.situation = "back_before_start",
                 .run = {.member = "bestmatch06", .input = "4\n6\nzabc\nabcxyz\n"},
                 .out = p06 + no06(1, "abcx")},
            Case{.situation = "nothing_occurs",
                 .run = {.member = "bestmatch06", .input = "3\n5\nqqq\nxyzab\n"},
                 .out = p06 + no06(3, "xyz")},
            Case{.situation = "single_character_absent",
                 .run = {.member = "bestmatch06", .input = "1\n3\nq\nxyz\n"},
                 .out = p06 + no06(1, "x")},
            Case{.situation = "single_character_present",
                 .run = {.member = "bestmatch06", .input = "1\n3\ny\nxyz\n"},
                 .out = p06 + yes06}};
}
// two_dropped traced: at i = 1 neither abq nor bqq occurs; at i = 2 ab occurs at 3, which is past
// the last start of 6 - 4 = 2, so the stretch moves back to 2 and prints xabx.
const dialogue::Tests trimmed_tests{"Trimmed", trimmed};

// bestmatch06 checks m against n before any string is read.
std::vector<Case> invalid_lengths() {
    // Every case here has m greater than or equal to n, so the early return fires before
    // check_range; even 0 and 0 gets the invalid message rather than a range error.
    return {Case{.situation = "equal_lengths_invalid",
                 .run = {.member = "bestmatch06", .input = "3\n3\nabc\nabc\n"},
                 .out = p06m + p06n + "\nInvalid inputs for m,n"},
            Case{.situation = "m_larger_invalid",
                 .run = {.member = "bestmatch06", .input = "5\n2\n"},
                 .out = p06m + p06n + "\nInvalid inputs for m,n"},
            Case{.situation = "both_zero_invalid",
                 .run = {.member = "bestmatch06", .input = "0\n0\n"},
                 .out = p06m + p06n + "\nInvalid inputs for m,n"}};
}
// Only the two length prompts are expected, since the program returns before asking for S.
const dialogue::Tests invalid_lengths_tests{"InvalidLengths", invalid_lengths};

// The members that do nothing, and bestmatch05's m = 0 (the empty string-1 agrees at
// the first placement).
std::vector<Case> others() {
    // In m_zero the typed string-1 q is read but never compared, because with m = 0
    // placement_count returns 0 at the first placement.
    return {
        Case{.situation = "nothing", .run = {.member = "bestmatch02", .input = "3 5\nabc xabdz\n"}, .out = ""},
        Case{.situation = "no_input", .run = {.member = "bestmatch02", .input = ""}, .out = ""},
        Case{.situation = "reads_m",
             .run = {.member = "bestmatch04", .input = "3\n5\n"},
             .out = "Enter the value of m:"},
        Case{.situation = "m_not_a_number",
             .run = {.member = "bestmatch04", .input = "x\n"},
             .out = "Enter the value of m:",
             .status = 1,
             .err = "expected a whole number"},
        Case{.situation = "m_zero", .run = {.member = "bestmatch05", .input = "0\n3\nabc\nq\n"}, .out = p05 + yes05}};
}
// m_not_a_number expects exit status 1 and the error text expected a whole number, written after
// the prompt that bestmatch04 has already printed.
const dialogue::Tests others_tests{"Others", others};

// Strings of exactly their lengths fill the blocks; one more character is refused
// naming the limit. Lengths outside what the members can walk are refused right after
// they are read: S no longer than T, and bestmatch05's arrays of 99 characters.
std::vector<Case> limits() {
    // Each refused case expects exactly the output printed before the failing read or check, then
    // status 1 and the error text naming the allowed range or word length.
    return {Case{.situation = "t_too_long",
                 .run = {.member = "bestmatch01", .input = "2 3\nab wxyz\n"},
                 .out = p01,
                 .status = 1,
                 .err = "word of at most 3 characters"},
            Case{.situation = "s_too_long",
                 .run = {.member = "bestmatch03", .input = "2 3\nabc\n"},
                 .out = "Input m and n: Input s: ",
                 .status = 1,
                 .err = "word of at most 2 characters"},
            Case{.situation = "t_too_long",
                 .run = {.member = "bestmatch06", .input = "1\n2\na\nabc\n"},
                 .out = p06,
                 .status = 1,
                 .err = "word of at most 2 characters"},
            Case{.situation = "m_larger_refused",
                 .run = {.member = "bestmatch01", .input = "4 3\n"},
                 .out = "enter m and n \n",
                 .status = 1,
                 .err = "n must be from 4 to 1000000"},
            Case{.situation = "m_zero_refused",
                 .run = {.member = "bestmatch03", .input = "0 3\n"},
                 .out = "Input m and n: ",
                 .status = 1,
                 .err = "m must be from 1 to 1000000"},
            Case{.situation = "m_zero_refused",
                 .run = {.member = "bestmatch06", .input = "0\n3\n"},
                 .out = p06m + p06n,
                 .status = 1,
                 .err = "m must be from 1 to 2"},
            Case{.situation = "n_too_large",
                 .run = {.member = "bestmatch06", .input = "1\n1000001\n"},
                 .out = p06m + p06n,
                 .status = 1,
                 .err = "n must be from 2 to 1000000"},
            Case{.situation = "m_too_large",
                 .run = {.member = "bestmatch05", .input = "100\n"},
                 .out = "Length of string-1 is less than string-2\nEnter length of string-1:",
                 .status = 1,
                 .err = "m must be from 0 to 99"},
            Case{.situation = "n_below_m",
                 .run = {.member = "bestmatch05", .input = "3\n2\n"},
                 .out = p05.substr(0, p05.find("\nEnter string-2")),
                 .status = 1,
                 .err = "n must be from 3 to 99"},
            Case{.situation = "99_characters",
                 .run = {.member = "bestmatch05", .input = "2\n99\n" + std::string(98, 'a') + "b\nab\n"},
                 .out = p05 + yes05},
            Case{.situation = "100_refused",
                 .run = {.member = "bestmatch05", .input = "2\n99\n" + std::string(100, 'a') + "\nab\n"},
                 .out = p05.substr(0, p05.find("\nEnter string-1")),
                 .status = 1,
                 .err = "word of at most 99 characters"},
            Case{.situation = "long",
                 .run = {.member = "bestmatch01", .input = "3 9000\nabc\n" + std::string(8997, 'x') + "abd\n"},
                 .out = p01 + no01("abd", 1)},
            Case{.situation = "s_missing",
                 .run = {.member = "bestmatch06", .input = "2\n5\n"},
                 .out = p06m + p06n + "\nEnter the string S\nS=",
                 .status = 1,
                 .err = "found the end of input"}};
}
// long places the only near match at the final placement of a 9000-character T, so bestmatch01
// must walk every placement before reporting abd with difference 1.
const dialogue::Tests limits_tests{"Limits", limits};

}  // namespace

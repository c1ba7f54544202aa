// Dialogues of the addresses-and-pointer-values family. Addresses change from run to
// run, so the transcripts mark where they stand (<x:d> is the address of x printed
// with %d, <p:u> the address of px printed with %u, ...) and the tests check their
// shape and which of them are equal.
#include <string>
#include <utility>
#include <vector>

#include "dialogue.hpp"
#include "oracles.hpp"

namespace {

using dialogue::Case;

// A member's transcript for a value read and the value after doubling.
using Transcript = std::string (*)(const std::string& v, const std::string& d);

// The table is built once, on the first call, and handed out by reference; every lambda captures
// nothing, so each converts to the plain Transcript pointer. A member's address of x and its
// pointer's content share one marker, since px holds &x.
const std::vector<std::pair<std::string, Transcript>>& transcripts() {
    static const std::vector<std::pair<std::string, Transcript>> all = {
        {"ptrbasics01",
         [](const std::string& v, const std::string& d) {
             // Each report begins with a newline and has none at its end, so the doubling notice
             // and the second report run straight on from the stored value.
             auto report = [](const std::string& x) {
                 return "\naddress of x = <x:d>, x = " + x +
                        "\naddress of px = <p:d>, px = <x:d>\n"
                        "Value stored in the address pointed by px = " +
                        x;
             };
             return "\nEnter an integer: " + report(v) + "\nAfter doubling the value of x:" + report(d);
         }},
        {"ptrbasics02",
         [](const std::string& v, const std::string& d) {
             // Shared by both reports and ending at the equals sign, so the value read or its
             // double is appended after it.
             const std::string rest = "Address of px=<p:u>, px=<x:u>\nValue stored in the address pointed by px =";
             // The second first line prints px's value, not &x, but it carries the same <x:u>
             // marker because px still points at x.
             return "Enter an integer:Address of x= <x:u>, x=" + v + "\n" + rest + v + "\n" +
                    "Address of x=<x:u>, x=" + d + "\n" + rest + d + "\n";
         }},
        {"ptrbasics03",
         [](const std::string& v, const std::string& d) {
             auto four = [](const std::string& x) {
                 return "\nAddress of x: <x:d>\nValue of x: " + x + "\nAddress of px: <p:d>\nContent of px: <x:d>";
             };
             const std::string stored = "\nValue stored in address pointed by  px: ";
             // The two newlines come from the first stored line's own newline and the leading
             // newline of the puts text; puts then adds the newline after the heading. The final
             // stored value ends the transcript with no newline.
             return "Enter an integer\n" + four(v) + stored + v + "\n\nOn doubling the value of x:\n" + four(d) +
                    stored + d;
         }},
        {"ptrbasics04",
         [](const std::string& v, const std::string& d) {
             auto rest = [](const std::string& x) {
                 // Only here is the address of px in pointer notation, marked <p:p>; the stored
                 // value is printed through x.
                 return ",x=" + x + "\nAddress of px=<p:p>,px=<x:d>\nValue stored in the address pointed by px=" + x;
             };
             // The first report follows the prompt on its line; the second opens a line of its
             // own.
             return "Enter an integer:Address of x=<x:d>" + rest(v) + "\nAddress of x=<x:d>" + rest(d);
         }},
        {"ptrbasics05",
         [](const std::string& v, const std::string&) {
             // The doubled value is unused: one report, with a blank before each newline.
             return "Enter an integer : Address of x = <x:d>, x = " + v +
                    " \nAddress of px = <p:d>, px = <x:d> \n"
                    "Value stored in address pointed by px = " +
                    v + " \n";
         }},
        {"ptrbasics06",
         [](const std::string& v, const std::string&) {
             return "Enter an integer: Address of x = <x:d> , x = " + v +
                    "\nAddress of px = <p:d> , px = <x:d>\n"
                    "Value stored in address pointed by px = " +
                    v + "\n";
         }},
        {"ptrbasics07",
         [](const std::string& v, const std::string& d) {
             // The prompt keeps its trailing blank before the newline puts adds. The stored value
             // runs straight into the line with its double, and the transcript ends on twice x
             // with no newline.
             return "Enter the value of x \nAdress of x=<x:d>\nx=" + v +
                    "\nadress of px=<p:d>\npx=<x:d>\n"
                    "value stored in the adress pointed by px=" +
                    v + "value stored in adress pointed by px=" + d + "\nx=" + d;
         }},
        {"ptrbasics08",
         [](const std::string& v, const std::string& d) {
             auto report = [](const std::string& x) {
                 return "address of x=<x:u>, x=" + x +
                        ".\naddress of px=<p:u>, px=<x:u>.\n"
                        "value stored in the address pointed by px=" +
                        x + ".\n";
             };
             return "Enter an integer :" + report(v) + report(d);
         }},
        {"ptrbasics09",
         [](const std::string& v, const std::string& d) {
             auto four = [](const std::string& x) {
                 return "address of x:<x:d>\nvalue of x:" + x + "\naddress of px:<p:d>\nvalue of px:<x:d>\n";
             };
             const std::string stored = "value stored in address pointed by px:";
             // The doubling notice has no newline, so it sits between the first stored value and
             // the second report's first line.
             return "Enter a value of x\n" + four(v) + stored + v + "value of x is doubled" + four(d) + stored + d +
                    "\n";
         }},
        {"ptrbasics10",
         [](const std::string& v, const std::string& d) {
             auto report = [](const std::string& x) {
                 return "Address of x is <x:u>\nValue of x is " + x +
                        "\nAddress of px is <p:u>\nContent of px is <x:u>\n"
                        "Value stored in the address pointed by px is " +
                        x + "\n";
             };
             // The heading's trailing blank comes before the newline that puts adds.
             return "Enter the value of x: " + report(v) + "After doubling the value of x: \n" + report(d);
         }},
    };
    return all;
}

// A value read, as printed before doubling, and twice it in int arithmetic.
struct Reading {
    std::string name;
    std::string input;
    std::string value;
    std::string doubled;
};

const std::vector<Reading> readings = {
    {"five", "5\n", "5", "10"},
    {"negative", "-7\n", "-7", "-14"},
    {"zero", "0\n", "0", "0"},
    {"double_wraps", "1500000000\n", "1500000000", "-1294967296"},
    {"most_negative_wraps_to_zero", "-2147483648\n", "-2147483648", "0"},
};

// Every member with each value: the addresses keep their shape and equalities, and the
// values are the one read and its double (ptrbasics07 prints the double without
// storing it; ptrbasics05 and 06 stop after the first report).
std::vector<Case> reports() {
    // Ten members times five readings gives fifty cases, each named after its reading alone.
    std::vector<Case> cases;
    for (const auto& [member, transcript] : transcripts())
        for (const Reading& r : readings)
            cases.push_back({.situation = r.name,
                             .run = {.member = member, .input = r.input},
                             .out_matches = oracles::shaped(transcript(r.value, r.doubled))});
    return cases;
}

const dialogue::Tests reports_tests{"Reports", reports};

// Nothing but the prompt when x cannot be read.
std::vector<Case> bad_input() {
    // Each case expects status 1, the output cut off after the prompt and the reader's message on
    // err. 2147483648 is one past the int maximum. Two cases share the name letter but run
    // different members.
    return {Case{.situation = "letter",
                 .run = {.member = "ptrbasics01", .input = "x\n"},
                 .out = "\nEnter an integer: ",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "end_of_input",
                 .run = {.member = "ptrbasics03", .input = ""},
                 .out = "Enter an integer\n",
                 .status = 1,
                 .err = "found the end of input"},
            Case{.situation = "too_large",
                 .run = {.member = "ptrbasics07", .input = "2147483648\n"},
                 .out = "Enter the value of x \n",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "letter",
                 .run = {.member = "ptrbasics10", .input = "five\n"},
                 .out = "Enter the value of x: ",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests bad_input_tests{"BadInput", bad_input};

}  // namespace

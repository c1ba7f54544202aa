// Dialogues of the reverse-a-three-digit-number family.
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// How a member takes the number apart.
enum class Method {
    whole_quotient,  // units*100 + tens*10 + n/100: digits above the third stay whole
    place_loop,      // digits from the right times 100, 10, 1, 0, ...; 0 for n <= 0 (revdigits04)
    last_three,      // hundreds digit alone: digits above the third dropped (revdigits05)
    side_by_side,    // units, tens and n/100 printed with nothing between (revdigits02)
    checked,         // whole quotient for 0..999, nothing otherwise (revdigits09)
};

struct Member {
    std::string name;
    std::string prompt;
    std::string before;  // the text around the result
    std::string after;
    Method method;
};

const std::vector<Member> members = {
    {"revdigits01", "enter a three digit number\n", "the reversed number=", " \n", Method::whole_quotient},
    {"revdigits02", "Enter the 3-digit number\n", "Reversed number is ", "\n", Method::side_by_side},
    {"revdigits03", "Enter the number:", "Reverse of the number is ", "", Method::whole_quotient},
    {"revdigits04", "Enter a 3-digit number:\n", "reverse of a 3-digit number=", "\n", Method::place_loop},
    {"revdigits05", "Enter a 3-digit number\n", "Reverse number = ", "\n", Method::last_three},
    {"revdigits06", "Enter a 3-digit number  : ", "Reverse number = ", "\n", Method::whole_quotient},
    {"revdigits07", "enter your three digit number:", "the reversed number is:", "\n", Method::whole_quotient},
    {"revdigits08", "Enter a 3-digit no= ", "Reverse number= ", "", Method::whole_quotient},
    {"revdigits09", "enter the 3 digit no.:\n", "reverse no.:", "\n", Method::checked},
    {"revdigits10", "Enter a 3-digit number:", "Reversed number=", "", Method::whole_quotient},
};

// A number typed, and what each method makes of it ("" for revdigits09: no result).
struct Number {
    std::string label;
    std::string input;
    std::string whole_quotient, place_loop, last_three, side_by_side, checked;

    [[nodiscard]] const std::string& result(Method m) const {
        switch (m) {
        case Method::whole_quotient: return whole_quotient;
        case Method::place_loop: return place_loop;
        case Method::last_three: return last_three;
        case Method::side_by_side: return side_by_side;
        case Method::checked: return checked;
        }
        return whole_quotient;
    }
};

const std::vector<Number> numbers = {
    {"three_digits", "123", "321", "321", "321", "321", "321"},
    {"trailing_zero", "120", "21", "21", "21", "021", "21"},
    {"one_digit", "5", "500", "500", "500", "500", "500"},
    {"zero", "0", "0", "0", "0", "000", "0"},
    {"largest_accepted", "999", "999", "999", "999", "999", "999"},
    {"four_digits", "1234", "442", "432", "432", "4312", ""},
    {"first_refused", "1000", "10", "0", "0", "0010", ""},
    {"negative", "-123", "-321", "0", "-321", "-3-2-1", ""},
    {"minus_one", "-1", "-100", "0", "-100", "-100", ""},
    {"int_max", "2147483647", "21475576", "746", "746", "7421474836", ""},
    {"int_min", "-2147483648", "-21475676", "0", "-846", "-8-4-21474836", ""},
};

// Every member on every number.
std::vector<Case> results() {
    std::vector<Case> cases;
    for (const Member& m : members)
        for (const Number& n : numbers) {
            const std::string& r = n.result(m.method);
            // revdigits09 ends quietly after its prompt outside 0 to 999.
            const std::string out =
                m.method == Method::checked && r.empty() ? m.prompt : m.prompt + m.before + r + m.after;
            cases.push_back({.situation = n.label, .run = {.member = m.name, .input = n.input + "\n"}, .out = out});
        }
    return cases;
}

const dialogue::Tests results_tests{"Results", results};

// Input the dialogue cannot take: one line on standard error, status 1, output stops there.
std::vector<Case> refused() {
    return {Case{.situation = "letters",
                 .run = {.member = "revdigits01", .input = "abc\n"},
                 .out = "enter a three digit number\n",
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "nothing_typed",
                 .run = {.member = "revdigits09", .input = ""},
                 .out = "enter the 3 digit no.:\n",
                 .status = 1,
                 .err = "expected a whole number, found the end of input"},
            Case{.situation = "too_big_for_int",
                 .run = {.member = "revdigits04", .input = "2147483648\n"},
                 .out = "Enter a 3-digit number:\n",
                 .status = 1,
                 .err = "expected a whole number from -2147483648 to 2147483647"},
            Case{.situation = "lone_sign",
                 .run = {.member = "revdigits08", .input = "-\n"},
                 .out = "Enter a 3-digit no= ",
                 .status = 1,
                 .err = "expected a whole number"}};
}
const dialogue::Tests refused_tests{"Refused", refused};

// A whole-number read stops where the digits stop.
std::vector<Case> read_stops() {
    return {Case{.situation = "decimal_read_as_whole",
                 .run = {.member = "revdigits10", .input = "123.9\n"},
                 .out = "Enter a 3-digit number:Reversed number=321"},
            Case{.situation = "leading_blanks_and_plus",
                 .run = {.member = "revdigits06", .input = "  \n +045x"},
                 .out = "Enter a 3-digit number  : Reverse number = 540\n"}};
}
const dialogue::Tests read_stops_tests{"ReadStops", read_stops};

}  // namespace

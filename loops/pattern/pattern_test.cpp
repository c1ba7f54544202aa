// Dialogues of the letter-triangle family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// Line k holds the k-th character from `first` written k times, for k = 1 to 26.
std::string triangle(char first) {
    std::string out;
    for (int k = 1; k <= 26; ++k)
        out += std::string(static_cast<std::size_t>(k), static_cast<char>(first + k - 1)) + "\n";
    return out;
}

// The same characters, each on a line of its own.
std::string one_per_line(char first) {
    std::string out;
    for (int k = 1; k <= 26; ++k)
        for (int j = 0; j < k; ++j) out += std::string(1, static_cast<char>(first + k - 1)) + "\n";
    return out;
}

// The shape itself, spelled out once.
TEST(Triangle, HasItsShape) {
    const std::string t = triangle('A');
    EXPECT_EQ(t.size(), 377u);
    EXPECT_EQ(t.substr(0, 27), "A\nBB\nCCC\nDDDD\nEEEEE\nFFFFFF\n");
    EXPECT_EQ(t.substr(t.size() - 27), std::string(26, 'Z') + "\n");
    EXPECT_EQ(one_per_line('A').substr(0, 12), "A\nB\nB\nC\nC\nC\n");
    EXPECT_EQ(one_per_line('A').size(), 702u);
}

// The members that read nothing print the triangle, pattern05 after an empty line; they
// leave their input alone.
std::vector<Case> triangles() {
    return dialogue::join({
        dialogue::for_members(
            {"pattern01", "pattern02", "pattern03", "pattern06", "pattern07", "pattern08", "pattern09"},
            {.situation = "triangle", .out = triangle('A')}),
        {{.situation = "blank_first_line", .run = {.member = "pattern05"}, .out = "\n" + triangle('A')},
         {.situation = "input_ignored", .run = {.member = "pattern07", .input = "Z\n"}, .out = triangle('A')}},
    });
}
const dialogue::Tests triangles_tests{"Triangles", triangles};

// pattern04 starts from the character it reads with "%c", whatever it is: blanks and
// the newline included.
const std::string prompt = "Enter the character:\n";
std::vector<Case> from_character() {
    auto from = [](const std::string& situation, const std::string& input, char first) {
        return Case{.situation = situation,
                    .run = {.member = "pattern04", .input = input},
                    .out = prompt + one_per_line(first)};
    };
    return {
        from("capital", "A\n", 'A'),
        from("small", "a\n", 'a'),
        from("past_z", "Z\n", 'Z'),
        from("blank", " A\n", ' '),
        from("newline", "\nA\n", '\n'),
        {.situation = "no_input",
         .run = {.member = "pattern04", .input = ""},
         .out = prompt,
         .status = 1,
         .err = "expected a character, found the end of input"},
    };
}
const dialogue::Tests from_character_tests{"FromCharacter", from_character};

}  // namespace

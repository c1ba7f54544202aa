// Dialogues of the letter-triangle family.
#include <gtest/gtest.h>

#include <string>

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

class Results : public ::testing::TestWithParam<Case> {};
TEST_P(Results, MatchDialogue) { dialogue::check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Triangles, Results,
    ::testing::Values(Case{"p01", "pattern01", "", triangle('A')}, Case{"p02", "pattern02", "", triangle('A')},
                      Case{"p03", "pattern03", "", triangle('A')},
                      Case{"p05_blank_first_line", "pattern05", "", "\n" + triangle('A')},
                      Case{"p06", "pattern06", "", triangle('A')}, Case{"p07", "pattern07", "", triangle('A')},
                      Case{"p08", "pattern08", "", triangle('A')}, Case{"p09", "pattern09", "", triangle('A')},
                      // The members that read nothing leave their input alone.
                      Case{"p07_input_ignored", "pattern07", "Z\n", triangle('A')}),
    dialogue::CaseName{});

// pattern04 starts from the character it reads with "%c", whatever it is: blanks and
// the newline included.
const std::string prompt = "Enter the character:\n";
INSTANTIATE_TEST_SUITE_P(FromCharacter, Results,
                         ::testing::Values(Case{"p04_capital", "pattern04", "A\n", prompt + one_per_line('A')},
                                           Case{"p04_small", "pattern04", "a\n", prompt + one_per_line('a')},
                                           Case{"p04_past_z", "pattern04", "Z\n", prompt + one_per_line('Z')},
                                           Case{"p04_blank", "pattern04", " A\n", prompt + one_per_line(' ')},
                                           Case{"p04_newline", "pattern04", "\nA\n", prompt + one_per_line('\n')},
                                           Case{"p04_no_input", "pattern04", "", prompt, 1,
                                                "expected a character, found the end of input"}),
                         dialogue::CaseName{});

}  // namespace

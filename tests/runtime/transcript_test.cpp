// Session transcripts: with COURSEWORK_TRANSCRIPT set, each line of input appears on
// standard output, with its newline, where the program first reads from it.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.hpp"

namespace {

struct Transcribed {
    std::string name;
    std::string member;
    std::string input;
    std::string out;
    int status = 0;
};

class Transcript : public ::testing::TestWithParam<Transcribed> {};

TEST_P(Transcript, ShowsInputWhereItIsRead) {
    const Transcribed& t = GetParam();
    dialogue::Run run;
    run.member = t.member;
    run.input = t.input;
    run.env = {{"COURSEWORK_TRANSCRIPT", "1"}};
    const dialogue::Result r = dialogue::run(run);
    EXPECT_EQ(r.out, t.out) << dialogue::visible(r.out);
    EXPECT_EQ(r.status, t.status) << r.err;
}

const std::string stack02_menu = "Press 1->Push, 2->Pop, 3->Top, 4->Quit\nEnter option: ";

INSTANTIATE_TEST_SUITE_P(
    Sessions, Transcript,
    ::testing::Values(Transcribed{"numbers", "klargest07", "4\n2\n5 7 7 3\n",
                                  "Enter n:4\nEnter k:2\nEnter the elements of array\n5 7 7 3\n2 th largest:7,7,"},
                      // Two numbers on one line: the line shows once, where the first is read.
                      Transcribed{"numbers_sharing_a_line", "klargest07", "4 2\n5 7 7 3\n",
                                  "Enter n:4 2\nEnter k:Enter the elements of array\n5 7 7 3\n2 th largest:7,7,"},
                      Transcribed{"lines", "strmatch01", "ab ab ab\nab\n",
                                  "Enter the 1st string: ab ab ab\nEnter the 2nd string: ab\nNo. of matches= 3"},
                      Transcribed{"menu", "stack02", "2\n1\n8\n3\n4\n",
                                  "Enter stack size (not more than 1000): 2\n" + stack02_menu + "1\nEnter value: 8\n" +
                                      stack02_menu + "3\nStack top element: 8\n" + stack02_menu + "4\nBye!\n"},
                      // A last line without its newline gets one; the input's end stops the dialogue.
                      Transcribed{"early_end_of_input", "klargest07", "4\n2\n5 7",
                                  "Enter n:4\nEnter k:2\nEnter the elements of array\n5 7\n", 1},
                      Transcribed{"menu_at_end_of_input", "stack02", "1\n",
                                  "Enter stack size (not more than 1000): 1\n" + stack02_menu}),
    [](const auto& info) { return info.param.name; });

// Without the variable nothing is added: the dialogue's own bytes only.
TEST(Transcript, OffByDefault) {
    dialogue::Run run;
    run.member = "klargest07";
    run.input = "4\n2\n5 7 7 3\n";
    EXPECT_EQ(dialogue::run(run).out, "Enter n:Enter k:Enter the elements of array\n2 th largest:7,7,");
}

}  // namespace

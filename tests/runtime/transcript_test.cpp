// Session transcripts: with COURSEWORK_TRANSCRIPT set, each line of input appears on
// standard output, with its newline, where the program first reads from it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue.hpp"

namespace {

using dialogue::Case;
using dialogue::CaseName;
using dialogue::Dialogue;

const std::map<std::string, std::string> transcript_on = {{"COURSEWORK_TRANSCRIPT", "1"}};

const std::string stack02_menu = "Press 1->Push, 2->Pop, 3->Top, 4->Quit\nEnter option: ";

// Each line shows once, where the first read from it is made; a last line without its
// newline gets one; the end of input stops the dialogue as it would without the
// transcript. Without the variable nothing is added.
std::vector<Case> transcripts() {
    return {
        Case{.situation = "numbers",
             .run = {.member = "klargest07", .input = "4\n2\n5 7 7 3\n", .env = transcript_on},
             .out = "Enter n:4\nEnter k:2\nEnter the elements of array\n5 7 7 3\n2 th largest:7,7,"},
        Case{.situation = "numbers_sharing_a_line",
             .run = {.member = "klargest07", .input = "4 2\n5 7 7 3\n", .env = transcript_on},
             .out = "Enter n:4 2\nEnter k:Enter the elements of array\n5 7 7 3\n2 th largest:7,7,"},
        Case{.situation = "lines",
             .run = {.member = "strmatch01", .input = "ab ab ab\nab\n", .env = transcript_on},
             .out = "Enter the 1st string: ab ab ab\nEnter the 2nd string: ab\nNo. of matches= 3"},
        Case{.situation = "menu",
             .run = {.member = "stack02", .input = "2\n1\n8\n3\n4\n", .env = transcript_on},
             .out = "Enter stack size (not more than 1000): 2\n" + stack02_menu + "1\nEnter value: 8\n" + stack02_menu +
                    "3\nStack top element: 8\n" + stack02_menu + "4\nBye!\n"},
        Case{.situation = "early_end_of_input",
             .run = {.member = "klargest07", .input = "4\n2\n5 7", .env = transcript_on},
             .out = "Enter n:4\nEnter k:2\nEnter the elements of array\n5 7\n",
             .status = 1,
             .err = "expected a whole number, found the end of input"},
        Case{.situation = "menu_at_end_of_input",
             .run = {.member = "stack02", .input = "1\n", .env = transcript_on},
             .out = "Enter stack size (not more than 1000): 1\n" + stack02_menu},
        Case{.situation = "off_by_default",
             .run = {.member = "klargest07", .input = "4\n2\n5 7 7 3\n"},
             .out = "Enter n:Enter k:Enter the elements of array\n2 th largest:7,7,"},
    };
}

INSTANTIATE_TEST_SUITE_P(Transcript, Dialogue, ::testing::ValuesIn(transcripts()), CaseName{});

}  // namespace

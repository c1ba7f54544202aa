// Dialogues of the student record file: the menu, the four operations, the exact
// bytes of student.txt and TempFile.txt, and deletions that must never lose a record.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogue.hpp"
#include "process.hpp"

namespace {

using dialogue::Case;
using namespace std::string_literals;

// The menu text the program prints each time it waits for a choice; it ends at the prompt with no
// newline, so output that stops here means the program left at the menu without reading a reply.
const std::string menu =
    "\n\t---Select your choice---------\n"
    "\n\t1. INSERT\n\t2. DISPLAY\n\t3. SEARCH\n\t4. DELETE\n\t5. EXIT"
    "\n\n------------------------------------------\n"
    "\nEnter your choice:";
// The menu with a choice read: the newline that follows every choice.
const std::string chose = menu + "\n";
// Printed after a choice outside 1 to 5, and followed by the menu again; a reply that is not a
// number gets no such line.
const std::string wrong = "\nYour choice is wrong\nPlease try again...\n";
// Choosing 5 prints only the menu and the newline of the choice, so every session that exits
// normally ends with this text.
const std::string leave = chose;  // choice 5

// The six insert prompts run together with no newlines, because each answer's newline is consumed
// as input and never echoed. A case that stops mid-insert uses a leading part of this text.
const std::string insert_prompts =
    "Enter the Roll no   :Enter the Name      :Enter the Surname      :"
    "Enter the mark pecentage in physics     :Enter the mark pecentage in chemistry     :"
    "Enter the mark pecentage in maths     :";
// Printed once before the records by display, including when student.txt is missing or empty.
const std::string header =
    "\nRoll Number\tName\tSurname\tMark percentage in physics\tMark percentage in chemistry\t"
    "Mark percentage in maths\n\n";
// Search prompt, which starts with a newline; the delete prompt below does not.
const std::string search_prompt = "\nEnter the Roll no you want to search  :";
const std::string delete_prompt = "Enter the Roll no you want to delete :";
// Printed after every deletion that completes, even when no record matched. Deletions that fail
// leave it out.
const std::string deleted = "\nRECORD DELETED\n";

// Copies the four bytes of the object at p as they lie in memory, so record images use the host's
// byte order and float layout.
std::string le32(const void* p) { return std::string(static_cast<const char*>(p), 4); }

// A 30-byte name field: the given bytes, then zero bytes.
std::string field(const std::string& bytes) { return bytes + std::string(30 - bytes.size(), '\0'); }

// One 76-byte record image; `name` and `surname` are the field's leading bytes.
std::string record(int roll, const std::string& name, const std::string& surname, float physics, float chemistry,
                   float maths) {
    // Record layout: 4 bytes of roll, 30 of name, 30 of surname, then three 4-byte floats, giving
    // 4 + 30 + 30 + 12 = 76 bytes.
    return le32(&roll) + field(name) + field(surname) + le32(&physics) + le32(&chemistry) + le32(&maths);
}

// Records used across the tables.
const std::string ann = record(7, "Ann"s, "Lee"s, 80.5f, 70.25f, 33.3f);
// Ann and Amy share roll 7, so a search or deletion of 7 reaches two records with Bob between
// them.
const std::string bob = record(3, "Bob"s, "Ray"s, 50.0f, 60.0f, 70.0f);
const std::string amy = record(7, "Amy"s, "Fox"s, 1.0f, 2.0f, 3.0f);
// Display prints marks with six decimals: 33.3f is stored as slightly less than 33.3, so it shows
// as 33.299999. The roll is preceded by two spaces.
const std::string ann_line = "  7\tAnn\tLee\t80.500000\t70.250000\t33.299999\n";
const std::string bob_line = "  3\tBob\tRay\t50.000000\t60.000000\t70.000000\n";
const std::string amy_line = "  7\tAmy\tFox\t1.000000\t2.000000\t3.000000\n";
const std::string ann_found =
    "\nRoll no = 7\nName    = Ann\nSurname    = Lee\nMark in physics   = 80.50\n"
    "\nMark in chemistry   = 70.25\n\nMark in maths   = 33.30\n";
const std::string amy_found =
    "\nRoll no = 7\nName    = Amy\nSurname    = Fox\nMark in physics   = 1.00\n"
    "\nMark in chemistry   = 2.00\n\nMark in maths   = 3.00\n";

std::vector<Case> menu_cases() {
    // The inputs 0, -1 and 6 are each refused with the wrong-choice text and the menu again before
    // 5 exits. With no input at all, the output is the bare menu and the program ends. A reply
    // like "two" is reported on stderr and shows the menu again without a wrong-choice line;
    // student.txt is then listed with std::nullopt, where the deletion cases use an empty string.
    return {Case{.situation = "wrong_choices_show_menu_again",
                 .run = {.member = "recfile", .input = "0\n-1\n6\n5\n"},
                 .out = chose + wrong + chose + wrong + chose + wrong + leave},
            Case{.situation = "end_of_input_at_menu_leaves_quietly", .run = {.member = "recfile"}, .out = menu},
            Case{.situation = "end_of_input_after_wrong_choice",
                 .run = {.member = "recfile", .input = "9\n"},
                 .out = chose + wrong + menu},
            Case{.situation = "non_numeric_choice_reported_menu_again",
                 .run = {.member = "recfile", .input = "two\n2\n5\n"},
                 .out = menu + chose + header + leave,
                 .err = "expected a whole number",
                 .after = {{"student.txt", std::nullopt}}}};
}
const dialogue::Tests menu_tests{"Menu", menu_cases};

// Reading into the one record buffer: names keep the bytes an earlier record left
// after their terminator, and those bytes are written to the file.
std::vector<Case> insert() {
    // In "Bo\0xander" the escape \0 is followed by the letter x. Bo and its terminator overwrite
    // the first three bytes of "Alexander", and "xander" from the earlier record is written out
    // with it. Display does the same: the last record read stays in the buffer, so "Al" over
    // "Christopher" leaves "istopher".
    return {
        Case{.situation = "insert_creates_file_with_76_byte_record",
             .run = {.member = "recfile", .input = "1\n7\nAnn\nLee\n80.5\n70.25\n33.3\n5\n"},
             .out = chose + insert_prompts + leave,
             .after = {{"student.txt", ann}}},
        Case{.situation = "insert_appends_shorter_name_keeps_leftover_bytes",
             .run = {.member = "recfile", .input = "1\n7\nAlexander\nSmithson\n1\n2\n3\n1\n8\nBo\nLi\n4\n5\n6\n5\n"},
             .out = chose + insert_prompts + chose + insert_prompts + leave,
             .after = {{"student.txt", record(7, "Alexander"s, "Smithson"s, 1, 2, 3) +
                                           record(8, "Bo\0xander"s, "Li\0thson"s, 4, 5, 6)}}},
        Case{.situation = "display_leaves_last_record_in_buffer",
             .run = {.member = "recfile",
                     .input = "2\n1\n9\nAl\nBe\n1\n2\n3\n5\n",
                     .files = {{"student.txt", record(5, "Christopher"s, "Columbus"s, 1, 2, 3)}}},
             .out = chose + header + "  5\tChristopher\tColumbus\t1.000000\t2.000000\t3.000000\n" + chose +
                    insert_prompts + leave,
             .after = {{"student.txt", record(5, "Christopher"s, "Columbus"s, 1, 2, 3) +
                                           record(9, "Al\0istopher"s, "Be\0umbus"s, 1, 2, 3)}}},
        Case{.situation = "name_of_29_characters_fits",
             .run = {.member = "recfile",
                     .input = "1\n1\n" + std::string(29, 'n') + "\n" + std::string(29, 's') + "\n1\n2\n3\n5\n"},
             .out = chose + insert_prompts + leave,
             .after = {{"student.txt", record(1, std::string(29, 'n'), std::string(29, 's'), 1, 2, 3)}}},
        Case{.situation = "name_of_30_characters_refused_nothing_written",
             .run = {.member = "recfile",
                     .input = "1\n1\n" + std::string(30, 'n') + "\n5\n",
                     .files = {{"student.txt", ann}}},
             .out = chose + "Enter the Roll no   :Enter the Name      :" + leave,
             .err = "29",
             .after = {{"student.txt", ann}}},
        Case{.situation = "surname_of_30_characters_refused_nothing_written",
             .run = {.member = "recfile",
                     .input = "1\n1\nAl\n" + std::string(30, 's') + " more\n5\n",
                     .files = {{"student.txt", ann}}},
             .out = chose + "Enter the Roll no   :Enter the Name      :Enter the Surname      :" + leave,
             .err = "29",
             .after = {{"student.txt", ann}}},
        Case{.situation = "refused_name_leaves_buffer_untouched",
             .run = {.member = "recfile", .input = "1\n1\n" + std::string(40, 'n') + "\n1\n2\nAl\nBe\n1\n2\n3\n5\n"},
             .out = chose + "Enter the Roll no   :Enter the Name      :" + chose + insert_prompts + leave,
             .err = "29",
             .after = {{"student.txt", record(2, "Al"s, "Be"s, 1, 2, 3)}}}};
}
// Name fields hold 30 bytes, so 29 characters plus the terminator is the longest accepted name. At
// 30 characters the reply is refused and stderr names 29. The " more" after the long surname must
// be discarded with the rest of that line, or it would be read as the next menu choice. A refused
// 40-character name leaves no bytes in the buffer: the next record holds "Al" followed only by
// zeros.
const dialogue::Tests insert_tests{"Insert", insert};

std::vector<Case> display_and_search() {
    // Display reads only whole 76-byte records. A file of Bob plus the first 40 bytes of Ann shows
    // Bob alone. A name field with no zero byte is printed as its 30 bytes and does not run into
    // the surname.
    return {Case{.situation = "display_before_file_exists_is_empty",
                 .run = {.member = "recfile", .input = "2\n5\n"},
                 .out = chose + header + leave,
                 .after = {{"student.txt", std::nullopt}}},
            Case{.situation = "display_empty_file_header_only",
                 .run = {.member = "recfile", .input = "2\n5\n", .files = {{"student.txt", ""}}},
                 .out = chose + header + leave},
            Case{.situation = "display_in_insertion_order",
                 .run = {.member = "recfile", .input = "2\n5\n", .files = {{"student.txt", ann + bob + amy}}},
                 .out = chose + header + ann_line + bob_line + amy_line + leave},
            Case{.situation = "display_ignores_partial_last_record",
                 .run = {.member = "recfile", .input = "2\n5\n", .files = {{"student.txt", bob + ann.substr(0, 40)}}},
                 .out = chose + header + bob_line + leave},
            // A name without its terminator (a damaged file) stops at the end of its field.
            Case{.situation = "unterminated_name_stops_at_field_end",
                 .run = {.member = "recfile",
                         .input = "2\n3\n4\n5\n",
                         .files = {{"student.txt", record(4, std::string(30, 'A'), "Zed"s, 1, 2, 3)}}},
                 .out = chose + header + "  4\t" + std::string(30, 'A') + "\tZed\t1.000000\t2.000000\t3.000000\n" +
                        chose + search_prompt + "\nRoll no = 4\nName    = " + std::string(30, 'A') +
                        "\nSurname    = Zed\nMark in physics   = 1.00\n\nMark in chemistry   = 2.00\n\nMark in "
                        "maths   = 3.00\n" +
                        leave},
            Case{.situation = "search_prints_every_match_two_decimals",
                 .run = {.member = "recfile", .input = "3\n7\n5\n", .files = {{"student.txt", ann + bob + amy}}},
                 .out = chose + search_prompt + ann_found + amy_found + leave},
            Case{.situation = "search_without_match_prints_nothing",
                 .run = {.member = "recfile", .input = "3\n4\n5\n", .files = {{"student.txt", ann + bob}}},
                 .out = chose + search_prompt + leave},
            Case{.situation = "search_before_file_exists_prints_nothing",
                 .run = {.member = "recfile", .input = "3\n7\n5\n"},
                 .out = chose + search_prompt + leave,
                 .after = {{"student.txt", std::nullopt}}}};
}
const dialogue::Tests display_and_search_tests{"DisplayAndSearch", display_and_search};

std::vector<Case> delete_cases() {
    // Deleting roll 7 from Ann, Bob, Amy, Bob keeps both Bobs in their order. TempFile.txt is left
    // holding the same bytes as the new student.txt. When nothing matches, the old TempFile.txt
    // content "old" is replaced by the copy. A missing student.txt behaves as an empty one, and
    // both files end up empty.
    return {
        Case{.situation = "delete_removes_all_duplicates_keeps_order",
             .run = {.member = "recfile", .input = "4\n7\n2\n5\n", .files = {{"student.txt", ann + bob + amy + bob}}},
             .out = chose + delete_prompt + deleted + chose + header + bob_line + bob_line + leave,
             .after = {{"student.txt", bob + bob}, {"TempFile.txt", bob + bob}}},
        Case{.situation = "delete_without_match_keeps_content",
             .run = {.member = "recfile",
                     .input = "4\n99\n5\n",
                     .files = {{"student.txt", ann + bob}, {"TempFile.txt", "old"}}},
             .out = chose + delete_prompt + deleted + leave,
             .after = {{"student.txt", ann + bob}, {"TempFile.txt", ann + bob}}},
        Case{.situation = "delete_last_record_empties_both",
             .run = {.member = "recfile", .input = "4\n3\n5\n", .files = {{"student.txt", bob}}},
             .out = chose + delete_prompt + deleted + leave,
             .after = {{"student.txt", ""}, {"TempFile.txt", ""}}},
        Case{.situation = "delete_before_file_exists_as_on_empty_file",
             .run = {.member = "recfile", .input = "4\n3\n5\n"},
             .out = chose + delete_prompt + deleted + leave,
             .after = {{"student.txt", ""}, {"TempFile.txt", ""}}}};
}
const dialogue::Tests delete_tests{"Delete", delete_cases};

// A deletion whose copy cannot be made complete leaves student.txt as it was,
// reports the failure and brings the menu back.

std::vector<Case> faults() {
    // Naming a directory TempFile.txt makes the copy impossible to create. The deletion then
    // prints no RECORD DELETED, and the display that follows shows all three records still there.
    // With student.txt a directory, insert reports before any prompt and the menu comes back, and
    // display shows only the header.
    return {Case{.situation = "temp_file_cannot_be_created_nothing_lost",
                 .run = {.member = "recfile",
                         .input = "4\n7\n2\n5\n",
                         .files = {{"student.txt", ann + bob + amy}},
                         .dirs = {"TempFile.txt"}},
                 .out = chose + delete_prompt + chose + header + ann_line + bob_line + amy_line + leave,
                 .err = "cannot create TempFile.txt",
                 .after = {{"student.txt", ann + bob + amy}}},
            Case{.situation = "student_file_unreadable_delete_refused",
                 .run = {.member = "recfile", .input = "4\n7\n5\n", .dirs = {"student.txt"}},
                 .out = chose + delete_prompt + leave,
                 .err = "cannot read student.txt"},
            Case{.situation = "student_file_unwritable_insert_refused_menu_back",
                 .run = {.member = "recfile", .input = "1\n2\n5\n", .dirs = {"student.txt"}},
                 .out = chose + chose + header + leave,
                 .err = "cannot open student.txt"}};
}
const dialogue::Tests faults_tests{"Faults", faults};

// Records with the roll numbers 1 to n, and a record typed in a fresh run.
std::string numbered(int n) {
    std::string all;
    // Every record is 76 bytes, so numbered(n) is 76 * n bytes long, with rolls 1 to n.
    for (int roll = 1; roll <= n; ++roll) all += record(roll, "N"s, "S"s, 1.0f, 2.0f, 3.0f);
    return all;
}
// Thirteen records take 13 * 76 = 988 bytes; under a 1024-byte limit one more record would need
// 1064, so the write falls short.
const std::string thirteen = numbered(13);  // 988 bytes
const std::string fresh = record(100, "New"s, "Rec"s, 1.0f, 2.0f, 3.0f);
const std::string insert_fresh = "1\n100\nNew\nRec\n1\n2\n3\n";
const std::string fresh_line = "  100\tNew\tRec\t1.000000\t2.000000\t3.000000\n";
const std::string fresh_found =
    "\nRoll no = 100\nName    = New\nSurname    = Rec\nMark in physics   = 1.00\n"
    "\nMark in chemistry   = 2.00\n\nMark in maths   = 3.00\n";

// A full disk (a file-size limit) or a damaged file: an insert adds one whole record or
// nothing, and a deletion replaces student.txt whole or not at all.

std::vector<Case> full_disk_and_damage() {
    // With a 500-byte limit, deleting roll 1 would need 12 * 76 = 912 bytes in TempFile.txt, so
    // the copy is cut and student.txt keeps all 988 bytes. A student.txt ending in 40 stray bytes
    // takes the next insert at offset 152, right after Bob, in place of the fragment, so search
    // and display both find it. When student.txt.new cannot be created, TempFile.txt already holds
    // the filtered copy, Bob, while student.txt is untouched.
    return {Case{.situation = "insert_cut_by_full_disk_leaves_file_as_it_was",
                 .run = {.member = "recfile",
                         .input = insert_fresh + "5\n",
                         .files = {{"student.txt", thirteen}},
                         .file_size_limit = 1024},
                 .out = chose + insert_prompts + leave,
                 .err = "cannot write student.txt; the record was not inserted",
                 .after = {{"student.txt", thirteen}}},
            Case{.situation = "delete_cut_by_full_disk_leaves_file_as_it_was",
                 .run = {.member = "recfile",
                         .input = "4\n1\n5\n",
                         .files = {{"student.txt", thirteen}},
                         .file_size_limit = 500},
                 .out = chose + delete_prompt + leave,
                 .err = "cannot write TempFile.txt",
                 .after = {{"student.txt", thirteen}}},
            Case{.situation = "insert_after_partial_record_is_found",
                 .run = {.member = "recfile",
                         .input = insert_fresh + "3\n100\n2\n5\n",
                         .files = {{"student.txt", ann + bob + amy.substr(0, 40)}}},
                 .out = chose + insert_prompts + chose + search_prompt + fresh_found + chose + header + ann_line +
                        bob_line + fresh_line + leave,
                 .after = {{"student.txt", ann + bob + fresh}}},
            Case{.situation = "replacement_cannot_be_created_nothing_lost",
                 .run = {.member = "recfile",
                         .input = "4\n7\n2\n5\n",
                         .files = {{"student.txt", ann + bob + amy}},
                         .dirs = {"student.txt.new"}},
                 .out = chose + delete_prompt + chose + header + ann_line + bob_line + amy_line + leave,
                 .err = "cannot create student.txt.new",
                 .after = {{"student.txt", ann + bob + amy}, {"TempFile.txt", bob}}}};
}
const dialogue::Tests full_disk_and_damage_tests{"FullDiskAndDamage", full_disk_and_damage};

// After an insert that the full disk cut short, the next insert lies on the record
// boundary: a search finds it and the display shows it.
TEST(RecfileFullDisk, NextInsertIsFound) {
    // The first run tries to insert record 100 into the 988-byte file under the 1024-byte limit.
    const process::Result cut = dialogue::run({.member = "recfile",
                                               .input = insert_fresh + "5\n",
                                               .files = {{"student.txt", thirteen}},
                                               .file_size_limit = 1024});
    // A refused insert still exits normally with status 0; only stderr carries the refusal.
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.err.find("the record was not inserted"), std::string::npos) << cut.err;
    // No partial bytes of the refused record may remain, or the next record would not start on a
    // 76-byte boundary.
    EXPECT_EQ(cut.files.at("student.txt"), thirteen);

    // The second run starts from the files the first one left, without the size limit, so its
    // insert lands at offset 988 and search finds roll 100 there.
    dialogue::check({.situation = "next_insert",
                     .run = {.member = "recfile", .input = insert_fresh + "3\n100\n5\n", .files = cut.files},
                     .out = chose + insert_prompts + chose + search_prompt + fresh_found + leave,
                     .after = {{"student.txt", thirteen + fresh}}});
}

// Input the dialogue cannot take inside an operation: stderr, status 1, output stops.
std::vector<Case> refused() {
    // Input that ends or cannot be converted inside an operation ends the program with status 1,
    // and output stops at the last prompt. student.txt keeps Bob alone, since nothing is written
    // before all six answers are read. 2147483648 is one more than the largest int, so it counts
    // as a number that cannot be read. End of input at the delete prompt leaves TempFile.txt
    // uncreated.
    return {Case{.situation = "end_of_input_inside_insert",
                 .run = {.member = "recfile", .input = "1\n5\nAl\n", .files = {{"student.txt", bob}}},
                 .out = chose + "Enter the Roll no   :Enter the Name      :Enter the Surname      :",
                 .status = 1,
                 .err = "expected a word",
                 .after = {{"student.txt", bob}}},
            Case{.situation = "mark_not_a_number",
                 .run = {.member = "recfile", .input = "1\n5\nAl\nBe\n1\nabc\n", .files = {{"student.txt", bob}}},
                 .out = chose + "Enter the Roll no   :Enter the Name      :Enter the Surname      :"
                                "Enter the mark pecentage in physics     :Enter the mark pecentage in chemistry     :",
                 .status = 1,
                 .err = "expected a number",
                 .after = {{"student.txt", bob}}},
            Case{.situation = "roll_number_out_of_range_in_search",
                 .run = {.member = "recfile", .input = "3\n2147483648\n"},
                 .out = chose + search_prompt,
                 .status = 1,
                 .err = "expected a whole number"},
            Case{.situation = "end_of_input_at_delete_prompt",
                 .run = {.member = "recfile", .input = "4\n", .files = {{"student.txt", bob}}},
                 .out = chose + delete_prompt,
                 .status = 1,
                 .err = "expected a whole number",
                 .after = {{"student.txt", bob}, {"TempFile.txt", std::nullopt}}}};
}
const dialogue::Tests refused_tests{"Refused", refused};

// One directory over several runs: what one run writes, the next reads back.
TEST(RecfileSession, FilesCarryAcrossRuns) {
    // Runs the program on the files, checks its session and returns the files it leaves.
    auto step = [](const dialogue::Files& files, const std::string& input, const std::string& out) {
        // Each run gets the files of the previous one and returns the files it leaves behind, so
        // state passes only through these files.
        const process::Result r = dialogue::run({.member = "recfile", .input = input, .files = files});
        // On a mismatch the output is reported through dialogue::visible.
        EXPECT_EQ(r.out, out) << dialogue::visible(r.out);
        EXPECT_EQ(r.status, 0);
        // Every step here must succeed silently: no stderr text and status 0.
        EXPECT_EQ(r.err, "");
        return r.files;
    };
    // Two inserts in the first run, starting from no files, give the 152 bytes of Ann then Bob.
    dialogue::Files files = step({}, "1\n7\nAnn\nLee\n80.5\n70.25\n33.3\n1\n3\nBob\nRay\n50\n60\n70\n5\n",
                                 chose + insert_prompts + chose + insert_prompts + leave);
    EXPECT_EQ(files["student.txt"], ann + bob);
    // A later run appends Amy after the existing records rather than rewriting the file.
    files = step(files, "1\n7\nAmy\nFox\n1\n2\n3\n5\n", chose + insert_prompts + leave);
    EXPECT_EQ(files["student.txt"], ann + bob + amy);
    files = step(files, "2\n5\n", chose + header + ann_line + bob_line + amy_line + leave);
    files = step(files, "3\n7\n5\n", chose + search_prompt + ann_found + amy_found + leave);
    // Deleting roll 7 removes both Ann and Amy, leaving Bob in student.txt and the same bytes in
    // TempFile.txt.
    files = step(files, "4\n7\n5\n", chose + delete_prompt + deleted + leave);
    EXPECT_EQ(files["student.txt"], bob);
    EXPECT_EQ(files["TempFile.txt"], bob);
    // After the deletion, display shows only Bob and a search for 7 prints nothing past its
    // prompt.
    files = step(files, "2\n3\n7\n5\n", chose + header + bob_line + chose + search_prompt + leave);
    EXPECT_EQ(files["student.txt"], bob);
}

}  // namespace

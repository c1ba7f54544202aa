// Dialogues of the best-girl-student family: each member lists a counted record file
// of students and names the girl with the highest marks by the rule of its program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.hpp"
#include "process.hpp"

namespace {

using dialogue::Case;

// A boy on top; three records share 81.5, two girls and a boy between them; 77.3
// shows single precision under "%f".
const std::string ties = "5\nbob boy 90\nann girl 81.5\neve boy 81.5\ncat girl 81.5\ndan boy 77.3\n";
// The same records without the count, as beststudent03 reads them.
const std::string ties_uncounted = "bob boy 90\nann girl 81.5\neve boy 81.5\ncat girl 81.5\ndan boy 77.3\n";
// Girls at -0.5 and 0 only: above the bar of -1, at the bar of 0.
const std::string at_bar = "3\nbob boy 5\nann girl -0.5\ncat girl 0\n";
// Two boys and no girl, so no member finds a candidate. Each prints its own none-found line,
// except beststudent05, whose expected output in records() stops after the listing.
const std::string no_girl = "2\nbob boy 90\ndan boy 40\n";

// Ties among the best girls, a boy above them and a boy level with them.
std::vector<Case> ties_cases() {
    // The three-way tie at 81.5 separates the members. Those that replace only on a strictly
    // greater mark (01, 06, 07, 09, 10) keep ann, the first girl at 81.5. beststudent02 ends on
    // cat. beststudent05 prints both girls. beststudent03 names bob, the boy on top. The "%f" line
    // of beststudent10 shows 77.3 as 77.300003, the nearest float.
    return {
        Case{.situation = "earlier_girl",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", ties}}},
             .out = "bob boy - 90.00\nann girl - 81.50\neve boy - 81.50\ncat girl - 81.50\ndan boy - 77.30\n"
                    "Best girl student - ann \n"},
        Case{.situation = "later_girl",
             .run = {.member = "beststudent02", .files = {{"t3e.txt", ties}}},
             .out = "bob boy-90.00\nann girl-81.50\neve boy-81.50\ncat girl-81.50\ndan boy-77.30\nBest girl "
                    "student: cat"},
        Case{.situation = "boy_on_top",
             .run = {.member = "beststudent03", .input = "5\n", .files = {{"t3e.txt", ties_uncounted}}},
             .out = "Enter n:        bob   boy - 90.00\n       ann  girl - 81.50\n       eve   boy - 81.50\n"
                    "       cat  girl - 81.50\n       dan   boy - 77.30\nBest girl student: bob\n"},
        Case{.situation = "first_record_a_better_boy",
             .run = {.member = "beststudent04", .files = {{"t3e.txt", ties}}},
             .out = "       bob  boy - 90.00\n       ann girl - 81.50\n       eve  boy - 81.50\n       cat girl - "
                    "81.50\n"
                    "       dan  boy - 77.30\nBest girl student: ann.\n"},
        Case{.situation = "both_girls_not_the_boy",
             .run = {.member = "beststudent05", .input = "5\n", .files = {{"t3e.txt", ties}}},
             .out = "enter nbob boy 90.00\nann girl 81.50\neve boy 81.50\ncat girl 81.50\ndan boy 77.30\n"
                    "best girl student : annbest girl student : cat"},
        Case{.situation = "earlier_girl",
             .run = {.member = "beststudent06", .files = {{"t3e.txt", ties}}},
             .out = "bob   boy - 90.00 \nann   girl - 81.50 \neve   boy - 81.50 \ncat   girl - 81.50 \ndan   boy - "
                    "77.30 \n"
                    "best girl is: ann \n"},
        Case{.situation = "earlier_girl",
             .run = {.member = "beststudent07", .files = {{"t3e.txt", ties}}},
             .out = "bob boy 90.00\nann girl 81.50\neve boy 81.50\ncat girl 81.50\ndan boy 77.30\nBest girl student: "
                    "ann\n"},
        Case{.situation = "earlier_girl",
             .run = {.member = "beststudent09", .files = {{"t3o.txt", ties}}},
             .out = "bob boy - 90.00\nann girl - 81.50\neve boy - 81.50\ncat girl - 81.50\ndan boy - 77.30\n"
                    "Best girl student: ann"},
        Case{.situation = "earlier_girl",
             .run = {.member = "beststudent10", .files = {{"t3o.txt", ties}}},
             .out = "bob boy-90.000000\nann girl-81.500000\neve boy-81.500000\ncat girl-81.500000\ndan boy-77.300003\n"
                    "Best girl student: ann"}};
}
// The suite name "Ties" goes to dialogue::Tests together with the function that builds its cases.
// Because this is a namespace-scope object, it is constructed during static initialisation, before
// main runs.
const dialogue::Tests ties_tests{"Ties", ties_cases};

// Where each member's bar lies, and what it prints when no one passes.
std::vector<Case> bars() {
    // at_bar has girls at -0.5 and at exactly 0. beststudent01's bar of -1 lets both through in
    // turn, so cat wins. Its second case has girls only at -1 and -4, so nobody passes.
    // beststudent09 starts best_marks at 0 and needs marks > 0: -0.5 fails, 0 fails, and it prints
    // "No girl student". beststudent10 uses the same comparison with the same result.
    return {Case{.situation = "above_minus_one",
                 .run = {.member = "beststudent01", .files = {{"t3e.txt", at_bar}}},
                 .out = "bob boy - 5.00\nann girl - -0.50\ncat girl - 0.00\nBest girl student - cat \n"},
            Case{.situation = "girls_at_or_below_minus_one",
                 .run = {.member = "beststudent01", .files = {{"t3e.txt", "3\nann girl -1\nbob boy 7\ncat girl -4\n"}}},
                 .out = "ann girl - -1.00\nbob boy - 7.00\ncat girl - -4.00\nNo girl student\n"},
            Case{.situation = "zero_is_at_the_bar",
                 .run = {.member = "beststudent02", .files = {{"t3e.txt", at_bar}}},
                 .out = "bob boy-5.00\nann girl--0.50\ncat girl-0.00\nBest girl student: cat"},
            Case{.situation = "no_one_above_zero",
                 .run = {.member = "beststudent03", .input = "2\n", .files = {{"t3e.txt", "ann girl -2\nbob boy 0\n"}}},
                 .out = "Enter n:        ann  girl - -2.00\n       bob   boy - 0.00\nNo student\n"},
            Case{.situation = "no_bar",
                 .run = {.member = "beststudent04", .files = {{"t3e.txt", at_bar}}},
                 .out = "       bob  boy - 5.00\n       ann girl - -0.50\n       cat girl - 0.00\nBest girl student: "
                        "cat.\n"},
            // No girl above 0: the best marks stay 0, so girls with exactly 0 are printed.
            Case{.situation = "girls_at_zero_printed",
                 .run = {.member = "beststudent05", .input = "3\n", .files = {{"t3e.txt", at_bar}}},
                 .out = "enter nbob boy 5.00\nann girl -0.50\ncat girl 0.00\nbest girl student : cat"},
            Case{.situation = "no_girl_above_zero",
                 .run = {.member = "beststudent06", .files = {{"t3e.txt", at_bar}}},
                 .out = "bob   boy - 5.00 \nann   girl - -0.50 \ncat   girl - 0.00 \nno girl"},
            Case{.situation = "no_bar",
                 .run = {.member = "beststudent07", .files = {{"t3e.txt", at_bar}}},
                 .out = "bob boy 5.00\nann girl -0.50\ncat girl 0.00\nBest girl student: cat\n"},
            Case{.situation = "no_girl_above_zero",
                 .run = {.member = "beststudent09", .files = {{"t3o.txt", at_bar}}},
                 .out = "bob boy - 5.00\nann girl - -0.50\ncat girl - 0.00\nNo girl student"},
            Case{.situation = "no_girl_above_zero",
                 .run = {.member = "beststudent10", .files = {{"t3o.txt", at_bar}}},
                 .out = "bob boy-5.000000\nann girl--0.500000\ncat girl-0.000000\nNo girl student"}};
}
// The suite name "Bars" goes to dialogue::Tests with the function that builds its cases.
const dialogue::Tests bars_tests{"Bars", bars};

// Files without a girl, and counts other than the number of records.
std::vector<Case> records() {
    // The count can disagree with the records. With "1\nann girl 70\nbob girl 99\n", beststudent01
    // reads one record, so bob's 99 never counts. beststudent03 takes its count from input, so
    // typing 2 lists only bob and ann. beststudent05 skips the whole count line "12" and uses the
    // typed 2. beststudent04 accepts the 10-letter name that beststudent01 refuses in refused().
    return {
        Case{.situation = "no_girl",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", no_girl}}},
             .out = "bob boy - 90.00\ndan boy - 40.00\nNo girl student\n"},
        Case{.situation = "no_girl",
             .run = {.member = "beststudent02", .files = {{"t3e.txt", no_girl}}},
             .out = "bob boy-90.00\ndan boy-40.00\nNo girl student"},
        Case{.situation = "no_girl",
             .run = {.member = "beststudent04", .files = {{"t3e.txt", no_girl}}},
             .out = "       bob  boy - 90.00\n       dan  boy - 40.00\nNo girl student.\n"},
        Case{.situation = "no_girl",
             .run = {.member = "beststudent05", .input = "2\n", .files = {{"t3e.txt", no_girl}}},
             .out = "enter nbob boy 90.00\ndan boy 40.00\n"},
        Case{.situation = "no_girl",
             .run = {.member = "beststudent07", .files = {{"t3e.txt", no_girl}}},
             .out = "bob boy 90.00\ndan boy 40.00\nNo girl student\n"},
        Case{.situation = "count_zero",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", "0\n"}}},
             .out = "No girl student\n"},
        Case{.situation = "records_beyond_the_count_ignored",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", "1\nann girl 70\nbob girl 99\n"}}},
             .out = "ann girl - 70.00\nBest girl student - ann \n"},
        Case{.situation = "count_typed_below_the_file",
             .run = {.member = "beststudent03", .input = "2\n", .files = {{"t3e.txt", ties_uncounted}}},
             .out = "Enter n:        bob   boy - 90.00\n       ann  girl - 81.50\nBest girl student: bob\n"},
        // The count line is skipped whole, however long it is.
        Case{.situation = "two_digit_count_line",
             .run = {.member = "beststudent05", .input = "2\n", .files = {{"t3e.txt", "12\nann girl 5\nbob boy 9\n"}}},
             .out = "enter nann girl 5.00\nbob boy 9.00\nbest girl student : ann"},
        Case{.situation = "ten_letter_name_fits",
             .run = {.member = "beststudent04", .files = {{"t3e.txt", "1\nabcdefghij girl 5\n"}}},
             .out = "abcdefghij girl - 5.00\nBest girl student: abcdefghij.\n"}};
}
// The suite name "Records" goes to dialogue::Tests with the function that builds its cases.
const dialogue::Tests records_tests{"Records", records};

// A data file that cannot be opened; the other file of the pair is present.
std::vector<Case> missing_file() {
    // Each case supplies only the file the member does not open, so its open fails. Outcomes
    // differ by member. Some exit with status 1 and "cannot open" on stderr. Some print their own
    // message and end normally. beststudent08 and beststudent09 return -1 from main, which the
    // process status reports as 255, its low 8 bits. beststudent10 returns 0 silently, so its case
    // leaves every expectation at its default.
    return {Case{.situation = "no_t3e",
                 .run = {.member = "beststudent01", .files = {{"t3o.txt", ties}}},
                 .status = 1,
                 .err = "cannot open t3e.txt"},
            Case{.situation = "no_t3e",
                 .run = {.member = "beststudent02", .files = {{"t3o.txt", ties}}},
                 .status = 1,
                 .err = "cannot open t3e.txt"},
            Case{.situation = "no_t3e",
                 .run = {.member = "beststudent03", .input = "5\n", .files = {{"t3o.txt", ties_uncounted}}},
                 .status = 1,
                 .err = "cannot open t3e.txt"},
            Case{.situation = "no_t3e",
                 .run = {.member = "beststudent04", .files = {{"t3o.txt", ties}}},
                 .out = "File did not open.\n"},
            Case{.situation = "no_t3e",
                 .run = {.member = "beststudent05", .input = "5\n", .files = {{"t3o.txt", ties}}},
                 .out = "enter nfile cannot be opened"},
            Case{.situation = "no_t3e", .run = {.member = "beststudent06", .files = {{"t3o.txt", ties}}}, .out = "0"},
            Case{.situation = "no_t3e",
                 .run = {.member = "beststudent07", .files = {{"t3o.txt", ties}}},
                 .status = 1,
                 .err = "cannot open t3e.txt"},
            Case{.situation = "no_fixed_file",
                 .run = {.member = "beststudent08", .files = {{"t3e.txt", ties}}},
                 .out = "Error in opening file\n",
                 .status = 255},
            Case{.situation = "no_t3o",
                 .run = {.member = "beststudent09", .files = {{"t3e.txt", ties}}},
                 .out = "ERROR IN FILE CREATION",
                 .status = 255},
            Case{.situation = "no_t3o", .run = {.member = "beststudent10", .files = {{"t3e.txt", ties}}}}};
}
// The suite name "MissingFile" goes to dialogue::Tests with the function that builds its cases.
const dialogue::Tests missing_file_tests{"MissingFile", missing_file};

// Files and replies that do not fit: one line on stderr, status 1, nothing listed.
const std::string short_file = "3\nann girl 5\nbob boy 6\n";
// short_file promises 3 records but holds 2. Reading the third name hits the end of the file, so
// members that read exactly n records stop there before listing anything.
std::vector<Case> refused() {
    // The length limits follow each member's field width. "%9s" into char[10] allows a 9-letter
    // name, so beststudent01 refuses "abcdefghij". beststudent10's "%5s" into char[6] refuses
    // "female", at 6 letters, with a limit of 5. The count must be from 0 to 1000000: -1 and
    // 1000001 are each refused before any record is read.
    return {
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", short_file}}},
             .status = 1,
             .err = "t3e.txt: expected a word, found the end of the file"},
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent02", .files = {{"t3e.txt", short_file}}},
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "fewer_records_than_typed",
             .run = {.member = "beststudent03", .input = "3\n", .files = {{"t3e.txt", "ann girl 5\nbob boy 6\n"}}},
             .out = "Enter n: ",
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent04", .files = {{"t3e.txt", short_file}}},
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "fewer_records_than_typed",
             .run = {.member = "beststudent05", .input = "3\n", .files = {{"t3e.txt", "2\nann girl 5\nbob boy 6\n"}}},
             .out = "enter n",
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent06", .files = {{"t3e.txt", short_file}}},
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent07", .files = {{"t3e.txt", short_file}}},
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent09", .files = {{"t3o.txt", short_file}}},
             .status = 1,
             .err = "t3o.txt: expected a word, found the end of the file"},
        Case{.situation = "fewer_records",
             .run = {.member = "beststudent10", .files = {{"t3o.txt", short_file}}},
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "name_too_long",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", "1\nabcdefghij girl 5\n"}}},
             .status = 1,
             .err = "t3e.txt: expected a word of at most 9 characters"},
        Case{.situation = "gender_too_long",
             .run = {.member = "beststudent06", .files = {{"t3e.txt", "1\nann woman 5\n"}}},
             .status = 1,
             .err = "t3e.txt: expected a word of at most 4 characters"},
        Case{.situation = "gender_too_long",
             .run = {.member = "beststudent10", .files = {{"t3o.txt", "1\nann female 5\n"}}},
             .status = 1,
             .err = "t3o.txt: expected a word of at most 5 characters"},
        Case{.situation = "counted_file",
             .run = {.member = "beststudent03", .input = "2\n", .files = {{"t3e.txt", "2\nann girl 5\nbob boy 6\n"}}},
             .out = "Enter n: ",
             .status = 1,
             .err = "t3e.txt: expected a number"},
        Case{.situation = "marks_not_a_number",
             .run = {.member = "beststudent07", .files = {{"t3e.txt", "1\nann girl high\n"}}},
             .status = 1,
             .err = "t3e.txt: expected a number"},
        Case{.situation = "negative_count",
             .run = {.member = "beststudent01", .files = {{"t3e.txt", "-1\n"}}},
             .status = 1,
             .err = "t3e.txt: the count must be from 0 to 1000000"},
        Case{.situation = "count_above_limit",
             .run = {.member = "beststudent04", .files = {{"t3e.txt", "1000001\n"}}},
             .status = 1,
             .err = "the count must be from 0 to 1000000"},
        Case{.situation = "count_not_a_number",
             .run = {.member = "beststudent09", .files = {{"t3o.txt", "x\n"}}},
             .status = 1,
             .err = "t3o.txt: expected a whole number"},
        Case{.situation = "empty_file",
             .run = {.member = "beststudent06", .files = {{"t3e.txt", ""}}},
             .status = 1,
             .err = "found the end of the file"},
        Case{.situation = "letters_typed",
             .run = {.member = "beststudent03", .input = "abc\n", .files = {{"t3e.txt", ties_uncounted}}},
             .out = "Enter n: ",
             .status = 1,
             .err = "expected a whole number"},
        Case{.situation = "negative_count_typed",
             .run = {.member = "beststudent05", .input = "-2\n", .files = {{"t3e.txt", ties}}},
             .out = "enter n",
             .status = 1,
             .err = "n must be from 0 to 1000000"},
        Case{.situation = "end_of_input",
             .run = {.member = "beststudent05", .files = {{"t3e.txt", ties}}},
             .out = "enter n",
             .status = 1,
             .err = "found the end of input"}};
}
// The suite name "Refused" goes to dialogue::Tests with the function that builds its cases.
const dialogue::Tests refused_tests{"Refused", refused};

// beststudent08 reads the fixed path /Users/quindel/Desktop/program.txt. Its sessions
// run in a private mount namespace, in a root of its own on a tmpfs where that path
// holds the case's program.txt. The mounts are private to the namespace: seen from
// here, the run's directory holds an empty "root", and nothing is written outside it.
// Skipped where private mount namespaces are not allowed.
std::vector<Case> fixed_path() {
    // Every case below runs the same program, the one that reads a fixed absolute path.
    const std::string member = "beststudent08";
    // read_count takes at most 9 characters of the first line. In "2            \n" it reads '2'
    // and eight blanks, so n is 2. The leftover blanks and newline are skipped by "%9s". In
    // "000000001ann girl 70" the 9 digits give n = 1, and the rest of the line becomes ann's
    // record. In "2 students" the chunk "2 student" gives 2. The record read then takes "s" as a
    // name, "ann" as a gender and "girl" as marks, which fails. A blank first line leaves "\n",
    // which holds no number.
    return {
        Case{.situation = "earlier_girl",
             .run = {.member = member, .files = {{"program.txt", ties}}},
             .out = "bob boy - 90.000000\nann girl - 81.500000\neve boy - 81.500000\ncat girl - 81.500000\n"
                    "dan boy - 77.300003\nBest girl student:ann"},
        Case{.situation = "no_girl_above_zero",
             .run = {.member = member, .files = {{"program.txt", at_bar}}},
             .out = "bob boy - 5.000000\nann girl - -0.500000\ncat girl - 0.000000\nNo girl student"},
        // The first line is read 9 characters at a time, as fgets into 10 bytes: the
        // rest of a longer line is where the records' reads start.
        Case{.situation = "blanks_after_the_count",
             .run = {.member = member, .files = {{"program.txt", "2            \nann girl 70\nbob boy 60\n"}}},
             .out = "ann girl - 70.000000\nbob boy - 60.000000\nBest girl student:ann"},
        Case{.situation = "rest_of_the_line_is_the_first_record",
             .run = {.member = member, .files = {{"program.txt", "000000001ann girl 70\nbob girl 99\n"}}},
             .out = "ann girl - 70.000000\nBest girl student:ann"},
        Case{.situation = "words_after_the_count_read_as_a_record",
             .run = {.member = member, .files = {{"program.txt", "2 students\nann girl 70\nbob boy 60\n"}}},
             .status = 1,
             .err = "program.txt: expected a number"},
        Case{.situation = "blank_first_line",
             .run = {.member = member, .files = {{"program.txt", "\n2\nann girl 70\nbob boy 60\n"}}},
             .status = 1,
             .err = "program.txt: expected a whole number"},
        Case{.situation = "fewer_records",
             .run = {.member = member, .files = {{"program.txt", short_file}}},
             .status = 1,
             .err = "program.txt: expected a word, found the end of the file"},
    };
}

// Run in the working directory by `unshare -m sh -c`, with the directory of the members
// and the member as arguments: builds the root and starts the member in it, with the
// same standard input, output and error.
const char* const private_root = R"sh(set -e
BIN=$1; M=$2
mkdir root
mount -t tmpfs none root
for d in bin sbin lib lib32 lib64 libx32 usr; do
  if [ -L "/$d" ]; then ln -s "$(readlink "/$d")" "root/$d"
  elif [ -d "/$d" ]; then mkdir "root/$d"; mount --rbind "/$d" "root/$d"; fi
done
mkdir -p root/proc root/dev root/Users/quindel/Desktop root/work root/prog
mount --rbind /proc root/proc
mount --rbind /dev root/dev
cp program.txt root/Users/quindel/Desktop/program.txt
cp "$BIN/$M" "root/prog/$M"
exec chroot root /bin/sh -c "cd /work && exec /prog/$M"
)sh";

// The script copies program.txt from its working directory into the new root, so the case's files
// must land in the directory where unshare starts. The time limit comes from the case through
// dialogue::time_limit. Input is passed straight through, because the script ends by exec'ing the
// member.
process::Result run_in_private_root(const dialogue::Run& run) {
    // With sh -c, the word after the script becomes $0. Here that is "sh", so the bin directory
    // and member name arrive as $1 and $2, as the script's BIN=$1; M=$2 expects. Private
    // propagation keeps the tmpfs and bind mounts from showing outside the namespace.
    return process::run({.program = "/usr/bin/unshare",
                         .args = {"--mount", "--propagation", "private", "/bin/sh", "-c", private_root, "sh",
                                  dialogue::bin_dir(), run.member},
                         .input = run.input,
                         .files = run.files,
                         .limit = dialogue::time_limit(run)});
}

// This runs as a plain gtest test rather than a dialogue suite, because each case needs
// run_in_private_root instead of the ordinary way members are started.
TEST(Beststudent08, FixedPath) {
    // The probe is a trial unshare that runs only /bin/true. A nonzero status means private mount
    // namespaces cannot be made here, for example without the needed privilege.
    const process::Result probe =
        process::run({.program = "/usr/bin/unshare", .args = {"--mount", "--propagation", "private", "/bin/true"}});
    // Skipping the whole test avoids reporting every fixed-path case as a failure for a missing
    // capability.
    if (probe.status != 0) GTEST_SKIP() << "no private mount namespace here";
    // EXPECT rather than ASSERT keeps the loop going, so one failing case does not hide the
    // results of the later ones.
    for (const Case& c : fixed_path()) {
        // The trace tags every failure below with the member and situation, for example
        // beststudent08_blank_first_line, since all cases share one test.
        SCOPED_TRACE(c.run.member + "_" + c.situation);
        // Each case gets a fresh namespace and tmpfs root, so no program.txt carries over from an
        // earlier case.
        const process::Result r = run_in_private_root(c.run);
        // A timed-out run is still checked on output and status, so a hang reports every mismatch
        // at once.
        EXPECT_FALSE(r.timed_out);
        // dialogue::visible is applied to both the actual and the expected output, so both are
        // transformed the same way before comparing. Neither side of beststudent08's result line
        // ends in a newline.
        EXPECT_EQ(dialogue::visible(r.out), dialogue::visible(c.out));
        // Printing stderr alongside a wrong status shows why the member stopped, for instance an
        // rt::fail message behind status 1.
        EXPECT_EQ(r.status, c.status) << "stderr: " << r.err;
        // An empty expected err means stderr must be exactly empty. Otherwise the expected text
        // only has to appear somewhere within it. read_count writes the full fixed path before ":
        // expected a whole number", and the case's "program.txt: expected a whole number" matches
        // the tail of that message.
        if (c.err.empty()) EXPECT_EQ(r.err, "");
        else EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

}  // namespace

// Dialogues of the best-girl-student family: each member lists a counted record file
// of students and names the girl with the highest marks by its own rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogue.hpp"

namespace {

using dialogue::Case;

// A boy on top; three records share 81.5, two girls and a boy between them; 77.3
// shows single precision under "%f".
const std::string ties = "5\nbob boy 90\nann girl 81.5\neve boy 81.5\ncat girl 81.5\ndan boy 77.3\n";
// The same records without the count, as beststudent03 reads them.
const std::string ties_uncounted = "bob boy 90\nann girl 81.5\neve boy 81.5\ncat girl 81.5\ndan boy 77.3\n";
// Girls at -0.5 and 0 only: above the bar of -1, at the bar of 0.
const std::string at_bar = "3\nbob boy 5\nann girl -0.5\ncat girl 0\n";
// Two counted boys and no girl. Most members print their own "no girl" line after the listing, but
// beststudent05 prints nothing after it, as its Records case shows.
const std::string no_girl = "2\nbob boy 90\ndan boy 40\n";

// Every beststudent case except beststudent08's runs through this one fixture. Each
// INSTANTIATE_TEST_SUITE_P below adds a named group of Case values, with dialogue::CaseName{} as
// the name generator. Names must be unique within a group, which gtest checks, but the same name
// may appear in two groups.
class Dialogues : public ::testing::TestWithParam<Case> {};
// The whole comparison is done by dialogue::check; this test only hands it the current Case, so
// the groups differ only in their data.
TEST_P(Dialogues, Match) { dialogue::check(GetParam()); }

// Ties among the best girls, a boy above them and a boy level with them.
INSTANTIATE_TEST_SUITE_P(
    Ties, Dialogues,
    ::testing::Values(
        Case{"s01_earlier_girl",
             "beststudent01",
             "",
             "bob boy - 90.00\nann girl - 81.50\neve boy - 81.50\ncat girl - 81.50\ndan boy - 77.30\n"
             "Best girl student - ann \n",
             0,
             "",
             {{"t3e.txt", ties}}},
        Case{"s02_later_girl",
             "beststudent02",
             "",
             "bob boy-90.00\nann girl-81.50\neve boy-81.50\ncat girl-81.50\ndan boy-77.30\nBest girl student: cat",
             0,
             "",
             {{"t3e.txt", ties}}},
        Case{"s03_boy_on_top",
             "beststudent03",
             "5\n",
             "Enter n:        bob   boy - 90.00\n       ann  girl - 81.50\n       eve   boy - 81.50\n"
             "       cat  girl - 81.50\n       dan   boy - 77.30\nBest girl student: bob\n",
             0,
             "",
             {{"t3e.txt", ties_uncounted}}},
        Case{"s04_first_record_a_better_boy",
             "beststudent04",
             "",
             "       bob  boy - 90.00\n       ann girl - 81.50\n       eve  boy - 81.50\n       cat girl - 81.50\n"
             "       dan  boy - 77.30\nBest girl student: ann.\n",
             0,
             "",
             {{"t3e.txt", ties}}},
        Case{"s05_both_girls_not_the_boy",
             "beststudent05",
             "5\n",
             "enter nbob boy 90.00\nann girl 81.50\neve boy 81.50\ncat girl 81.50\ndan boy 77.30\n"
             "best girl student : annbest girl student : cat",
             0,
             "",
             {{"t3e.txt", ties}}},
        Case{"s06_earlier_girl",
             "beststudent06",
             "",
             "bob   boy - 90.00 \nann   girl - 81.50 \neve   boy - 81.50 \ncat   girl - 81.50 \ndan   boy - 77.30 \n"
             "best girl is: ann \n",
             0,
             "",
             {{"t3e.txt", ties}}},
        Case{"s07_earlier_girl",
             "beststudent07",
             "",
             "bob boy 90.00\nann girl 81.50\neve boy 81.50\ncat girl 81.50\ndan boy 77.30\nBest girl student: ann\n",
             0,
             "",
             {{"t3e.txt", ties}}},
        Case{"s09_earlier_girl",
             "beststudent09",
             "",
             "bob boy - 90.00\nann girl - 81.50\neve boy - 81.50\ncat girl - 81.50\ndan boy - 77.30\n"
             "Best girl student: ann",
             0,
             "",
             {{"t3o.txt", ties}}},
        Case{"s10_earlier_girl",
             "beststudent10",
             "",
             "bob boy-90.000000\nann girl-81.500000\neve boy-81.500000\ncat girl-81.500000\ndan boy-77.300003\n"
             "Best girl student: ann",
             0,
             "",
             {{"t3o.txt", ties}}}),
    dialogue::CaseName{});

// Where each member's bar lies, and what it prints when no one passes.
INSTANTIATE_TEST_SUITE_P(
    Bars, Dialogues,
    ::testing::Values(
        Case{"s01_above_minus_one",
             "beststudent01",
             "",
             "bob boy - 5.00\nann girl - -0.50\ncat girl - 0.00\nBest girl student - cat \n",
             0,
             "",
             {{"t3e.txt", at_bar}}},
        Case{"s01_girls_at_or_below_minus_one",
             "beststudent01",
             "",
             "ann girl - -1.00\nbob boy - 7.00\ncat girl - -4.00\nNo girl student\n",
             0,
             "",
             {{"t3e.txt", "3\nann girl -1\nbob boy 7\ncat girl -4\n"}}},
        Case{"s02_zero_is_at_the_bar",
             "beststudent02",
             "",
             "bob boy-5.00\nann girl--0.50\ncat girl-0.00\nBest girl student: cat",
             0,
             "",
             {{"t3e.txt", at_bar}}},
        Case{"s03_no_one_above_zero",
             "beststudent03",
             "2\n",
             "Enter n:        ann  girl - -2.00\n       bob   boy - 0.00\nNo student\n",
             0,
             "",
             {{"t3e.txt", "ann girl -2\nbob boy 0\n"}}},
        Case{"s04_no_bar",
             "beststudent04",
             "",
             "       bob  boy - 5.00\n       ann girl - -0.50\n       cat girl - 0.00\nBest girl student: cat.\n",
             0,
             "",
             {{"t3e.txt", at_bar}}},
        // No girl above 0: the best marks stay 0, so girls with exactly 0 are printed.
        Case{"s05_girls_at_zero_printed",
             "beststudent05",
             "3\n",
             "enter nbob boy 5.00\nann girl -0.50\ncat girl 0.00\nbest girl student : cat",
             0,
             "",
             {{"t3e.txt", at_bar}}},
        Case{"s06_no_girl_above_zero",
             "beststudent06",
             "",
             "bob   boy - 5.00 \nann   girl - -0.50 \ncat   girl - 0.00 \nno girl",
             0,
             "",
             {{"t3e.txt", at_bar}}},
        Case{"s07_no_bar",
             "beststudent07",
             "",
             "bob boy 5.00\nann girl -0.50\ncat girl 0.00\nBest girl student: cat\n",
             0,
             "",
             {{"t3e.txt", at_bar}}},
        Case{"s09_no_girl_above_zero",
             "beststudent09",
             "",
             "bob boy - 5.00\nann girl - -0.50\ncat girl - 0.00\nNo girl student",
             0,
             "",
             {{"t3o.txt", at_bar}}},
        Case{"s10_no_girl_above_zero",
             "beststudent10",
             "",
             "bob boy-5.000000\nann girl--0.500000\ncat girl-0.000000\nNo girl student",
             0,
             "",
             {{"t3o.txt", at_bar}}}),
    dialogue::CaseName{});

// Files without a girl, and counts other than the number of records.
INSTANTIATE_TEST_SUITE_P(
    Records, Dialogues,
    ::testing::Values(Case{"s01_no_girl",
                           "beststudent01",
                           "",
                           "bob boy - 90.00\ndan boy - 40.00\nNo girl student\n",
                           0,
                           "",
                           {{"t3e.txt", no_girl}}},
                      Case{"s02_no_girl",
                           "beststudent02",
                           "",
                           "bob boy-90.00\ndan boy-40.00\nNo girl student",
                           0,
                           "",
                           {{"t3e.txt", no_girl}}},
                      Case{"s04_no_girl",
                           "beststudent04",
                           "",
                           "       bob  boy - 90.00\n       dan  boy - 40.00\nNo girl student.\n",
                           0,
                           "",
                           {{"t3e.txt", no_girl}}},
                      Case{"s05_no_girl",
                           "beststudent05",
                           "2\n",
                           "enter nbob boy 90.00\ndan boy 40.00\n",
                           0,
                           "",
                           {{"t3e.txt", no_girl}}},
                      Case{"s07_no_girl",
                           "beststudent07",
                           "",
                           "bob boy 90.00\ndan boy 40.00\nNo girl student\n",
                           0,
                           "",
                           {{"t3e.txt", no_girl}}},
                      Case{"s01_count_zero", "beststudent01", "", "No girl student\n", 0, "", {{"t3e.txt", "0\n"}}},
                      Case{"s01_records_beyond_the_count_ignored",
                           "beststudent01",
                           "",
                           "ann girl - 70.00\nBest girl student - ann \n",
                           0,
                           "",
                           {{"t3e.txt", "1\nann girl 70\nbob girl 99\n"}}},
                      Case{"s03_count_typed_below_the_file",
                           "beststudent03",
                           "2\n",
                           "Enter n:        bob   boy - 90.00\n       ann  girl - 81.50\nBest girl student: bob\n",
                           0,
                           "",
                           {{"t3e.txt", ties_uncounted}}},
                      // The count line is skipped whole, however long it is.
                      Case{"s05_two_digit_count_line",
                           "beststudent05",
                           "2\n",
                           "enter nann girl 5.00\nbob boy 9.00\nbest girl student : ann",
                           0,
                           "",
                           {{"t3e.txt", "12\nann girl 5\nbob boy 9\n"}}},
                      Case{"s04_ten_letter_name_fits",
                           "beststudent04",
                           "",
                           "abcdefghij girl - 5.00\nBest girl student: abcdefghij.\n",
                           0,
                           "",
                           {{"t3e.txt", "1\nabcdefghij girl 5\n"}}}),
    dialogue::CaseName{});

// A data file that cannot be opened; the other file of the pair is present.
INSTANTIATE_TEST_SUITE_P(
    MissingFile, Dialogues,
    ::testing::Values(
        Case{"s01_no_t3e", "beststudent01", "", "", 1, "cannot open t3e.txt", {{"t3o.txt", ties}}},
        Case{"s02_no_t3e", "beststudent02", "", "", 1, "cannot open t3e.txt", {{"t3o.txt", ties}}},
        Case{"s03_no_t3e", "beststudent03", "5\n", "", 1, "cannot open t3e.txt", {{"t3o.txt", ties_uncounted}}},
        Case{"s04_no_t3e", "beststudent04", "", "File did not open.\n", 0, "", {{"t3o.txt", ties}}},
        Case{"s05_no_t3e", "beststudent05", "5\n", "enter nfile cannot be opened", 0, "", {{"t3o.txt", ties}}},
        Case{"s06_no_t3e", "beststudent06", "", "0", 0, "", {{"t3o.txt", ties}}},
        Case{"s07_no_t3e", "beststudent07", "", "", 1, "cannot open t3e.txt", {{"t3o.txt", ties}}},
        Case{"s08_no_fixed_file", "beststudent08", "", "Error in opening file\n", 255, "", {{"t3e.txt", ties}}},
        Case{"s09_no_t3o", "beststudent09", "", "ERROR IN FILE CREATION", 255, "", {{"t3e.txt", ties}}},
        Case{"s10_no_t3o", "beststudent10", "", "", 0, "", {{"t3e.txt", ties}}}),
    dialogue::CaseName{});

// Files and replies that do not fit: one line on stderr, status 1, nothing listed.
const std::string short_file = "3\nann girl 5\nbob boy 6\n";
// Every case here expects status 1 and looks for one substring on stderr. The expected stdout
// holds only what a member prints before the failing read. For example, beststudent03 prints
// "Enter n: " and beststudent05 prints "enter n" before reading, so those prompts still appear. In
// short_file the count promises 3 records but only 2 follow, so the third read reaches the end of
// the file.
INSTANTIATE_TEST_SUITE_P(
    Refused, Dialogues,
    ::testing::Values(
        Case{"s01_fewer_records",
             "beststudent01",
             "",
             "",
             1,
             "t3e.txt: expected a word, found the end of the file",
             {{"t3e.txt", short_file}}},
        Case{"s02_fewer_records", "beststudent02", "", "", 1, "found the end of the file", {{"t3e.txt", short_file}}},
        Case{"s03_fewer_records_than_typed",
             "beststudent03",
             "3\n",
             "Enter n: ",
             1,
             "found the end of the file",
             {{"t3e.txt", "ann girl 5\nbob boy 6\n"}}},
        Case{"s04_fewer_records", "beststudent04", "", "", 1, "found the end of the file", {{"t3e.txt", short_file}}},
        Case{"s05_fewer_records_than_typed",
             "beststudent05",
             "3\n",
             "enter n",
             1,
             "found the end of the file",
             {{"t3e.txt", "2\nann girl 5\nbob boy 6\n"}}},
        Case{"s06_fewer_records", "beststudent06", "", "", 1, "found the end of the file", {{"t3e.txt", short_file}}},
        Case{"s07_fewer_records", "beststudent07", "", "", 1, "found the end of the file", {{"t3e.txt", short_file}}},
        Case{"s09_fewer_records",
             "beststudent09",
             "",
             "",
             1,
             "t3o.txt: expected a word, found the end of the file",
             {{"t3o.txt", short_file}}},
        Case{"s10_fewer_records", "beststudent10", "", "", 1, "found the end of the file", {{"t3o.txt", short_file}}},
        Case{"s01_name_too_long",
             "beststudent01",
             "",
             "",
             1,
             "t3e.txt: expected a word of at most 9 characters",
             {{"t3e.txt", "1\nabcdefghij girl 5\n"}}},
        Case{"s06_gender_too_long",
             "beststudent06",
             "",
             "",
             1,
             "t3e.txt: expected a word of at most 4 characters",
             {{"t3e.txt", "1\nann woman 5\n"}}},
        Case{"s10_gender_too_long",
             "beststudent10",
             "",
             "",
             1,
             "t3o.txt: expected a word of at most 5 characters",
             {{"t3o.txt", "1\nann female 5\n"}}},
        Case{"s03_counted_file",
             "beststudent03",
             "2\n",
             "Enter n: ",
             1,
             "t3e.txt: expected a number",
             {{"t3e.txt", "2\nann girl 5\nbob boy 6\n"}}},
        Case{"s07_marks_not_a_number",
             "beststudent07",
             "",
             "",
             1,
             "t3e.txt: expected a number",
             {{"t3e.txt", "1\nann girl high\n"}}},
        Case{"s01_negative_count",
             "beststudent01",
             "",
             "",
             1,
             "t3e.txt: the count must be from 0 to 1000000",
             {{"t3e.txt", "-1\n"}}},
        Case{"s04_count_above_limit",
             "beststudent04",
             "",
             "",
             1,
             "the count must be from 0 to 1000000",
             {{"t3e.txt", "1000001\n"}}},
        Case{"s09_count_not_a_number",
             "beststudent09",
             "",
             "",
             1,
             "t3o.txt: expected a whole number",
             {{"t3o.txt", "x\n"}}},
        Case{"s06_empty_file", "beststudent06", "", "", 1, "found the end of the file", {{"t3e.txt", ""}}},
        Case{"s03_letters_typed",
             "beststudent03",
             "abc\n",
             "Enter n: ",
             1,
             "expected a whole number",
             {{"t3e.txt", ties_uncounted}}},
        Case{"s05_negative_count_typed",
             "beststudent05",
             "-2\n",
             "enter n",
             1,
             "n must be from 0 to 1000000",
             {{"t3e.txt", ties}}},
        Case{"s05_end_of_input", "beststudent05", "", "enter n", 1, "found the end of input", {{"t3e.txt", ties}}}),
    dialogue::CaseName{});

// beststudent08 reads a fixed absolute path. Its main path runs inside a private mount
// namespace, in a root of its own on a tmpfs where that path exists; nothing is
// written outside a temporary directory. Skipped where namespaces are not allowed.
struct FixedPathCase {
    // The test-name suffix, which the lambda passed to the instantiation returns as it stands. It
    // may therefore use only letters, digits and underscores, as gtest requires.
    std::string name;
    // The text the script copies from the fixture file to the fixed path inside the private root,
    // so it becomes the file beststudent08 opens.
    std::string file;
    // The expected stdout of the member. Both it and the captured output go through
    // dialogue::visible before they are compared.
    std::string out;
    // The expected exit status as the shell reports it. It defaults to 0, so the two cases that
    // list records can leave it out; a return of -1 would show as 255.
    int status = 0;
    // A substring that must appear in the captured stderr. When it is empty, stderr must be empty
    // instead.
    std::string err_has;
};

// gtest finds this overload through argument-dependent lookup and uses it wherever it prints a
// parameter. Failure messages then show only the case name instead of the whole record file.
void PrintTo(const FixedPathCase& c, std::ostream* os) { *os << c.name; }

// Sets up the private root and runs the member there; writes its status to "status".
const char* const chroot_script = R"sh(set -e
T=$1; BIN=$2; M=$3
mount -t tmpfs none "$T/root"
for d in bin sbin lib lib32 lib64 libx32 usr; do
  if [ -L "/$d" ]; then ln -s "$(readlink "/$d")" "$T/root/$d"
  elif [ -d "/$d" ]; then mkdir "$T/root/$d"; mount --rbind "/$d" "$T/root/$d"; fi
done
mkdir -p "$T/root/proc" "$T/root/dev" "$T/root/Users/quindel/Desktop" "$T/root/work" "$T/root/prog"
mount --rbind /proc "$T/root/proc"
mount --rbind /dev "$T/root/dev"
cp "$T/fixture" "$T/root/Users/quindel/Desktop/program.txt"
cp "$BIN/$M" "$T/root/prog/$M"
set +e
chroot "$T/root" /bin/sh -c "cd /work && exec /prog/$M" < /dev/null > "$T/out" 2> "$T/err"
echo $? > "$T/status"
)sh";

// This is a separate fixture because its parameter is FixedPathCase and its body runs the member
// itself rather than going through dialogue::check.
class FixedPath : public ::testing::TestWithParam<FixedPathCase> {};

// The test makes a temporary directory and writes the fixture and the script into it. It runs the
// script under unshare, reads back the out, err and status files, and removes what it made. Only
// after that cleanup does it skip or compare, so a skipped run leaves no directory behind.
TEST_P(FixedPath, Match) {
    namespace fs = std::filesystem;
    // The parameter is taken by reference; it lives in gtest's parameter list for the whole test.
    const FixedPathCase& c = GetParam();
    // mkdtemp needs a template ending in exactly six X characters and rewrites them in place. The
    // string's own buffer is therefore passed (data() is writable since C++17), and afterwards
    // tmpl holds the path that was created.
    std::string tmpl = (fs::temp_directory_path() / "bs08-XXXXXX").string();
    // A null return means no directory was made. The ASSERT ends the test before any path is built
    // on the unchanged template.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    // This is the directory the script receives as T; every file and the root below it are named
    // relative to it.
    const fs::path t = tmpl;
    // The root is created empty, outside the namespace. The script mounts a tmpfs over it, so
    // everything placed in the root exists only in that namespace's mount. After the run it is
    // again an empty directory that a plain remove can take away.
    fs::create_directory(t / "root");
    // The script copies this file to the fixed absolute path inside the root.
    dialogue::write_file(t / "fixture", c.file);
    // The script is written out and run through /bin/sh with T, BIN and M as $1, $2 and $3, rather
    // than being passed inline on the command line.
    dialogue::write_file(t / "run.sh", chroot_script);
    // unshare -m gives the script a new mount namespace, so its tmpfs, bind mounts and chroot are
    // not seen outside it. The script's own stdout and stderr are thrown away; the member's
    // streams go to out and err through redirections inside the script.
    const std::string command = "unshare -m /bin/sh '" + (t / "run.sh").string() + "' '" + t.string() + "' '" +
                                dialogue::bin_dir() + "' beststudent08 >/dev/null 2>&1";
    // The result is nonzero when unshare is refused, for example where making a namespace is not
    // permitted. It is also nonzero when a setup step before set +e fails, since set -e stops the
    // script there. After set +e, the member's own exit status no longer affects this result.
    const int setup = std::system(command.c_str());
    // Both conditions are needed: the whole command must exit 0, and the status file must exist.
    // The script writes that file only after the chroot command has returned.
    const bool ran = setup == 0 && fs::exists(t / "status");
    // The captured output is read now, before the cleanup below removes it.
    const std::string out = dialogue::read_file(t / "out");
    // The captured stderr is read now, for the same reason: the cleanup below removes err.
    const std::string err = dialogue::read_file(t / "err");
    // std::stoi skips leading spaces and stops at the newline echo wrote, so "255\n" gives 255.
    // The value -1 only fills the case where ran is false, and that case is skipped before status
    // is ever compared.
    const int status = ran ? std::stoi(dialogue::read_file(t / "status")) : -1;
    // Only the files named here are removed: the root is an empty directory outside
    // the namespace, and nothing is removed recursively.
    std::error_code ec;
    // The error_code overload of fs::remove does not throw, and a file that was never written just
    // makes remove return false. The same list therefore works whether or not the script got far
    // enough to write out, err and status.
    for (const char* f : {"fixture", "run.sh", "out", "err", "status"}) fs::remove(t / f, ec);
    // This only succeeds when the tmpfs left with the namespace and the directory is empty again.
    // If it is not empty, the failure goes into ec instead of throwing.
    fs::remove(t / "root", ec);
    // The temporary directory is removed last, after each named file and the root inside it are
    // gone.
    fs::remove(t, ec);
    // The skip comes after the cleanup so that a host without namespaces still leaves nothing
    // behind; out, err and status are then never compared.
    if (!ran) GTEST_SKIP() << "no private mount namespace here";
    // The same dialogue::visible transform is applied to both sides, so the expected text is
    // written in the same raw form as the member's output.
    EXPECT_EQ(dialogue::visible(out), dialogue::visible(c.out));
    // The status is compared separately from the output, so a mismatch in either one is reported
    // on its own.
    EXPECT_EQ(status, c.status);
    // An empty err_has demands an empty stderr. Otherwise the substring must occur, and the whole
    // of stderr is streamed into the failure message.
    if (c.err_has.empty()) EXPECT_EQ(err, "");
    else EXPECT_NE(err.find(c.err_has), std::string::npos) << err;
}

// Among the tied records, the first case expects ann, the earlier of the two best girls. at_bar
// expects "No girl student" even though cat has exactly 0, so 0 is not above this member's bar. A
// count line padded with spaces past eight characters is refused. short_file hits the end of the
// file at the third record.
INSTANTIATE_TEST_SUITE_P(
    Beststudent08, FixedPath,
    ::testing::Values(
        FixedPathCase{"earlier_girl", ties,
                      "bob boy - 90.000000\nann girl - 81.500000\neve boy - 81.500000\ncat girl - 81.500000\n"
                      "dan boy - 77.300003\nBest girl student:ann"},
        FixedPathCase{"no_girl_above_zero", at_bar,
                      "bob boy - 5.000000\nann girl - -0.500000\ncat girl - 0.000000\nNo girl student"},
        FixedPathCase{"count_line_too_long", "5         \nann girl 5\n", "", 1, "a line longer than 8 characters"},
        FixedPathCase{"fewer_records", short_file, "", 1, "program.txt: expected a word, found the end of the file"}),
    [](const auto& info) { return info.param.name; });

}  // namespace

// The launcher as people use it: running a member, help and the answers to mistakes,
// lists and names, --about, --check, --compare, transcripts, the ./run starter and the
// completion script. Each test runs this build's launcher (bin/coursework) or the
// starter, on this build's members or on a small collection of stand-in programs
// installed in a temporary directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue.hpp"
#include "dialogue.hpp"
#include "process.hpp"

namespace fs = std::filesystem;

namespace {

// Tests the launcher end to end: each test starts it (or the ./run starter, or bash with the
// completion script) as a child process through process::run and checks its standard output,
// standard error, exit status and the files left behind. Expected text is mostly derived at run
// time instead of written in, from the build's catalogue.txt, the families' README pages and
// samples files in the source tree, and the members run directly. The helpers turn a Launch into a
// process::Run bounded at 120 s and search output with has. Two fixtures build directories per
// test: Class lays out student submissions for --grade, and StandIns copies the launcher into an
// install tree whose catalogue each test writes.
const std::string build = LAUNCHER_BUILD;
// The source tree supplies the README pages, samples files, bench/plain sources, the run starter
// and the completion script; build supplies bin/ and catalogue.txt.
const std::string source = LAUNCHER_SOURCE;
// klargest07 on 4, 1, 5 7 7 3, run directly: what the launcher must pass on unchanged,
// and the same with the typed input shown where it is read.
std::string member_output(const std::string& member, const std::string& input, bool transcript) {
    // The member runs directly, with no launcher between, so its standard output is the reference
    // the launcher must reproduce; status and standard error are dropped.
    process::Run r{.program = build + "/bin/" + member, .input = input};
    if (transcript) r.env = {{"COURSEWORK_TRANSCRIPT", "1"}};
    return process::run(r).out;
}
// A function-local static runs the member once, on first use, and every later call returns the
// same string; the two references differ only in the transcript flag.
const std::string& klargest07_session() {
    static const std::string out = member_output("klargest07", "4\n1\n5 7 7 3\n", false);
    return out;
}
const std::string& klargest07_transcript() {
    static const std::string out = member_output("klargest07", "4\n1\n5 7 7 3\n", true);
    return out;
}

// Every field has a default, so a test names only what it changes; designated initializers must
// name the fields in this declaration order (args, input, dir, typed, program, env).
struct Launch {
    std::vector<std::string> args;
    std::string input;
    std::string dir;     // where it runs; "": a fresh directory
    bool typed = false;  // standard input at a terminal, typed line by line
    // StandIns and the starter test replace this with their own launcher copy or the run link.
    std::string program = build + "/bin/coursework";
    std::map<std::string, std::string> env;
};

// Copies each Launch field into a process::Run and adds a 120 s limit so that a launcher that
// hangs cannot stall the suite.
process::Result launch(const Launch& l) {
    process::Run r;
    r.program = l.program;
    r.args = l.args;
    r.input = l.input;
    r.dir = l.dir;
    r.typed = l.typed;
    r.env = l.env;
    r.limit = std::chrono::seconds(120);
    return process::run(r);
}

// The text with its wrapped lines joined (a line break and the blanks after it as one blank).
std::string flat(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds checks let a newline within three characters of the end be copied unchanged.
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == ' ' && i + 2 < text.size() && text[i + 2] == ' ' &&
            i + 3 < text.size() && text[i + 3] == ' ') {
            out += ' ';
            while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

::testing::AssertionResult has(const std::string& text, const std::string& part) {
    // Returning an AssertionResult lets EXPECT_TRUE print the missing part and the whole text on
    // failure; it also converts to bool, which the subsystem listing and the --numbers grade rely
    // on. Only the sought part goes through dialogue::visible before printing.
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << dialogue::visible(part) << "\" is not in:\n" << text;
}

// The catalogue is read once into a static, so the returned reference stays valid for the whole
// test run; an unknown name throws, which fails the test that asked for it.
const catalogue::Family& family(const std::string& name) {
    static const std::vector<catalogue::Family> all = catalogue::read(build + "/catalogue.txt");
    for (const catalogue::Family& f : all)
        if (f.name == name) return f;
    throw std::runtime_error("no family " + name + " in the catalogue");
}

// Unlike family(), reads the catalogue again on each call and returns it by value, in file order.
std::vector<catalogue::Family> families() { return catalogue::read(build + "/catalogue.txt"); }

std::string one_per_line(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += n + "\n";
    return text;
}

// f.dir is relative to the source tree, and every family page is that directory's README.md.
std::string page_of(const catalogue::Family& f) { return process::read_file(source + "/" + f.dir + "/README.md"); }

// The cell after the member's own in its row of the page's members table.
std::string row_of(const catalogue::Family& f, const std::string& member) {
    // The row prefix "| " + member + " |" is member.size() + 4 characters; +5 also skips the blank
    // after it. For member "m" and the row "| m | x | y |", rest is "x | y |" and the cell is "x".
    // Without a matching row the result is ""; a row with no later " |" yields the rest of the
    // line.
    std::istringstream page(page_of(f));
    for (std::string line; std::getline(page, line);) {
        // rfind with position 0 is a starts-with test: it can only match at the start of the line.
        if (line.rfind("| " + member + " |", 0) != 0) continue;
        const std::string rest = line.substr(member.size() + 5);
        return rest.substr(0, rest.find(" |"));
    }
    return "";
}

// Nanoseconds since the epoch from st_mtim. A missing file gives -1, so a file absent both before
// and after compares equal.
long long mtime(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    return st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

// A C program, compiled into the directory.
std::string compiled(const std::string& dir, const std::string& name, const std::string& c_source) {
    // The source is written next to the executable as NAME.c, so compiling the same name twice in
    // a directory replaces both; "-x c" makes LAUNCHER_CXX treat the file as C.
    const std::string src = dir + "/" + name + ".c", out = dir + "/" + name;
    process::write_file(src, c_source);
    process::Run cc;
    cc.program = LAUNCHER_CXX;
    cc.args = {"-x", "c", "-O1", "-o", out, src};
    cc.limit = std::chrono::seconds(120);
    const process::Result r = process::run(cc);
    if (r.status != 0) throw std::runtime_error("cannot compile " + name + ": " + r.err);
    return out;
}

// Prepends a /bin/sh line and sets the permissions to owner_all, read, write and execute for the
// owner alone, so the file can be started by path.
std::string script(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    process::write_file(path, "#!/bin/sh\n" + text);
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

// Replaces every occurrence, resuming the search after the inserted text so the replacement itself
// is never searched again: replaced("aa", "a", "ba") gives "baa" at 0, then "baba" at 2, then
// stops at 4.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// --- Running a member ----------------------------------------------------------------

TEST(Launcher, RunsAnUpToDateMemberWithNoBuild) {
    // Equality with the directly run member means the launcher passes standard output on byte for
    // byte, prompts included.
    const process::Result r = launch({.args = {"klargest07"}, .input = "4\n1\n5 7 7 3\n"});
    EXPECT_EQ(r.out, klargest07_session());
    EXPECT_EQ(r.err, "");  // no build tool spoke
    EXPECT_EQ(r.status, 0);
}

TEST(Launcher, TranscriptShowsPipedInputWhereItIsRead) {
    // --transcript must give exactly what the member prints with COURSEWORK_TRANSCRIPT set to 1.
    const process::Result r = launch({.args = {"--transcript", "klargest07"}, .input = "4\n1\n5 7 7 3\n"});
    EXPECT_EQ(r.out, klargest07_transcript());
}

// At a terminal the typed lines are on the screen already: a second copy would follow
// each of them.
TEST(Launcher, TranscriptAtATerminalShowsEachTypedLineOnce) {
    // typed makes the input arrive as a terminal would give it, yet the expected text is the same
    // as for piped input.
    const process::Result r =
        launch({.args = {"--transcript", "klargest07"}, .input = "4\n1\n5 7 7 3\n", .typed = true});
    EXPECT_EQ(r.out, klargest07_transcript());
}

// ./run through a symbolic link elsewhere, started from a third directory: the member
// reads and writes its data files in that directory.
TEST(Launcher, StarterWorksThroughALinkFromAnyDirectory) {
    // Two separate temporary directories: links holds only the symbolic link to the starter, and
    // here is the working directory with the member's input file.
    process::TempDir links, here;
    fs::create_symlink(source + "/run", links.path() + "/run");
    process::write_file(here.path() + "/t3o.txt", "2\nfarm apple 12.5\nshop pear 20\n");
    // COURSEWORK_BUILD tells the starter which build to use, since it runs from neither the source
    // nor the build tree.
    const std::map<std::string, std::string> env{{"COURSEWORK_BUILD", build}};

    const process::Result r =
        launch({.args = {"farmprice15"}, .dir = here.path(), .program = links.path() + "/run", .env = env});
    EXPECT_TRUE(has(r.out, "12.500000"));
    EXPECT_EQ(r.status, 0) << r.err;
    // output.txt is read from here, the directory the starter was started in, not from links or
    // the source tree.
    EXPECT_EQ(process::read_file(here.path() + "/output.txt"), "farm apple - 12.500000\nshop pear - 20.000000\n");

    // The same misspelling as in the launcher's own mistakes test, but through the starter the
    // message begins with "run:".
    const process::Result wrong =
        launch({.args = {"klargest7"}, .dir = here.path(), .program = links.path() + "/run", .env = env});
    EXPECT_EQ(wrong.err, "run: no member named 'klargest7'; did you mean klargest07? (run --list shows them all)\n");
    EXPECT_EQ(wrong.status, 2);
}

// --- Help and mistakes ---------------------------------------------------------------

TEST(Launcher, HelpGoesToStandardOutput) {
    // -h and --help must give the same: exit status 0, nothing on standard error, and each listed
    // part somewhere in standard output.
    for (const char* option : {"--help", "-h"}) {
        const process::Result r = launch({.args = {option}});
        SCOPED_TRACE(option);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        for (const char* part : {"--check MEMBER [OPTIONS] -- PROGRAM", "--grade MEMBER", "family", "Data files",
                                 "Ctrl-D", "--time-limit"})
            EXPECT_TRUE(has(r.out, part));
    }
}

// Each mistake is answered on standard error with status 2: what the name is instead,
// or the nearest names, in any case.
TEST(Launcher, MistakesAreAnsweredWithWhatWasMeant) {
    // Each pair is the arguments and a piece the error text must contain. The family message takes
    // its title from the catalogue, so retitling the family in the catalogue does not break the
    // test. --check with a member but no "-- PROGRAM" falls back to the usage line.
    const std::vector<std::pair<std::vector<std::string>, std::string>> mistakes = {
        {{}, "usage: "},
        {{"--bogus"}, "no option --bogus"},
        {{"--lsit"}, "did you mean --list?"},
        {{"klargest7"}, "no member named 'klargest7'; did you mean klargest07?"},
        {{"KLARGEST07"}, "did you mean klargest07?"},
        {{"stack"}, "stack is a family (" + family("stack").title + "); its members:\n  stack01 stack02 "},
        {{"labtest1"}, "labtest1 is a subsystem; its families:"},
        {{"klargest07", "5"}, "a member takes no arguments"},
        {{"--compare", "klargest07"}, "klargest07 is a member of the family klargest_position"},
        {{"--check", "klargest07"}, "usage: "},
        {{"--about", "klargest07", "no_such_sample"}, "klargest07 has no sample named 'no_such_sample'"},
        {{"--names", "--family"}, "--names takes --families or --subsystems"},
    };
    // SCOPED_TRACE shows only the first argument, or "(nothing)" for the empty command, to tell
    // failing cases apart.
    for (const auto& [args, message] : mistakes) {
        const process::Result r = launch({.args = args});
        SCOPED_TRACE(args.empty() ? "(nothing)" : args[0]);
        EXPECT_EQ(r.status, 2);
        // A mistake must leave standard output empty, so scripts reading it get nothing.
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(has(r.err, message));
    }
}

// --- Lists and names -------------------------------------------------------------------

// Each family on one line with its title and members (so that grep finds a member with
// its family), read from the catalogue with no configuring.
TEST(Launcher, ListShowsEachFamilyOnOneLineWithoutConfiguring) {
    // The generated build file depends on the generator, so whichever of build.ninja or Makefile
    // exists is watched; an unchanged mtime afterwards shows --list neither reconfigured nor
    // regenerated.
    const std::string cache = build + "/CMakeCache.txt";
    const std::string generated = fs::exists(build + "/build.ninja") ? build + "/build.ninja" : build + "/Makefile";
    const long long cache_before = mtime(cache), generated_before = mtime(generated);
    const process::Result r = launch({.args = {"--list"}});
    EXPECT_EQ(r.status, 0);
    for (const catalogue::Family& f : families()) {
        std::string line = "\n  " + f.name + " (" + f.title + "):";
        for (const std::string& m : f.members) line += " " + m;
        // The leading "\n  " and trailing "\n" make the match a whole line, so one family's line
        // cannot match inside a longer family name's line.
        EXPECT_TRUE(has(r.out, line + "\n"));
    }
    EXPECT_EQ(mtime(cache), cache_before);
    EXPECT_EQ(mtime(generated), generated_before);
}

TEST(Launcher, ListOfAFamilyShowsHowEachMemberDiffers) {
    // For a family, the header is "dir: title" and each member line is two blanks, the name, two
    // blanks and that member's cell from the README table.
    const catalogue::Family& f = family("klargest_position");
    const process::Result r = launch({.args = {"--list", "klargest_position"}});
    EXPECT_TRUE(has(r.out, f.dir + ": " + f.title + "\n"));
    for (const std::string& m : f.members) EXPECT_TRUE(has(r.out, "  " + m + "  " + row_of(f, m) + "\n"));

    // Comparing two bools checks both ways: every labtest1 family is listed and no family of
    // another subsystem is.
    const process::Result subsystem = launch({.args = {"--list", "labtest1"}});
    for (const catalogue::Family& other : families())
        EXPECT_EQ(bool(has(subsystem.out, "\n  " + other.name + " (")), other.subsystem == "labtest1") << other.name;
}

TEST(Launcher, NamesOnePerLineForScripts) {
    // A subsystem is added only when it differs from the last one added, so the expected list
    // follows catalogue order with adjacent repeats collapsed.
    std::vector<std::string> labtest1, subsystems;
    for (const catalogue::Family& f : families()) {
        if (f.subsystem == "labtest1") labtest1.push_back(f.name);
        if (subsystems.empty() || subsystems.back() != f.subsystem) subsystems.push_back(f.subsystem);
    }
    EXPECT_EQ(launch({.args = {"--names", "klargest_position"}}).out,
              one_per_line(family("klargest_position").members));
    EXPECT_EQ(launch({.args = {"--names", "--families", "labtest1"}}).out, one_per_line(labtest1));
    EXPECT_EQ(launch({.args = {"--names", "--subsystems"}}).out, one_per_line(subsystems));
}

// The completion script, as bash calls it for `./run klargest0<TAB>` and the like.
TEST(Launcher, CompletionOffersOptionsMembersFamiliesAndFiles) {
    // Sources the completion script and calls _coursework as bash would, with COMP_WORDS holding
    // the starter path as word 0 and the given words after it, and COMP_CWORD the index of the
    // word being completed. "--check klargest07 -- bench/pla" puts bench/pla at index 4. Each
    // COMPREPLY entry is printed on its own line, and running in the source tree makes file names
    // complete relative to it.
    auto complete = [](const std::string& words, int current) {
        process::Run r;
        r.program = "/bin/bash";
        r.args = {"-c", "source " + source + "/launcher/coursework.bash; COMP_WORDS=(" + source + "/run " + words +
                            "); COMP_CWORD=" + std::to_string(current) +
                            "; _coursework; printf '%s\\n' \"${COMPREPLY[@]}\""};
        r.env = {{"COURSEWORK_BUILD", build}};
        r.dir = source;
        return process::run(r).out;
    };
    // Expected member and family completions are taken from the catalogue by prefix, in catalogue
    // order.
    std::vector<std::string> members, families_st;
    for (const catalogue::Family& f : families()) {
        for (const std::string& m : f.members)
            if (m.rfind("klargest0", 0) == 0) members.push_back(m);
        if (f.name.rfind("st", 0) == 0) families_st.push_back(f.name);
    }
    EXPECT_EQ(complete("klargest0", 1), one_per_line(members));
    EXPECT_EQ(complete("--ab", 1), "--about\n");
    EXPECT_EQ(complete("--compare st", 2), one_per_line(families_st));
    EXPECT_EQ(complete("--check klargest07 -- bench/pla", 4), "bench/plain\n");
    EXPECT_EQ(complete("--gr", 1), "--grade\n");
    EXPECT_EQ(complete("--grade klargest07 --rep", 3), "--report\n");
    EXPECT_EQ(complete("--grade klargest07 bench/pla", 3), "bench/plain\n");
    EXPECT_EQ(complete("--merge bench/pla", 2), "bench/plain\n");
}

// --- About ---------------------------------------------------------------------------

TEST(Launcher, AboutAMemberShowsItsFamilyHowItDiffersAndASession) {
    // The first sample's session is made by running the member with transcript on, each line
    // indented by four blanks as --about shows it.
    const catalogue::Family& f = family("klargest_position");
    const std::vector<catalogue::Sample> samples = catalogue::read_samples(source + "/" + f.dir + "/samples.txt");
    ASSERT_FALSE(samples.empty());
    const catalogue::Sample& sample = samples.front();
    process::Run member{.program = build + "/bin/klargest07", .input = sample.input};
    member.env = {{"COURSEWORK_TRANSCRIPT", "1"}};
    std::string session;
    std::istringstream lines(process::run(member).out);
    for (std::string line; std::getline(lines, line);) session += "    " + line + "\n";

    // The sample is named here; the last check shows that without a sample name a session is still
    // shown.
    const process::Result r = launch({.args = {"--about", "klargest07", sample.name}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "klargest07: " + f.title + " (a member of " + f.dir + ")\n"));
    EXPECT_TRUE(has(r.out, "How it differs from the others:\n  " + row_of(f, "klargest07") + "\n"));
    EXPECT_TRUE(has(r.out, "Data files: none"));
    EXPECT_TRUE(has(r.out, "A session on the sample " + sample.name + " (" + sample.description + "):\n\n" + session));
    EXPECT_TRUE(has(launch({.args = {"--about", "klargest07"}}).out, "A session on the sample "));
}

// The data files, with their layout as the family's page gives it, and the files the
// member wrote in its session.
TEST(Launcher, AboutAMemberShowsItsDataFiles) {
    // The expected layout is the 20 characters from the first "t3o.txt" after the page's "## Data
    // files" heading. Without that heading, find returns npos and substr throws std::out_of_range,
    // failing the test.
    const std::string data_files =
        page_of(family("farmprice")).substr(page_of(family("farmprice")).find("## Data files"));
    const std::string layout = data_files.substr(data_files.find("t3o.txt"), 20);
    const process::Result r = launch({.args = {"--about", "farmprice15"}});
    EXPECT_TRUE(has(r.out, "Data files:\n  reads t3o.txt\n"));
    EXPECT_TRUE(has(r.out, "  writes output.txt\n"));
    EXPECT_TRUE(has(r.out, layout));
    // Files the member wrote in the session are shown after a "(wrote NAME:)" line, each of their
    // lines prefixed by "| ".
    EXPECT_TRUE(has(r.out, "    (wrote output.txt:)\n    | "));
}

TEST(Launcher, AboutAFamilyShowsItsPage) {
    const process::Result r = launch({.args = {"--about", "klargest_position"}});
    // For a family, --about prints its README page exactly, nothing added.
    EXPECT_EQ(r.out, page_of(family("klargest_position")));
}

// --- Check -----------------------------------------------------------------------------

TEST(Launcher, CheckOfTheMemberItselfIsTheSameOnEverySample) {
    // Only samples whose for_member accepts klargest07 count, so the expected total is the number
    // it is checked on, not the size of the samples file.
    const catalogue::Family& f = family("klargest_position");
    std::vector<std::string> lines;
    for (const catalogue::Sample& s : catalogue::read_samples(source + "/" + f.dir + "/samples.txt"))
        if (s.for_member("klargest07")) lines.push_back("  " + s.name + ": same");
    const process::Result r = launch({.args = {"--check", "klargest07", "--", build + "/bin/klargest07"}});
    // The header, one "  NAME: same" line per sample and the start of the limits note must all
    // come first, in that order; rfind at 0 tests that out begins with them.
    const std::string head = "Checking " + build + "/bin/klargest07 against klargest07 on " +
                             std::to_string(lines.size()) + " samples:\n" + one_per_line(lines) + "  (each run ";
    EXPECT_EQ(r.out.rfind(head, 0), 0u) << r.out;
    // The default limits, found in the flattened report since the note wraps.
    EXPECT_TRUE(has(flat(r.out), "limits: 10 s of processor time, 11 s in all, 512 MiB of memory"));
    EXPECT_TRUE(has(r.out, ")\n\n" + std::to_string(lines.size()) + " samples, 0 differ\n"));
    EXPECT_EQ(r.status, 0);
}

TEST(Launcher, CheckOfAnotherMemberShowsTheFirstDifference) {
    // A different member fails with status 1, and the report gives the position of the first
    // difference and then both sessions.
    const process::Result r = launch({.args = {"--check", "klargest07", "--", build + "/bin/klargest08"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.out, ": output differs at line 1, column "));
    EXPECT_TRUE(has(r.out, "\nThe first difference, on "));
    EXPECT_TRUE(has(r.out, "\n>>> "));  // the first line that differs, in both sessions
    EXPECT_TRUE(has(r.out, "\n\nklargest07:\n"));
    // The summary must not claim that no sample differs.
    EXPECT_EQ(r.out.find(" 0 differ\n"), std::string::npos);
}

// klargest07's dialogue in plain C passes; reworded, it passes only --numbers; printing
// its numbers with %f, it fails that too.
TEST(Launcher, CheckOfAPlainCProgramExactlyAndByItsNumbers) {
    // The variants come from bench/plain/klargest07.c by text replacement. Each ASSERT_NE stops
    // the test if the replaced text is no longer in that source, which would otherwise leave two
    // identical programs under test.
    process::TempDir dir;
    const std::string plain = process::read_file(source + "/bench/plain/klargest07.c");
    const std::string reworded =
        replaced(replaced(replaced(plain, "Enter n:", "How many numbers? "), "Enter k:", "Which one from the top? "),
                 "%d th largest:", "Number %d from the top is ");
    ASSERT_NE(reworded, plain);
    const std::string floats = replaced(reworded, "printf(\"%d,\", a[i])", "printf(\"%f,\", (double)a[i])");
    ASSERT_NE(floats, reworded);
    // Compiles the text afresh on each call and checks it against klargest07, adding --numbers
    // when asked; "--" precedes the program path.
    auto check = [&](const std::string& name, const std::string& text, bool numbers) {
        std::vector<std::string> args{"--check", "klargest07"};
        if (numbers) args.push_back("--numbers");
        args.insert(args.end(), {"--", compiled(dir.path(), name, text)});
        return launch({.args = args});
    };
    EXPECT_EQ(check("plain", plain, false).status, 0);
    EXPECT_EQ(check("reworded", reworded, false).status, 1);
    EXPECT_EQ(check("reworded", reworded, true).status, 0);
    const process::Result r = check("floats", floats, true);
    EXPECT_EQ(r.status, 1);
    // The mismatch message gives the program's number and then the member's.
    EXPECT_TRUE(has(r.out, "number is 7.000000, klargest07's 7"));
}

// Random dialogues find what the samples may miss, shrink it, and replay from the seed:
// the plain C dialogue wrong in one comparison, and right.
TEST(Launcher, CheckWithRandomDialoguesShrinksAndReplays) {
    // The wrong program changes one comparison from == to >=, so it differs only on some inputs,
    // which random dialogues are to find.
    process::TempDir dir;
    const std::string plain = process::read_file(source + "/bench/plain/klargest07.c");
    const std::string wrong = replaced(plain, "a[i] == a[n - k]", "a[i] >= a[n - k]");
    ASSERT_NE(wrong, plain);
    const std::string program = compiled(dir.path(), "wrong", wrong);
    const std::vector<std::string> args{"--check", "klargest07", "--random", "40", "--seed", "42", "--", program};
    const process::Result r = launch({.args = args});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.out, "  random: 40 dialogues (seed 42), ")) << r.out;
    // The shrunk dialogue, as a sample to paste: a few small numbers.
    const auto at = r.out.find("@@ sample random_42: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    std::istringstream pasted(r.out.substr(r.out.find('\n', at) + 1));
    std::size_t numbers = 0;
    // Numbers are counted per line until the first token that is not an integer; each must lie
    // within -9..9 and at most 6 may appear in all.
    for (std::string line; std::getline(pasted, line) && !line.empty();) {
        std::istringstream values(line);
        for (long long v; values >> v; ++numbers) EXPECT_LE(std::llabs(v), 9) << line;
    }
    EXPECT_LE(numbers, 6u);
    // A second run with the same arguments, seed included, must print the same report byte for
    // byte.
    EXPECT_EQ(launch({.args = args}).out, r.out);  // the same seed, the same report

    // With no --seed the run still chooses one and names it in the report.
    const process::Result right =
        launch({.args = {"--check", "klargest07", "--random", "40", "--", compiled(dir.path(), "right", plain)}});
    EXPECT_EQ(right.status, 0) << right.out;
    EXPECT_TRUE(has(right.out, " 40 dialogues (seed ")) << right.out;
}

// On standard input, with this directory's data files: here the program writes
// output.txt as the member does, and then adds a line.
TEST(Launcher, CheckOnStandardInputComparesTheFilesWritten) {
    // here holds the member's input file and is the working directory of both checks.
    process::TempDir here;
    process::write_file(here.path() + "/t3o.txt", "2\nfarm apple 12.5\nshop pear 20\n");
    const std::string member = build + "/bin/farmprice15";
    // The script runs the member, keeps its status in s, appends a line to output.txt and exits
    // with s, so only the written file can tell it from the member.
    const std::string program = script(here.path(), "mine", member + "\ns=$?\necho more >>output.txt\nexit $s\n");
    const process::Result same =
        launch({.args = {"--check", "farmprice15", "--", member}, .input = "farm\n", .dir = here.path()});
    // With standard input given, the check runs on it and its report says so.
    EXPECT_TRUE(has(same.out, " on standard input:\n"));
    EXPECT_TRUE(has(same.out, "\n  standard input: same\n"));
    // The script starts the member, which a build with sanitizers makes reserve terabytes
    // of address space: no memory limit to speak of.
    const process::Result r = launch({.args = {"--check", "farmprice15", "--memory-limit", "100000G", "--", "./mine"},
                                      .input = "farm\n",
                                      .dir = here.path()});
    EXPECT_TRUE(has(r.out, "  standard input: output.txt differs\n"));
    EXPECT_EQ(r.status, 1);
    // Neither check left output.txt in here, although both the member and the script write one.
    EXPECT_FALSE(fs::exists(here.path() + "/output.txt"));  // nothing changed here
}

// A program that prints without end is stopped at the output limit, and the report
// stays short; one that crashes is named by its signal.
TEST(Launcher, CheckOfProgramsThatMisbehaveNamesWhatHappened) {
    // flood prints its prompt in an endless loop, so only the 64K output limit ends it; the report
    // must stay under 20000 bytes, far less than what was printed.
    process::TempDir dir;
    const process::Result flood =
        launch({.args = {"--check", "klargest07", "--output-limit", "64K", "--",
                         compiled(dir.path(), "flood",
                                  "#include <stdio.h>\nint main(void) { for (;;) printf(\"Enter n:\"); }\n")}});
    EXPECT_EQ(flood.status, 1);
    EXPECT_TRUE(has(flood.out, ": output limit: it printed more than 64 KiB"));
    EXPECT_LT(flood.out.size(), 20000u);
    // The read through a volatile null pointer is kept by the compiler, so the program dies by
    // SIGSEGV before printing anything.
    const process::Result crash =
        launch({.args = {"--check", "klargest07", "--",
                         compiled(dir.path(), "crash", "int main(void) { volatile int* p = 0; return *p; }\n")}});
    EXPECT_TRUE(has(crash.out,
                    ": output differs at line 1, column 1: it ends there, klargest07's goes on; ended by "
                    "signal SIGSEGV (Segmentation fault), klargest07's exit status 0\n"));
}

// Ctrl-C in the middle of a check ends every program it started and removes every
// temporary directory.
TEST(Launcher, CheckStoppedByCtrlCLeavesNothingBehind) {
    // tmp becomes TMPDIR for the shell and the launcher it starts, so every temporary directory of
    // the check must appear there and be gone afterwards.
    process::TempDir tmp, dir;
    const std::string sleeper =
        compiled(dir.path(), "sleeper_ctrl_c", "#include <unistd.h>\nint main(void) { sleep(100); return 0; }\n");
    // The check runs in the background; after one second the shell sends SIGINT, waits for it and
    // prints its status. 130 is 128 plus SIGINT's number 2, the shell's status for a job ended by
    // that signal.
    process::Run sh{.program = "/bin/sh",
                    .args = {"-c", build + "/bin/coursework --check klargest07 -- " + sleeper +
                                       " & pid=$!; sleep 1; kill -INT $pid; wait $pid; echo status $?"},
                    .env = {{"TMPDIR", tmp.path()}}};
    // The sleeper sleeps 100 s, so a check that kept it running would run past this 60 s limit.
    sh.limit = std::chrono::seconds(60);
    const process::Result r = process::run(sh);
    EXPECT_TRUE(has(r.out, "status 130\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), {}), 0) << "a temporary directory is left";
    // Each /proc entry's exe link is compared with the sleeper's path; the error_code keeps
    // entries with no readable link, or processes that end meanwhile, from throwing.
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::error_code gone;
        EXPECT_NE(fs::read_symlink(entry.path() / "exe", gone).string(), sleeper) << "a checked program still runs";
    }
}

TEST(Launcher, CheckRefusesWhatItCannotHold) {
    // 17 << 20 bytes is 17 MiB of input, one MiB over the 16 MiB the check accepts, so it is
    // refused with status 2.
    const process::Result big = launch(
        {.args = {"--check", "klargest07", "--", build + "/bin/klargest07"}, .input = std::string(17 << 20, '5')});
    EXPECT_EQ(big.status, 2);
    EXPECT_TRUE(has(big.err, "standard input holds more than 16 MiB"));
    const process::Result bad = launch({.args = {"--check", "klargest07", "--time-limit", "soon", "--", "/bin/true"}});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(has(bad.err, "--time-limit takes seconds (such as 10 or 2.5), not soon"));
    // Limits given on the command line are echoed in the report's limits note in place of the
    // defaults.
    const process::Result given = launch({.args = {"--check", "klargest07", "--memory-limit", "64M", "--process-limit",
                                                   "4", "--", build + "/bin/klargest07"}});
    EXPECT_EQ(given.status, 0);
    EXPECT_TRUE(has(flat(given.out), " 64 MiB of memory, 4 processes, "));
}

// --- Grade ---------------------------------------------------------------------------

// A class: the plain C dialogue of klargest07 as a source, in a student's directory and
// built; reworded; wrong in one comparison; crashing; never ending; not compiling.
class Class : public ::testing::Test {
protected:
    // A fatal ASSERT here ends SetUp, and gtest then skips the test body. carol is compiled in the
    // class directory (dir("") ends in a slash, which is harmless) and its source removed, leaving
    // a lone executable.
    void SetUp() override {
        const std::string plain = process::read_file(source + "/bench/plain/klargest07.c");
        ASSERT_FALSE(plain.empty());
        const std::string reworded = replaced(plain, "Enter n:", "How many numbers? ");
        ASSERT_NE(reworded, plain);
        const std::string wrong = replaced(plain, "a[i] == a[n - k]", "a[i] >= a[n - k]");
        ASSERT_NE(wrong, plain) << "the comparison to change is not in bench/plain/klargest07.c";
        source_file("alice.c", plain);
        fs::create_directories(dir("bob"));
        process::write_file(dir("bob/main.c"), plain);
        compiled(dir(""), "carol", plain);
        fs::remove(dir("carol.c"));
        source_file("dave.c", reworded);
        source_file("erin.c", wrong);
        source_file("frank.c", "#include <stdio.h>\nint main(void) { int* p = 0; printf(\"Enter n:\"); return *p; }\n");
        source_file("gina.c", "#include <unistd.h>\nint main(void) { for (;;) pause(); }\n");
        source_file("hal.c", "int main(void) { return x; }\n");
    }
    // A path inside this test's class directory.
    std::string dir(const std::string& name) const { return class_.path() + "/" + name; }
    void source_file(const std::string& name, const std::string& text) { process::write_file(dir(name), text); }
    // Prepends --grade and runs in the class directory with XDG_CACHE_HOME set to this fixture's
    // cache_ directory, so each test starts with an empty cache.
    process::Result grade(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), "--grade");
        return launch({.args = args, .input = input, .dir = class_.path(), .env = {{"XDG_CACHE_HOME", cache_.path()}}});
    }
    // Every submission laid out by SetUp, in that order.
    std::vector<std::string> everyone() const {
        return {"alice.c", "bob", "carol", "dave.c", "erin.c", "frank.c", "gina.c", "hal.c"};
    }
    process::TempDir class_, cache_;
};

// -j 2 grades two at a time, 0.5 s stops gina quickly, and the four --report files cover each
// format checked below.
TEST_F(Class, IsGradedWithReportsAndStandardInputUntouched) {
    std::vector<std::string> args{"klargest07", "-j",     "2",        "--time-limit", "0.5",      "--report", "g.csv",
                                  "--report",   "g.json", "--report", "g.xml",        "--report", "g.html"};
    for (const std::string& s : everyone()) args.push_back(s);
    // Standard input is left for what comes after: the shell's cat prints it whole.
    process::Run sh{.program = "/bin/sh", .input = "left for cat\n", .dir = class_.path()};
    std::string line = build + "/bin/coursework --grade";
    for (const std::string& a : args) line += " " + a;
    sh.args = {"-c", line + "; echo status $?; cat"};
    sh.env = {{"XDG_CACHE_HOME", cache_.path()}};
    sh.limit = std::chrono::seconds(120);
    const process::Result r = process::run(sh);
    EXPECT_TRUE(has(r.out, "status 0\nleft for cat\n")) << r.err;
    // The first line that starts with two blanks, the submission and a blank; a placeholder line
    // instead, so a failing has shows which row is missing.
    auto row = [&](const std::string& who) {
        std::istringstream lines(r.out);
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("  " + who + " ", 0) == 0) return l;
        return std::string("(no row for " + who + ")");
    };
    EXPECT_TRUE(has(row("alice.c"), " 5/5    all same"));
    EXPECT_TRUE(has(row("bob"), " 5/5    all same"));
    EXPECT_TRUE(has(row("carol"), " 5/5    all same"));
    EXPECT_TRUE(has(row("dave.c"), " 0/5    "));
    EXPECT_TRUE(has(row("erin.c"), "/5    "));
    EXPECT_FALSE(has(row("erin.c"), " 5/5 "));
    EXPECT_TRUE(has(row("frank.c"), "signal SIGSEGV"));
    EXPECT_TRUE(has(row("gina.c"), "wall-time limit"));
    EXPECT_TRUE(has(row("hal.c"), " 0/0    does not compile"));
    // The counts follow the rows: alice.c, bob and carol full; dave.c, erin.c, frank.c and gina.c
    // differ; hal.c never runs.
    EXPECT_TRUE(has(r.out, "8 submissions: 3 with full marks, 4 with differences, 1 not run"));

    const std::string csv = process::read_file(dir("g.csv"));
    EXPECT_EQ(csv.rfind("submission,", 0), 0u) << csv;
    // CSV rows begin with the submission, its kind and two counts, such as 5,5 for alice.c.
    EXPECT_TRUE(has(csv, "\nalice.c,source,5,5,"));
    EXPECT_TRUE(has(csv, "\nhal.c,source,0,0,"));
    EXPECT_TRUE(has(process::read_file(dir("g.json")), "\"alice.c\""));
    EXPECT_TRUE(has(process::read_file(dir("g.xml")), "<testsuites"));
    const std::string html = process::read_file(dir("g.html"));
    EXPECT_TRUE(has(html, "erin.c"));
    EXPECT_EQ(html.find("http://"), std::string::npos);
    EXPECT_EQ(html.find("https://"), std::string::npos);

    // --numbers: the reworded one is as good as the original.
    const process::Result numbers = grade({"klargest07", "--numbers", "alice.c", "dave.c"});
    std::istringstream lines(numbers.out);
    bool found = false;
    // found becomes true if any line is dave.c's row with full marks.
    for (std::string l; std::getline(lines, l);) found |= l.rfind("  dave.c ", 0) == 0 && has(l, " 5/5    all same");
    EXPECT_TRUE(found) << numbers.out;
}

TEST_F(Class, GradedAgainReusesItsResultsAndShardsMergeIntoTheWhole) {
    const std::vector<std::string> subs{"alice.c", "dave.c", "erin.c", "hal.c"};
    std::vector<std::string> whole{"klargest07", "--report", "whole.csv", "--report", "whole.json"};
    whole.insert(whole.end(), subs.begin(), subs.end());
    // The first grading must succeed, since its output and whole.csv are the references for the
    // rest.
    const process::Result first = grade(whole);
    ASSERT_EQ(first.status, 0) << first.err;
    const process::Result again = grade(whole);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(process::read_file(dir("whole.csv")), process::read_file(dir("whole.csv")));

    // Each shard grades its share of the same four submissions into part1.json or part2.json, the
    // name taken from the shard's first character.
    for (const std::string shard : {"1/2", "2/2"}) {
        std::vector<std::string> part{"klargest07", "--shard", shard, "--report",
                                      "part" + shard.substr(0, 1) + ".json"};
        part.insert(part.end(), subs.begin(), subs.end());
        ASSERT_EQ(grade(part).status, 0);
    }
    // --merge runs through launch, not grade, so without the fixture's cache; its CSV must equal
    // the one-pass whole.csv byte for byte.
    const process::Result merged =
        launch({.args = {"--merge", "part1.json", "part2.json", "--report", "merged.csv"}, .dir = class_.path()});
    EXPECT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(process::read_file(dir("merged.csv")), process::read_file(dir("whole.csv")));
}

TEST_F(Class, MistakesInTheCommandAreSaid) {
    // Each mistake names the problem on standard error; the last case checks that a bad shard also
    // exits with status 2.
    EXPECT_TRUE(has(grade({"klargest07"}).err, "--grade needs the submissions to grade"));
    EXPECT_TRUE(has(grade({"klargest07", "nobody.c"}).err, "no file or directory nobody.c"));
    EXPECT_TRUE(has(grade({"klargest07", "--report", "g.pdf", "alice.c"}).err, "--report writes .csv, .json"));
    EXPECT_TRUE(has(grade({"klargest07", "--shard", "3/2", "alice.c"}).err, "--shard takes I/N"));
    EXPECT_EQ(grade({"klargest07", "--shard", "3/2", "alice.c"}).status, 2);
}

// --- Compare ---------------------------------------------------------------------------

TEST(Launcher, CompareShowsTheMembersErrorMessages) {
    // 47 terms do not fit an int: some members refuse it on standard error.
    const process::Result r = launch({.args = {"--compare", "fibrec"}, .input = "47\n"});
    // A member's standard error is shown in its session on lines beginning "stderr:".
    EXPECT_TRUE(has(r.out, "    stderr: error: "));
    // The summary counts every member of the family, the count taken from the catalogue.
    EXPECT_TRUE(has(r.out, "\n" + std::to_string(family("fibrec").members.size()) + " members, "));
}

TEST(Launcher, CompareShowsTheFilesMembersWrite) {
    process::TempDir here;
    process::write_file(here.path() + "/t3o.txt", "2\nfarm apple 12.5\nshop pear 20\n");
    const process::Result r = launch({.args = {"--compare", "farmprice"}, .input = "farm\n", .dir = here.path()});
    // The file each member wrote is shown after its session, one "| " line each.
    EXPECT_TRUE(has(r.out, "    (wrote output.txt:)\n    | farm apple - 12.500000\n    | shop pear - 20.000000\n"));
    // Only t3o.txt remains in here, so members ran elsewhere and wrote nothing here.
    EXPECT_EQ(std::distance(fs::directory_iterator(here.path()), {}), 1);  // t3o.txt alone, as it was
}

// --- A small collection of stand-in programs, installed ------------------------------------

// <dir>/bin holds a copy of the launcher, <dir>/libexec/coursework the stand-ins and
// <dir>/share/coursework the catalogue: an installed collection with no pages and no
// samples.
class StandIns : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() + "/bin");
        fs::create_directories(bin());
        fs::create_directories(dir.path() + "/share/coursework");
        fs::copy_file(build + "/bin/coursework", launcher);
    }
    // Tab-separated lines, as the tests write them: "family, dir, title, members", then setting
    // lines such as time_limit or reads naming the members they apply to.
    void catalogue(const std::string& text) {
        process::write_file(dir.path() + "/share/coursework/catalogue.txt", text);
    }
    std::string bin() const { return dir.path() + "/libexec/coursework"; }
    process::Result launch_here(const std::vector<std::string>& args, const std::string& input = "",
                                const std::string& where = "") {
        // dir "" gives each launch a fresh working directory unless where names one.
        return launch({.args = args, .input = input, .dir = where, .program = launcher});
    }
    // dir must be declared before launcher: members are built in declaration order, and launcher's
    // initializer calls dir.path().
    process::TempDir dir;
    const std::string launcher = dir.path() + "/bin/coursework";
};

TEST_F(StandIns, FamilyWithNoPageOrSamplesStillWorks) {
    // One family with one member and a one-second time limit, and no page or samples files
    // anywhere.
    catalogue("family\tloops/echoes\tEchoes of a line\techo01\ntime_limit\t1\techo01\n");
    script(bin(), "echo01", "printf 'Say: '\nread line\necho \"$line\"\n");

    EXPECT_EQ(launch_here({"echo01"}, "hi\n").out, "Say: hi\n");
    EXPECT_TRUE(has(launch_here({"--about", "echoes"}).out, "This family has no page yet."));
    const process::Result about = launch_here({"--about", "echo01"});
    EXPECT_TRUE(has(about.out, "The family has no page yet"));
    EXPECT_TRUE(has(about.out, "The family has no sample inputs yet"));
    EXPECT_EQ(launch_here({"--list", "echoes"}).out,
              "loops/echoes: Echoes of a line\n  echo01\n(this family has no page yet)\n");

    // With no samples and empty input, --check has nothing to run and exits 2; given input it
    // checks that instead and passes.
    const process::Result no_samples = launch_here({"--check", "echo01", "--", bin() + "/echo01"});
    EXPECT_EQ(no_samples.status, 2);
    EXPECT_TRUE(has(no_samples.err, "the family echoes has no sample inputs yet"));
    EXPECT_EQ(launch_here({"--check", "echo01", "--", bin() + "/echo01"}, "hi\n").status, 0);

    // A program that outlives the family's time limit of 1 s is stopped and said to be.
    const process::Result stopped = launch_here({"--check", "echo01", "--", "/bin/sleep", "100"}, "hi\n");
    // /bin/sleep never reads or prints, so only the wall-time limit ends it and the check fails
    // with status 1.
    EXPECT_TRUE(has(stopped.out, "  standard input: wall-time limit: still running after 2 s, mostly idle"));
    EXPECT_EQ(stopped.status, 1);
    EXPECT_TRUE(has(launch_here({"--compare", "echoes"}, "hi\n").out, "\n1 member, 1 session\n"));
}

// Each member's directory holds the family's data files from here, and nothing else;
// what a member writes shows, and reaches neither this directory nor another member.
TEST_F(StandIns, CompareGivesEachMemberOnlyTheDeclaredDataFiles) {
    // Both members are declared to read data.txt; other.txt in here is not declared, so neither
    // member's ls may show it.
    catalogue("family\tloops/listers\tListers\tlist01 list02\nreads\tdata.txt\tlist01 list02\n");
    script(bin(), "list01", "ls\ncat data.txt\n");
    script(bin(), "list02", "ls\necho more >>data.txt\necho new >made.txt\n");
    process::TempDir here;
    process::write_file(here.path() + "/data.txt", "d\n");
    process::write_file(here.path() + "/other.txt", "o\n");

    // The expected output shows list02's appended line as a changed data.txt and its new made.txt
    // as written, while list01 sees the original data.txt.
    const process::Result r = launch_here({"--compare", "listers"}, "", here.path());
    EXPECT_EQ(
        r.out,
        "== list01\n    data.txt\n    d\n\n"
        "== list02\n    data.txt\n    (changed data.txt:)\n    | d\n    | more\n    (wrote made.txt:)\n    | new\n\n"
        "2 members, 2 different sessions\n");
    // here keeps its original data.txt, and made.txt never reaches it.
    EXPECT_EQ(process::read_file(here.path() + "/data.txt"), "d\n");
    EXPECT_FALSE(fs::exists(here.path() + "/made.txt"));
}

// Two members stopped at the limit in the same state are shown apart, each with what it
// had printed (their output is line-buffered, as at a terminal).
TEST_F(StandIns, CompareShowsMembersStoppedAtTheLimitApartWithWhatTheyPrinted) {
    // The two members are the same program compiled twice, under one time limit of 1 s.
    catalogue("family\tloops/spinners\tSpinners\tspin01 spin02\ntime_limit\t1\tspin01 spin02\n");
    const std::string spinner =
        "#include <stdio.h>\n#include <unistd.h>\n"
        "int main(void) { int n = 0; printf(\"Enter n: \"); if (scanf(\"%d\", &n) != 1) return 1;\n"
        "  printf(\"n is %d\\n\", n); printf(\"working\"); sleep(100); return 0; }\n";
    compiled(bin(), "spin01", spinner);
    compiled(bin(), "spin02", spinner);
    // "working" has no newline, so with line-buffered output it never leaves the buffer before the
    // member is stopped, and the expected session omits it.
    const std::string session =
        "    Enter n: n is 5\n    (wall-time limit: still running after 2 s, mostly idle (sleeping or waiting))\n"
        "    (above is what it had printed)\n";
    EXPECT_EQ(launch_here({"--compare", "spinners"}, "5\n").out,
              "== spin01\n" + session + "\n== spin02\n" + session +
                  "\n2 members, 2 different sessions; 2 stopped at the time limit\n");
}

}  // namespace

// The grade reports as the programs that read them see them: the CSV table quoted for
// any reader, the JSON record read back whole, shards joined, JUnit XML parsed by
// Python's XML reader, the HTML page loaded in headless Chromium, and each written
// whole or not at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "process.hpp"
#include "report.hpp"

namespace {

namespace fs = std::filesystem;
using report::Grade;
using report::Submission;
using report::Trial;

// A trial whose two sessions matched, with nothing else filled in.
Trial same(const std::string& name) { return {.name = name, .description = "", .same = true, .verdict = "same"}; }

// A class of four: one with a difference, one all the same, a source that does not
// compile and a directory with nothing to run; in name order.
Grade sample_class() {
    // The second line of the sessions differs. Mine also holds the bytes \x01 and ESC, a tab and a
    // carriage return, so each report must show them in some form.
    Trial differs{.name = "example",
                  .description = "the worked example",
                  .same = false,
                  .verdict = "output differs at line 2, column 15"};
    differs.input = "4\n1\n5 7 7 3\n";
    differs.mine = {"Enter n:Enter k:Enter the elements of array", "1 th largest:5, ", "\x01\x1b[31m\tred\r"};
    differs.member = {"Enter n:Enter k:Enter the elements of array", "1 th largest:7,7,"};
    // Both marks point at index 1, the second kept line, where the sessions part.
    differs.mine_mark = differs.member_mark = 1;
    differs.mine_ending = "exit status 1";
    differs.mine_no_newline = differs.member_no_newline = true;
    // The grade's header fields; merge compares them when shards are joined.
    Grade g{.member = "klargest07",
            .family = "klargest_position",
            .limits = "10 s of processor time, 11 s in all",
            .protections = "a sandbox of its own"};
    // The submissions are listed in name order, and "<b>x&y</b>.c" sorts first because '<' comes
    // before 'a'. That name holds markup and an ampersand, which the CSV, XML and HTML writers
    // must carry as text.
    g.submissions = {
        {.name = "<b>x&y</b>.c", .kind = "source", .passed = 2, .total = 2, .trials = {same("example"), same("ties")}},
        {.name = "alice.c", .kind = "source", .passed = 1, .total = 2, .trials = {differs, same("ties")}},
        {.name = "bob.cpp", .kind = "source", .error = "bob.cpp:3:1: error: expected ';' before '}'\n    3 | }\n"},
        {.name = "carol", .kind = "directory", .error = "no program or source in it"},
    };
    return g;
}

// Compares every field through std::tie, field by field, in the order given.
bool equal(const Trial& a, const Trial& b) {
    return std::tie(a.name, a.description, a.same, a.verdict, a.input, a.mine, a.member, a.mine_mark, a.member_mark,
                    a.mine_ending, a.member_ending, a.mine_no_newline, a.member_no_newline) ==
           std::tie(b.name, b.description, b.same, b.verdict, b.input, b.mine, b.member, b.mine_mark, b.member_mark,
                    b.mine_ending, b.member_ending, b.mine_no_newline, b.member_no_newline);
}

// Header fields first, then the submissions position by position. Two grades holding the same
// submissions in a different order are not equal.
bool equal(const Grade& a, const Grade& b) {
    if (std::tie(a.member, a.family, a.numbers_only, a.limits, a.protections, a.seed) !=
            std::tie(b.member, b.family, b.numbers_only, b.limits, b.protections, b.seed) ||
        a.submissions.size() != b.submissions.size())
        return false;
    for (std::size_t i = 0; i < a.submissions.size(); ++i) {
        const Submission &x = a.submissions[i], &y = b.submissions[i];
        if (std::tie(x.name, x.kind, x.error, x.passed, x.total) !=
                std::tie(y.name, y.kind, y.error, y.passed, y.total) ||
            x.trials.size() != y.trials.size())
            return false;
        for (std::size_t k = 0; k < x.trials.size(); ++k)
            if (!equal(x.trials[k], y.trials[k])) return false;
    }
    return true;
}

// Runs one of the report writers into a string so its output can be compared or parsed.
std::string written(void (*writer)(std::ostream&, const Grade&), const Grade& g) {
    std::ostringstream out;
    writer(out, g);
    return out.str();
}

// Only std::runtime_error is caught, and any other exception escapes the test. When nothing is
// thrown, the sentinel text matches none of the expected messages, so the check fails.
std::string message_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Python 3 running a script on a file; its standard output.
process::Result python(const std::string& script, const std::string& file) {
    // env finds python3 on the PATH. PYTHONIOENCODING makes the script print names such as "Zoë
    // Ünal.c" as UTF-8 whatever the locale is.
    process::Run r;
    r.program = "/usr/bin/env";
    r.args = {"python3", "-c", script, file};
    r.env = {{"PYTHONIOENCODING", "utf-8"}};
    return process::run(r);
}

// Only the first differing trial is reported, under its name ("b", not "c"). A compile error gives
// a fixed phrase instead of the compiler text, a directory error gives only its first line, and a
// submission with no trials says nothing was run.
TEST(Verdict, SaysHowASubmissionDid) {
    Trial first{.name = "b", .same = false, .verdict = "output differs at line 1, column 3"};
    Trial second{.name = "c", .same = false, .verdict = "exit status 1, klargest07's exit status 0"};
    const struct {
        Submission submission;
        std::string verdict;
    } cases[] = {
        {{.name = "s", .kind = "program", .passed = 2, .total = 2, .trials = {same("a"), same("b")}}, "all same"},
        {{.name = "s", .kind = "program", .passed = 1, .total = 3, .trials = {same("a"), first, second}},
         "b: output differs at line 1, column 3"},
        {{.name = "s", .kind = "source", .error = "s.c:1:1: error: unknown type name 'x'\n"}, "does not compile"},
        {{.name = "s", .kind = "directory", .error = "no program or source in it\nfound: notes.txt"},
         "no program or source in it"},
        {{.name = "s", .kind = "program"}, "nothing was run"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.submission.verdict(), c.verdict) << c.verdict;
}

// Rows end in CRLF. A field is quoted when it holds a comma, a quote, a newline or a leading
// space, and inner quotes are doubled. Scores show at most four decimals: 1/3 gives 0.3333, 2/3
// gives 0.6667, 19999/20000 gives 0.9999 and 1/20000 gives 0.0001, while whole scores print as 1
// and 0.
TEST(Csv, QuotesAwkwardNamesAndScores) {
    const Trial differs{.name = "example", .same = false, .verdict = "output differs at line 1, column 3"};
    const struct {
        std::string name;
        std::size_t passed, total;
        std::string row;
    } cases[] = {
        {"plain.c", 3, 3, "plain.c,program,3,3,1,all same\r\n"},
        {"a,b.c", 0, 3, "\"a,b.c\",program,0,3,0,\"example: output differs at line 1, column 3\"\r\n"},
        {"say \"hi\".c", 1, 2,
         "\"say \"\"hi\"\".c\",program,1,2,0.5,\"example: output differs at line 1, column 3\"\r\n"},
        {"two\nlines.c", 1, 3,
         "\"two\nlines.c\",program,1,3,0.3333,\"example: output differs at line 1, column 3\"\r\n"},
        {"Zoë Ünal.c", 2, 3, "Zoë Ünal.c,program,2,3,0.6667,\"example: output differs at line 1, column 3\"\r\n"},
        {" padded.c", 19999, 20000,
         "\" padded.c\",program,19999,20000,0.9999,\"example: output differs at line 1, column 3\"\r\n"},
        {"few.c", 1, 20000, "few.c,program,1,20000,0.0001,\"example: output differs at line 1, column 3\"\r\n"},
    };
    // whole collects every case so that all the names can also be read back together from a single
    // file.
    Grade whole = sample_class();
    whole.submissions.clear();
    for (const auto& c : cases) {
        Submission s{.name = c.name, .kind = "program", .passed = c.passed, .total = c.total};
        // A failing row gets the differing trial, so its verdict is the trial name followed by the
        // difference.
        s.trials = {c.passed == c.total ? same("example") : differs};
        Grade g = whole;
        g.submissions = {s};
        EXPECT_EQ(written(report::write_csv, g), "submission,kind,passed,total,score,verdict\r\n" + c.row);
        whole.submissions.push_back(s);
    }

    // A CSV reader gets every name back as it was.
    process::TempDir dir;
    const std::string file = dir.path() + "/grades.csv";
    // write_file picks the CSV writer from the .csv extension.
    report::write_file(file, whole);
    // newline='' lets the csv module keep the newline inside the quoted "two\nlines.c". The script
    // prints each name's repr and the score column, header row included.
    const process::Result read = python(
        "import csv, sys\n"
        "for row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')): print(repr(row[0]), row[4])\n",
        file);
    EXPECT_EQ(read.out,
              "'submission' score\n'plain.c' 1\n'a,b.c' 0\n'say \"hi\".c' 0.5\n'two\\nlines.c' 0.3333\n"
              "'Zoë Ünal.c' 0.6667\n' padded.c' 0.9999\n'few.c' 0.0001\n")
        << read.err;
}

// Three grades must survive a write and a read unchanged. One is the sample. One has numbers_only
// set, the largest unsigned long long as its seed, an empty member mark, a mark past the kept
// lines and a name with a quote, a backslash, DEL and U+2028. The third has no submissions and a
// seed of 0.
TEST(Json, ReadsBackWhatItWrote) {
    if (!report::has_json()) GTEST_SKIP() << "built without nlohmann-json";
    Grade numbers = sample_class();
    numbers.numbers_only = true;
    numbers.seed = ULLONG_MAX;
    // The member mark is left without a value, which must read back as absent rather than 0.
    numbers.submissions[1].trials[0].member_mark.reset();
    numbers.submissions[1].trials[0].mine_mark = 7;  // past the lines kept
    numbers.submissions[0].name = "ä\"\\\x7f\u2028.c";
    Grade empty = sample_class();
    empty.submissions.clear();
    empty.seed = 0;
    for (const Grade& g : {sample_class(), numbers, empty}) {
        const std::string text = written(report::write_json, g);
        const Grade back = report::read_json(text);
        EXPECT_TRUE(equal(back, g)) << text << "\nread back as\n" << written(report::write_json, back);
    }

    // Bytes that are not UTF-8 (a program may print any) are kept as U+FFFD.
    Grade bytes = sample_class();
    // Each invalid byte becomes its own U+FFFD, so "\xff\xfe!" reads back as two replacement
    // characters and then "!". Only that field is checked, because the whole grade no longer
    // round-trips.
    bytes.submissions[1].trials[0].mine[2] = "\xff\xfe!";
    EXPECT_EQ(report::read_json(written(report::write_json, bytes)).submissions[1].trials[0].mine[2], "\uFFFD\uFFFD!");
}

// Each case is a bad text paired with a fragment of the error message it must produce, checked as
// a substring.
TEST(Json, RefusesWhatIsNotAReport) {
    if (!report::has_json()) GTEST_SKIP() << "built without nlohmann-json";
    std::string good = written(report::write_json, sample_class());
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // Only the first occurrence is replaced. "\"passed\": 1" first appears in alice.c
        // (submissions[1]), since the first submission passed 2, and "\"same\": false" first
        // appears in alice.c's first trial. The fragments rely on write_json's exact spacing; if
        // one is missing, the EXPECT flags it and the text is left unchanged.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "not JSON: parse error at line 1, column 1"},
        {good.substr(0, good.size() / 2), "not JSON: parse error"},
        {"[1, 2]", "not a grade report as this launcher writes them: it is not a JSON object"},
        {"{\"member\": \"klargest07\"}", "it has no \"format\": \"coursework grade\""},
        {with("\"version\": 1", "\"version\": 2"), "a grade report of version 2, which this launcher does not read"},
        {with("\"family\": \"klargest_position\",", ""), ": family is missing"},
        {with("\"passed\": 1", "\"passed\": \"1\""), ": submissions[1].passed is not a whole number from 0 up"},
        {with("\"passed\": 1", "\"passed\": 3"), ": submissions[1].passed is more than submissions[1].total"},
        {with("\"same\": false", "\"same\": 0"), ": submissions[1].trials[0].same is not true or false"},
        {with("\"mine_mark\": 1", "\"mine_mark\": -1"), ": submissions[1].trials[0].mine_mark is not a whole number"},
        {with("\"seed\": null", "\"seed\": 1.5"), ": seed is not a whole number from 0 up"},
    };
    // read_json's result is discarded; only the message it throws matters.
    for (const auto& c : cases) {
        const std::string message = message_of([&] { report::read_json(c.text); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message << "\nwanted: " << c.message;
    }
}

// Without the library, writing and reading both throw, and both messages must name the package to
// install.
TEST(Json, WithoutTheLibrarySaysWhatToInstall) {
    if (report::has_json()) GTEST_SKIP() << "built with nlohmann-json";
    for (const std::string& message :
         {message_of([] { written(report::write_json, sample_class()); }), message_of([] { report::read_json("{}"); })})
        EXPECT_NE(message.find("install nlohmann-json3-dev (Debian) and build again"), std::string::npos) << message;
}

// The shards hold the submissions out of order, carol before alice in the first shard, and are
// passed in any order. merge must give back the name-ordered whole.
TEST(Merge, ShardsMakeTheWhole) {
    const Grade whole = sample_class();
    Grade first = whole, second = whole, third = whole;
    first.submissions = {whole.submissions[3], whole.submissions[1]};
    second.submissions = {whole.submissions[2]};
    third.submissions = {whole.submissions[0]};
    EXPECT_TRUE(equal(report::merge({first, second, third}), whole))
        << written(report::write_csv, report::merge({first, second, third}));
    // As --merge would: each shard's JSON report read back.
    if (report::has_json()) {
        // The JSON shards are read back in the order third, first, second, so the result cannot
        // depend on the order of the shards.
        const Grade read = report::merge({report::read_json(written(report::write_json, third)),
                                          report::read_json(written(report::write_json, first)),
                                          report::read_json(written(report::write_json, second))});
        EXPECT_TRUE(equal(read, whole)) << written(report::write_json, read);
    }
    // Shards contained differently say each way, once.
    second.protections = "no sandbox: unprivileged user namespaces are not allowed here";
    // The first and third shards share the same protections, so they appear only once in the
    // result.
    EXPECT_EQ(report::merge({first, second, third}).protections, first.protections + "; " + second.protections);
}

// The second shard gets one header field changed, or gets a duplicate submission. The message
// names the field and both values by ordinal, showing an unset seed as "none".
TEST(Merge, RefusesPartsThatDoNotBelongTogether) {
    const Grade whole = sample_class();
    Grade first = whole, second = whole;
    first.submissions = {whole.submissions[0], whole.submissions[1]};
    second.submissions = {whole.submissions[2], whole.submissions[3]};
    const struct {
        std::function<void(Grade&)> change;
        std::string message;
    } cases[] = {
        {[](Grade& g) { g.member = "klargest05"; },
         "the grades do not belong together: they differ in their member, klargest07 in the 1st and klargest05 in "
         "the 2nd"},
        {[](Grade& g) { g.family = "klargest_distinct"; }, "their family, klargest_position in the 1st"},
        {[](Grade& g) { g.numbers_only = true; }, "comparison, whole sessions in the 1st and numbers only in the 2nd"},
        {[](Grade& g) { g.limits = "1 s"; }, "limits, \"10 s of processor time, 11 s in all\" in the 1st and \"1 s\""},
        {[](Grade& g) { g.seed = 7; }, "seed, none in the 1st and 7 in the 2nd"},
        {[&](Grade& g) { g.submissions.push_back(whole.submissions[1]); },
         "the grades overlap: alice.c is in the 1st and the 2nd"},
    };
    // other is a fresh copy of second for each case, so the changes do not pile up.
    for (const auto& c : cases) {
        Grade other = second;
        c.change(other);
        const std::string message = message_of([&] { report::merge({first, other}); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message << "\nwanted: " << c.message;
    }
    // Joining nothing is refused with this exact message.
    EXPECT_EQ(message_of([] { report::merge({}); }), "no grades to join");
}

// minidom rejects ill-formed XML and invalid characters, so a status of 0 shows the file parsed.
// The totals are 6 tests, since each submission that failed to build or has nothing to run counts
// as one test with an error; 1 failure, alice.c's example; and 2 errors, bob.cpp and carol. Each
// suite's attributes must equal its counted elements.
TEST(JUnit, IsWellFormedXmlThatCountsRight) {
    Grade g = sample_class();
    // These bytes are not UTF-8 and end with the C1 control U+0085; the report must carry them as
    // visible escapes, not raw.
    g.submissions[1].trials[0].mine.push_back("bytes \xff\xfe and \xc2\x85");  // not UTF-8, and a C1 control
    // Quotes, angle brackets and an ampersand in the compiler text must be escaped for XML, and
    // its backslash kept as it is.
    g.submissions[2].error += "bob.cpp:4:1: error: stray '\\377' in \"program\" <&>\n";
    process::TempDir dir;
    const std::string file = dir.path() + "/grades.xml";
    report::write_file(file, g);
    // For each failure and error, the script prints the message and then the body lines that are
    // marked (">>> "), hold a backslash or mention "error".
    const process::Result read = python(
        "import sys, xml.dom.minidom\n"
        "top = xml.dom.minidom.parse(sys.argv[1]).documentElement\n"
        "print(top.tagName, *[top.getAttribute(a) for a in ('tests', 'failures', 'errors')])\n"
        "for s in top.getElementsByTagName('testsuite'):\n"
        "    count = lambda tag: len(s.getElementsByTagName(tag))\n"
        "    print(repr(s.getAttribute('name')), *[s.getAttribute(a) for a in ('tests', 'failures', 'errors')],\n"
        "          '/', count('testcase'), count('failure'), count('error'))\n"
        "for f in top.getElementsByTagName('failure') + top.getElementsByTagName('error'):\n"
        "    print(f.getAttribute('message'))\n"
        "    for line in f.firstChild.data.splitlines():\n"
        "        if line.startswith('>>> ') or '\\\\' in line or 'error' in line: print(line)\n",
        file);
    EXPECT_EQ(read.status, 0) << read.err;
    // The marked line has ">>> " in front and its trailing space shown as U+00B7. The other lines
    // are indented four spaces, with control bytes written as \x01, \x1B and \r, and the tab left
    // as it is.
    EXPECT_EQ(read.out,
              "testsuites 6 1 2\n"
              "'<b>x&y</b>.c' 2 0 0 / 2 0 0\n"
              "'alice.c' 2 1 0 / 2 1 0\n"
              "'bob.cpp' 1 0 1 / 1 0 1\n"
              "'carol' 1 0 1 / 1 0 1\n"
              "output differs at line 2, column 15\n"
              ">>> 1 th largest:5,\u00b7\n"
              "    \\x01\\x1B[31m\tred\\r\n"
              "    bytes \\xFF\\xFE and \\u0085\n"
              ">>> 1 th largest:7,7,\n"
              "does not compile\n"
              "bob.cpp:3:1: error: expected ';' before '}'\n"
              "bob.cpp:4:1: error: stray '\\377' in \"program\" <&>\n"
              "no program or source in it\n");
}

// A program on the PATH, or "" when there is none.
std::string on_path(const std::string& name) {
    // An unset PATH is read as empty. Empty entries are skipped, and the first executable match
    // wins.
    std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return "";
}

// The text of an HTML fragment: its tags left out, its character references read.
std::string text_of(std::string html) {
    // Used only to compare the text a reader would see; it is not a full HTML decoder.
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            // A tag with no closing '>' ends the text.
            i = html.find('>', i);
            if (i == std::string::npos) break;
        } else if (html[i] == '&') {
            const std::size_t end = html.find(';', i);
            const std::string name = html.substr(i + 1, end - i - 1);
            // Only lt, gt, amp and quot are decoded; any other reference becomes "?".
            text += name == "lt" ? "<" : name == "gt" ? ">" : name == "amp" ? "&" : name == "quot" ? "\"" : "?";
            i = end;
        } else {
            text += html[i];
        }
    }
    return text;
}

// The rows of the page's tables as the browser built them, cells separated by " | ".
std::vector<std::string> rows_of(const std::string& dom) {
    // Each row runs from "<tr" to "</tr>". The cell search starts at offset 1 to skip the row's
    // own "<tr", then matches both <th> and <td>. For example, a header row gives "Submission |
    // Score | Verdict".
    std::vector<std::string> rows;
    for (std::size_t at = dom.find("<tr"); at != std::string::npos; at = dom.find("<tr", at + 1)) {
        const std::string row = dom.substr(at, dom.find("</tr>", at) - at);
        std::string cells;
        for (std::size_t c = row.find("<t", 1); c != std::string::npos; c = row.find("<t", c + 1)) {
            const std::size_t end = row.find("</t", c);
            cells += (cells.empty() ? "" : " | ") + text_of(row.substr(c, end - c));
            c = end;
        }
        rows.push_back(cells);
    }
    return rows;
}

// The page must open offline: no scripts, linked files, URLs or CSS imports.
TEST(Html, NeedsNothingFromElsewhere) {
    const std::string page = written(report::write_html, sample_class());
    for (const std::string& outside : {"<script", "<link", "src=", "http:", "https:", "url(", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

TEST(Html, ABrowserShowsTheTableAndTheSessions) {
    // The test is skipped, not failed, when chromium cannot be found on the PATH.
    const std::string chromium = on_path("chromium");
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (Debian: apt-get install chromium)";
    process::TempDir dir;
    const std::string file = dir.path() + "/grades.html";
    report::write_file(file, sample_class());
    process::Run r;
    r.program = chromium;
    // --dump-dom prints the page as the browser parsed it. The profile directory and HOME sit in
    // the temporary directory, and the network features are switched off.
    r.args = {"--headless",
              "--no-sandbox",
              "--disable-gpu",
              "--disable-quic",
              "--no-first-run",
              "--disable-background-networking",
              "--disable-component-update",
              "--disable-sync",
              "--user-data-dir=" + dir.path() + "/profile",
              "--dump-dom",
              "file://" + file};
    r.env = {{"HOME", dir.path()}};
    // Run with a 60 second limit.
    r.limit = std::chrono::seconds(60);
    const process::Result shown = process::run(r);
    ASSERT_EQ(shown.status, 0) << shown.err;
    const std::string& dom = shown.out;

    const std::vector<std::string> rows = rows_of(dom);
    // The first five rows are the summary table, its header and the four submissions; any later
    // rows are ignored. min keeps the slice in range if the page has fewer rows.
    const std::vector<std::string> table(rows.begin(), rows.begin() + std::min<std::size_t>(rows.size(), 5));
    // A score shows as the value with passed/total after it, and a submission that did not run
    // shows 0 (0/0). The markup in the first name must appear as literal text.
    EXPECT_EQ(table, (std::vector<std::string>{"Submission | Score | Verdict", "<b>x&y</b>.c | 1 (2/2) | all same",
                                               "alice.c | 0.5 (1/2) | example: output differs at line 2, column 15",
                                               "bob.cpp | 0 (0/0) | does not compile",
                                               "carol | 0 (0/0) | no program or source in it"}))
        << dom;
    // Once tags are dropped, the page must hold the input, both sessions and their endings. The
    // member's ending was never set, yet the page shows exit status 0 for it.
    const std::string text = text_of(dom);
    for (const std::string& seen : {
             "The first difference, on example (the worked example): output differs at line 2, column 15",
             "5 7 7 3\n",
             "    Enter n:Enter k:Enter the elements of array\n>>> 1 th largest:5,\u00b7\n    \\x01\\x1B[31m\tred\\r\n",
             ">>> 1 th largest:7,7,\n",
             "(no newline at the end)\n(exit status 1)",
             "(no newline at the end)\n(exit status 0)",
             "bob.cpp:3:1: error: expected ';' before '}'",
         })
        EXPECT_NE(text.find(seen), std::string::npos) << seen << "\nnot in\n" << text;
    // The marked lines are highlighted, the two sessions side by side.
    EXPECT_NE(dom.find("<mark>&gt;&gt;&gt; 1 th largest:5,\u00b7</mark>"), std::string::npos) << dom;
    // The two sessions sit side by side inside a single pair container.
    EXPECT_NE(dom.find("<div class=\"pair\">"), std::string::npos) << dom;
}

// Each extension selects its writer. A shorter report is written first and then overwritten, and
// the file must hold exactly the full report's text.
TEST(WriteFile, WritesTheReportTheExtensionNames) {
    process::TempDir dir;
    const Grade g = sample_class();
    Grade other = g;
    other.submissions.pop_back();
    std::vector<std::pair<std::string, void (*)(std::ostream&, const Grade&)>> kinds = {
        {"grades.csv", report::write_csv}, {"grades.xml", report::write_junit}, {"grades.html", report::write_html}};
    if (report::has_json()) kinds.push_back({"grades.json", report::write_json});
    for (const auto& [name, writer] : kinds) {
        const std::string path = dir.path() + "/" + name;
        report::write_file(path, other);
        report::write_file(path, g);  // over the older report
        EXPECT_EQ(process::read_file(path), written(writer, g)) << name;
    }
    // Only the reports may remain in the directory, with no temporary files left behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, kinds.size()) << "something besides the reports was left";

    // A directory with a report's name, so that writing to it fails with "Is a directory".
    fs::create_directory(dir.path() + "/taken.csv");
    const struct {
        std::string path, message;
    } refused[] = {
        {dir.path() + "/grades.txt",
         "cannot write " + dir.path() + "/grades.txt: a report is .csv, .json, .xml (JUnit) or .html"},
        {dir.path() + "/missing/grades.csv",
         "cannot write " + dir.path() + "/missing/grades.csv: No such file or directory"},
        {dir.path() + "/taken.csv", "cannot write " + dir.path() + "/taken.csv: Is a directory"},
    };
    // An unknown extension is refused with the list of accepted ones. Other failures append the
    // system's error text after the path.
    for (const auto& c : refused) EXPECT_EQ(message_of([&] { report::write_file(c.path, g); }), c.message);
    // The count is the reports plus the taken.csv directory; a refused write must create no file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), kinds.size() + 1)
        << "a refused report left a file";
}

}  // namespace

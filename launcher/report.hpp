// A class's grade: every submission's score and verdicts against one member, and the
// reports made of it for people (a table, a page) and for systems (CSV, JSON, JUnit XML).
// The JSON report holds everything, and is what --merge reads back.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace report {

// One sample (or random dialogue) of one submission.
struct Trial {
    std::string name;         // the sample's name
    std::string description;  // the sample's description
    bool same = false;
    std::string verdict;  // "same", or what differs: "output differs at line 1, column 3; ..."
    // What was typed, and both sessions as judged, for a trial that differs (left empty
    // for one that is the same): the output's lines (long ones cut), the line marked as
    // the first that differs (from 0; a mark past the last line means "the output ends
    // here"), and how each ended ("" for exit status 0).
    std::string input;
    std::vector<std::string> mine, member;
    std::optional<std::size_t> mine_mark, member_mark;
    std::string mine_ending, member_ending;
    // Whether each output's last line has no newline after it (said under the session
    // when whole sessions are compared).
    bool mine_no_newline = false, member_no_newline = false;
};

struct Submission {
    std::string name;  // as given on the command line, or as found in a directory
    std::string kind;  // "program", "source" or "directory"
    // Why it was not run: the compiler's first lines for a source that did not compile,
    // or what was wrong with it ("no program or source in it"); "" when it ran.
    std::string error;
    std::size_t passed = 0;  // trials that were the same
    std::size_t total = 0;   // trials
    std::vector<Trial> trials;
    // A short verdict for a table: "all same", "does not compile", or the first
    // differing trial and its verdict: "example: output differs at line 1, column 3".
    std::string verdict() const;
};

struct Grade {
    std::string member;                      // the member every submission is graded against
    std::string family;                      // its family
    bool numbers_only = false;               // only numbers and exit statuses compared
    std::string limits;                      // the limits of each run, for people
    std::string protections;                 // what contained each run, for people
    std::optional<unsigned long long> seed;  // random dialogues' seed, when there were some
    std::vector<Submission> submissions;     // in name order
};

// The reports, each complete in itself:
//  - CSV: a header line, then one row per submission with the columns submission, kind,
//    passed, total, score (passed/total as a decimal from 0 to 1, "0" for none), verdict;
//    quoted as RFC 4180 says.
//  - JSON: everything in the Grade, one object; read back by read_json.
//  - JUnit XML: one <testsuite> per submission, one <testcase> per trial (a <failure>
//    with the verdict and both sessions when it differs; a submission that was not run
//    is one test case with an <error>).
//  - HTML: one page that needs nothing else (no scripts or styles from elsewhere): the
//    class's table (submission, score, verdict) and, for each submission with a
//    difference, its first differing trial: what was typed and the two sessions side by
//    side, the marked line highlighted.
void write_csv(std::ostream& out, const Grade& g);
void write_json(std::ostream& out, const Grade& g);
void write_junit(std::ostream& out, const Grade& g);
void write_html(std::ostream& out, const Grade& g);

// Whether JSON can be written and read by this build (it needs nlohmann-json).
bool has_json();

// A JSON report read back; throws std::runtime_error naming what is wrong.
Grade read_json(const std::string& text);

// Grades of the same member and options (shards of one class) joined into one, with the
// submissions in name order; throws std::runtime_error when they do not belong together.
Grade merge(const std::vector<Grade>& parts);

// Writes the report that the file's extension names (.csv, .json, .xml, .html); throws
// std::runtime_error for another extension or a file that cannot be written.
void write_file(const std::string& path, const Grade& g);

}  // namespace report

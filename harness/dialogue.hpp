// Dialogue tests: "the session of member M on input I" as one table row, checked byte
// for byte. Every family's tests are named tables of `Case`s:
//
//     std::vector<Case> factorials() { ... }
//     const dialogue::Tests values_tests{"Values", factorials};
//
// A case names its member and situation; its test is called <table>.<member>_<situation>
// (Values.fact01_five). A family's test file needs nothing of GoogleTest for this: the
// tables are turned into tests by the harness's own main, which keeps the test programs
// quick to compile.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "process.hpp"

namespace dialogue {

using process::Files;
using process::read_file;
using process::write_file;

// One run of a member: everything the program is given.
struct Run {
    std::string member;                      // program name, as in build/bin
    std::string input;                       // everything on standard input
    Files files;                             // data files placed in the working directory first
    std::vector<std::string> dirs;           // directories placed there first
    std::map<std::string, std::string> env;  // set in the program's environment
    std::chrono::milliseconds limit{0};      // the program is stopped after this; 0: its family's
                                             // time limit, as the catalogue declares it
    long long file_size_limit = 0;           // bytes a file may grow to; 0: none (a full disk, simulated)
};

// Runs a member in a fresh temporary directory, which is removed afterwards.
process::Result run(const Run& what);

// The run's time limit: its own, else its member's family's.
std::chrono::milliseconds time_limit(const Run& what);

// A check of the whole standard output other than equality (addresses, for example):
// it returns what is wrong with the output, "" when it holds.
using OutputCheck = std::function<std::string(const std::string& out)>;

// One row of a dialogue table: the run and what it must give.
struct Case {
    std::string situation;  // what the case shows: letters, digits and underscores
    Run run;
    std::string out;          // the whole standard output, byte for byte
    OutputCheck out_matches;  // when set, checks the output instead of `out`
    int status = 0;           // the exit status
    std::string err;          // a fragment standard error must contain; "": it must be empty
    std::map<std::string, std::optional<std::string>> after;  // files afterwards; nullopt: must not exist
};

using Table = std::vector<Case>;

// Registers a table: each of its cases becomes the test <name>.<member>_<situation>.
// The table is made when the test program starts, after every table is registered.
class Tests {
public:
    Tests(const char* name, Table (*make)(), std::source_location where = std::source_location::current());
};

// Runs the case and reports every difference as a GoogleTest failure.
void check(const Case& c);

// The same case for each of these members, where their sessions agree.
Table for_members(const std::vector<std::string>& members, const Case& c);

// Tables joined into one.
Table join(std::initializer_list<Table> tables);

// The text with every `mark` in it replaced by `value`, for transcripts written once
// with a place for a number.
std::string fill(std::string text, const std::string& mark, const std::string& value);

// The text `times` times over, for transcripts that repeat a menu or a prompt.
std::string repeat(const std::string& text, int times);

// Shows a string with its control characters escaped, for readable failures.
std::string visible(const std::string& s);

// Directory of the built members, the catalogue's path, and every member of the
// catalogue in course order.
std::string bin_dir();
std::string catalogue_path();
std::vector<std::string> catalogue_members();

}  // namespace dialogue

// What every test file would otherwise compile again: instantiated once, in the harness.
extern template class std::map<std::string, std::string>;
extern template class std::map<std::string, std::optional<std::string>>;
extern template class std::function<std::string(const std::string&)>;

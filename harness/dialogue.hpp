// Dialogue tests: "the session of member M on input I" as one table row, checked byte
// for byte. Every family's tests are tables of `Case`s instantiated on the one fixture:
//
//     std::vector<Case> factorials() { ... }
//     INSTANTIATE_TEST_SUITE_P(Values, Dialogue, ::testing::ValuesIn(factorials()), CaseName{});
//
// A case names its member and situation; its test is called <member>_<situation>.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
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
    std::chrono::milliseconds limit{10000};  // the program is stopped after this
    long long file_size_limit = 0;           // bytes a file may grow to; 0: none (a full disk, simulated)
};

// Runs a member in a fresh temporary directory, which is removed afterwards.
process::Result run(const Run& what);

// A check of the whole standard output other than equality (addresses, for example).
using OutputCheck = std::function<::testing::AssertionResult(const std::string& out)>;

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

// Runs the case and reports every difference as a GoogleTest failure.
void check(const Case& c);

// The one fixture: each case of a table is a test of its own.
class Dialogue : public ::testing::TestWithParam<Case> {};

// Names each test <member>_<situation>.
struct CaseName {
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const;
};

// Shows a case by name in GoogleTest's messages.
void PrintTo(const Case& c, std::ostream* os);

// The same case for each of these members, where their sessions agree.
std::vector<Case> for_members(const std::vector<std::string>& members, const Case& c);

// Tables joined into one.
std::vector<Case> join(std::initializer_list<std::vector<Case>> tables);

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

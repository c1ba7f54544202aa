/*
 * Turns tables of dialogue cases into GoogleTest tests and runs each case as a member program on
 * its input. Each `Tests` object, made while a test file's globals are initialised, only records
 * its table's name and maker. main then calls register_tables, which makes every table once, keeps
 * the cases in a static vector and registers one test per case that refers to it. A test runs the
 * member through process::run, with the time limit taken from the run or from its family in the
 * catalogue. It then compares the output, exit status, standard error and files with what the case
 * expects.
 */
#include "dialogue.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "catalogue.hpp"

namespace dialogue {

// Both paths are compile-time definitions from the build, so a test program finds the members and
// the catalogue without being given any argument.
std::string bin_dir() { return MEMBER_BIN_DIR; }
std::string catalogue_path() { return MEMBER_CATALOGUE; }

// Reads the catalogue again on each call and keeps the families in their listed order, and each
// family's members in its order; an unreadable catalogue gives an empty list.
std::vector<std::string> catalogue_members() {
    std::vector<std::string> members;
    for (const catalogue::Family& family : catalogue::read(MEMBER_CATALOGUE))
        members.insert(members.end(), family.members.begin(), family.members.end());
    return members;
}

// A positive limit in the run wins. Otherwise the catalogue is read once, on the first call, and a
// member found in no family (or an unreadable catalogue) gets default_time_limit, 10 seconds.
std::chrono::milliseconds time_limit(const Run& what) {
    if (what.limit.count() > 0) return what.limit;
    static const std::vector<catalogue::Family> families = catalogue::read(MEMBER_CATALOGUE);
    const catalogue::Family* f = catalogue::family_of(families, what.member);
    return std::chrono::seconds(f ? f->time_limit(what.member) : catalogue::default_time_limit);
}

process::Result run(const Run& what) {
    return process::run({.program = bin_dir() + "/" + what.member,
                         .input = what.input,
                         .files = what.files,
                         .dirs = what.dirs,
                         .env = what.env,
                         .limit = time_limit(what),
                         .file_size_limit = what.file_size_limit});
}

std::string repeat(const std::string& text, int times) {
    std::string r;
    // A count of 0 or less gives "".
    for (int i = 0; i < times; ++i) r += text;
    return r;
}

std::string fill(std::string text, const std::string& mark, const std::string& value) {
    // The next search starts after the inserted value, so a value that contains the mark is not
    // replaced again: fill("a#b#", "#", "1#") gives "a1#b1#" rather than looping without end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::vector<Case> for_members(const std::vector<std::string>& members, const Case& c) {
    std::vector<Case> cases;
    for (const std::string& m : members) {
        // The copies differ only in their member, so their test names differ as long as the
        // members do.
        Case one = c;
        one.run.member = m;
        cases.push_back(std::move(one));
    }
    return cases;
}

std::vector<Case> join(std::initializer_list<std::vector<Case>> tables) {
    std::vector<Case> all;
    for (const auto& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

std::string visible(const std::string& s) {
    std::string v;
    for (unsigned char c : s) {
        switch (c) {
        // A newline is shown as \n and kept as a real line break, so that multi-line transcripts
        // stay readable; other bytes below 32 or from 127 up become hex escapes, byte 7 becoming
        // \x07.
        case '\n': v += "\\n\n"; break;
        case '\t': v += "\\t"; break;
        case '\\': v += "\\\\"; break;
        default:
            if (c < 32 || c >= 127) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                v += hex;
            } else {
                v += static_cast<char>(c);
            }
        }
    }
    return v;
}

void check(const Case& c) {
    const process::Result r = run(c.run);
    // The trace shows at most 400 characters of the escaped input, so a long input does not flood
    // the report.
    SCOPED_TRACE(c.run.member + " on " + visible(c.run.input).substr(0, 400));
    EXPECT_FALSE(r.timed_out) << "the program did not end within its time limit";
    EXPECT_EQ(r.signal, 0) << "ended by a signal";
    // When out_matches is set, `out` is ignored and the check's message must be "".
    if (c.out_matches) {
        EXPECT_EQ(c.out_matches(r.out), "");
    } else {
        EXPECT_EQ(r.out, c.out) << "standard output differs; got:\n"
                                << visible(r.out) << "\nexpected:\n"
                                << visible(c.out);
    }
    EXPECT_EQ(r.status, c.status) << "stderr: " << r.err;
    // An empty expected fragment means standard error must be empty; otherwise it only has to
    // contain the fragment.
    if (c.err.empty()) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_NE(r.err.find(c.err), std::string::npos) << "stderr was: " << r.err;
    }
    // Each expected file is looked up among the files the run left behind: nullopt requires that
    // it is absent, and a value requires exactly those bytes.
    for (const auto& [name, bytes] : c.after) {
        const auto found = r.files.find(name);
        if (!bytes) {
            EXPECT_EQ(found, r.files.end()) << name << " should not exist";
        } else if (found == r.files.end()) {
            ADD_FAILURE() << name << " was not written";
        } else {
            EXPECT_EQ(found->second, *bytes) << name << " differs; got:\n" << visible(found->second);
        }
    }
}

namespace {

// A registered table, made only when the program starts its tests.
struct Registered {
    const char* name;
    Table (*make)();
    std::source_location where;
};

std::vector<Registered>& registered() {
    // A function-local static, built on first use, so Tests objects constructed while other files
    // are initialised find it ready, whatever order those files are initialised in.
    static std::vector<Registered> tables;
    return tables;
}

// One case as a test of its own.
class Holds : public ::testing::Test {
public:
    explicit Holds(const Case& c) : case_(c) {}
    void TestBody() override { check(case_); }

private:
    // Refers into `made` in register_tables, which lasts as long as the program.
    const Case& case_;
};

bool is_name(const std::string& s) {
    // Letters of either case, digits and underscores only; "" is not a name.
    return !s.empty() &&
           s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
}

// Makes every registered table and registers each case with GoogleTest. A name that is
// not a name, or that is used twice, ends the program before any test runs.
void register_tables() {
    // Each registered test refers to its case by reference, so the tables are kept here for the
    // rest of the program; the reserve stops the outer vector from reallocating while tables are
    // added.
    static std::vector<Table> made;  // the cases live as long as the program
    made.reserve(registered().size());
    std::set<std::string> seen;
    for (const Registered& table : registered()) {
        const Table& cases = made.emplace_back(table.make());
        for (const Case& c : cases) {
            // Table "Values", member fact01 and situation five give the test Values.fact01_five.
            const std::string name = c.run.member + "_" + c.situation;
            const std::string full = std::string(table.name) + "." + name;
            if (!is_name(name) || !is_name(table.name) || !seen.insert(full).second) {
                std::fprintf(stderr, "%s:%u: the test name %s is not a name or is used twice\n",
                             table.where.file_name(), static_cast<unsigned>(table.where.line()), full.c_str());
                std::exit(2);
            }
            ::testing::RegisterTest(table.name, name.c_str(), nullptr, nullptr, table.where.file_name(),
                                    static_cast<int>(table.where.line()),
                                    [&c]() -> ::testing::Test* { return new Holds(c); });
        }
    }
}

}  // namespace

// Only records the table; its maker is not called until register_tables, after main has begun and
// GoogleTest has read its flags.
Tests::Tests(const char* name, Table (*make)(), std::source_location where) {
    registered().push_back({name, make, where});
}

}  // namespace dialogue

// Explicit instantiations that match the header's extern template declarations, so the test files
// need not compile these classes themselves.
template class std::map<std::string, std::string>;
template class std::map<std::string, std::optional<std::string>>;
template class std::function<std::string(const std::string&)>;

// The main of every test program: GoogleTest's own, with the registered tables made
// into tests first.
// A program that runs no test at all fails: a renamed test or a filter that matches
// nothing must not pass unnoticed (one shard of a few tests may hold none).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dialogue::register_tables();
    const int status = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // GTEST_TOTAL_SHARDS is set when GoogleTest runs sharded; a shard with nothing to run is then
    // accepted, but a program with no tests at all still fails.
    const bool sharded = std::getenv("GTEST_TOTAL_SHARDS") != nullptr;
    if (unit.total_test_count() == 0 || (unit.test_to_run_count() == 0 && !sharded)) {
        std::fprintf(stderr, "no test ran: the names or the filter match nothing\n");
        return 1;
    }
    return status;
}

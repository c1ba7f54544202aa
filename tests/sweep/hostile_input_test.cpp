// Every member of the catalogue, fed input that does not fit its dialogue, must end
// promptly by itself: no signal, no sanitizer report, and status 0, 1 or a status its
// own dialogue names.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "catalogue.hpp"
#include "dialogue.hpp"

namespace {

std::string random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

// Random digits, signs, blanks and newlines: input that mostly parses.
std::string random_numbers(std::size_t n, unsigned seed) {
    static const char alphabet[] = "0123456789012345678901234567890123456789-+ \n\n\n.e";
    std::mt19937 gen(seed);
    std::string s(n, ' ');
    for (char& c : s) c = alphabet[gen() % (sizeof alphabet - 1)];
    return s;
}

using dialogue::repeat;

const std::map<std::string, std::string>& hostile_inputs() {
    static const std::map<std::string, std::string> inputs = {
        {"empty", ""},
        {"letters", "abcdefghij klmnop\n"},
        {"huge_numbers", "99999999999999999999 -99999999999999999999 1e99999 2147483648 -2147483649\n"},
        {"long_line", std::string(100000, 'x') + "\n"},
        {"long_number", std::string(100000, '9') + "\n"},
        {"random_bytes", random_bytes(65536, 7)},
        {"random_numbers", random_numbers(4096, 11)},
        {"small_numbers", repeat("3\n2\n1\n5\n7\n-1\n0\n4\n", 200)},
        {"numbers_then_letters", "2\n1\n5\n1\nx\n2\ny\n3\n"},
    };
    return inputs;
}

// The catalogue, read once.
const std::vector<catalogue::Family>& families() {
    static const std::vector<catalogue::Family> all = catalogue::read(dialogue::catalogue_path());
    return all;
}

// Every data file that a family declares, filled with garbage: a counted text file that
// goes wrong after its first record, or random bytes.
dialogue::Files garbage_files(bool text) {
    const std::string garbage =
        text ? "3\nfarm apple 12.5\nnot a record\n" + std::string(5000, 'w') + " 7\n" : random_bytes(3000, 3);
    dialogue::Files files;
    for (const catalogue::Family& family : families())
        for (const catalogue::DataFile& f : family.files)
            if (!f.fixed()) files[f.name] = garbage;
    return files;
}

class HostileInput : public ::testing::TestWithParam<std::string> {};

TEST_P(HostileInput, EndsSoundly) {
    const std::string& member = GetParam();
    const catalogue::Family* family = catalogue::family_of(families(), member);
    ASSERT_NE(family, nullptr);
    std::set<int> allowed = {0, 1};
    for (const int status : family->statuses_of(member)) allowed.insert(status);
    const std::chrono::seconds limit{family->time_limit(member)};
    for (const bool with_files : {false, true}) {
        // A family that declares no data files opens none: files beside its members
        // would change nothing, and the second pass is left out.
        if (with_files && family->files.empty()) continue;
        bool text = true;  // the garbage alternates between text and random bytes
        for (const auto& [label, input] : hostile_inputs()) {
            text = !text;
            SCOPED_TRACE(label + (with_files ? text ? " with garbage text files" : " with random bytes as files" : ""));
            const process::Result r = dialogue::run({.member = member,
                                                     .input = input,
                                                     .files = with_files ? garbage_files(text) : dialogue::Files{},
                                                     .limit = limit});
            EXPECT_FALSE(r.timed_out) << "did not end in time";
            EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal << "\n" << r.err.substr(0, 2000);
            EXPECT_TRUE(allowed.count(r.status)) << "status " << r.status << "\n" << r.err.substr(0, 2000);
            EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err.substr(0, 4000);
            EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err.substr(0, 4000);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HostileInput, ::testing::ValuesIn(dialogue::catalogue_members()),
                         [](const auto& info) { return info.param; });

}  // namespace

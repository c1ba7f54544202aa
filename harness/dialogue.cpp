#include "dialogue.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "catalogue.hpp"

namespace dialogue {

std::string bin_dir() { return MEMBER_BIN_DIR; }
std::string catalogue_path() { return MEMBER_CATALOGUE; }

std::vector<std::string> catalogue_members() {
    std::vector<std::string> members;
    for (const catalogue::Family& family : catalogue::read(MEMBER_CATALOGUE))
        members.insert(members.end(), family.members.begin(), family.members.end());
    return members;
}

process::Result run(const Run& what) {
    return process::run({.program = bin_dir() + "/" + what.member,
                         .input = what.input,
                         .files = what.files,
                         .dirs = what.dirs,
                         .env = what.env,
                         .limit = what.limit,
                         .file_size_limit = what.file_size_limit});
}

std::string repeat(const std::string& text, int times) {
    std::string r;
    for (int i = 0; i < times; ++i) r += text;
    return r;
}

std::string fill(std::string text, const std::string& mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::vector<Case> for_members(const std::vector<std::string>& members, const Case& c) {
    std::vector<Case> cases;
    for (const std::string& m : members) {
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

std::string CaseName::operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.run.member + "_" + info.param.situation;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.run.member << "_" << c.situation; }

std::string visible(const std::string& s) {
    std::string v;
    for (unsigned char c : s) {
        switch (c) {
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
    SCOPED_TRACE(c.run.member + " on " + visible(c.run.input).substr(0, 400));
    EXPECT_FALSE(r.timed_out) << "the program did not end within " << c.run.limit.count() << " ms";
    EXPECT_EQ(r.signal, 0) << "ended by a signal";
    if (c.out_matches) {
        EXPECT_TRUE(c.out_matches(r.out));
    } else {
        EXPECT_EQ(r.out, c.out) << "standard output differs; got:\n"
                                << visible(r.out) << "\nexpected:\n"
                                << visible(c.out);
    }
    EXPECT_EQ(r.status, c.status) << "stderr: " << r.err;
    if (c.err.empty()) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_NE(r.err.find(c.err), std::string::npos) << "stderr was: " << r.err;
    }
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

TEST_P(Dialogue, Holds) { check(GetParam()); }
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Dialogue);

}  // namespace dialogue

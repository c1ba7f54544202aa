// Every family's declaration of its inputs (inputs.txt) against its members: dialogues
// drawn from each member's group are ones the member takes, with no refusal, no
// sanitizer report and no time-out. One test per family, named after it.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue.hpp"
#include "dialogue.hpp"
#include "inputs.hpp"
#include "process.hpp"

namespace catalogue {
// A family in a test's name and messages: its directory.
void PrintTo(const Family& f, std::ostream* os) { *os << f.dir; }
}  // namespace catalogue

namespace {

constexpr int dialogues_per_member = 2;

std::vector<catalogue::Family> families() { return catalogue::read(dialogue::catalogue_path()); }

class Declared : public ::testing::TestWithParam<catalogue::Family> {};

TEST_P(Declared, DialoguesAreTakenByEveryMember) {
    const catalogue::Family& f = GetParam();
    const std::string path = std::string(COURSEWORK_SOURCE_DIR) + "/" + f.dir + "/inputs.txt";
    ASSERT_TRUE(std::filesystem::exists(path)) << f.dir << " has no inputs.txt";
    inputs::Declaration d;
    try {
        d = inputs::read(path);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    for (const inputs::Group& g : d.groups)
        for (const std::string& m : g.members)
            EXPECT_TRUE(f.has(m)) << path << ":" << g.line << ": " << m << " is not a member of " << f.name;
    for (const std::string& member : f.members) {
        const inputs::Group* group = d.group_for(member);
        if (!group) {
            ADD_FAILURE() << path << ": no group for " << member;
            continue;
        }
        const std::vector<int> statuses = f.statuses_of(member);
        for (int i = 0; i < dialogues_per_member; ++i) {
            inputs::Choices choices(std::hash<std::string>{}(member) + static_cast<std::uint64_t>(i));
            const inputs::Dialogue dialogue = inputs::make(*group, choices);
            process::Run run{.program = dialogue::bin_dir() + "/" + member,
                             .input = dialogue.input,
                             .files = {dialogue.files.begin(), dialogue.files.end()}};
            run.limit = std::chrono::seconds(f.time_limit(member));
            const process::Result r = process::run(run);
            const bool declared = std::find(statuses.begin(), statuses.end(), r.status) != statuses.end();
            // A refusal says so on standard error; status 1 alone is a member's own ending.
            const bool refused =
                r.err.find("error:") != std::string::npos || (r.status != 0 && r.status != 1 && !declared);
            if (r.timed_out || r.signal || refused) {
                std::string files;
                for (const auto& [name, bytes] : dialogue.files) files += "\n" + name + ":\n" + bytes;
                ADD_FAILURE() << member << " on a dialogue of " << path << ":" << group->line
                              << (r.timed_out ? " did not end in time" : "") << " (status " << r.status << ", signal "
                              << r.signal << ")\ninput:\n"
                              << dialogue.input << files << "\nstderr: " << r.err.substr(0, 600);
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, Declared, ::testing::ValuesIn(families()),
                         [](const ::testing::TestParamInfo<catalogue::Family>& info) { return info.param.name; });

}  // namespace

// Pages that cannot drift: every session a family's page shows is marked with the member
// and the sample that give it (<!-- session MEMBER SAMPLE -->), and runs here as the
// launcher's --about runs it: standard output with the typed input where it is read,
// then standard error. A block indented as a session without a mark fails too
// (<!-- example --> marks one that is not a session).
#include <gtest/gtest.h>

#include <sstream>

#include "catalogue.hpp"
#include "dialogue.hpp"
#include "process.hpp"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Shown {
    std::size_t line;  // where the block starts, from 1
    std::string member, sample;
    std::vector<std::string> block;
};

bool indented(const std::string& line) { return line.rfind("    ", 0) == 0; }

// The end of the indented block that starts at `from`: as in Markdown, an empty line
// between indented ones belongs to the block.
std::size_t block_end(const std::vector<std::string>& page, std::size_t from) {
    std::size_t end = from;
    for (std::size_t i = from; i < page.size(); ++i) {
        if (indented(page[i])) end = i + 1;
        else if (!page[i].empty()) break;
    }
    return end;
}

// The marked sessions of a page; unmarked session-like blocks are failures.
std::vector<Shown> sessions(const std::string& where, const std::vector<std::string>& page) {
    std::vector<Shown> found;
    bool in_list = false;
    std::string mark;  // the last mark, until a block takes it
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::string& line = page[i];
        if (line.rfind("<!-- ", 0) == 0) {
            mark = line;
            continue;
        }
        if (line.empty()) continue;
        if (!indented(line)) {
            in_list = line.rfind("- ", 0) == 0 || line.rfind("* ", 0) == 0 || (in_list && line[0] == ' ');
            mark.clear();
            continue;
        }
        if (in_list) {
            i = block_end(page, i) - 1;
            continue;
        }
        const std::size_t end = block_end(page, i);
        if (mark.rfind("<!-- session ", 0) == 0) {
            std::istringstream words(mark.substr(13));
            Shown s{.line = i + 1};
            words >> s.member >> s.sample;
            for (std::size_t at = i; at < end; ++at) s.block.push_back(page[at].size() > 4 ? page[at].substr(4) : "");
            found.push_back(s);
        } else if (mark != "<!-- example -->") {
            ADD_FAILURE() << where << ":" << i + 1 << ": a block shown like a session has no mark";
        }
        mark.clear();
        i = end - 1;
    }
    return found;
}

TEST(Pages, EverySessionShownIsWhatTheMemberDoes) {
    std::size_t checked = 0;
    for (const catalogue::Family& f : catalogue::read(dialogue::catalogue_path())) {
        const std::string dir = std::string(COURSEWORK_SOURCE_DIR) + "/" + f.dir;
        const std::string where = f.dir + "/README.md";
        const std::vector<std::string> page = lines_of(process::read_file(dir + "/README.md"));
        const std::vector<catalogue::Sample> samples = catalogue::read_samples(dir + "/samples.txt");
        for (const Shown& s : sessions(where, page)) {
            const std::string at = where + ":" + std::to_string(s.line) + ": ";
            if (!f.has(s.member)) {
                ADD_FAILURE() << at << s.member << " is not a member of " << f.name;
                continue;
            }
            const catalogue::Sample* sample = nullptr;
            for (const catalogue::Sample& candidate : samples)
                if (candidate.name == s.sample) sample = &candidate;
            if (!sample || !sample->for_member(s.member)) {
                ADD_FAILURE() << at << "no sample " << s.sample << " for " << s.member << " in samples.txt";
                continue;
            }
            process::Run run{.program = dialogue::bin_dir() + "/" + s.member,
                             .input = sample->input,
                             .files = {sample->files.begin(), sample->files.end()},
                             .env = {{"COURSEWORK_TRANSCRIPT", "1"}},
                             .terminal = true};
            run.limit = std::chrono::seconds(f.time_limit(s.member));
            const process::Result r = process::run(run);
            std::vector<std::string> session = lines_of(r.out);
            for (const std::string& l : lines_of(r.err)) session.push_back(l);
            std::string shown, ran;
            for (const std::string& l : s.block) shown += l + "\n";
            for (const std::string& l : session) ran += l + "\n";
            EXPECT_EQ(shown, ran) << at << s.member << " on " << s.sample << " does not do what the page shows";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace

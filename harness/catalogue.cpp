/*
 * Reads two text formats into plain structures: a tab-separated catalogue of families, each with
 * its members and facts about them, and a sample file of "@@" directive lines with blocks of text
 * between them. `read` keeps the families in file order and attaches each fact line to the family
 * read last. `read_samples` sends each plain line to whichever input or file text the latest
 * directive chose. The Family and Sample methods answer per-member questions by checking which of
 * those lists name the member.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace catalogue {
namespace {

// Empty fields between separators are kept, so "a\t\tb" gives three parts, but a trailing
// separator adds no empty part: "a\t" gives only "a". Empty text gives no parts.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Splits on any whitespace, so runs of blanks give no empty words.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    std::string w;
    while (in >> w) all.push_back(w);
    return all;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool Family::has(const std::string& member) const { return contains(members, member); }

// Keeps file order; a member can appear in several entries.
std::vector<DataFile> Family::files_of(const std::string& member) const {
    std::vector<DataFile> mine;
    for (const DataFile& f : files)
        if (contains(f.members, member)) mine.push_back(f);
    return mine;
}

std::vector<int> Family::statuses_of(const std::string& member) const {
    std::vector<int> mine;
    for (const MemberFact& s : statuses)
        if (contains(s.members, member)) mine.push_back(s.value);
    return mine;
}

// The first entry that names the member wins, and later ones are ignored; nullopt when none names
// it.
std::optional<int> Family::time_limit_of(const std::string& member) const {
    for (const MemberFact& t : time_limits)
        if (contains(t.members, member)) return t.value;
    return std::nullopt;
}

// Each family is a line "family <dir> <title> <members>", followed by its facts:
// "reads|writes <file> <members>", "status|time_limit <number> <members>" (tab-separated).
std::vector<Family> read(const std::string& path) {
    std::vector<Family> all;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line, '\t');
        // Blank lines and short lines are skipped. A "family" line with only three fields falls
        // through to the fact branches, where it matches none.
        if (f.size() < 3) continue;
        if (f[0] == "family" && f.size() >= 4) {
            Family fam;
            fam.dir = f[1];
            // "functions/fibrec" gives subsystem "functions" and name "fibrec"; with no slash,
            // both are the whole dir.
            const auto slash = fam.dir.find('/');
            fam.subsystem = fam.dir.substr(0, slash);
            fam.name = slash == std::string::npos ? fam.dir : fam.dir.substr(slash + 1);
            fam.title = f[2];
            fam.members = words(f[3]);
            all.push_back(std::move(fam));
        } else if (all.empty()) {
            continue;
        } else if (f[0] == "reads" || f[0] == "writes") {
            all.back().files.push_back({f[1], f[0] == "writes", words(f[2])});
        } else if (f[0] == "status") {
            // stoi throws on a number that is not numeric or is out of int range.
            all.back().statuses.push_back({std::stoi(f[1]), words(f[2])});
        } else if (f[0] == "time_limit") {
            all.back().time_limits.push_back({std::stoi(f[1]), words(f[2])});
        }
    }
    return all;
}

// Returns the first family listing the member; the pointer points into `all`, so it is valid only
// while that vector lives unchanged.
const Family* family_of(const std::vector<Family>& all, const std::string& member) {
    for (const Family& fam : all)
        if (fam.has(member)) return &fam;
    return nullptr;
}

// An empty `only` list means every member.
bool Sample::for_member(const std::string& member) const { return only.empty() || contains(only, member); }

std::vector<Sample> read_samples(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<Sample> samples;
    // Reset after each push_back, since the vector growing may move earlier samples.
    std::string* into = nullptr;  // the input or file the lines go to
    std::string line;
    int number = 0;
    auto mistake = [&](const std::string& what) {
        throw std::runtime_error(path + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        // Not a directive: the line and a newline are appended to the current target. Lines before
        // the first sample are dropped.
        if (line.rfind("@@", 0) != 0) {
            if (into) *into += line + "\n";
            continue;
        }
        std::istringstream words_of(line.substr(2));
        std::string keyword;
        words_of >> keyword;
        std::string rest;
        std::getline(words_of >> std::ws, rest);
        if (keyword == "sample") {
            // "@@ sample five : Five terms" gives name "five", with its trailing blank trimmed,
            // and description "Five terms".
            const auto colon = rest.find(':');
            Sample s;
            s.name = rest.substr(0, colon);
            while (!s.name.empty() && s.name.back() == ' ') s.name.pop_back();
            if (colon != std::string::npos) {
                s.description = rest.substr(colon + 1);
                s.description.erase(0, s.description.find_first_not_of(' '));
            }
            if (s.name.empty() || s.name.find(' ') != std::string::npos) mistake("a sample needs a one-word name");
            for (const Sample& other : samples)
                if (other.name == s.name) mistake("a second sample named " + s.name);
            samples.push_back(std::move(s));
            into = &samples.back().input;
        } else if (samples.empty()) {
            mistake("\"@@ " + keyword + "\" before the first sample");
        } else if (keyword == "file") {
            if (rest.empty()) mistake("a file needs a name");
            // operator[] creates the entry on first use; naming the same file again appends to its
            // text.
            into = &samples.back().files[rest];
        } else if (keyword == "input") {
            into = &samples.back().input;
        } else if (keyword == "only") {
            // Replaces any earlier "only" list of this sample.
            samples.back().only = words(rest);
        } else {
            mistake("unknown line \"" + line + "\"");
        }
    }
    return samples;
}

}  // namespace catalogue

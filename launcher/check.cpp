// --check: a person's own program against a member, on every sample input of the
// member's family (or on standard input), each run in a directory of its own.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "build.hpp"
#include "commands.hpp"
#include "names.hpp"
#include "numbers.hpp"
#include "session.hpp"

namespace fs = std::filesystem;

namespace {

struct Trial {
    std::string name;         // the sample's, or "standard input"
    std::string description;  // the sample's
    Setup setup;
    process::Result mine, member;  // the program's run and the member's
    std::vector<std::string> differences;
};

// The program's path: as given when it holds a slash, else found on the PATH.
std::optional<std::string> locate(const std::string& program) {
    if (program.find('/') != std::string::npos) return fs::absolute(program).lexically_normal().string();
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return fs::absolute(candidate).string();
    }
    return std::nullopt;
}

std::string ordinal(std::size_t n) {
    const char* suffix = n % 100 / 10 == 1 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

std::string status_of(const process::Result& r, const Setup& setup) {
    const std::string how = ending(r, setup);
    return how.empty() ? "exit status 0" : how;
}

// What differs between the program's run and the member's, in short phrases.
std::vector<std::string> differences(const Trial& t, const std::string& member, bool numbers_only) {
    std::vector<std::string> found;
    const process::Result &a = t.mine, &b = t.member;
    if (a.timed_out) found.push_back("stopped after " + seconds(t.setup.limit) + " (waiting for more input?)");
    if (b.timed_out) found.push_back(member + " stopped after " + seconds(t.setup.limit));
    if (numbers_only) {
        const std::vector<Number> x = numbers_in(a.out), y = numbers_in(b.out);
        std::size_t i = 0;
        while (i < x.size() && i < y.size() && x[i].text == y[i].text) ++i;
        if (i < x.size() && i < y.size())
            found.push_back("the " + ordinal(i + 1) + " number is " + x[i].text + ", " + member + "'s " + y[i].text);
        else if (x.size() != y.size())
            found.push_back("prints " + count(x.size(), "number") + ", " + member + " " + std::to_string(y.size()));
    } else if (a.out != b.out) {
        const auto at = std::mismatch(a.out.begin(), a.out.end(), b.out.begin(), b.out.end());
        const auto line = std::count(a.out.begin(), at.first, '\n') + 1;
        const bool newline_only = (a.out + "\n" == b.out) || (b.out + "\n" == a.out);
        found.push_back(newline_only ? "output differs in the newline at the end"
                                     : "output differs from line " + std::to_string(line));
    }
    if (!a.timed_out && !b.timed_out && (a.status != b.status || a.signal != b.signal))
        found.push_back(status_of(a, t.setup) + ", " + member + "'s " + status_of(b, t.setup));
    if (!numbers_only) {
        std::set<std::string> names;
        for (const auto& f : a.files) names.insert(f.first);
        for (const auto& f : b.files) names.insert(f.first);
        for (const std::string& n : names) {
            const bool in_a = a.files.count(n), in_b = b.files.count(n), before = t.setup.files.count(n);
            if (in_a && in_b && a.files.at(n) != b.files.at(n)) found.push_back(n + " differs");
            if (in_a && !in_b)
                found.push_back(before ? "keeps " + n + ", " + member + " removes it"
                                       : "writes " + n + ", " + member + " does not");
            if (!in_a && in_b)
                found.push_back(before ? "removes " + n + ", " + member + " keeps it"
                                       : "does not write " + n + ", " + member + " does");
        }
    }
    return found;
}

// The lines to mark in two transcripts: where they first part (exact), or where the
// first differing number stands.
std::pair<std::optional<std::size_t>, std::optional<std::size_t>> marks(const process::Result& a,
                                                                        const process::Result& b, bool numbers_only) {
    if (numbers_only) {
        const std::vector<Number> x = numbers_in(a.out, a.typed), y = numbers_in(b.out, b.typed);
        std::size_t i = 0;
        while (i < x.size() && i < y.size() && x[i].text == y[i].text) ++i;
        if (i == x.size() && i == y.size()) return {};
        const auto at = [&](const std::vector<Number>& v, const process::Result& r) {
            return i < v.size() ? v[i].line : lines_of(r.out).size();
        };
        return {at(x, a), at(y, b)};
    }
    const std::vector<std::string> x = lines_of(a.out), y = lines_of(b.out);
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
    if (i == x.size() && i == y.size()) return {};
    return {i, i};
}

}  // namespace

int check(Collection& col, const std::string& member_name, bool numbers_only, const std::vector<std::string>& program) {
    const Named found = expect_member(col, member_name);
    if (found.kind == Named::none) return 2;
    const std::string& member = found.name;
    const catalogue::Family& family = *found.family;

    const std::optional<std::string> path = locate(program[0]);
    struct stat st;
    if (!path || stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path->c_str(), X_OK) != 0) {
        std::cerr << col.name << ": " << program[0] << " is not a program that can be run from here";
        if (program[0].find('/') == std::string::npos && access(program[0].c_str(), X_OK) == 0)
            std::cerr << "; give its path: ./" << program[0];
        std::cerr << "\n";
        return 2;
    }
    // Each run is in a directory of its own: arguments that name files here go by their full path.
    std::vector<std::string> args(program.begin() + 1, program.end());
    for (std::string& a : args)
        if (!a.empty() && a[0] != '-' && fs::exists(a)) a = fs::absolute(a).lexically_normal().string();
    std::string shown;
    for (const std::string& p : program) shown += (shown.empty() ? "" : " ") + p;

    std::vector<Trial> trials;
    if (const std::optional<std::string> input = piped_input()) {
        Setup s{.input = *input, .files = declared_files_here(family)};
        s.limit = std::chrono::seconds(family.time_limit_of(member).value_or(10));
        trials.push_back({"standard input", "", s, {}, {}, {}});
    } else {
        for (const catalogue::Sample& sample : col.samples(family))
            if (sample.for_member(member))
                trials.push_back({sample.name, sample.description, setup_for(family, member, sample), {}, {}, {}});
    }
    if (trials.empty()) {
        std::cerr << col.name << ": the family " << family.name
                  << " has no sample inputs yet; give an input instead: " << col.command << " --check " << member
                  << " -- " << shown << " < input.txt\n";
        return 2;
    }
    if (!bring_up_to_date(col, {member})) return 1;

    const bool piped = trials.size() == 1 && trials[0].name == "standard input";
    std::cout << "Checking " << shown << " against " << member << " on "
              << (piped ? "standard input" : count(trials.size(), "sample"))
              << (numbers_only ? ", numbers and exit status only" : "") << ":" << std::endl;
    in_parallel(trials.size(), [&](std::size_t i) {
        Trial& t = trials[i];
        t.mine = run_session(*path, args, t.setup, Mode::plain);
        t.member = run_session(col.program(member), {}, t.setup, Mode::plain);
        t.differences = differences(t, member, numbers_only);
    });

    std::size_t differing = 0;
    const Trial* first = nullptr;
    for (const Trial& t : trials) {
        std::string what;
        for (const std::string& d : t.differences) what += (what.empty() ? "" : "; ") + d;
        std::cout << "  " << t.name << ": " << (what.empty() ? "same" : what) << "\n";
        if (what.empty()) continue;
        ++differing;
        if (!first) first = &t;
    }
    if (first) {
        // Both sessions again, typed as at a terminal, so that each shows its input where it reads it.
        const process::Result mine = run_session(*path, args, first->setup, Mode::typed);
        const process::Result theirs = run_session(col.program(member), {}, first->setup, Mode::typed);
        const auto [mark_mine, mark_theirs] = marks(mine, theirs, numbers_only);
        std::cout << "\nThe first difference, on " << first->name
                  << (first->description.empty() ? "" : " (" + first->description + ")") << ":\n";
        print_files(std::cout, first->setup, family.files_of(member));
        std::cout << shown << ":\n";
        print_session(std::cout, mine, first->setup, {.marked = mark_mine, .say_missing_newline = !numbers_only});
        std::cout << "\n" << member << ":\n";
        print_session(std::cout, theirs, first->setup, {.marked = mark_theirs, .say_missing_newline = !numbers_only});
    }
    std::cout << "\n"
              << count(trials.size(), "sample") << ", " << differing << (differing == 1 ? " differs" : " differ")
              << "\n";
    return differing ? 1 : 0;
}

// --compare: every member of a family on the same input, each in a directory of its own
// holding only the family's data files, grouped by identical session.
#include <unistd.h>

#include <iostream>
#include <iterator>
#include <map>

#include "build.hpp"
#include "commands.hpp"
#include "names.hpp"
#include "session.hpp"

namespace {

// What makes two sessions the same: output, errors, how they ended, files written.
std::string key_of(const process::Result& r, const Setup& setup) {
    // The NUL separators keep fields apart, so output "ab" with no errors and output "a" with
    // errors "b" give different keys.
    std::string key = r.out + '\0' + r.err + '\0' + ending(r, setup) + '\0';
    for (const FileChange& f : file_changes(setup.files, r.files))
        key += f.name + '\0' + f.what + '\0' + (r.files.count(f.name) ? r.files.at(f.name) : "") + '\0';
    return key;
}

}  // namespace

int compare(Collection& col, const std::string& family_name, const std::optional<std::string>& sample_name) {
    const Named found = expect_family(col, family_name);
    // A name that is not a family ends the command with the usage status 2.
    if (found.kind == Named::none) return 2;
    const catalogue::Family& family = *found.family;

    std::vector<std::string> members;
    Setup common;
    if (sample_name) {
        const std::vector<catalogue::Sample> samples = col.samples(family);
        const catalogue::Sample* sample = nullptr;
        std::vector<std::string> offered;
        // Every sample name is gathered so the message can offer the choices; if two samples share
        // a name, the last one is used.
        for (const catalogue::Sample& s : samples) {
            offered.push_back(s.name);
            if (s.name == *sample_name) sample = &s;
        }
        if (!sample) {
            std::cerr << col.name << ": " << family.name << " has no sample named '" << *sample_name << "'"
                      << (offered.empty() ? "" : "; its samples: " + either(offered)) << "\n";
            return 2;
        }
        // Only the members this sample is for are run; the others appear in neither the groups nor
        // the member count.
        for (const std::string& m : family.members)
            if (sample->for_member(m)) members.push_back(m);
        // Limits are left empty here and resolved per member below, since members of one family
        // may differ.
        common = {.input = sample->input, .files = {sample->files.begin(), sample->files.end()}, .limits = {}};
        std::cout << "On the sample " << sample->name << " (" << sample->description << "):\n";
    } else {
        members = family.members;
        // The prompt appears only when standard input is a terminal, so piped input runs without
        // it.
        if (isatty(0)) std::cerr << "Type the input for every member; end it with Ctrl-D at the start of a line.\n";
        try {
            common = {.input = standard_input(), .files = declared_files_here(family), .limits = {}};
        } catch (const std::exception& e) {
            std::cerr << col.name << ": " << e.what() << "\n";
            return 2;
        }
    }
    // Members are rebuilt before anything runs; a failed build gives status 1.
    if (!bring_up_to_date(col, members)) return 1;
    stop_cleanly_on_signals();

    // Every member starts from a copy of the same setup, so each sees the same input and data
    // files.
    std::vector<Setup> setups(members.size(), common);
    std::vector<process::Result> results(members.size());
    in_parallel(members.size(), [&](std::size_t i) {
        // Each task writes only its own index in setups and results, so the shared vectors need no
        // lock.
        setups[i].limits = LimitOptions{}.resolve(family, members[i]);
        results[i] = run_session(col.program(members[i]), {}, setups[i], Mode::transcript);
    });

    // Groups in the members' order; a member stopped at the time limit stands alone, for
    // what it printed up to the stop says nothing of how it would have gone on.
    std::vector<std::vector<std::size_t>> groups;
    // Maps a session key to that group's index in groups.
    std::map<std::string, std::size_t> group_of;
    std::size_t stopped = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        stopped += results[i].timed_out;
        const std::string key = key_of(results[i], setups[i]);
        // A timed-out member is neither looked up nor recorded, so nothing joins it and it joins
        // nothing.
        if (!results[i].timed_out && group_of.count(key)) {
            groups[group_of[key]].push_back(i);
            continue;
        }
        // Example: a and c print the same and b timed out; this gives groups {a, c} then {b},
        // printed in that order.
        if (!results[i].timed_out) group_of[key] = groups.size();
        groups.push_back({i});
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::cout << (g ? "\n" : "") << "==";
        for (std::size_t i : groups[g]) std::cout << " " << members[i];
        std::cout << "\n";
        // The group's first member stands for all of them, which holds because every member of a
        // group has the same key.
        print_session(std::cout, results[groups[g][0]], setups[groups[g][0]]);
    }
    std::cout << "\n"
              << count(members.size(), "member") << ", "
              << (groups.size() == 1 ? "1 session" : std::to_string(groups.size()) + " different sessions");
    if (stopped) std::cout << "; " << stopped << " stopped at the time limit";
    std::cout << "\n";
    return 0;
}

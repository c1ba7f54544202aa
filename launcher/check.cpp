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
#include <thread>

#include "build.hpp"
#include "commands.hpp"
#include "judge.hpp"
#include "names.hpp"
#include "random.hpp"
#include "session.hpp"

namespace fs = std::filesystem;

namespace {

// One input, run by both the person's program and the member, and how the two compare.
struct Trial {
    std::string name;         // the sample's, or "standard input"
    std::string description;  // the sample's
    Setup setup;
    process::Result mine, member;  // the program's run and the member's
    Judgement judgement;
};

// The program's path: as given when it holds a slash, else found on the PATH.
std::optional<std::string> locate(const std::string& program) {
    // A name with a slash is made absolute against the current directory. Otherwise each PATH
    // entry is tried in order, an empty entry meaning the current directory, and the first
    // executable candidate is returned.
    if (program.find('/') != std::string::npos) return fs::absolute(program).lexically_normal().string();
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return fs::absolute(candidate).string();
    }
    return std::nullopt;
}

// The input a session was given, as typed.
void print_input(std::ostream& out, const std::string& input) {
    // At most 40 lines are shown, each passed through visible and cut to 300 characters. For
    // example, 45 lines show 40 and then "... (5 more lines)".
    const std::vector<std::string> lines = lines_of(input);
    if (lines.empty()) {
        out << "  with nothing on standard input\n";
        return;
    }
    out << "  typed:\n";
    for (std::size_t i = 0; i < lines.size() && i < 40; ++i)
        out << "    | " << visible(lines[i]).substr(0, 300) << "\n";
    if (lines.size() > 40) out << "    | ... (" << lines.size() - 40 << " more lines)\n";
}

}  // namespace

int check(Collection& col, const std::string& member_name, const CheckOptions& options,
          const std::vector<std::string>& program) {
    const Named found = expect_member(col, member_name);
    if (found.kind == Named::none) return 2;
    const std::string& member = found.name;
    const catalogue::Family& family = *found.family;
    const bool numbers_only = options.numbers_only;

    const std::optional<std::string> path = locate(program[0]);
    struct stat st;
    // The program must exist as a regular file and be executable; anything else is exit status 2
    // with hints.
    if (!path || stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path->c_str(), X_OK) != 0) {
        std::cerr << col.name << ": " << program[0] << " is not a program that can be run from here";
        // This hint covers a bare name that is executable in the current directory but was not
        // found on the PATH.
        if (program[0].find('/') == std::string::npos && access(program[0].c_str(), X_OK) == 0)
            std::cerr << "; give its path: ./" << program[0];
        const std::string ext = fs::path(program[0]).extension().string();
        if (ext == ".c" || ext == ".cpp" || ext == ".cc")
            std::cerr << "; it is a source file: compile it first (cc -o mine " << program[0]
                      << "), or grade it: " << col.command << " --grade " << member << " " << program[0];
        std::cerr << "\n";
        return 2;
    }
    // Each run is in a directory of its own: arguments that name files here go by their full path.
    std::vector<std::string> args(program.begin() + 1, program.end());
    // Arguments that do not start with '-' and name an existing path are made absolute; all others
    // are passed on unchanged.
    for (std::string& a : args)
        if (!a.empty() && a[0] != '-' && fs::exists(a)) a = fs::absolute(a).lexically_normal().string();
    std::string shown;
    for (const std::string& p : program) shown += (shown.empty() ? "" : " ") + p;

    std::vector<Trial> trials;
    std::optional<std::string> input;
    try {
        // A failure reading piped input is reported and exits with 2. When there is input, a
        // single trial on it takes the place of the samples.
        input = piped_input();
    } catch (const std::exception& e) {
        std::cerr << col.name << ": " << e.what() << "\n";
        return 2;
    }
    if (input) {
        const Setup s{
            .input = *input, .files = declared_files_here(family), .limits = options.limits.resolve(family, member)};
        trials.push_back({"standard input", "", s, {}, {}, {}});
    } else {
        for (const catalogue::Sample& sample : col.samples(family))
            if (sample.for_member(member))
                trials.push_back(
                    {sample.name, sample.description, setup_for(family, member, sample, options.limits), {}, {}, {}});
    }
    // With no trials there is nothing to compare, so this exits with 2 and suggests giving an
    // input instead.
    if (trials.empty()) {
        std::cerr << col.name << ": the family " << family.name
                  << " has no sample inputs yet; give an input instead: " << col.command << " --check " << member
                  << " -- " << shown << " < input.txt\n";
        return 2;
    }
    // Random dialogues after the samples, each a trial of its own.
    std::optional<RandomDialogues> random;
    if (options.random > 0) {
        std::string mistake;
        // Without --seed a fresh seed is drawn, and it is printed later so the run can be
        // repeated.
        random = draw_dialogues(col, family, member, options.random, options.seed.value_or(fresh_seed()), mistake);
        if (!random) {
            std::cerr << col.name << ": " << mistake << "\n";
            return 2;
        }
    }
    // Trials before `sample_count` are the samples, or the one standard-input trial, and random
    // dialogues follow them. The reporting below relies on this split.
    const std::size_t sample_count = trials.size();
    if (random)
        for (const catalogue::Sample& d : random->samples)
            trials.push_back({d.name, d.description, setup_for(family, member, d, options.limits), {}, {}, {}});
    // The build runs after every setup is ready, and a failed build exits with 1 before anything
    // runs.
    if (!bring_up_to_date(col, {member})) return 1;
    stop_cleanly_on_signals();

    std::cout << "Checking " << shown << " against " << member << " on "
              << (input ? "standard input" : count(sample_count, "sample"))
              << (random ? " and " + count(options.random, "random dialogue") : "")
              << (numbers_only ? ", numbers and exit status only" : "") << ":" << std::endl;
    // Each call fills in only its own trial, so the parallel runs share no results.
    in_parallel(trials.size(), [&](std::size_t i) {
        Trial& t = trials[i];
        t.mine = run_session(*path, args, t.setup, Mode::plain);
        t.member = run_session(col.program(member), {}, t.setup, Mode::plain);
        t.judgement = judge(t.mine, t.member, t.setup, member, numbers_only);
    });

    std::size_t differing = 0;
    const Trial* first = nullptr;
    // Only the sample trials get a line each, and `first` keeps the earliest one that differs.
    for (std::size_t i = 0; i < sample_count; ++i) {
        const Trial& t = trials[i];
        std::cout << "  " << t.name << ": " << t.judgement.summary() << "\n";
        if (t.judgement.same()) continue;
        ++differing;
        if (!first) first = &t;
    }
    // The random dialogues: one line, and the first that differs shrunk to a small one.
    std::optional<Trial> shrunk;
    std::string pasted;
    if (random) {
        std::size_t random_differing = 0, first_random = 0;
        for (std::size_t i = sample_count; i < trials.size(); ++i)
            if (!trials[i].judgement.same() && random_differing++ == 0) first_random = i - sample_count;
        std::cout << "  random: " << count(options.random, "dialogue") << " (seed " << random->seed << "), ";
        if (!random_differing) {
            std::cout << "same\n";
        } else {
            std::cout << random_differing << " differ" << (random_differing == 1 ? "s" : "") << ", the first "
                      << "dialogue " << first_random + 1 << std::flush;
            // The first differing dialogue is drawn again from its own seed, so that the choices
            // made for it can be shrunk.
            inputs::Choices drawn(random->seed_of(first_random));
            inputs::make(*random->group, drawn);
            // A dialogue is shrunk while it still differs; the member's runs are kept, for
            // many candidates share an input.
            auto trial_of = [&](const inputs::Dialogue& d) {
                Trial t{"random", "", setup_for(family, member, sample_of(d, "", ""), options.limits), {}, {}, {}};
                std::thread theirs([&] { t.member = run_session(col.program(member), {}, t.setup, Mode::plain); });
                t.mine = run_session(*path, args, t.setup, Mode::plain);
                theirs.join();
                t.judgement = judge(t.mine, t.member, t.setup, member, numbers_only);
                return t;
            };
            // The predicate asks whether a candidate dialogue still makes the two programs differ,
            // and the result is the smallest set of choices that shrink found.
            const std::vector<std::uint64_t> smallest = inputs::shrink(
                *random->group, drawn.made(), [&](const inputs::Dialogue& d) { return !trial_of(d).judgement.same(); },
                150);
            // Replaying those choices rebuilds the small dialogue, and its trial is run again so
            // it can be shown.
            inputs::Choices replay(smallest);
            const inputs::Dialogue d = inputs::make(*random->group, replay);
            shrunk = trial_of(d);
            shrunk->name = "the shrunk random dialogue";
            std::cout << "; shrunk: " << shrunk->judgement.summary() << "\n";
            pasted = inputs::as_sample(d, "random_" + std::to_string(random->seed),
                                       "shrunk from random dialogue " + std::to_string(first_random + 1) + " of seed " +
                                           std::to_string(random->seed));
            // Counting the shrunk dialogue makes the exit status 1; it is subtracted again in the
            // closing count of samples.
            ++differing;
        }
    }
    // trials[0] always exists, because an empty list already returned above.
    print_containment(std::cout, trials[0].setup.limits);
    auto show = [&](const Trial& t) {
        // The sessions judged, as they were: the program's output with the differing
        // line marked, after the input it was given.
        std::cout << "\nThe first difference, on " << t.name
                  << (t.description.empty() ? "" : " (" + t.description + ")") << ":\n";
        print_input(std::cout, t.setup.input);
        print_files(std::cout, t.setup, family.files_of(member));
        std::cout << shown << ":\n";
        print_session(std::cout, t.mine, t.setup,
                      {.marked = t.judgement.mark_mine, .say_missing_newline = !numbers_only});
        std::cout << "\n" << member << ":\n";
        print_session(std::cout, t.member, t.setup,
                      {.marked = t.judgement.mark_member, .say_missing_newline = !numbers_only});
    };
    if (first) show(*first);
    if (shrunk) {
        if (first) std::cout << "\nAnd on random dialogues:";
        show(*shrunk);
        std::cout << "\nAs a sample, for " << family.dir << "/samples.txt (the seed " << random->seed
                  << " replays these dialogues: --random " << options.random << " --seed " << random->seed << "):\n"
                  << pasted;
    }
    // For example, with 3 samples of which 1 differs and random dialogues that differ, `differing`
    // is 2. This prints "3 samples, 1 differs; random dialogues differ" and returns 1.
    std::cout << "\n"
              << count(sample_count, "sample") << ", " << (differing - (shrunk ? 1 : 0))
              << (differing - (shrunk ? 1 : 0) == 1 ? " differs" : " differ");
    if (random) std::cout << "; random dialogues " << (shrunk ? "differ" : "the same");
    std::cout << "\n";
    return differing ? 1 : 0;
}

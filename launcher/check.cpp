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
#include "judge.hpp"
#include "names.hpp"
#include "session.hpp"

namespace fs = std::filesystem;

namespace {

struct Trial {
    std::string name;         // the sample's, or "standard input"
    std::string description;  // the sample's
    Setup setup;
    process::Result mine, member;  // the program's run and the member's
    Judgement judgement;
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

// The input a session was given, as typed.
void print_input(std::ostream& out, const std::string& input) {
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
    if (!path || stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path->c_str(), X_OK) != 0) {
        std::cerr << col.name << ": " << program[0] << " is not a program that can be run from here";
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
    for (std::string& a : args)
        if (!a.empty() && a[0] != '-' && fs::exists(a)) a = fs::absolute(a).lexically_normal().string();
    std::string shown;
    for (const std::string& p : program) shown += (shown.empty() ? "" : " ") + p;

    std::vector<Trial> trials;
    std::optional<std::string> input;
    try {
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
    if (trials.empty()) {
        std::cerr << col.name << ": the family " << family.name
                  << " has no sample inputs yet; give an input instead: " << col.command << " --check " << member
                  << " -- " << shown << " < input.txt\n";
        return 2;
    }
    if (!bring_up_to_date(col, {member})) return 1;
    stop_cleanly_on_signals();

    std::cout << "Checking " << shown << " against " << member << " on "
              << (input ? "standard input" : count(trials.size(), "sample"))
              << (numbers_only ? ", numbers and exit status only" : "") << ":" << std::endl;
    in_parallel(trials.size(), [&](std::size_t i) {
        Trial& t = trials[i];
        t.mine = run_session(*path, args, t.setup, Mode::plain);
        t.member = run_session(col.program(member), {}, t.setup, Mode::plain);
        t.judgement = judge(t.mine, t.member, t.setup, member, numbers_only);
    });

    std::size_t differing = 0;
    const Trial* first = nullptr;
    for (const Trial& t : trials) {
        std::cout << "  " << t.name << ": " << t.judgement.summary() << "\n";
        if (t.judgement.same()) continue;
        ++differing;
        if (!first) first = &t;
    }
    std::cout << "  (each run: " << process::protections() << ";\n   limits: " << describe(trials[0].setup.limits)
              << ")\n";
    if (first) {
        // The sessions judged, as they were: the program's output with the differing
        // line marked, after the input it was given.
        std::cout << "\nThe first difference, on " << first->name
                  << (first->description.empty() ? "" : " (" + first->description + ")") << ":\n";
        print_input(std::cout, first->setup.input);
        print_files(std::cout, first->setup, family.files_of(member));
        std::cout << shown << ":\n";
        print_session(std::cout, first->mine, first->setup,
                      {.marked = first->judgement.mark_mine, .say_missing_newline = !numbers_only});
        std::cout << "\n" << member << ":\n";
        print_session(std::cout, first->member, first->setup,
                      {.marked = first->judgement.mark_member, .say_missing_newline = !numbers_only});
    }
    std::cout << "\n"
              << count(trials.size(), "sample") << ", " << differing << (differing == 1 ? " differs" : " differ")
              << "\n";
    return differing ? 1 : 0;
}

// coursework: starts the collection's programs and explains them. `./run` at the top of
// the source tree builds it on first use and hands over to it; installed, it is
// <prefix>/bin/coursework. `--help` describes the commands.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "build.hpp"
#include "collection.hpp"
#include "commands.hpp"
#include "names.hpp"
#include "process.hpp"

namespace {

void synopsis(std::ostream& out, const std::string& me, const char* first) {
    const std::string pad(std::string(first).size(), ' ');
    out << first << me << " MEMBER\n"
        << pad << me << " --transcript MEMBER\n"
        << pad << me << " --list [NAME]\n"
        << pad << me << " --names [--families | --subsystems] [NAME]\n"
        << pad << me << " --about NAME [SAMPLE]\n"
        << pad << me << " --check MEMBER [--numbers] -- PROGRAM [ARGS...]\n"
        << pad << me << " --compare FAMILY [SAMPLE]\n"
        << pad << me << " --help\n";
}

int usage(const Collection& col, const std::string& mistake) {
    std::cerr << col.name << ": " << mistake << "\n";
    synopsis(std::cerr, col.command, "usage: ");
    std::cerr << "(" << col.command << " --help explains each)\n";
    return 2;
}

// A paragraph, wrapped to lines of at most 88 characters.
void wrapped(const std::string& text) {
    std::string line, word;
    std::istringstream words(text);
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > 88) {
            std::cout << line << "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    std::cout << line << "\n";
}

int help(const Collection& col) {
    const std::string& me = col.command;
    std::size_t members = 0;
    for (const catalogue::Family& f : col.families) members += f.members.size();
    std::string subsystems;
    for (const std::string& s : col.subsystems()) subsystems += (subsystems.empty() ? "" : ", ") + s;
    const catalogue::Family* example = col.families.empty() ? nullptr : &col.families.front();
    const std::string member = example ? example->members.front() : "MEMBER";
    const std::string family = example ? example->name : "FAMILY";

    std::cout << "Runs the exercise programs of a first programming course, and explains and checks them.\n\n";
    synopsis(std::cout, me, "  ");
    std::cout << R"(
  MEMBER          runs the program here, on this terminal; a program is built first
                  when it is missing or its source changed (the build's progress is shown)
  --transcript    the same; input from a file or a pipe is shown where the program reads it
  --list          every family with its title and members; with a family's name (or a
                  member's), its members and how each differs; with a subsystem's, its families
  --names         one name per line, for scripts and completion: members (of a family or
                  subsystem, if named), or with --families or --subsystems those names
  --about         a member: its family, how it differs from the others, the data files it
                  reads or writes, and a session on one of its family's sample inputs (or
                  on SAMPLE); a family: its page
  --check         runs PROGRAM (your own) and the member on every sample input of the
                  member's family, or once on standard input when it comes from a file or a
                  pipe; compares standard output byte for byte, the exit status and the
                  files written; prints one line per sample and, for the first difference,
                  both sessions with the first differing line marked ">>>"; exit status 0
                  only when every sample is the same. --numbers compares only the numbers
                  printed, in order and as printed (7 and 7.000000 differ), and the exit status
  --compare       every member of the family on the same input (standard input, or SAMPLE),
                  grouped by identical session, with their error messages and the files
                  they write

)";
    wrapped("Members, families, subsystems: each program is a member (such as " + member +
            "); the members that answer one exercise form a family (such as " + family +
            "), and the families of one course unit form a subsystem (" + subsystems + "). " + std::to_string(members) +
            " members in " + std::to_string(col.families.size()) + " families: " + me + " --list.");
    std::cout << R"(
Data files: a member run here reads and writes its data files (such as t3o.txt) in the
current directory; --about names them with their layout. --check and --compare run
each program in a temporary directory of its own, holding only the data files its
family declares (or a sample's), so nothing here changes; a program still running after
the time limit (10 s unless its family sets more) is stopped and reported as such.

Ending a program: it ends by itself once its dialogue is done. A menu program runs
until you choose its option for leaving; the end of input (Ctrl-D at the start of a
line) ends it too, and Ctrl-C stops any program.

Exit status: the member's own when one runs; 2 for a mistake in the command; --check
gives 0 when every sample is the same and 1 when one differs.
)";
    return 0;
}

int run_member_here(Collection& col, const std::string& name, bool transcript) {
    const Named found = expect_member(col, name);
    if (found.kind == Named::none) return 2;
    if (!bring_up_to_date(col, {name})) return 1;
    // At a terminal the typed lines are on the screen already.
    if (transcript && !isatty(0)) setenv("COURSEWORK_TRANSCRIPT", "1", 1);
    const std::string program = col.program(name);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::cerr << col.name << ": cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 1;
}

int dispatch(Collection& col, std::vector<std::string> args) {
    if (args.empty()) return usage(col, "which program? Give a member's name");
    const std::string command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    auto optional_arg = [&](std::size_t i) { return i < rest.size() ? std::optional(rest[i]) : std::nullopt; };

    if (command == "-h" || command == "--help") return help(col);
    if (command == "--list") {
        if (rest.size() > 1) return usage(col, "--list takes at most one name");
        return list(col, optional_arg(0));
    }
    if (command == "--names") {
        NameKind kind = NameKind::members;
        if (!rest.empty() && (rest[0] == "--families" || rest[0] == "--subsystems")) {
            kind = rest[0] == "--families" ? NameKind::families : NameKind::subsystems;
            rest.erase(rest.begin());
        }
        if (!rest.empty() && rest[0].rfind("-", 0) == 0)
            return usage(col, "--names takes --families or --subsystems, not " + rest[0]);
        if (rest.size() > 1) return usage(col, "--names takes at most one family or subsystem");
        return names(col, kind, optional_arg(0));
    }
    if (command == "--about") {
        if (rest.empty() || rest.size() > 2) return usage(col, "--about takes a name (and a sample's name)");
        return about(col, rest[0], optional_arg(1));
    }
    if (command == "--compare") {
        if (rest.empty() || rest.size() > 2) return usage(col, "--compare takes a family (and a sample's name)");
        return compare(col, rest[0], optional_arg(1));
    }
    if (command == "--check") {
        // --check MEMBER [--numbers] -- PROGRAM [ARGS...]; --numbers may also come first,
        // and "--" may be left out.
        CheckOptions options;
        std::vector<std::string> before;
        std::size_t i = 0;
        while (i < rest.size() && rest[i] != "--") {
            std::string mistake;
            if (take_limit_option(rest, i, options.limits, mistake)) {
                if (!mistake.empty()) return usage(col, mistake);
                continue;
            }
            if (rest[i] == "--numbers") options.numbers_only = true;
            else if (rest[i].rfind("--", 0) == 0) return usage(col, "--check has no option " + rest[i]);
            else before.push_back(rest[i]);
            ++i;
        }
        std::vector<std::string> program(rest.begin() + static_cast<long>(std::min(i + 1, rest.size())), rest.end());
        if (i == rest.size() && before.size() >= 2) program.assign(before.begin() + 1, before.end());
        else if (before.size() != 1) return usage(col, "--check takes one member, then -- and your program");
        if (program.empty()) return usage(col, "--check needs a program to check: -- PROGRAM [ARGS...]");
        return check(col, before[0], options, program);
    }
    if (command == "--transcript") {
        if (rest.size() != 1) return usage(col, "--transcript takes one member");
        return run_member_here(col, rest[0], true);
    }
    if (command.rfind("-", 0) == 0) {
        const std::vector<std::string> near =
            nearest({"--transcript", "--list", "--names", "--about", "--check", "--compare", "--help"}, command);
        return usage(col, "no option " + command + (near.empty() ? "" : "; did you mean " + either(near) + "?"));
    }
    if (!rest.empty()) return usage(col, "a member takes no arguments: the program asks for what it needs");
    return run_member_here(col, command, false);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    Collection col = find_collection(argc > 0 ? argv[0] : "coursework");
    const int status = dispatch(col, std::vector<std::string>(argv + 1, argv + argc));
    std::cout.flush();
    return status;
}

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
#include "random.hpp"

namespace {

// These are declared ahead because the command handlers and the commands table below refer to them
// before their definitions.
int usage(const Collection& col, const std::string& mistake);
int help(Collection& col, const std::vector<std::string>& args);
int run_member_here(Collection& col, const std::string& name, bool transcript);

// ---- Each command: what it takes and does, in one place. ----

int list_command(Collection& col, const std::vector<std::string>& args) {
    // With no name, the full list is printed; with one name, that family, member or subsystem is
    // listed.
    if (args.size() > 1) return usage(col, "--list takes at most one name");
    return list(col, args.empty() ? std::nullopt : std::optional(args[0]));
}

int names_command(Collection& col, const std::vector<std::string>& args);

int about_command(Collection& col, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return usage(col, "--about takes a name (and a sample's name)");
    return about(col, args[0], args.size() > 1 ? std::optional(args[1]) : std::nullopt);
}

int compare_command(Collection& col, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return usage(col, "--compare takes a family (and a sample's name)");
    return compare(col, args[0], args.size() > 1 ? std::optional(args[1]) : std::nullopt);
}

// --check MEMBER [--numbers] [LIMITS] -- PROGRAM [ARGS...]; the options may also come
// first, and "--" may be left out.
int check_command(Collection& col, const std::vector<std::string>& rest) {
    CheckOptions options;
    std::vector<std::string> before;
    std::size_t i = 0;
    // Options are read up to "--". A word that is neither an option nor "--" is kept in before.
    while (i < rest.size() && rest[i] != "--") {
        std::string mistake;
        // The limit and random parsers consume their option and its value themselves. continue
        // skips the ++i, so the loop relies on them having advanced i. A mistake they report ends
        // the command with the usage message.
        if (take_limit_option(rest, i, options.limits, mistake) ||
            take_random_option(rest, i, options.random, options.seed, mistake)) {
            if (!mistake.empty()) return usage(col, mistake);
            continue;
        }
        if (rest[i] == "--numbers") options.numbers_only = true;
        else if (rest[i].rfind("--", 0) == 0) return usage(col, "--check has no option " + rest[i]);
        else before.push_back(rest[i]);
        ++i;
    }
    // This takes everything after "--". When there is no "--", i equals rest.size(), so the start
    // is clamped to the end and program is empty.
    std::vector<std::string> program(rest.begin() + static_cast<long>(std::min(i + 1, rest.size())), rest.end());
    // Without "--", the first plain word is the member and the rest form the program. For example,
    // "--check t3 ./a.out x" gives member t3 and program ["./a.out", "x"].
    if (i == rest.size() && before.size() >= 2) program.assign(before.begin() + 1, before.end());
    else if (before.size() != 1) return usage(col, "--check takes one member, then -- and your program");
    if (program.empty()) return usage(col, "--check needs a program to check: -- PROGRAM [ARGS...]");
    // A seed only replays random dialogues, so giving --seed without --random is a mistake.
    if (options.seed && !options.random) return usage(col, "--seed goes with --random N");
    return check(col, before[0], options, program);
}

int transcript_command(Collection& col, const std::vector<std::string>& args) {
    if (args.size() != 1) return usage(col, "--transcript takes one member");
    return run_member_here(col, args[0], true);
}

int version_command(Collection& col, const std::vector<std::string>& args);
int completion_command(Collection& col, const std::vector<std::string>& args);

// What a command's arguments are, for completion.
struct Command {
    const char* name;
    const char* synopsis;  // after the command's name
    const char* help;      // what it does, for --help
    const char* options;   // the options it takes, for completion
    const char* first;     // its first argument: "member", "family", "name", "report" or ""
    const char* rest;      // the arguments after: "files", "" (none to complete)
    // The handler receives the arguments after the command's name and returns the process's exit
    // status.
    int (*run)(Collection&, const std::vector<std::string>&);
};

// These limit options are added to the completion line of --check and of --grade, both of which
// take the limits.
const char* const limit_names =
    "--time-limit --wall-limit --memory-limit --output-limit --file-limit --process-limit --open-files";

// The order of this table is the order of the synopsis, of --help and of the completion output.
const Command commands[] = {
    {"--transcript", "MEMBER", "the same; input from a file or a pipe is shown where the program reads it", "",
     "member", "", transcript_command},
    {"--list", "[NAME]",
     "every family with its title and members; with a family's name (or a member's), its members and how each "
     "differs; with a subsystem's, its families",
     "", "name", "", list_command},
    {"--names", "[--families | --subsystems] [NAME]",
     "one name per line, for scripts and completion: members (of a family or subsystem, if named), or with "
     "--families or --subsystems those names",
     "--families --subsystems", "name", "", names_command},
    {"--about", "NAME [SAMPLE]",
     "a member: its family, how it differs from the others, the data files it reads or writes, and a session on one "
     "of its family's sample inputs (or on SAMPLE); a family: its page",
     "", "name", "", about_command},
    {"--check", "MEMBER [OPTIONS] -- PROGRAM [ARGS...]",
     "runs PROGRAM (your own) and the member on every sample input of the member's family, or once on standard "
     "input when it comes from a file or a pipe; compares standard output byte for byte, the exit status and the "
     "files written; prints one line per sample and, for the first difference, both sessions as judged with the "
     "first differing line marked \">>>\"; exit status 0 only when every sample is the same. OPTIONS: the "
     "LIMITS below; --numbers compares "
     "only the numbers printed, in order and as printed (7 and 7.000000 differ), and the exit status. --random N "
     "then draws N dialogues from the family's declaration of its inputs (inputs.txt), compares them too, and "
     "shrinks the first that differs to a small one, shown as a sample to paste; --seed S replays the same "
     "dialogues",
     "--numbers --random --seed --", "member", "files", check_command},
    {"--grade", "MEMBER [OPTIONS] SUBMISSION...",
     "grades a class: each SUBMISSION (a program, a C or C++ source, or a student's directory holding one program "
     "or its sources) against the member on every sample, sources compiled once (--cc, --cxx, --cflags, "
     "--cxxflags choose the compilers and flags), -j N runs at once (default: one per processor); a table of "
     "scores on standard output; --report FILE (any number of them) writes a report by the file's extension: "
     ".csv, .json, .xml (JUnit), .html; --numbers and the LIMITS as for --check. Results are kept in the cache "
     "(~/.cache/coursework): grading again re-runs only what changed, unless --fresh. --shard I/N grades every "
     "N-th submission from the I-th, for spreading a class over machines; --random N adds N random dialogues, the "
     "same for everyone (--seed S chooses them); exit status 0 once every submission is graded, whatever the "
     "scores",
     "--numbers -j --report --shard --fresh --random --seed --cc --cxx --cflags --cxxflags", "member", "files", grade},
    {"--merge", "REPORT.json... [--report FILE]...",
     "joins the JSON reports of --grade's shards into one report of the whole class, in any of the formats", "--report",
     "report", "files", merge},
    {"--compare", "FAMILY [SAMPLE]",
     "every member of the family on the same input (standard input, or SAMPLE), grouped by identical session, with "
     "their error messages and the files they write",
     "", "family", "", compare_command},
    {"--version", "", "the launcher's version", "", "", "", version_command},
    {"--help", "", "all of this", "", "", "", help},
};

// The lookup is a linear search by exact name; an unknown name gives nullptr.
const Command* command_named(const std::string& name) {
    for (const Command& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

void synopsis(std::ostream& out, const std::string& me, const char* first) {
    // The later lines are padded to the width of first, so they line up under the first line's
    // command. For example, "usage: " pads each later line by seven spaces.
    const std::string pad(std::string(first).size(), ' ');
    out << first << me << " MEMBER\n";
    for (const Command& c : commands)
        out << pad << me << " " << c.name << (*c.synopsis ? " " : "") << c.synopsis << "\n";
}

// Every command mistake goes to standard error together with the synopsis, and gives exit status
// 2.
int usage(const Collection& col, const std::string& mistake) {
    std::cerr << col.name << ": " << mistake << "\n";
    synopsis(std::cerr, col.command, "usage: ");
    std::cerr << "(" << col.command << " --help explains each)\n";
    return 2;
}

// A paragraph, wrapped to lines of at most 88 characters, each after `indent` (the first
// after `first`, which is as wide).
void wrapped(const std::string& text, const std::string& first = "", const std::string& indent = "") {
    std::string line, word;
    std::istringstream words(text);
    bool opening = true;
    while (words >> word) {
        // A word that would take the line past 88 characters, counting the indent, starts a new
        // line. A single word longer than that still goes on a line of its own. Reading with >>
        // also collapses runs of whitespace.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > 88) {
            std::cout << (opening ? first : indent) << line << "\n";
            opening = false;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last partial line is always printed, so an empty text still prints first followed by a
    // newline.
    std::cout << (opening ? first : indent) << line << "\n";
}

int help(Collection& col, const std::vector<std::string>&) {
    const std::string& me = col.command;
    std::size_t members = 0;
    for (const catalogue::Family& f : col.families) members += f.members.size();
    std::string subsystems;
    for (const std::string& s : col.subsystems()) subsystems += (subsystems.empty() ? "" : ", ") + s;
    // The first family supplies the examples in the text; when there are no families, the
    // placeholders MEMBER and FAMILY are used.
    const catalogue::Family* example = col.families.empty() ? nullptr : &col.families.front();
    const std::string member = example ? example->members.front() : "MEMBER";
    const std::string family = example ? example->name : "FAMILY";

    wrapped(
        "Runs the exercise programs of a first programming course, and explains them; checks and grades "
        "programs of your own against them.");
    std::cout << "\n";
    synopsis(std::cout, me, "  ");
    std::cout << "\n";
    // The description column starts 18 characters in, the width of the "  MEMBER" label with its
    // padding.
    const std::string pad(18, ' ');
    wrapped(
        "runs the program here, on this terminal; a program is built first when it is missing or its source "
        "changed (the build's progress is shown)",
        "  MEMBER          ", pad);
    for (const Command& c : commands) {
        std::string head = std::string("  ") + c.name;
        // A name that would reach the column gets a single space instead. Shorter names are padded
        // out to the column: "  --list" (8 characters) gets 10 spaces.
        head += std::string(head.size() < pad.size() ? pad.size() - head.size() : 1, ' ');
        wrapped(c.help, head, pad);
    }
    std::cout << "\nLIMITS, options of --check and --grade: a program past one is stopped, the limit named.\n"
              << limit_options_help << "\n";
    wrapped("Members, families, subsystems: each program is a member (such as " + member +
            "); the members that answer one exercise form a family (such as " + family +
            "), and the families of one course unit form a subsystem (" + subsystems + "). " + std::to_string(members) +
            " members in " + std::to_string(col.families.size()) + " families: " + me + " --list.");
    std::cout << "\n";
    wrapped(
        "Data files: a member run here reads and writes its data files (such as t3o.txt) in the current "
        "directory; --about names them with their layout. --check, --grade and --compare run each program in "
        "a temporary directory of its own, holding only the data files its family declares (or a sample's), "
        "so nothing here changes.");
    std::cout << "\n";
    wrapped("A checked or graded program runs here " + process::protections() +
            ". The sandbox needs user namespaces, which Debian and most Linux systems allow every user; where they "
            "are not allowed, the limits hold and everything a program starts still ends with it.");
    std::cout << R"(
Ending a program: it ends by itself once its dialogue is done. A menu program runs
until you choose its option for leaving; the end of input (Ctrl-D at the start of a
line) ends it too, and Ctrl-C stops any program.

Exit status: the member's own when one runs; 2 for a mistake in the command; --check
gives 0 when every sample is the same and 1 when one differs; --grade and --merge give 0
once every submission is graded, whatever the scores.
)";
    return 0;
}

int names_command(Collection& col, const std::vector<std::string>& args) {
    std::vector<std::string> rest = args;
    NameKind kind = NameKind::members;
    // --families or --subsystems is only recognised as the first argument. It is removed before
    // the optional name is checked.
    if (!rest.empty() && (rest[0] == "--families" || rest[0] == "--subsystems")) {
        kind = rest[0] == "--families" ? NameKind::families : NameKind::subsystems;
        rest.erase(rest.begin());
    }
    // Any other argument starting with "-" is rejected here rather than being looked up as a name.
    if (!rest.empty() && rest[0].rfind("-", 0) == 0)
        return usage(col, "--names takes --families or --subsystems, not " + rest[0]);
    if (rest.size() > 1) return usage(col, "--names takes at most one family or subsystem");
    return names(col, kind, rest.empty() ? std::nullopt : std::optional(rest[0]));
}

int version_command(Collection& col, const std::vector<std::string>& args) {
    if (!args.empty()) return usage(col, "--version takes nothing");
    std::cout << "coursework " << COURSEWORK_VERSION << "\n";
    return 0;
}

// For the shell's completion: one line per command, its name, what its first argument
// and the ones after are ("-" for nothing), then its options.
int completion_command(Collection&, const std::vector<std::string>&) {
    // Each line reads name, first, rest and options. For example: "--about name -", or "--check
    // member files --numbers --random --seed -- " followed by the limit names.
    for (const Command& c : commands) {
        const bool limits = std::string(c.name) == "--check" || std::string(c.name) == "--grade";
        std::cout << c.name << " " << (*c.first ? c.first : "-") << " " << (*c.rest ? c.rest : "-")
                  << (*c.options ? " " : "") << c.options << (limits ? std::string(" ") + limit_names : "") << "\n";
    }
    return 0;
}

int run_member_here(Collection& col, const std::string& name, bool transcript) {
    // An unknown member gives exit status 2. A failed build gives 1, before anything is started.
    const Named found = expect_member(col, name);
    if (found.kind == Named::none) return 2;
    if (!bring_up_to_date(col, {name})) return 1;
    // At a terminal the typed lines are on the screen already.
    if (transcript && !isatty(0)) setenv("COURSEWORK_TRANSCRIPT", "1", 1);
    const std::string program = col.program(name);
    // On success, execl replaces this process, so the member's own exit status becomes the
    // command's. Reaching the next line means the start failed, and errno says why.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::cerr << col.name << ": cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 1;
}

int dispatch(Collection& col, std::vector<std::string> args) {
    if (args.empty()) return usage(col, "which program? Give a member's name");
    // "-h" is accepted as another spelling of --help.
    const std::string command = args[0] == "-h" ? "--help" : args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // --completion is handled here rather than in the table, so it appears in neither the synopsis
    // nor --help.
    if (command == "--completion") return completion_command(col, rest);
    if (const Command* c = command_named(command)) return c->run(col, rest);
    // A dashed word that is not a command is answered with the nearest known commands and options.
    // It is never tried as a member.
    if (command.rfind("-", 0) == 0) {
        std::vector<std::string> known;
        for (const Command& c : commands) known.push_back(c.name);
        for (const char* option : {"--numbers", "--report", "--fresh", "--shard"}) known.push_back(option);
        const std::vector<std::string> near = nearest(known, command);
        return usage(col, "no option " + command + (near.empty() ? "" : "; did you mean " + either(near) + "?"));
    }
    // A plain word is taken as a member's name, which is run with no arguments.
    if (!rest.empty()) return usage(col, "a member takes no arguments: the program asks for what it needs");
    return run_member_here(col, command, false);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // When argv is empty, "coursework" stands in for the command's name when the collection is
    // found.
    Collection col = find_collection(argc > 0 ? argv[0] : "coursework");
    const int status = dispatch(col, std::vector<std::string>(argv + 1, argv + argc));
    // Standard output is flushed before the status is returned from main.
    std::cout.flush();
    return status;
}

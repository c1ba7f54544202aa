// One session of a member, or of a person's own program: its input and data files, run
// in a directory of its own with a time limit; and how a session is shown.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "process.hpp"

// What a checked program may use; a program past a limit is stopped and the limit named.
struct Limits {
    std::chrono::milliseconds limit{10000};  // processor time
    std::chrono::milliseconds wall{11000};   // time from start to end
    long long memory = 512LL << 20;          // bytes of address space
    long long output = 1LL << 20;            // bytes of each output stream
    int processes = 32;                      // at once, its own included
    long long file_size = 16LL << 20;        // bytes a written file may grow to
    int open_files = 64;                     // descriptors
};

// The limits the person gave (--time-limit and the others), each unset when not given.
struct LimitOptions {
    std::optional<double> time, wall;  // seconds
    std::optional<long long> memory, output, file_size;
    std::optional<int> processes, open_files;
    // The limits for a member's session: the given ones, else the defaults; the time
    // limit, when not given, is the family's for the member (10 s unless it sets more).
    Limits resolve(const catalogue::Family& family, const std::string& member) const;
};

// Takes a limit option at args[i] (with its value, args[i + 1]): true when it was one,
// with i moved past it; a bad value is an error message in `mistake`.
bool take_limit_option(const std::vector<std::string>& args, std::size_t& i, LimitOptions& into, std::string& mistake);

// The limit options with their meaning, for --help.
extern const char* const limit_options_help;

struct Setup {
    std::string input;
    process::Files files;  // data files placed in the session's directory first
    Limits limits;
};

enum class Mode {
    plain,       // pipes: standard output as bytes, to compare
    transcript,  // a member showing each input line where it reads it; its output on a
                 // terminal, so that what it printed survives a stop at the time limit
    typed,       // any program on a terminal, each input line typed when it waits for one
};

// Runs a program contained: in a sandbox where the system allows one, within the
// setup's limits, everything it starts ended with it. A program built with
// AddressSanitizer keeps no memory limit (it reserves terabytes of addresses).
process::Result run_session(const std::string& program, const std::vector<std::string>& args, const Setup& setup,
                            Mode mode);

// A member's session on a sample, or on the given input.
Setup setup_for(const catalogue::Family& family, const std::string& member, const catalogue::Sample& sample,
                const LimitOptions& limits = {});

// What a session did to the files of its directory.
struct FileChange {
    std::string name;
    std::string what;                  // "wrote", "changed" or "removed"
    std::optional<std::string> bytes;  // the contents, when short text
};
std::vector<FileChange> file_changes(const process::Files& before, const process::Files& after);

struct Show {
    std::optional<std::size_t> marked;  // the line of the output to mark, from 0
    bool say_missing_newline = false;   // say so when the output does not end with a newline
};

// Prints a session: each line of its output after four blanks (">>> " for the marked
// one, with its invisible characters made visible), then standard error's lines, how it
// ended and the files it wrote. A long output is cut to the lines around the mark, and
// long lines to their start, so that what is printed stays short.
void print_session(std::ostream& out, const process::Result& r, const Setup& setup, const Show& show = {});

// A line with what cannot be seen made visible: a tab as \t, a carriage return as \r,
// other control characters as \xHH, and blanks at its end as "·".
std::string visible(const std::string& line);

// The data files a session starts with, those of them that the member reads or writes:
// "  with t3o.txt:" and its lines.
void print_files(std::ostream& out, const Setup& setup, const std::vector<catalogue::DataFile>& shown);

// How a session ended, when not with status 0, in words a student understands: "exit
// status 1", "ended by signal SIGSEGV (Segmentation fault)", "time limit: ...", and
// whether processes it left running had to be ended.
std::string ending(const process::Result& r, const Setup& setup);

// The limits, for people: "10 s of processor time, 11 s in all, 512 MiB of memory, ...".
std::string describe(const Limits& limits);

// How each run is contained and its limits, in parentheses wrapped to 88 columns.
void print_containment(std::ostream& out, const Limits& limits);

// Runs job(0) ... job(count - 1), `workers` at a time (0: as many as the machine has cores).
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t workers = 0);

// The data files a family declares that are in the current directory, with their contents.
process::Files declared_files_here(const catalogue::Family& family);

// Standard input as a whole, when it is a file or a pipe that brings something; nullopt
// at a terminal, from /dev/null or when it is empty. At most max_input bytes are read:
// past them, a std::runtime_error says so.
constexpr std::size_t max_input = 16 << 20;
std::optional<std::string> piped_input();
// Standard input, whatever it is, to its end (at most max_input bytes, as above).
std::string standard_input();

// The lines of a text, without their newlines (a last line without one included).
std::vector<std::string> lines_of(const std::string& text);

// "1 sample", "3 samples".
std::string count(std::size_t n, const std::string& noun);

// Seconds for a message: "10 s", "2.5 s"; bytes: "512 MiB", "1 MiB", "200 KiB".
std::string seconds(std::chrono::milliseconds limit);
std::string bytes(long long n);

// Stops every program started and removes every temporary directory when the launcher is
// told to stop (Ctrl-C, SIGTERM, the end of the terminal), then ends as the signal would;
// from a thread of its own that waits for those signals, blocked everywhere else.
void stop_cleanly_on_signals();

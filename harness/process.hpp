// Runs one program the way a person would: given standard input and data files, in a
// directory of its own, with limits; records its output, status and files. Shared by the
// dialogue tests, the hostile-input sweep and the launcher.
//
// A contained run (Run::contain) is for programs nobody vouches for: where the system
// allows an unprivileged user namespace, the program runs in a sandbox (the file system
// read-only, a directory and a /tmp of its own, no network, its own process ids, no
// capabilities), and when its own process ends, everything it started ends with it.
// Sandboxes are kept from run to run (sandbox.hpp); one run never sees another's files.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace process {

// Files by name, with their whole contents.
using Files = std::map<std::string, std::string>;

struct Run {
    std::string program;                     // path of the program to start
    std::vector<std::string> args;           // its arguments
    std::string input;                       // everything on standard input
    Files files;                             // placed in the working directory first
    std::vector<std::string> dirs;           // directories placed there first
    std::map<std::string, std::string> env;  // set in the program's environment
    std::chrono::milliseconds limit{10000};  // wall-clock time; the program is stopped after it
    long long file_size_limit = 0;           // bytes a file may grow to (RLIMIT_FSIZE); 0: none
    std::string dir;                         // an existing directory to run in; "": a fresh one, removed after
                                             // (a contained run always has one of its own)
    // Standard output on a pseudo-terminal instead of a pipe: the program's output is then
    // line-buffered, as at a console, so what it printed up to its last newline is kept
    // when it is stopped at the time limit.
    bool terminal = false;
    // Standard input, output and error on one pseudo-terminal, with the input typed as a
    // person would: each line only when the program waits to read, and shown in `out` at
    // that point, so that `out` is the session as a console shows it (of any program, not
    // only the members; `err` stays empty). Where the waiting cannot be seen, the input is
    // typed all at once.
    bool typed = false;

    // A sandbox and every limit below, for a program nobody vouches for.
    bool contain = false;
    std::chrono::milliseconds cpu_limit{0};  // processor time; 0: none
    long long memory_limit = 0;              // bytes of address space; 0: none
    long long output_limit = 0;              // bytes kept of each output stream; past it the program
                                             // is stopped; 0: no limit
    int process_limit = 0;                   // processes at once, its own included; 0: none
    int open_file_limit = 0;                 // open descriptors; 0: none
    long long files_kept = 0;                // bytes of written files read back, in all; 0: no limit
};

// Why a program was stopped before it ended by itself.
enum class Stop {
    none,
    wall_time,  // still running at the wall-clock limit
    cpu_time,   // used its processor time
    output,     // printed more than the output limit
    memory,     // failed for want of memory at the memory limit
};

struct Result {
    std::string out;
    std::string err;
    int status = -1;         // exit status, or -1 when the program did not exit
    int signal = 0;          // the signal that ended it, if any
    bool timed_out = false;  // stopped at the wall-clock or processor time limit
    Stop stopped = Stop::none;
    bool waiting_for_input = false;  // at a wall-time stop, it was blocked reading standard input
    bool left_behind = false;        // processes it started still ran when it ended, and were ended
    std::string not_started;         // why it could not be started; "" when it was
    double cpu_seconds = 0;          // processor time it used
    long long peak_memory = 0;       // bytes, its largest resident size
    bool files_cut = false;          // more was written than Run::files_kept; not all read back
    Files files;                     // regular files in the working directory afterwards
    // In a typed run: where each typed line stands in `out` (offset, length).
    std::vector<std::pair<std::size_t, std::size_t>> typed;
};

Result run(const Run& what);

// What a contained run is protected by on this system, in a phrase for people: "a
// sandbox of its own (...)" or what is missing.
std::string protections();
// Whether contained runs get the sandbox (an unprivileged user namespace works here).
bool sandboxed();

// Stops every program that run() has started and not yet seen end, with all it started,
// and removes every TempDir still existing: for a launcher told to stop (Ctrl-C), from a
// thread of its own (not from a signal handler).
void stop_all_running();

// A whole file's bytes ("" when it cannot be read), and a file written with exactly these bytes.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// A fresh private directory, removed with everything in it when this goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace process

// Runs one program the way a person would: given standard input and data files, in a
// directory of its own, with a time limit; records its output, status and files.
// Shared by the dialogue tests, the hostile-input sweep and the launcher.
#pragma once

#include <chrono>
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
    std::chrono::milliseconds limit{10000};  // the program is stopped after this
    long long file_size_limit = 0;           // bytes a file may grow to (RLIMIT_FSIZE); 0: none
    std::string dir;                         // an existing directory to run in; "": a fresh one, removed after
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
};

struct Result {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the program did not exit
    int signal = 0;   // the signal that ended it, if any
    bool timed_out = false;
    Files files;  // regular files in the working directory afterwards
    // In a typed run: where each typed line stands in `out` (offset, length).
    std::vector<std::pair<std::size_t, std::size_t>> typed;
};

Result run(const Run& what);

// Stops every program that run() has started and not yet seen end, with all it started:
// for a signal handler (it only reads a fixed table and calls kill), so that a launcher
// stopped by Ctrl-C leaves nothing running (each program has a process group of its own,
// which the terminal's Ctrl-C does not reach).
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

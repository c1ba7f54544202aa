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

struct Setup {
    std::string input;
    process::Files files;  // data files placed in the session's directory first
    std::chrono::milliseconds limit{10000};
};

enum class Mode {
    plain,       // pipes: standard output as bytes, to compare
    transcript,  // a member showing each input line where it reads it; its output on a
                 // terminal, so that what it printed survives a stop at the time limit
    typed,       // any program on a terminal, each input line typed when it waits for one
};

process::Result run_session(const std::string& program, const std::vector<std::string>& args, const Setup& setup,
                            Mode mode);

// A member's session on a sample, or on the given input.
Setup setup_for(const catalogue::Family& family, const std::string& member, const catalogue::Sample& sample);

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
// one), then standard error's lines, how it ended and the files it wrote.
void print_session(std::ostream& out, const process::Result& r, const Setup& setup, const Show& show = {});

// The data files a session starts with, those of them that the member reads or writes:
// "  with t3o.txt:" and its lines.
void print_files(std::ostream& out, const Setup& setup, const std::vector<catalogue::DataFile>& shown);

// How a session ended, when not with status 0: "exit status 1", "stopped after 10 s".
std::string ending(const process::Result& r, const Setup& setup);

// Runs job(0) ... job(count - 1), as many at a time as the machine has cores.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job);

// The data files a family declares that are in the current directory, with their contents.
process::Files declared_files_here(const catalogue::Family& family);

// Standard input as a whole, when it is a file or a pipe that brings something; nullopt
// at a terminal, from /dev/null or when it is empty.
std::optional<std::string> piped_input();

// The lines of a text, without their newlines (a last line without one included).
std::vector<std::string> lines_of(const std::string& text);

// "1 sample", "3 samples".
std::string count(std::size_t n, const std::string& noun);

// Seconds for a message: "10 s", "2.5 s".
std::string seconds(std::chrono::milliseconds limit);

// A class's submissions for --grade: ready programs, C or C++ sources, or a student's
// directory holding one program or the sources of one; sources compiled once each, the
// compiler contained and limited like the programs it makes, its programs cached.
#pragma once

#include <string>
#include <vector>

struct Submission {
    std::string name;                  // as given, or as found in a directory given
    std::string kind;                  // "program", "source" or "directory"
    std::vector<std::string> sources;  // absolute paths of the sources to compile
    std::string program;               // the program to run, once there is one
    std::string error;                 // why it cannot be run; "" when it can
    std::string hash;                  // SHA-256 of what it is: its program or its sources
};

struct Compilers {
    std::string cc = "cc", cxx = "c++";
    std::vector<std::string> cflags{"-O2"}, cxxflags{"-O2"};
};

// The submissions the arguments name, in name order; an argument that names nothing is a
// usage mistake, said in `mistake`.
std::vector<Submission> find_submissions(const std::vector<std::string>& args, std::string& mistake);

// Compiles a submission's sources into a program in `dir` (an existing directory), or
// says why it does not compile in its `error`; a program compiled before from the same
// sources, compiler and flags is taken from the cache unless `fresh`.
void compile(Submission& s, const Compilers& compilers, const std::string& dir, bool fresh);

// A program found on the PATH, or given with a slash, as an absolute path; "" when none.
std::string program_path(const std::string& name);

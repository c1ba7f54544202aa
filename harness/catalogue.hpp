// The catalogue of the collection: every family with its title, members and the facts
// that tools need (data files, named exit statuses, time limits), in course order; and
// each family's sample inputs. Read by the sweep, the tests and the launcher.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catalogue {

// Seconds a member may take unless its family declares more for it (TIME_LIMIT).
constexpr int default_time_limit = 10;

// A data file that some members of a family read or write.
struct DataFile {
    std::string name;
    bool written = false;  // written (or created) rather than only read
    std::vector<std::string> members;
    // A file at a fixed path of its own, outside the working directory: named to people,
    // never placed in a run's directory.
    bool fixed() const { return name.find('/') != std::string::npos; }
};

// An exit status other than 0 and 1 that some members' dialogues name, or a longer time
// limit that some members' method needs on the largest inputs.
struct MemberFact {
    int value = 0;
    std::vector<std::string> members;
};

struct Family {
    std::string dir;        // <subsystem>/<family>, relative to the source tree
    std::string subsystem;  // first part of dir
    std::string name;       // second part of dir
    std::string title;
    std::vector<std::string> members;
    std::vector<DataFile> files;
    std::vector<MemberFact> statuses;
    std::vector<MemberFact> time_limits;  // seconds

    bool has(const std::string& member) const;
    // The data files the member reads or writes, and the statuses and time limit it is given.
    std::vector<DataFile> files_of(const std::string& member) const;
    std::vector<int> statuses_of(const std::string& member) const;
    std::optional<int> time_limit_of(const std::string& member) const;
    // The member's time limit in seconds: the declared one, else default_time_limit.
    int time_limit(const std::string& member) const { return time_limit_of(member).value_or(default_time_limit); }
};

// The catalogue file written by the build ("" when it cannot be read: an empty list).
std::vector<Family> read(const std::string& path);

// The family that holds a member, if any.
const Family* family_of(const std::vector<Family>& all, const std::string& member);

// One named sample input of a family: standard input as a person would type it, with
// the data files it needs.
struct Sample {
    std::string name;
    std::string description;
    std::string input;
    std::map<std::string, std::string> files;
    std::vector<std::string> only;  // the members it is for; empty: every member

    bool for_member(const std::string& member) const;
};

// The samples file of a family (samples.txt in its directory). Its form:
//   text before the first "@@" line is a comment;
//   "@@ sample NAME: DESCRIPTION" starts a sample; the lines after it are its standard
//       input, each typed with its newline;
//   "@@ file FILENAME" makes the lines after it the contents of that data file;
//   "@@ input" goes back to standard input;
//   "@@ only MEMBER..." keeps the sample for these members alone.
// Throws std::runtime_error naming the file and line of a mistake.
std::vector<Sample> read_samples(const std::string& path);

}  // namespace catalogue

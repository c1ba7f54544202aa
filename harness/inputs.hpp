// Random dialogues from a family's declaration of the inputs its exercise defines
// (inputs.txt beside samples.txt; the form is described at the top of each file and in
// README.md). A dialogue is made from a sequence of choices: drawn at random from a
// seed, or replayed; shrinking a failing dialogue shrinks its choices (fewer, smaller),
// so that every shrunk dialogue stays within the declaration.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace inputs {

// Standard input and the data files of one dialogue.
struct Dialogue {
    std::string input;
    std::map<std::string, std::string> files;
};

// A bound of a range: a number, or an earlier field's value plus an offset.
struct Bound {
    std::string name;  // "" for a number
    double number = 0;
    double offset = 0;
};

struct Item;
using Line = std::vector<Item>;  // items written on one line, or one block

struct Item {
    enum Kind { whole, decimal, word, line, character, choice, text, repeat, oneof } kind = text;
    std::string name;                         // the field's name ("" for text and blocks)
    Bound lo, hi;                             // whole, decimal; repeat with a range
    int digits = 0;                           // decimal: digits after the point
    long long min = 0, max = 0;               // word, line: length
    std::string alphabet;                     // word, line, character
    std::vector<std::string> words;           // choice, text
    std::string count;                        // repeat: the field that counts ("" for a range)
    bool join = false;                        // repeat: the repetitions on one line
    std::vector<Line> body;                   // repeat
    std::vector<std::vector<Line>> branches;  // oneof
    int line_no = 0;
};

// Where the items of a group go: standard input, or a data file.
struct Section {
    std::string file;  // "" for standard input
    std::vector<Line> lines;
};

// The declaration for some members.
struct Group {
    std::vector<std::string> members;  // empty: every member no other group names
    bool free_spacing = false;
    std::vector<Section> sections;
    int line = 0;  // of its "@@ members" line
};

struct Declaration {
    std::string path;
    std::vector<Group> groups;
    // The group for a member; nullptr when none names it.
    const Group* group_for(const std::string& member) const;
};

// Reads a declaration; throws std::runtime_error("PATH:LINE: what is wrong").
Declaration read(const std::string& path);

// The choices a dialogue is made from.
class Choices {
public:
    // Draws at random from the seed, recording what was drawn.
    explicit Choices(std::uint64_t seed);
    // Replays recorded choices (each capped to what is asked; 0 past their end).
    explicit Choices(std::vector<std::uint64_t> replayed);
    // A choice from 0 to bound - 1; `special` are choices worth drawing more often (the
    // ends of a range).
    std::uint64_t draw(std::uint64_t bound, std::initializer_list<std::uint64_t> special = {});
    // The choices taken, as made.
    const std::vector<std::uint64_t>& made() const { return made_; }

private:
    bool random_;
    std::mt19937_64 rng_;
    std::vector<std::uint64_t> replayed_;
    std::size_t at_ = 0;
    std::vector<std::uint64_t> made_;
};

// A dialogue of the group, from the choices.
Dialogue make(const Group& group, Choices& choices);

// Shrinks the choices of a dialogue for which `fails` holds to smaller ones for which it
// still holds (fewer values, smaller numbers, shorter words, fewer records), calling
// `fails` at most `budget` times; returns the smallest found.
std::vector<std::uint64_t> shrink(const Group& group, std::vector<std::uint64_t> choices,
                                  const std::function<bool(const Dialogue&)>& fails, int budget);

// The dialogue in a samples file's own form: "@@ sample NAME: DESCRIPTION", the input
// lines, each data file after "@@ file NAME", then a blank line.
std::string as_sample(const Dialogue& d, const std::string& name, const std::string& description);

}  // namespace inputs

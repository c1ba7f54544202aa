// Random dialogues for --check and --grade: drawn from the family's declaration of the
// inputs its exercise defines (inputs.txt), from one seed, so that the same seed gives
// the same dialogues; each one a sample like the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection.hpp"
#include "inputs.hpp"

struct RandomDialogues {
    inputs::Declaration declaration;
    const inputs::Group* group = nullptr;  // the member's, in the declaration
    std::uint64_t seed = 0;
    std::vector<catalogue::Sample> samples;  // random_1, random_2, ...
    // Dialogue i's own seed (from 0), from which its choices are drawn again.
    std::uint64_t seed_of(std::size_t i) const;
};

// N dialogues of the member from the seed; nullopt with a message when the family
// declares none for it or its declaration has a mistake.
std::optional<RandomDialogues> draw_dialogues(const Collection& col, const catalogue::Family& family,
                                              const std::string& member, std::size_t count, std::uint64_t seed,
                                              std::string& mistake);

// A seed nobody chose.
std::uint64_t fresh_seed();

// A dialogue as a sample, named and described.
catalogue::Sample sample_of(const inputs::Dialogue& d, const std::string& name, const std::string& description);

// Reads "--random N" and "--seed S" at args[i]: true when it was one of them, with i moved
// past it; a bad value is a message in `mistake`.
bool take_random_option(const std::vector<std::string>& args, std::size_t& i, std::size_t& count,
                        std::optional<std::uint64_t>& seed, std::string& mistake);

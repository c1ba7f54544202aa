/*
 * Draws reproducible random dialogues for a member and reads the command-line options that ask for
 * them. draw_dialogues reads the family's inputs.txt through inputs::read and takes the member's
 * group. It makes dialogue i from a Choices seeded by seed_of(i), a mix of the run's seed and i,
 * so any one dialogue can be drawn again from the seed alone; sample_of turns each into a
 * catalogue sample. fresh_seed gives a seed when none is asked for, and take_random_option parses
 * --random and --seed.
 */
#include "random.hpp"

#include <filesystem>
#include <random>

std::uint64_t RandomDialogues::seed_of(std::size_t i) const {
    // splitmix64 of the seed and the place: neighbouring seeds give unrelated dialogues.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (i + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

catalogue::Sample sample_of(const inputs::Dialogue& d, const std::string& name, const std::string& description) {
    return {.name = name, .description = description, .input = d.input, .files = d.files};
}

std::optional<RandomDialogues> draw_dialogues(const Collection& col, const catalogue::Family& family,
                                              const std::string& member, std::size_t count, std::uint64_t seed,
                                              std::string& mistake) {
    const std::string path = col.pages + "/" + family.dir + "/inputs.txt";
    // A family without the file and a file without this member are told apart, each with its own
    // message.
    if (!std::filesystem::exists(path)) {
        mistake = "the family " + family.name + " declares no random dialogues yet (no " + family.dir + "/inputs.txt)";
        return std::nullopt;
    }
    RandomDialogues r;
    try {
        // Any exception from reading the declaration becomes the message, and nullopt is returned.
        r.declaration = inputs::read(path);
    } catch (const std::exception& e) {
        mistake = e.what();
        return std::nullopt;
    }
    r.group = r.declaration.group_for(member);
    if (!r.group) {
        mistake = family.dir + "/inputs.txt declares no dialogues for " + member;
        return std::nullopt;
    }
    r.seed = seed;
    // Sample names count from random_1, while seed_of takes i from 0.
    for (std::size_t i = 0; i < count; ++i) {
        inputs::Choices choices(r.seed_of(i));
        r.samples.push_back(sample_of(inputs::make(*r.group, choices), "random_" + std::to_string(i + 1),
                                      "random dialogue " + std::to_string(i + 1) + " of " + std::to_string(count) +
                                          ", seed " + std::to_string(seed)));
    }
    return r;
}

std::uint64_t fresh_seed() {
    std::random_device device;
    // Two draws of the device make up to 64 bits. These are cut below 10^12, so the seed has at
    // most twelve digits.
    return (static_cast<std::uint64_t>(device()) << 32 | device()) % 1000000000000ULL;
}

bool take_random_option(const std::vector<std::string>& args, std::size_t& i, std::size_t& count,
                        std::optional<std::uint64_t>& seed, std::string& mistake) {
    const std::string& name = args[i];
    if (name != "--random" && name != "--seed") return false;
    // A missing value reads as empty and fails below. i moves past the option and its value either
    // way.
    const std::string value = i + 1 < args.size() ? args[i + 1] : "";
    i += 2;
    std::size_t used = 0;
    unsigned long long n = 0;
    try {
        n = std::stoull(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // used is 0 when stoull threw. stoull takes a leading minus and wraps it, so the minus is
    // refused here. Trailing characters, as in "5x", leave used short of the size.
    if (used == 0 || used != value.size() || value[0] == '-') {
        mistake = name == "--random" ? "--random takes how many dialogues to draw, such as 100"
                                     : "--seed takes a whole number, such as 42";
        return true;
    }
    if (name == "--random") {
        // --random 0 passes and draws no dialogues.
        if (n > 100000) {
            mistake = "--random draws at most 100000 dialogues";
            return true;
        }
        count = static_cast<std::size_t>(n);
    } else {
        seed = n;
    }
    return true;
}

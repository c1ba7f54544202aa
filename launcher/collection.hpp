// What the launcher knows of the collection: where its programs, catalogue, pages and
// samples are, and (in a build tree) the build that keeps the programs up to date.
#pragma once

#include <string>
#include <vector>

#include "catalogue.hpp"

struct Collection {
    std::string bin;        // the members' directory: the launcher's own in a build tree,
                            // <prefix>/libexec/coursework installed
    std::string catalogue;  // catalogue.txt
    std::string pages;      // holds <subsystem>/<family>/README.md and samples.txt
    std::string build;      // the build tree; "" when installed
    std::string command;    // the launcher as the person typed it: "./run", "coursework"
    std::string name;       // the launcher's name in messages: "run", "coursework"
    std::vector<catalogue::Family> families;

    bool installed() const { return build.empty(); }
    std::string program(const std::string& member) const { return bin + "/" + member; }
    // Subsystems in course order.
    std::vector<std::string> subsystems() const;
    // A family's page, "" when it has none yet.
    std::string page(const catalogue::Family& family) const;
    // A family's sample inputs: none when it has none yet; a mistake in the file is
    // reported and the samples are taken as none.
    std::vector<catalogue::Sample> samples(const catalogue::Family& family) const;
};

// Finds the collection around the launcher's own program: a build tree (the catalogue
// in the build directory, pages in the source tree) or an installed tree (the catalogue,
// pages and samples under share/coursework). Exits with a message when there is neither.
Collection find_collection(const std::string& argv0);

// Reads the catalogue again (after the build was configured anew).
void reload(Collection& col);

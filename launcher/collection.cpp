/*
 * Locates the launcher's collection from where its own executable sits, and answers questions
 * about the collection's families. find_collection takes the name and command from argv0 and reads
 * the executable's path through /proc/self/exe. It then picks an installed layout (catalogue and
 * pages under share/coursework, programs under libexec/coursework) or a build tree (a
 * CMakeCache.txt one level up), and exits when it finds neither. Last, it calls reload to fill
 * families. subsystems, page and samples all work from the families and the pages directory set
 * there.
 */
#include "collection.hpp"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "process.hpp"

namespace fs = std::filesystem;

std::vector<std::string> Collection::subsystems() const {
    std::vector<std::string> all;
    for (const catalogue::Family& f : families)
        if (all.empty() || all.back() != f.subsystem) all.push_back(f.subsystem);
    return all;
}

std::string Collection::page(const catalogue::Family& family) const {
    return process::read_file(pages + "/" + family.dir + "/README.md");
}

std::vector<catalogue::Sample> Collection::samples(const catalogue::Family& family) const {
    const std::string path = pages + "/" + family.dir + "/samples.txt";
    // A missing samples.txt quietly means no samples; only a file that exists but fails to parse
    // produces a message.
    if (!fs::exists(path)) return {};
    try {
        return catalogue::read_samples(path);
    } catch (const std::runtime_error& e) {
        std::cerr << name << ": " << e.what() << " (its samples are left out)\n";
        return {};
    }
}

Collection find_collection(const std::string& argv0) {
    Collection col;
    // A relative path ("./run") stays as typed; a launcher found on the PATH (which the
    // shell gives by its full path) is named by its base name.
    const auto slash = argv0.rfind('/');
    col.name = slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
    // rfind('/', 0) == 0 tests for a leading slash: "/usr/bin/coursework" gives the command
    // "coursework", while "./run" or "bin/run" stay as typed.
    col.command = argv0.rfind('/', 0) == 0 ? col.name : argv0;

    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const fs::path bin = self.parent_path();
    col.bin = bin.string();
    // The installed layout is tested first, so it wins when both markers are present.
    if (fs::exists(bin / "../share/coursework/catalogue.txt")) {
        // Installed: the members are under libexec, as git keeps its helper programs.
        col.bin = (bin / "../libexec/coursework").lexically_normal().string();
        col.catalogue = (bin / "../share/coursework/catalogue.txt").lexically_normal().string();
        col.pages = (bin / "../share/coursework").lexically_normal().string();
    } else if (fs::exists(bin / "../CMakeCache.txt")) {
        // build holds the directory containing CMakeCache.txt; being non-empty is what makes
        // installed() false.
        col.build = bin.parent_path().string();
        col.catalogue = col.build + "/catalogue.txt";
        col.pages = COURSEWORK_SOURCE_DIR;
    } else {
        std::cerr << col.name << ": " << self.string()
                  << " is neither in a build tree nor installed (no catalogue beside it)\n";
        std::exit(1);
    }
    // The families can be read only here, once either branch has set the catalogue path.
    reload(col);
    return col;
}

void reload(Collection& col) { col.families = catalogue::read(col.catalogue); }

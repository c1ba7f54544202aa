/*
 * Uses file modification times to decide which members' programs are stale, then runs CMake as a
 * child process on those targets only. It also finds family directories whose CMakeLists.txt is
 * newer than the catalogue or missing from it, so that the build can be configured again and the
 * catalogue reloaded. In an installed tree nothing is built: missing programs are reported, and no
 * family counts as changed. The same cmake helper serves both building and configuring.
 */
#include "build.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// Modification time in nanoseconds; -1 when the file is missing.
long long mtime(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return -1;
    // Seconds and nanoseconds are combined into one count; for example, 2 s and 5 ns give
    // 2000000005.
    return st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

// The newest modification among the runtime's sources, which every member is built from.
long long runtime_time() {
    // Starting at 0 means an unreadable runtime directory ends the loop at once and never makes a
    // program look stale. Missing entries give -1, which never wins.
    long long newest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(std::string(COURSEWORK_SOURCE_DIR) + "/runtime", ec))
        newest = std::max(newest, mtime(entry.path().string()));
    return newest;
}

// Runs CMake with its output on standard error (standard output stays the session's).
bool cmake(const std::vector<std::string>& args) {
    // argv[0] is the CMake path itself. The const_casts only satisfy execv's signature, and `args`
    // outlives the call.
    std::vector<char*> argv{const_cast<char*>(COURSEWORK_CMAKE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Flushing first keeps buffered output from being written twice, once by the parent and once
    // by the child.
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, standard output is pointed at standard error so that CMake's progress
        // stays off the session's output.
        dup2(2, 1);
        execv(COURSEWORK_CMAKE, argv.data());
        // _exit is used when exec fails so the child does not flush the parent's copied buffers.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The call succeeds only when CMake exits normally with status 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool bring_up_to_date(const Collection& col, const std::vector<std::string>& members) {
    std::vector<std::string> stale;
    // An installed tree has no sources to compare with, so a member counts as stale only when its
    // program is not executable, and it is reported rather than built.
    if (col.installed()) {
        for (const std::string& m : members)
            if (access(col.program(m).c_str(), X_OK) != 0) stale.push_back(m);
        if (stale.empty()) return true;
        std::cerr << col.name << ": not installed in " << col.bin << ":";
        for (const std::string& m : stale) std::cerr << " " << m;
        std::cerr << "\n";
        return false;
    }
    // -2 marks "not read yet", apart from mtime's -1 for a missing file.
    long long runtime = -2;  // read once, when a program exists to compare it with
    for (const std::string& m : members) {
        const long long built = mtime(col.program(m));
        const catalogue::Family* family = catalogue::family_of(col.families, m);
        // A member whose family is unknown gets -1 as its source time, so its source never counts
        // as newer.
        const long long source = family ? mtime(col.pages + "/" + family->dir + "/" + m + ".cpp") : -1;
        if (built >= 0 && runtime == -2) runtime = runtime_time();
        // For example, a program built at time 100 is stale when its .cpp has time 120, or when
        // any runtime source is newer than 100. A missing program (-1) is always stale.
        if (built < 0 || built < source || built < runtime) stale.push_back(m);
    }
    if (stale.empty()) return true;
    std::cerr << col.name << ": building";
    for (const std::string& m : stale) std::cerr << " " << m;
    std::cerr << std::endl;
    // All stale members go to a single `cmake --build` run, one --target list for all of them.
    std::vector<std::string> args{"--build", col.build, "--target"};
    args.insert(args.end(), stale.begin(), stale.end());
    if (cmake(args)) return true;
    std::cerr << col.name << ": the build failed\n";
    return false;
}

std::vector<std::string> changed_families(const Collection& col) {
    std::vector<std::string> changed;
    if (col.installed()) return changed;
    // A missing catalogue gives -1, so every directory that has a declaration counts as changed.
    const long long written = mtime(col.catalogue);
    std::error_code ec;
    for (const std::string& subsystem : col.subsystems()) {
        for (const auto& entry : fs::directory_iterator(col.pages + "/" + subsystem, ec)) {
            const std::string declaration = entry.path().string() + "/CMakeLists.txt";
            const long long declared = mtime(declaration);
            // Entries without a CMakeLists.txt, plain files included, are not family directories
            // and are skipped.
            if (declared < 0) continue;
            const std::string dir = subsystem + "/" + entry.path().filename().string();
            const bool listed = std::any_of(col.families.begin(), col.families.end(),
                                            [&](const catalogue::Family& f) { return f.dir == dir; });
            if (!listed || declared > written) changed.push_back(dir);
        }
    }
    // The result is sorted so it does not depend on directory iteration order.
    std::sort(changed.begin(), changed.end());
    return changed;
}

bool refresh_catalogue(Collection& col) {
    std::cerr << col.name << ": families changed since the build was configured; configuring it again" << std::endl;
    if (!cmake({"-S", COURSEWORK_SOURCE_DIR, "-B", col.build})) {
        std::cerr << col.name << ": configuring failed\n";
        return false;
    }
    // The catalogue is read again only after configuring succeeds.
    reload(col);
    return true;
}

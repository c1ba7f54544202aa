/*
 * Turns command-line arguments into Submission records (a source, a program, or a directory
 * holding either), each with a hash of what it is; compile then builds the sources in a contained,
 * limited run, caching both the programs made and the messages of sources that fail.
 * find_submissions comes first, since compile relies on the sources and hash it sets and leaves
 * alone any submission with an error or no sources. compiler_hash keeps a map behind a mutex, so
 * each compiler is hashed once even across threads.
 */
#include "submissions.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "cache.hpp"
#include "process.hpp"
#include "session.hpp"

namespace fs = std::filesystem;

namespace {

// The match is exact and case-sensitive, so "x.C" is not taken as a source.
bool is_source(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".c" || ext == ".cpp" || ext == ".cc" || ext == ".cxx";
}

bool is_header(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".hh";
}

// Needs a regular file with the owner's execute bit, so an executable directory does not count;
// stat follows symbolic links.
bool is_program(const fs::path& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

// Each file's name goes into the key with its contents, so renaming a source changes the hash;
// callers sort the paths first, because order matters.
std::string hash_of_sources(const std::vector<std::string>& sources) {
    cache::Key key;
    for (const std::string& s : sources) key.add(fs::path(s).filename().string()).add(process::read_file(s));
    return key.hex();
}

Submission from_directory(const std::string& name) {
    Submission s{.name = name, .kind = "directory"};
    std::vector<std::string> programs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(name, ec)) {
        const fs::path p = entry.path();
        // Entries whose names start with '.' are skipped.
        if (p.filename().string().rfind('.', 0) == 0) continue;
        if (is_source(p)) s.sources.push_back(fs::absolute(p).lexically_normal().string());
        else if (is_program(p)) programs.push_back(fs::absolute(p).lexically_normal().string());
    }
    // Sorting keeps the hash independent of the order the directory is listed in.
    std::sort(s.sources.begin(), s.sources.end());
    std::sort(programs.begin(), programs.end());
    // Sources come before programs: a directory holding a.c and an executable a is compiled, and
    // the executable is ignored.
    if (!s.sources.empty()) {
        s.hash = hash_of_sources(s.sources);
    } else if (programs.size() == 1) {
        s.program = programs[0];
        s.hash = cache::file_hash(s.program);
    } else if (programs.empty()) {
        s.error = "no program or C or C++ source in it";
    } else {
        // With programs a and b this gives "more than one program in it (a, b) and no source".
        std::string all;
        for (const std::string& p : programs) all += (all.empty() ? "" : ", ") + fs::path(p).filename().string();
        s.error = "more than one program in it (" + all + ") and no source";
    }
    return s;
}

// A compiler's hash, once per compiler (it is read whole: a megabyte or two).
std::string compiler_hash(const std::string& compiler) {
    static std::mutex known_mutex;
    static std::map<std::string, std::string> known;
    const std::lock_guard lock(known_mutex);
    // emplace puts an empty slot in place, so only the first call for a compiler hashes it; the
    // lock is held while hashing, so a second thread waits for the result.
    auto [at, fresh] = known.emplace(compiler, "");
    if (fresh) at->second = cache::file_hash(compiler);
    return at->second;
}

}  // namespace

std::string program_path(const std::string& name) {
    // A name with a slash is checked with access(X_OK), not is_program, and is returned
    // normalized.
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? fs::absolute(name).lexically_normal().string() : "";
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH element means the current directory: PATH "/bin::/usr/bin" tries "./name"
        // second.
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (is_program(candidate)) return fs::absolute(candidate).string();
    }
    return "";
}

std::vector<Submission> find_submissions(const std::vector<std::string>& args, std::string& mistake) {
    std::vector<Submission> found;
    std::set<std::string> seen;
    for (const std::string& arg : args) {
        std::string name = arg;
        while (name.size() > 1 && name.back() == '/') name.pop_back();
        if (!seen.insert(name).second) continue;
        std::error_code ec;
        const fs::file_status st = fs::status(name, ec);
        // The first missing argument ends the search with an empty list.
        if (ec || !fs::exists(st)) {
            mistake = "no file or directory " + arg;
            return {};
        }
        if (fs::is_directory(st)) {
            found.push_back(from_directory(name));
        } else if (is_source(name)) {
            const std::string path = fs::absolute(name).lexically_normal().string();
            found.push_back({.name = name, .kind = "source", .sources = {path}, .hash = hash_of_sources({path})});
        } else if (is_program(name)) {
            const std::string path = fs::absolute(name).lexically_normal().string();
            found.push_back({.name = name, .kind = "program", .program = path, .hash = cache::file_hash(path)});
        } else {
            // An existing file that is neither source nor program still becomes a submission, one
            // carrying its error.
            found.push_back({.name = name, .kind = "program", .error = "not a program, nor a C or C++ source"});
        }
    }
    std::sort(found.begin(), found.end(), [](const Submission& a, const Submission& b) { return a.name < b.name; });
    return found;
}

void compile(Submission& s, const Compilers& compilers, const std::string& dir, bool fresh) {
    if (s.sources.empty() || !s.error.empty()) return;
    // Any source not ending in ".c" makes the C++ compiler build all of them.
    const bool cxx = std::any_of(s.sources.begin(), s.sources.end(),
                                 [](const std::string& p) { return fs::path(p).extension() != ".c"; });
    const std::string compiler = program_path(cxx ? compilers.cxx : compilers.cc);
    if (compiler.empty()) {
        s.error = "the compiler " + (cxx ? compilers.cxx : compilers.cc) + " is not on this system";
        return;
    }
    const std::vector<std::string>& flags = cxx ? compilers.cxxflags : compilers.cflags;
    cache::Key key;
    // The key covers a version tag, the compiler's path and contents, the sources' hash and the
    // flags in order.
    key.add("compiled v1").add(compiler).add(compiler_hash(compiler)).add(s.hash);
    for (const std::string& f : flags) key.add(f);
    // Same sources, compiler and flags give the same file name, the key's first 16 hex digits.
    const std::string program = dir + "/" + key.hex().substr(0, 16);
    const std::optional<std::string> store = cache::directory("compiled");
    // A compiler that ended by itself with errors says the same again: its verdict is
    // kept beside the programs, under a key of its own.
    const std::string failure_key = cache::Key(key).add("does not compile").hex();
    std::optional<std::string> bytes;
    if (store && !fresh) {
        // A cached failure is looked up before a cached program; fresh skips both lookups.
        if (const auto why = cache::get(*store, failure_key)) {
            s.error = *why;
            return;
        }
        bytes = cache::get(*store, key.hex());
    }

    if (!bytes) {
        // The compile runs in a directory of its own holding copies of the sources (and
        // the headers beside them), contained and limited: a source can make a compiler
        // read or print without end.
        process::Run run{.program = compiler};
        for (const std::string& src : s.sources) {
            const fs::path p(src);
            // Sources and the headers in their directories are laid out flat by file name, so
            // quoted includes of neighbouring headers resolve.
            run.files[p.filename().string()] = process::read_file(src);
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(p.parent_path(), ec))
                if (is_header(entry.path()))
                    run.files[entry.path().filename().string()] = process::read_file(entry.path().string());
        }
        run.args = flags;
        for (const std::string& src : s.sources) run.args.push_back(fs::path(src).filename().string());
        // -lm comes after the sources, so the math functions they use get linked.
        run.args.insert(run.args.end(), {"-o", "program", "-lm"});
        run.contain = true;
        run.limit = std::chrono::seconds(60);
        run.cpu_limit = std::chrono::seconds(30);
        run.memory_limit = 2LL << 30;
        run.output_limit = 256 << 10;
        run.process_limit = 32;
        run.file_size_limit = 64 << 20;
        run.open_file_limit = 256;
        run.files_kept = 128 << 20;
        const process::Result r = process::run(run);
        const auto made = r.files.find("program");
        // A compile fails when it did not start, was stopped at a limit, exited nonzero or left no
        // "program" file.
        if (!r.not_started.empty() || r.stopped != process::Stop::none || r.status != 0 || made == r.files.end()) {
            std::string why;
            const std::vector<std::string> lines = lines_of(r.err);
            // At most 12 lines of standard error, each cut to 300 characters.
            for (std::size_t i = 0; i < lines.size() && i < 12; ++i) why += lines[i].substr(0, 300) + "\n";
            // Only the limits are filled in, so that ending names the compiler's own time and
            // memory limits.
            const Setup shown{.limits = {.limit = run.cpu_limit, .wall = run.limit, .memory = run.memory_limit}};
            const std::string how = ending(r, shown);
            // Exit status 1 is not mentioned; another ending, such as a signal or a time limit, is
            // added in parentheses.
            s.error = "does not compile" + (how.empty() || r.status == 1 ? "" : " (the compiler: " + how + ")") +
                      (why.empty() ? "" : ":\n" + why);
            // Drops the last line's newline.
            if (!why.empty() && s.error.back() == '\n') s.error.pop_back();
            // Only a compiler that ended by itself is cached as failing: a limit or signal might
            // not recur.
            if (store && r.not_started.empty() && r.stopped == process::Stop::none && r.signal == 0)
                cache::put(*store, failure_key, s.error);
            return;
        }
        bytes = made->second;
        if (store) cache::put(*store, key.hex(), *bytes);
    }
    // The program is written to dir whether it was just compiled or came from the cache, as
    // rwxr-xr-x.
    process::write_file(program, *bytes);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    s.program = program;
}

/*
 * Runs one program under containment with limits drawn from command-line options or the family's
 * defaults, and turns each run into text for people. Limit options are parsed one at a time into
 * LimitOptions, resolved into Limits by resolve, and wrapped with a sample's input and files into
 * a Setup for run_session. print_session shows the result: the output cut around the marked line,
 * standard error, how it ended and which files changed. The rest are shared helpers: running jobs
 * on threads, reading standard input, and stopping every running program when the launcher itself
 * is interrupted.
 */
#include "session.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Whether a program is built with AddressSanitizer, which reserves terabytes of address
// space at its start: a limit on the address space would stop it before it begins, so
// such a program runs without one. Known once per program and modification.
bool uses_address_sanitizer(const std::string& program) {
    // Shared by every thread that calls this, so all access is under known_mutex. The key includes
    // the modification time, so a program rebuilt in place is scanned again.
    static std::mutex known_mutex;
    static std::map<std::string, bool> known;
    struct stat st;
    if (stat(program.c_str(), &st) != 0) return false;
    const std::string key =
        program + "@" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    {
        const std::lock_guard lock(known_mutex);
        if (const auto at = known.find(key); at != known.end()) return at->second;
    }
    // The file is read and searched without holding the lock. Two threads may scan the same
    // program at once; both store the same answer.
    const std::string bytes = process::read_file(program);
    const bool found = bytes.find("__asan_init") != std::string::npos;
    const std::lock_guard lock(known_mutex);
    known[key] = found;
    return found;
}

}  // namespace

// Transcript mode runs the program on a terminal and sets COURSEWORK_TRANSCRIPT; typed mode sets
// run.typed instead; any other mode sets neither.
process::Result run_session(const std::string& program, const std::vector<std::string>& args, const Setup& setup,
                            Mode mode) {
    process::Run run;
    run.program = program;
    run.args = args;
    run.input = setup.input;
    run.files = setup.files;
    run.terminal = mode == Mode::transcript;
    run.typed = mode == Mode::typed;
    if (mode == Mode::transcript) run.env["COURSEWORK_TRANSCRIPT"] = "1";
    const Limits& l = setup.limits;
    run.contain = true;
    run.limit = l.wall;
    run.cpu_limit = l.limit;
    // Programs with AddressSanitizer get no memory limit at all. Every other limit still applies.
    if (!uses_address_sanitizer(program)) run.memory_limit = l.memory;
    run.output_limit = l.output;
    run.process_limit = l.processes;
    run.file_size_limit = l.file_size;
    run.open_file_limit = l.open_files;
    // Caps how much of the written files is read back, at four times the size one file may reach.
    run.files_kept = 4 * l.file_size;
    return process::run(run);
}

// Example: --time-limit 2.5 gives 2500 ms of processor time and, with no --wall-limit, 3500 ms of
// wall time. Without --time-limit, a family time of 10 s gives a wall limit of 11 s. Fields whose
// option is absent keep the defaults in Limits.
Limits LimitOptions::resolve(const catalogue::Family& family, const std::string& member) const {
    Limits l;
    const auto ms = [](double s) { return std::chrono::milliseconds(std::llround(s * 1000)); };
    l.limit = time ? ms(*time) : std::chrono::seconds(family.time_limit(member));
    l.wall = wall ? ms(*wall) : l.limit + std::chrono::seconds(1);
    if (memory) l.memory = *memory;
    if (output) l.output = *output;
    if (file_size) l.file_size = *file_size;
    if (processes) l.processes = *processes;
    if (open_files) l.open_files = *open_files;
    return l;
}

const char* const limit_options_help =
    R"(  --time-limit S      processor time (default: 10 s, or more where the family needs it)
  --wall-limit S      time from start to end, waiting included (default: 1 s more)
  --memory-limit SIZE memory (default 512M); SIZE: MiB, or a number ending in K, M or G
  --output-limit SIZE output kept of each stream; past it, it is stopped (default 1M)
  --file-limit SIZE   size a written file may grow to (default 16M)
  --process-limit N   processes at once, the program's own included (default 32)
  --open-files N      open files at once (default 64)
)";

namespace {

// "512", "512M", "64K", "1G"; a bare number is MiB.
std::optional<long long> size_of(const std::string& text) {
    // std::stod reads the leading number, and whatever follows must be a unit or nothing. "256M"
    // gives 256 × 2^20 = 268435456 bytes; "1.5G" gives 1610612736; "512" counts as MiB.
    std::size_t used = 0;
    double n = 0;
    try {
        n = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::string unit = text.substr(used);
    double scale = 1 << 20;
    if (unit == "K" || unit == "k") scale = 1 << 10;
    else if (unit == "G" || unit == "g") scale = 1 << 30;
    else if (!unit.empty() && unit != "M" && unit != "m") return std::nullopt;
    // !(n > 0) also rejects NaN. The 1e15 cap keeps the cast to long long in range.
    if (!(n > 0) || n * scale > 1e15) return std::nullopt;
    return static_cast<long long>(n * scale);
}

}  // namespace

// Returns false, leaving i alone, when args[i] is not a limit option, so the caller can try its
// other options. Otherwise it returns true. On a good value, i has moved past both name and value;
// on a bad one, mistake holds the message.
bool take_limit_option(const std::vector<std::string>& args, std::size_t& i, LimitOptions& into, std::string& mistake) {
    const std::string& name = args[i];
    static const char* const known[] = {"--time-limit", "--wall-limit",    "--memory-limit", "--output-limit",
                                        "--file-limit", "--process-limit", "--open-files"};
    if (std::find(std::begin(known), std::end(known), name) == std::end(known)) return false;
    if (i + 1 >= args.size()) {
        mistake = name + " needs a value";
        return true;
    }
    const std::string& value = args[i + 1];
    i += 2;
    if (name == "--time-limit" || name == "--wall-limit") {
        double s = 0;
        std::size_t used = 0;
        try {
            s = std::stod(value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // used != value.size() rejects trailing text such as "10s"; !(s > 0) rejects zero,
        // negatives and NaN.
        if (used != value.size() || !(s > 0) || s > 86400) {
            mistake = name + " takes seconds (such as 10 or 2.5), not " + value;
            return true;
        }
        (name == "--time-limit" ? into.time : into.wall) = s;
    } else if (name == "--process-limit" || name == "--open-files") {
        int n = 0;
        std::size_t used = 0;
        try {
            n = std::stoi(value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        const int least = name == "--open-files" ? 4 : 1;
        if (used != value.size() || n < least || n > 100000) {
            mistake = name + " takes a whole number from " + std::to_string(least) + ", not " + value;
            return true;
        }
        (name == "--process-limit" ? into.processes : into.open_files) = n;
    } else {
        const std::optional<long long> n = size_of(value);
        if (!n) {
            mistake = name + " takes a size: a number of MiB, or one ending in K, M or G (such as 256M), not " + value;
            return true;
        }
        (name == "--memory-limit" ? into.memory : name == "--output-limit" ? into.output : into.file_size) = *n;
    }
    return true;
}

Setup setup_for(const catalogue::Family& family, const std::string& member, const catalogue::Sample& sample,
                const LimitOptions& limits) {
    return {.input = sample.input,
            .files = {sample.files.begin(), sample.files.end()},
            .limits = limits.resolve(family, member)};
}

namespace {

// Decides whether a file's contents are short and plain enough to print inline. That means at most
// 600 bytes and at most 12 newlines, with no control characters other than newline and tab.
bool short_text(const std::string& bytes) {
    if (bytes.size() > 600 || std::count(bytes.begin(), bytes.end(), '\n') > 12) return false;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 && c != '\n' && c != '\t';
    });
}

}  // namespace

// std::getline drops each line's newline, so "a\nb\n" and "a\nb" both give {"a", "b"}, and ""
// gives no lines. A missing final newline is therefore reported separately.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A file in after with no identical copy in before is "wrote" (new) or "changed"; a file only in
// before is "removed". Contents are kept only when short_text accepts them.
std::vector<FileChange> file_changes(const process::Files& before, const process::Files& after) {
    std::vector<FileChange> changes;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was != before.end() && was->second == bytes) continue;
        changes.push_back(
            {name, was == before.end() ? "wrote" : "changed", short_text(bytes) ? std::optional(bytes) : std::nullopt});
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name)) changes.push_back({name, "removed", std::nullopt});
    return changes;
}

std::string seconds(std::chrono::milliseconds limit) {
    std::ostringstream s;
    s << static_cast<double>(limit.count()) / 1000 << " s";
    return s.str();
}

// Picks the largest unit that divides exactly: 536870912 gives "512 MiB", 3072 gives "3 KiB", and
// 1536 gives "1536 bytes".
std::string bytes(long long n) {
    if (n >= (1LL << 20) && n % (1LL << 20) == 0) return std::to_string(n >> 20) + " MiB";
    if (n >= (1LL << 10) && n % (1LL << 10) == 0) return std::to_string(n >> 10) + " KiB";
    return std::to_string(n) + " bytes";
}

std::string describe(const Limits& l) {
    return seconds(l.limit) + " of processor time, " + seconds(l.wall) + " in all, " + bytes(l.memory) +
           " of memory, " + std::to_string(l.processes) + " processes, " + bytes(l.output) + " of output, files of " +
           bytes(l.file_size);
}

// Wraps the sentence at 88 columns. The first line starts with two spaces and later lines with
// three, because each word is added with a space before it.
void print_containment(std::ostream& out, const Limits& limits) {
    std::istringstream words("(each run " + process::protections() + "; limits: " + describe(limits) + ")");
    std::string line = " ", word;
    while (words >> word) {
        if (line.size() + 1 + word.size() > 88) {
            out << line << "\n";
            line = "  ";
        }
        line += " " + word;
    }
    out << line << "\n";
}

namespace {

// Checked in this order: a failed start, then the limit that stopped the run, then a signal, then
// a nonzero status. A clean exit with status 0 gives "".
std::string how_it_ended(const process::Result& r, const Setup& setup) {
    using process::Stop;
    const Limits& l = setup.limits;
    if (!r.not_started.empty()) return "could not be started: " + r.not_started;
    switch (r.stopped) {
    case Stop::cpu_time: return "time limit: still computing after " + seconds(l.limit) + " of processor time";
    case Stop::wall_time: {
        if (r.waiting_for_input)
            return "wall-time limit: after " + seconds(l.wall) + " it was waiting for input the sample does not give";
        const double wall = static_cast<double>(l.wall.count()) / 1000;
        std::ostringstream used;
        used.precision(r.cpu_seconds < 10 ? 2 : 3);
        used << r.cpu_seconds;
        return "wall-time limit: still running after " + seconds(l.wall) +
               (r.cpu_seconds < 0.1 * wall ? ", mostly idle (sleeping or waiting)"
                                           : ", " + used.str() + " s of it computing");
    }
    case Stop::output: return "output limit: it printed more than " + bytes(l.output) + "; above is the start";
    case Stop::memory:
        return "memory limit: it ran out of memory at " + bytes(l.memory) + " and ended" +
               (r.signal ? " by signal " + std::string(sigabbrev_np(r.signal) ? "SIG" : "") +
                               (sigabbrev_np(r.signal) ? sigabbrev_np(r.signal) : std::to_string(r.signal))
                         : " with status " + std::to_string(r.status));
    case Stop::none: break;
    }
    if (r.signal) {
        const char* abbrev = sigabbrev_np(r.signal);
        return "ended by signal " + (abbrev ? "SIG" + std::string(abbrev) : std::to_string(r.signal)) + " (" +
               strsignal(r.signal) + ")";
    }
    if (r.status != 0) return "exit status " + std::to_string(r.status);
    return "";
}

}  // namespace

std::string ending(const process::Result& r, const Setup& setup) {
    std::string how = how_it_ended(r, setup);
    if (r.left_behind)
        how += (how.empty() ? "" : "; ") + std::string("processes it started were still running and were ended");
    return how;
}

// Makes invisible characters visible in the marked line. Trailing spaces become middle dots, tab
// and carriage return become \t and \r, and other control bytes become \xNN. So "a\tb  " shows as
// "a\tb··".
std::string visible(const std::string& line) {
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') --end;
    std::string shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (i >= end) shown += "\u00b7";
        else if (c == '\t') shown += "\\t";
        else if (c == '\r') shown += "\\r";
        else if (c < 32 || c == 127) {
            static const char hex[] = "0123456789abcdef";
            shown += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        } else shown += line[i];
    }
    return shown;
}

namespace {

constexpr std::size_t shown_lines = 60;   // lines of a session shown at most
constexpr std::size_t shown_width = 300;  // characters of a line shown at most

std::string cut(const std::string& line) {
    if (line.size() <= shown_width) return line;
    return line.substr(0, shown_width) + "... (" + std::to_string(line.size()) + " characters in all)";
}

}  // namespace

void print_session(std::ostream& out, const process::Result& r, const Setup& setup, const Show& show) {
    const std::vector<std::string> lines = lines_of(r.out);
    // Which lines to show: all of a short output; of a long one, its start and the
    // lines around the mark.
    std::size_t from = 0, to = lines.size();
    const std::size_t head = 10;
    if (lines.size() > shown_lines) {
        // A mark past the end is clamped to the line count, and no mark is treated as 0, giving
        // the first 60 lines.
        const std::size_t mark = show.marked ? std::min(*show.marked, lines.size()) : 0;
        to = std::min(lines.size(), std::max(shown_lines - head, mark + 10));
        from = to - (shown_lines - head);
        if (from <= head) from = 0, to = shown_lines;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i >= head && i < from) {
            if (i == head) out << "    ... (" << from - head << " lines)\n";
            continue;
        }
        if (i >= to) {
            out << "    ... (" << lines.size() - to << " more lines)\n";
            break;
        }
        // Comparing the optional with i is false when there is no mark.
        if (show.marked == i) out << ">>> " << cut(visible(lines[i])) << "\n";
        else out << "    " << cut(lines[i]) << "\n";
    }
    if (show.marked && *show.marked >= lines.size()) out << ">>> (the output ends here)\n";
    if (r.out.empty()) out << "    (nothing on standard output)\n";
    if (show.say_missing_newline && !r.out.empty() && r.out.back() != '\n') out << "    (no newline at the end)\n";
    const std::vector<std::string> errors = lines_of(r.err);
    for (std::size_t i = 0; i < errors.size() && i < 20; ++i) out << "    stderr: " << cut(errors[i]) << "\n";
    if (errors.size() > 20) out << "    stderr: ... (" << errors.size() - 20 << " more lines)\n";
    if (const std::string how = ending(r, setup); !how.empty()) out << "    (" << how << ")\n";
    if (r.timed_out && !r.out.empty()) out << "    (above is what it had printed)\n";
    // Compares the files the run started with against those it left behind.
    for (const FileChange& f : file_changes(setup.files, r.files)) {
        if (f.what == "removed") {
            out << "    (removed " << f.name << ")\n";
        } else if (!f.bytes) {
            // Only the size is given here, since file_changes kept no contents for a long or
            // binary file.
            out << "    (" << f.what << " " << f.name << ", " << r.files.at(f.name).size() << " bytes)\n";
        } else {
            out << "    (" << f.what << " " << f.name << (f.bytes->empty() ? ", empty)\n" : ":)\n");
            for (const std::string& line : lines_of(*f.bytes)) out << "    | " << line << "\n";
        }
    }
    if (r.files_cut) out << "    (it wrote more than could be read back; some files are not shown)\n";
}

// Prints only the setup's files whose names appear in shown, in the setup's order.
void print_files(std::ostream& out, const Setup& setup, const std::vector<catalogue::DataFile>& shown) {
    for (const auto& [name, bytes] : setup.files) {
        if (std::none_of(shown.begin(), shown.end(), [&](const catalogue::DataFile& f) { return f.name == name; }))
            continue;
        out << "  with " << name << (bytes.empty() ? ", empty\n" : ":\n");
        for (const std::string& line : lines_of(bytes)) out << "    | " << line << "\n";
    }
}

// Uses as many threads as wanted, or the hardware's count (at least 1), but never more than count.
// The atomic counter hands each index from 0 to count − 1 to exactly one call, so job runs
// concurrently with itself. Returns after every thread has joined; a count of 0 starts no thread.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t wanted) {
    const std::size_t workers =
        std::min<std::size_t>(count, wanted ? wanted : std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;) job(i);
        });
    for (std::thread& t : threads) t.join();
}

// Collects the family's non-fixed files that exist as regular files in the current directory, with
// their contents.
process::Files declared_files_here(const catalogue::Family& family) {
    process::Files here;
    for (const catalogue::DataFile& f : family.files)
        if (!f.fixed() && std::filesystem::is_regular_file(f.name)) here[f.name] = process::read_file(f.name);
    return here;
}

// Input counts as piped only from a regular file, a pipe or a socket, so a terminal is never read.
// An empty input is treated as none.
std::optional<std::string> piped_input() {
    struct stat st;
    if (fstat(0, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
        return std::nullopt;
    std::string input = standard_input();
    if (input.empty()) return std::nullopt;
    return input;
}

std::string standard_input() {
    std::string input;
    char buf[65536];
    for (;;) {
        const ssize_t got = read(0, buf, sizeof buf);
        // A read interrupted by a signal is retried. Reading ends at end of file, and more than
        // max_input bytes throws.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error(std::string("cannot read standard input: ") + std::strerror(errno));
        if (got == 0) break;
        input.append(buf, static_cast<std::size_t>(got));
        if (input.size() > max_input)
            throw std::runtime_error("standard input holds more than " + bytes(max_input) +
                                     "; no dialogue needs that much: give a shorter input");
    }
    return input;
}

// The three signals are blocked before the waiting thread starts, so that thread inherits the mask
// that sigwait needs. Threads started before this call keep their own masks. The set is static so
// the capture-free lambda can use it.
void stop_cleanly_on_signals() {
    static sigset_t stopping;
    sigemptyset(&stopping);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopping, sig);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    std::thread([] {
        int sig = 0;
        while (sigwait(&stopping, &sig) != 0) {
        }
        // Stops every running program first. Then the default action is restored and the signal
        // raised again in this thread, so the launcher ends as that signal would end it; _exit
        // gives status 128 plus the signal number if it does not.
        process::stop_all_running();
        std::signal(sig, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &stopping, nullptr);
        raise(sig);
        _exit(128 + sig);
    }).detach();
}

// count(1, "trial") gives "1 trial" and count(3, "trial") gives "3 trials".
std::string count(std::size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

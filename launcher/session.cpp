#include "session.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

process::Result run_session(const std::string& program, const std::vector<std::string>& args, const Setup& setup,
                            Mode mode) {
    process::Run run;
    run.program = program;
    run.args = args;
    run.input = setup.input;
    run.files = setup.files;
    run.limit = setup.limit;
    run.terminal = mode == Mode::transcript;
    run.typed = mode == Mode::typed;
    if (mode == Mode::transcript) run.env["COURSEWORK_TRANSCRIPT"] = "1";
    return process::run(run);
}

Setup setup_for(const catalogue::Family& family, const std::string& member, const catalogue::Sample& sample) {
    Setup s{.input = sample.input, .files = {sample.files.begin(), sample.files.end()}};
    s.limit = std::chrono::seconds(family.time_limit_of(member).value_or(10));
    return s;
}

namespace {

bool short_text(const std::string& bytes) {
    if (bytes.size() > 600 || std::count(bytes.begin(), bytes.end(), '\n') > 12) return false;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 && c != '\n' && c != '\t';
    });
}

}  // namespace

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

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

std::string ending(const process::Result& r, const Setup& setup) {
    if (r.timed_out) return "stopped after " + seconds(setup.limit);
    if (r.signal) return std::string("ended by signal ") + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
    if (r.status == 127) return "could not be started (exit status 127)";
    if (r.status != 0) return "exit status " + std::to_string(r.status);
    return "";
}

void print_session(std::ostream& out, const process::Result& r, const Setup& setup, const Show& show) {
    const std::vector<std::string> lines = lines_of(r.out);
    for (std::size_t i = 0; i < lines.size(); ++i) out << (show.marked == i ? ">>> " : "    ") << lines[i] << "\n";
    if (show.marked && *show.marked >= lines.size()) out << ">>> (the output ends here)\n";
    if (r.out.empty()) out << "    (nothing on standard output)\n";
    if (show.say_missing_newline && !r.out.empty() && r.out.back() != '\n') out << "    (no newline at the end)\n";
    for (const std::string& line : lines_of(r.err)) out << "    stderr: " << line << "\n";
    if (r.timed_out) out << "    (stopped after " << seconds(setup.limit) << "; above is what it had printed)\n";
    else if (const std::string how = ending(r, setup); !how.empty()) out << "    (" << how << ")\n";
    for (const FileChange& f : file_changes(setup.files, r.files)) {
        if (f.what == "removed") {
            out << "    (removed " << f.name << ")\n";
        } else if (!f.bytes) {
            out << "    (" << f.what << " " << f.name << ", " << r.files.at(f.name).size() << " bytes)\n";
        } else {
            out << "    (" << f.what << " " << f.name << (f.bytes->empty() ? ", empty)\n" : ":)\n");
            for (const std::string& line : lines_of(*f.bytes)) out << "    | " << line << "\n";
        }
    }
}

void print_files(std::ostream& out, const Setup& setup, const std::vector<catalogue::DataFile>& shown) {
    for (const auto& [name, bytes] : setup.files) {
        if (std::none_of(shown.begin(), shown.end(), [&](const catalogue::DataFile& f) { return f.name == name; }))
            continue;
        out << "  with " << name << (bytes.empty() ? ", empty\n" : ":\n");
        for (const std::string& line : lines_of(bytes)) out << "    | " << line << "\n";
    }
}

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    const std::size_t workers = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;) job(i);
        });
    for (std::thread& t : threads) t.join();
}

process::Files declared_files_here(const catalogue::Family& family) {
    process::Files here;
    for (const catalogue::DataFile& f : family.files)
        if (std::filesystem::is_regular_file(f.name)) here[f.name] = process::read_file(f.name);
    return here;
}

std::optional<std::string> piped_input() {
    struct stat st;
    if (fstat(0, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
        return std::nullopt;
    std::string input(std::istreambuf_iterator<char>(std::cin), {});
    if (input.empty()) return std::nullopt;
    return input;
}

std::string count(std::size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

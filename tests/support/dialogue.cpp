/*
 * Runs one member program as a child process and checks what it does against a Case. check turns
 * the Case into a Run. run creates a fresh directory and fills it with the given files and
 * folders, then forks and execs the program with its standard streams on pipes. It writes the
 * input and reads the output and error streams in one poll loop until a deadline. The Result it
 * returns holds the output, the exit status or signal, and every regular file left in that
 * directory. The other functions are shared helpers for test files: text building, output escaping
 * and matching shaped output.
 */
#include "dialogue.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace dialogue {
namespace {

// Reads in binary mode so the bytes come back exactly as stored, with no newline translation.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opening the stream truncates the file, so the new bytes replace any earlier content.
void spill(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A fresh private directory, removed with everything in it at the end of scope.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "member-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary directory");
        path = tmpl;
    }
    // Owner rights are given back to the top directory first so its contents can be removed. The
    // error_code overloads keep the destructor from throwing.
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

}  // namespace

std::string bin_dir() { return MEMBER_BIN_DIR; }

// A times of zero or less returns an empty string; repeat(" q", 20) gives twenty " q" pieces in a
// row.
std::string repeat(const std::string& text, int times) {
    std::string r;
    for (int i = 0; i < times; ++i) r += text;
    return r;
}

// The search starts again just after the inserted value, so a value that contains the mark is not
// replaced again. For example, fill("<n>+<n>", "<n>", "7") gives "7+7".
std::string fill(std::string text, const std::string& mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// Moves the pair (older, newer) forward k times and returns older. For k = 5 older goes 0, 1, 1,
// 2, 3, 5, so the result is 5. A k of zero or less returns 0.
long long fibonacci(int k) {
    long long older = 0;
    long long newer = 1;
    for (int i = 0; i < k; ++i) {
        const long long sum = older + newer;
        older = newer;
        newer = sum;
    }
    return older;
}

std::string read_file(const std::string& path) { return slurp(path); }
void write_file(const std::string& path, const std::string& bytes) { spill(path, bytes); }

// Only the text after the last tab is split on whitespace into member names. Lines with no tab are
// skipped, and a catalogue that cannot be opened gives an empty list.
std::vector<std::string> catalogue_members() {
    // Each line: <dir>\t<title>\t<member> <member> ...
    std::vector<std::string> members;
    std::ifstream in(MEMBER_CATALOGUE);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.rfind('\t');
        if (tab == std::string::npos) continue;
        std::istringstream names(line.substr(tab + 1));
        std::string m;
        while (names >> m) members.push_back(m);
    }
    return members;
}

Result run(const Run& what) {
    // With SIGPIPE ignored, writing to a child that has already exited fails with an error instead
    // of killing the test process.
    std::signal(SIGPIPE, SIG_IGN);
    TempDir dir;
    for (const auto& d : what.dirs) fs::create_directories(dir.path / d);
    for (const auto& [name, bytes] : what.files) spill(dir.path / name, bytes);

    const std::string exe = bin_dir() + "/" + what.member;
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) || pipe(out_pipe) || pipe(err_pipe)) throw std::runtime_error("pipe failed");

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The child leads its own process group, so kill(-pid) on a timeout also reaches any
        // processes it started.
        setpgid(0, 0);
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        // Every pipe end is closed after dup2. Otherwise the child would still hold the write end
        // of its own input and would never see end of input.
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        // The exit codes 125, 126 and 127 set setup failures apart from the program's own
        // statuses.
        if (chdir(dir.path.c_str()) != 0) _exit(125);
        if (what.file_size_limit > 0) {
            // A write past the limit fails with EFBIG instead of killing the program,
            // as a write to a full disk would fail.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit lim{static_cast<rlim_t>(what.file_size_limit), static_cast<rlim_t>(what.file_size_limit)};
            if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(126);
        }
        // A sanitizer report must never pass for the program's own status 1.
        setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=0:abort_on_error=0", 1);
        setenv("UBSAN_OPTIONS", "exitcode=87:halt_on_error=1:print_stacktrace=1", 1);
        for (const auto& [name, value] : what.env) setenv(name.c_str(), value.c_str(), 1);
        execl(exe.c_str(), what.member.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes the child's ends so that reads see end of file once the child closes its
    // output.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);

    Result r;
    std::size_t written = 0;
    int to_child = in_pipe[1];
    // Non-blocking writes feed the input in pieces and never stall while the pipe is full; written
    // keeps track of how far the input has gone.
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    // Empty input closes the child's standard input at once, so its first read finds the end of
    // input.
    if (what.input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out_pipe[0], from_err = err_pipe[0];
    const auto deadline = std::chrono::steady_clock::now() + what.limit;

    // Input and output share one loop, so a child blocked on a full output pipe cannot deadlock
    // against a blocked write. The loop ends when both streams reach end of file.
    while (from_out >= 0 || from_err >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            r.timed_out = true;
            break;
        }
        pollfd fds[3];
        int n = 0;
        if (from_out >= 0) fds[n++] = {from_out, POLLIN, 0};
        if (from_err >= 0) fds[n++] = {from_err, POLLIN, 0};
        if (to_child >= 0) fds[n++] = {to_child, POLLOUT, 0};
        // A failed poll, such as one cut short by a signal, tries again and rechecks the deadline.
        if (poll(fds, n, static_cast<int>(left.count())) < 0) continue;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == to_child) {
                const ssize_t w = write(to_child, what.input.data() + written, what.input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                // Any write error other than EAGAIN, such as EPIPE after the child exits, counts
                // all input as sent so feeding stops.
                if (w < 0 && errno != EAGAIN) written = what.input.size();
                if (written == what.input.size()) {
                    close(to_child);
                    to_child = -1;
                }
                continue;
            }
            char buf[65536];
            // A read of zero (end of file) or an error closes that stream and sets its descriptor
            // to -1. This removes it from the next poll.
            const ssize_t got = read(fds[i].fd, buf, sizeof buf);
            int& fd = fds[i].fd == from_out ? from_out : from_err;
            std::string& sink = fds[i].fd == from_out ? r.out : r.err;
            if (got > 0) {
                sink.append(buf, static_cast<std::size_t>(got));
            } else {
                close(fd);
                fd = -1;
            }
        }
    }
    if (to_child >= 0) close(to_child);
    if (from_out >= 0) close(from_out);
    if (from_err >= 0) close(from_err);

    int status = 0;
    // Both the group and the pid are killed, and waitpid reaps the child so it does not stay a
    // zombie.
    if (r.timed_out) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else {
        // Output closed; the program may still be ending.
        for (;;) {
            // Both streams closed, but the program may still be exiting, so it is polled every
            // millisecond until the same deadline.
            const pid_t w = waitpid(pid, &status, WNOHANG);
            if (w == pid) break;
            if (std::chrono::steady_clock::now() > deadline) {
                r.timed_out = true;
                kill(-pid, SIGKILL);
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(1000);
        }
    }
    // A status is recorded only for a normal exit inside the time limit. A signal is recorded
    // separately.
    if (!r.timed_out && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);

    // Only regular files at the top level are collected, keyed by file name; directories and their
    // contents are left out.
    for (const auto& entry : fs::directory_iterator(dir.path)) {
        if (entry.is_regular_file()) r.files[entry.path().filename().string()] = slurp(entry.path());
    }
    return r;
}

// A newline becomes \n followed by a real line break, so multi-line output stays readable. For
// example "a\tb\n" shows as a\tb\n plus a break, and byte 7 as \x07.
std::string visible(const std::string& s) {
    std::string v;
    for (unsigned char c : s) {
        switch (c) {
        case '\n': v += "\\n\n"; break;
        case '\t': v += "\\t"; break;
        case '\\': v += "\\\\"; break;
        default:
            if (c < 32 || c >= 127) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                v += hex;
            } else {
                v += static_cast<char>(c);
            }
        }
    }
    return v;
}

::testing::AssertionResult has_shape(const std::string& out, const std::string& shape) {
    // Turns the shape into a regex in which every character outside <...> is literal.
    std::string pattern;
    std::map<std::string, int> group;  // mark -> its capture group
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = shape[i];
        if (c == '<') {
            const std::size_t close = shape.find('>', i);
            const std::string mark = shape.substr(i + 1, close - i - 1);
            i = close;
            // A repeated mark becomes a backreference, so all its places must hold the same text.
            // "<n_d>,<n_d>" becomes (-?[0-9]+),\1.
            if (const auto it = group.find(mark); it != group.end()) {
                pattern += "\\" + std::to_string(it->second);
                continue;
            }
            const int g = static_cast<int>(group.size()) + 1;
            group[mark] = g;
            // The mark's last character picks the pattern: d allows a minus sign, u allows digits
            // only, and any other letter takes a 0x hexadecimal address.
            const char conversion = mark.back();
            pattern += conversion == 'd' ? "(-?[0-9]+)" : conversion == 'u' ? "([0-9]+)" : "(0x[0-9a-f]+)";
            continue;
        }
        // Escapes the regex metacharacters so they match themselves.
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
        pattern += c;
    }
    std::smatch m;
    // regex_match must cover the whole output, not just part of it.
    if (!std::regex_match(out, m, std::regex(pattern)))
        return ::testing::AssertionFailure()
               << "output " << visible(out) << "\ndoes not have the shape " << visible(shape);
    // one < other checks each pair once. Two different marks of the same kind that show the same
    // text fail, so "<a_p> <b_p>" rejects "0x1f 0x1f".
    for (const auto& [one, g1] : group)
        for (const auto& [other, g2] : group)
            if (one < other && one.back() == other.back() && m[g1] == m[g2])
                return ::testing::AssertionFailure() << one << " and " << other << " show the same address " << m[g1];
    // Values for d must fit a 32-bit signed int and values for u a 32-bit unsigned one; "<x_d>"
    // rejects 2147483648. Address marks are not range-checked.
    for (const auto& [mark, g] : group) {
        if (mark.back() == 'p') continue;
        const long long v = std::stoll(m[g]);
        if ((mark.back() == 'd' && (v < -2147483648LL || v > 2147483647LL)) || (mark.back() == 'u' && v > 4294967295LL))
            return ::testing::AssertionFailure() << mark << " out of its range: " << m[g];
    }
    return ::testing::AssertionSuccess();
}

void check(const Case& c) {
    Run what;
    what.member = c.member;
    what.input = c.input;
    what.files = c.before;
    what.dirs = c.dirs;
    what.file_size_limit = c.file_size_limit;
    const Result r = run(what);
    // Adds the member name to every failure reported below.
    SCOPED_TRACE(c.member);
    EXPECT_FALSE(r.timed_out) << "the program did not end in time";
    EXPECT_EQ(r.signal, 0) << "ended by a signal";
    EXPECT_EQ(r.out, c.out) << "standard output differs; got:\n" << visible(r.out) << "\nexpected:\n" << visible(c.out);
    // The error stream is printed with a status mismatch because it usually explains the exit.
    EXPECT_EQ(r.status, c.status) << "stderr: " << r.err;
    // An empty err_has requires silence on stderr; otherwise the text only has to appear somewhere
    // in it.
    if (c.err_has.empty()) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_NE(r.err.find(c.err_has), std::string::npos) << "stderr was: " << r.err;
    }
    for (const auto& [name, bytes] : c.after) {
        const auto found = r.files.find(name);
        // An empty expected value means the file must not exist after the run.
        if (!bytes) {
            EXPECT_EQ(found, r.files.end()) << name << " should not exist";
        } else if (found == r.files.end()) {
            ADD_FAILURE() << name << " was not written";
        } else {
            EXPECT_EQ(found->second, *bytes) << name << " differs; got:\n" << visible(found->second);
        }
    }
}

}  // namespace dialogue

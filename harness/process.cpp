#include "process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace process {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "coursework-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

namespace {

using Clock = std::chrono::steady_clock;

// The programs started and not yet waited for, by process id (0: a free place).
std::atomic<pid_t> running[64];

void started(pid_t pid) {
    for (auto& place : running) {
        pid_t free = 0;
        if (place.compare_exchange_strong(free, pid)) return;
    }
}

void ended(pid_t pid) {
    for (auto& place : running) {
        pid_t mine = pid;
        if (place.compare_exchange_strong(mine, 0)) return;
    }
}

// Descriptors are opened close-on-exec, so that programs started at the same time from
// other threads never hold another program's end of a pipe.
void make_pipe(int ends[2]) {
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// A pseudo-terminal that passes bytes through unchanged: no echo, no "\r\n" for "\n",
// no signal or flow-control characters. With `lines`, reads on the program's side return
// one line at a time and Ctrl-D at the start of a line is the end of input, as at a console.
struct Terminal {
    int master = -1;  // our side
    int slave = -1;   // the program's side
};

Terminal open_terminal(bool lines) {
    Terminal t;
    t.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (t.master < 0 || grantpt(t.master) != 0 || unlockpt(t.master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    const char* name = ptsname(t.master);
    t.slave = name ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (t.slave < 0) throw std::runtime_error("no pseudo-terminal");
    termios mode{};
    tcgetattr(t.slave, &mode);
    mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP);
    mode.c_oflag &= ~OPOST;
    mode.c_lflag &= ~(ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN);
    if (lines) {
        mode.c_lflag |= ICANON;
        mode.c_cc[VERASE] = mode.c_cc[VKILL] = _POSIX_VDISABLE;
    } else {
        mode.c_lflag &= ~ICANON;
    }
    tcsetattr(t.slave, TCSANOW, &mode);
    return t;
}

// The program's side of a run, after fork: its directory, limits and environment, then
// the program itself.
[[noreturn]] void start(const Run& what, const fs::path& dir, char** argv) {
    if (chdir(dir.c_str()) != 0) _exit(125);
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
    execv(what.program.c_str(), argv);
    _exit(127);
}

// Stops the program and everything it started.
void stop(pid_t pid, int& status) {
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

// Reads what is there now; false at the end (or an error: a terminal whose program has
// gone answers EIO).
bool drain(int fd, std::string& sink) {
    char buf[65536];
    for (;;) {
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got > 0) {
            sink.append(buf, static_cast<std::size_t>(got));
            continue;
        }
        return got < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

// Whether a running program waits for a line on standard input, seen from /proc: the
// system call it sleeps in (read or readv on descriptor 0) and how many reads it has
// finished, so that one wait is answered once.
class Watch {
public:
    explicit Watch(pid_t pid) : dir_("/proc/" + std::to_string(pid) + "/") {}
    // The number of reads finished before the one it waits in; nullopt when it is not
    // waiting for input.
    std::optional<long long> waiting() const {
        const std::string call = read_file(dir_ + "syscall");
        if (call.rfind("0 0x0 ", 0) != 0 && call.rfind("19 0x0 ", 0) != 0) return std::nullopt;
        return reads();
    }
    bool works() const { return !read_file(dir_ + "syscall").empty() && reads() >= 0; }

private:
    long long reads() const {
        const std::string io = read_file(dir_ + "io");
        const auto at = io.find("syscr: ");
        return at == std::string::npos ? -1 : std::atoll(io.c_str() + at + 7);
    }
    std::string dir_;
};

// A typed run: see Run::typed.
void converse(const Run& what, const fs::path& dir, char** argv, Result& r) {
    const Terminal term = open_terminal(true);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        setpgid(0, 0);
        for (int fd : {0, 1, 2}) dup2(term.slave, fd);
        start(what, dir, argv);
    }
    started(pid);
    close(term.slave);
    fcntl(term.master, F_SETFL, O_NONBLOCK);

    std::vector<std::string> lines;
    for (std::size_t at = 0; at < what.input.size();) {
        const auto end = what.input.find('\n', at);
        const std::size_t next = end == std::string::npos ? what.input.size() : end + 1;
        lines.push_back(what.input.substr(at, next - at));
        at = next;
    }
    // A line without its newline is ended by Ctrl-D, and so is the input.
    auto keyed = [](const std::string& line) { return line.back() == '\n' ? line : line + '\x04'; };

    const Watch watch(pid);
    const bool watching = watch.works();
    std::string pending;  // typed, not yet taken by the terminal
    std::size_t next = 0;
    if (!watching) {
        for (const std::string& line : lines) pending += keyed(line);
        pending += '\x04';
        next = lines.size();
    }
    long long answered = -1;  // the wait last answered, by its count of finished reads
    bool open = true;
    int status = 0;
    const auto deadline = Clock::now() + what.limit;
    for (;;) {
        if (Clock::now() >= deadline) {
            r.timed_out = true;
            stop(pid, status);
            break;
        }
        pollfd fd = {term.master, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0};
        poll(&fd, 1, 1);
        if (open) open = drain(term.master, r.out);
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (open) drain(term.master, r.out);
            break;
        }
        if (pending.empty() && watching) {
            const std::optional<long long> reads = watch.waiting();
            if (reads && *reads != answered) {
                answered = *reads;
                drain(term.master, r.out);  // everything printed before the wait
                if (next < lines.size()) {
                    const std::string& line = lines[next++];
                    r.typed.emplace_back(r.out.size(), line.size());
                    r.out += line;
                    if (line.back() != '\n') r.out += '\n';
                    pending = keyed(line);
                } else {
                    pending = "\x04";
                }
            }
        }
        if (!pending.empty()) {
            const ssize_t w = write(term.master, pending.data(), pending.size());
            if (w > 0) pending.erase(0, static_cast<std::size_t>(w));
        }
    }
    ended(pid);
    close(term.master);
    if (!r.timed_out && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
}

// A run with standard input from a pipe and standard output on a pipe or a terminal.
void feed(const Run& what, const fs::path& dir, char** argv, Result& r) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    make_pipe(in_pipe);
    make_pipe(err_pipe);
    std::optional<Terminal> term;
    if (what.terminal) {
        term = open_terminal(false);
        out_pipe[0] = term->master;
        out_pipe[1] = term->slave;
    } else {
        make_pipe(out_pipe);
    }

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        setpgid(0, 0);
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        start(what, dir, argv);
    }
    started(pid);
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);

    std::size_t written = 0;
    int to_child = in_pipe[1];
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    if (what.input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out_pipe[0], from_err = err_pipe[0];
    const auto deadline = Clock::now() + what.limit;

    while (from_out >= 0 || from_err >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            r.timed_out = true;
            break;
        }
        pollfd fds[3];
        int n = 0;
        if (from_out >= 0) fds[n++] = {from_out, POLLIN, 0};
        if (from_err >= 0) fds[n++] = {from_err, POLLIN, 0};
        if (to_child >= 0) fds[n++] = {to_child, POLLOUT, 0};
        if (poll(fds, n, static_cast<int>(left.count())) < 0) continue;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == to_child) {
                const ssize_t w = write(to_child, what.input.data() + written, what.input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                if (w < 0 && errno != EAGAIN) written = what.input.size();
                if (written == what.input.size()) {
                    close(to_child);
                    to_child = -1;
                }
                continue;
            }
            char buf[65536];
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
    if (r.timed_out) {
        stop(pid, status);
    } else {
        // Output closed; the program may still be ending.
        for (;;) {
            const pid_t w = waitpid(pid, &status, WNOHANG);
            if (w == pid) break;
            if (Clock::now() > deadline) {
                r.timed_out = true;
                stop(pid, status);
                break;
            }
            usleep(1000);
        }
    }
    ended(pid);
    if (!r.timed_out && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
}

}  // namespace

void stop_all_running() {
    for (const auto& place : running) {
        if (const pid_t pid = place.load(); pid > 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
        }
    }
}

Result run(const Run& what) {
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<TempDir> fresh;
    if (what.dir.empty()) fresh.emplace();
    const fs::path dir = fresh ? fs::path(fresh->path()) : fs::path(what.dir);
    for (const auto& d : what.dirs) fs::create_directories(dir / d);
    for (const auto& [name, bytes] : what.files) write_file((dir / name).string(), bytes);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(what.program.c_str()));
    for (const auto& a : what.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Result r;
    if (what.typed) {
        converse(what, dir, argv.data(), r);
    } else {
        feed(what, dir, argv.data(), r);
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) r.files[entry.path().filename().string()] = read_file(entry.path().string());
    }
    return r;
}

}  // namespace process

#include "process.hpp"

#include <fcntl.h>
#include <linux/sched.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "child.hpp"
#include "running.hpp"
#include "sandbox.hpp"

extern char** environ;

namespace fs = std::filesystem;

namespace process {

namespace {

// Every failure of the system carries its call and errno.
[[noreturn]] void failed(const std::string& call) {
    throw std::runtime_error(call + " failed: " + std::strerror(errno));
}

// What is running and what exists, for stop_all_running().
std::mutex registry;
std::set<pid_t> started_processes;  // and not yet waited for
std::set<std::string> temporary;
bool stopping = false;  // stop_all_running() has run: nothing new may start

// A thread that would start something once everything is being stopped waits for the
// end of the process instead.
[[noreturn]] void park() {
    for (;;) pause();
}

}  // namespace

namespace running {

void add(pid_t pid) {
    std::unique_lock lock(registry);
    if (stopping) {
        kill(pid, SIGKILL);
        lock.unlock();
        park();
    }
    started_processes.insert(pid);
}

void remove(pid_t pid) {
    const std::lock_guard lock(registry);
    started_processes.erase(pid);
}

void check_not_stopping() {
    std::unique_lock lock(registry);
    if (!stopping) return;
    lock.unlock();
    park();
}

}  // namespace running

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
    if (!mkdtemp(tmpl.data())) failed("creating a temporary directory in " + fs::temp_directory_path().string());
    path_ = tmpl;
    std::unique_lock lock(registry);
    if (stopping) {
        rmdir(path_.c_str());
        lock.unlock();
        park();
    }
    temporary.insert(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
    const std::lock_guard lock(registry);
    temporary.erase(path_);
}

void stop_all_running() {
    const std::lock_guard lock(registry);
    stopping = true;
    for (pid_t pid : started_processes) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
    }
    // Each has ended once its init has: the init of a sandbox takes everything in it
    // along as it goes (left unreaped here, for the thread that waits for it).
    for (pid_t pid : started_processes) {
        siginfo_t info;
        while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
    }
    for (const std::string& dir : temporary) {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
}

namespace {

using Clock = std::chrono::steady_clock;

// ---- The parent's side. ----

// Descriptors are opened close-on-exec, so that programs started at the same time from
// other threads never hold another program's end of a pipe.
void make_pipe(int ends[2]) {
    if (pipe2(ends, O_CLOEXEC) != 0) failed("pipe2");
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
    if (t.master < 0 || grantpt(t.master) != 0 || unlockpt(t.master) != 0) failed("opening a pseudo-terminal");
    const char* name = ptsname(t.master);
    t.slave = name ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (t.slave < 0) failed("opening a pseudo-terminal's other side");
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

bool is_script(const std::string& program) {
    char start[2] = {};
    std::ifstream(program, std::ios::binary).read(start, 2);
    return start[0] == '#' && start[1] == '!';
}

// A started program: its process id here and the descriptor that tells when it has ended.
struct Child {
    pid_t pid = -1;
    int pidfd = -1;
    int exec_errno = 0;           // uncontained: why it could not be started
    sandbox::Box* box = nullptr;  // contained: the sandbox it runs in
};

struct Prepared {
    std::vector<std::string> env_strings;
    std::vector<char*> argv, envp;
};

// Starts the program with the given streams, in its box when it has one; nullopt with
// the cause in r.not_started when it could not be.
std::optional<Child> spawn(const Run& what, const fs::path& dir, Prepared& prep, int in, int out, int err,
                           sandbox::Box* box, Result& r) {
    child::Plan p{.argv = prep.argv.data(),
                  .envp = prep.envp.data(),
                  .program = what.program.c_str(),
                  .dir = dir.c_str(),
                  .in = in,
                  .out = out,
                  .err = err,
                  .own_group = true,
                  .limits = {}};
    child::Limits& l = p.limits;
    if (what.file_size_limit > 0) l.file_size = static_cast<rlim_t>(what.file_size_limit);
    if (what.cpu_limit.count() > 0) l.cpu_seconds = static_cast<rlim_t>((what.cpu_limit.count() + 999) / 1000);
    if (what.memory_limit > 0) l.address_space = static_cast<rlim_t>(what.memory_limit);
    if (what.open_file_limit > 0) l.open_files = static_cast<rlim_t>(what.open_file_limit);

    Child c;
    if (!box) {
        c.pid = child::start_program(p, &c.pidfd, c.exec_errno);
        if (c.pid < 0) failed("clone");
        running::add(c.pid);
        return c;
    }

    // Without a sandbox the process limit would count every process of the user.
    if (box->isolated() && what.process_limit > 0) l.processes = static_cast<rlim_t>(what.process_limit);
    p.script = is_script(what.program);
    // Opened here, so that the directories above it may be closed to the sandbox.
    p.exe = open(what.program.c_str(), O_PATH | O_CLOEXEC);
    if (p.exe < 0) {
        r.not_started = std::strerror(errno);
        return std::nullopt;
    }
    const std::optional<sandbox::Started> s = box->start(p, r.not_started);
    close(p.exe);
    if (!s) return std::nullopt;
    c.pid = s->pid;
    c.pidfd = s->pidfd;
    c.box = box;
    return c;
}

// Stops the program (and, uncontained, its process group); a contained run's init then
// ends everything else and reports.
void stop_program(const Child& c) {
    if (!c.box) {
        kill(-c.pid, SIGKILL);
        kill(c.pid, SIGKILL);
        return;
    }
    syscall(SYS_pidfd_send_signal, c.pidfd, SIGKILL, nullptr, 0);
}

// Stops it and all it runs in, when stopping the program did not end it.
void stop_everything(const Child& c) {
    if (c.box) c.box->end();
    else stop_program(c);
}

// Waits for the child's end; fills the result's status and what the init reported.
void finish(Child& c, Result& r) {
    int status = 0;
    int exec_errno = 0;
    if (c.box) {
        close(c.pidfd);
        if (const std::optional<sandbox::Report> rep = c.box->finish()) {
            status = rep->wait_status;
            exec_errno = rep->exec_errno;
            r.left_behind = rep->left_behind;
            r.cpu_seconds = static_cast<double>(rep->cpu_micros) / 1e6;
            r.peak_memory = rep->peak_kib * 1024;
        } else {
            // The init itself was stopped: everything in the sandbox ended with it.
            status = W_EXITCODE(0, SIGKILL);
        }
    } else {
        rusage usage{};
        for (;;) {
            const pid_t w = wait4(c.pid, &status, 0, &usage);
            if (w == c.pid || (w < 0 && errno != EINTR)) break;
        }
        running::remove(c.pid);
        close(c.pidfd);
        exec_errno = c.exec_errno;
        kill(-c.pid, SIGKILL);  // whatever it left running in its group
        r.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        r.peak_memory = usage.ru_maxrss * 1024LL;
    }
    if (exec_errno) {
        r.not_started = std::strerror(exec_errno);
        return;
    }
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
}

// Names why the program ended, from its status, its use and the limits.
void judge(const Run& what, Result& r) {
    if (r.stopped != Stop::none) return;
    const double cpu_limit = static_cast<double>(what.cpu_limit.count()) / 1000;
    if (cpu_limit > 0 && (r.signal == SIGXCPU || (r.signal == SIGKILL && r.cpu_seconds >= cpu_limit))) {
        r.stopped = Stop::cpu_time;
        r.timed_out = true;
        return;
    }
    const bool failed_end = r.signal != 0 || r.status != 0;
    if (what.memory_limit > 0 && failed_end && r.peak_memory >= what.memory_limit / 4) r.stopped = Stop::memory;
}

// Whether the program sleeps in a read of standard input, seen from /proc.
bool reading_input(pid_t pid) {
    if (pid <= 0) return false;
    const std::string call = read_file("/proc/" + std::to_string(pid) + "/syscall");
    return call.rfind("0 0x0 ", 0) == 0 || call.rfind("19 0x0 ", 0) == 0;
}

// Appends what arrived to sink, keeping at most `cap` bytes (0: all); false at the end.
// Sets `over` once more than the cap has arrived.
bool drain(int fd, std::string& sink, long long cap, bool& over) {
    char buf[65536];
    for (;;) {
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got > 0) {
            std::size_t take = static_cast<std::size_t>(got);
            if (cap > 0 && static_cast<long long>(sink.size() + take) > cap) {
                take = static_cast<std::size_t>(cap) - std::min(sink.size(), static_cast<std::size_t>(cap));
                over = true;
            }
            sink.append(buf, take);
            continue;
        }
        return got < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

// Writes to a pipe whose reader may have gone, without a SIGPIPE for the process: the
// signal is blocked in this thread and any that the write raised is taken back.
ssize_t write_quietly(int fd, const char* data, std::size_t size) {
    sigset_t pipe_signal, before;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    const ssize_t w = write(fd, data, size);
    if (w < 0 && errno == EPIPE) {
        const timespec now{0, 0};
        sigtimedwait(&pipe_signal, nullptr, &now);
        errno = EPIPE;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return w;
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

bool has_ended(int pidfd) {
    pollfd p{pidfd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

// A typed run: see Run::typed.
void converse(const Run& what, const fs::path& dir, Prepared& prep, Result& r, sandbox::Box* box) {
    const Terminal term = open_terminal(true);
    std::optional<Child> started = spawn(what, dir, prep, term.slave, term.slave, term.slave, box, r);
    close(term.slave);
    if (!started) {
        close(term.master);
        return;
    }
    Child& child = *started;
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

    const Watch watch(child.pid);
    const bool watching = child.pid > 0 && watch.works();
    std::string pending;  // typed, not yet taken by the terminal
    std::size_t next = 0;
    if (!watching) {
        for (const std::string& line : lines) pending += keyed(line);
        pending += '\x04';
        next = lines.size();
    }
    long long answered = -1;  // the wait last answered, by its count of finished reads
    bool open = true, over = false, stopped = false;
    const auto deadline = Clock::now() + what.limit;
    for (;;) {
        if (!stopped && Clock::now() >= deadline) {
            r.timed_out = true;
            r.stopped = Stop::wall_time;
            stop_program(child);
            stopped = true;
        }
        pollfd fds[2] = {{term.master, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0},
                         {child.pidfd, POLLIN, 0}};
        poll(fds, 2, 1);
        if (open) open = drain(term.master, r.out, what.output_limit, over);
        if (over && !stopped) {
            r.stopped = Stop::output;
            stop_program(child);
            stopped = true;
        }
        if (fds[1].revents || has_ended(child.pidfd)) {
            if (open) drain(term.master, r.out, what.output_limit, over);
            break;
        }
        if (pending.empty() && watching && !stopped) {
            const std::optional<long long> reads = watch.waiting();
            if (reads && *reads != answered) {
                answered = *reads;
                drain(term.master, r.out, what.output_limit, over);  // everything printed before the wait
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
        if (!pending.empty() && !stopped) {
            const ssize_t w = write(term.master, pending.data(), pending.size());
            if (w > 0) pending.erase(0, static_cast<std::size_t>(w));
        }
    }
    close(term.master);
    finish(child, r);
}

// A run with standard input from a pipe and standard output on a pipe or a terminal.
void feed(const Run& what, const fs::path& dir, Prepared& prep, Result& r, sandbox::Box* box) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    make_pipe(in_pipe);
    make_pipe(err_pipe);
    if (what.terminal) {
        const Terminal term = open_terminal(false);
        out_pipe[0] = term.master;
        out_pipe[1] = term.slave;
    } else {
        make_pipe(out_pipe);
    }
    std::optional<Child> started;
    try {
        started = spawn(what, dir, prep, in_pipe[0], out_pipe[1], err_pipe[1], box, r);
    } catch (...) {
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        throw;
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (!started) {
        for (int fd : {in_pipe[1], out_pipe[0], err_pipe[0]}) close(fd);
        return;
    }
    Child& child = *started;

    std::size_t written = 0;
    int to_child = in_pipe[1];
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    if (what.input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out_pipe[0], from_err = err_pipe[0];
    fcntl(from_out, F_SETFL, O_NONBLOCK);
    fcntl(from_err, F_SETFL, O_NONBLOCK);
    auto deadline = Clock::now() + what.limit;
    bool stopped = false, over = false, done = false;

    while (!done) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            if (stopped) {
                // Stopped and still not ended: its init goes too, and all with it.
                stop_everything(child);
                deadline = Clock::now() + std::chrono::seconds(5);
                continue;
            }
            r.timed_out = true;
            r.stopped = Stop::wall_time;
            r.waiting_for_input = to_child < 0 && reading_input(child.pid);
            stop_program(child);
            stopped = true;
            deadline = Clock::now() + std::chrono::seconds(1);
            continue;
        }
        pollfd fds[4];
        int n = 0;
        if (from_out >= 0) fds[n++] = {from_out, POLLIN, 0};
        if (from_err >= 0) fds[n++] = {from_err, POLLIN, 0};
        if (to_child >= 0) fds[n++] = {to_child, POLLOUT, 0};
        fds[n++] = {child.pidfd, POLLIN, 0};
        if (poll(fds, static_cast<nfds_t>(n), static_cast<int>(left.count())) < 0) continue;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == child.pidfd) {
                done = true;
            } else if (fds[i].fd == to_child) {
                const ssize_t w = write_quietly(to_child, what.input.data() + written, what.input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                if (w < 0 && errno != EAGAIN && errno != EINTR) written = what.input.size();
                if (written == what.input.size()) {
                    close(to_child);
                    to_child = -1;
                }
            } else {
                int& fd = fds[i].fd == from_out ? from_out : from_err;
                std::string& sink = fds[i].fd == from_out ? r.out : r.err;
                if (!drain(fd, sink, what.output_limit, over)) {
                    close(fd);
                    fd = -1;
                }
            }
        }
        if (over && !stopped) {
            r.stopped = Stop::output;
            stop_program(child);
            stopped = true;
            deadline = Clock::now() + std::chrono::seconds(1);
        }
    }
    // The program has ended: what it printed is in the pipes, unless something it left
    // behind still holds them (an uncontained run's stray child): take what is there.
    for (int* fd : {&from_out, &from_err}) {
        if (*fd < 0) continue;
        drain(*fd, *fd == from_out ? r.out : r.err, what.output_limit, over);
        close(*fd);
    }
    if (to_child >= 0) close(to_child);
    finish(child, r);
}

// The program's environment: ours, with sanitizer reports that never pass for the
// program's own status 1, and the run's own settings.
void prepare(const Run& what, Prepared& prep) {
    std::map<std::string, std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    env["ASAN_OPTIONS"] = "exitcode=86:detect_leaks=0:abort_on_error=0";
    env["UBSAN_OPTIONS"] = "exitcode=87:halt_on_error=1:print_stacktrace=1";
    for (const auto& [name, value] : what.env) env[name] = value;
    for (const auto& [name, value] : env) prep.env_strings.push_back(name + "=" + value);
    for (std::string& s : prep.env_strings) prep.envp.push_back(s.data());
    prep.envp.push_back(nullptr);
    prep.argv.push_back(const_cast<char*>(what.program.c_str()));
    for (const auto& a : what.args) prep.argv.push_back(const_cast<char*>(a.c_str()));
    prep.argv.push_back(nullptr);
}

// The regular files it left (not what a link of its own points to), up to the budget.
void read_back(const Run& what, const fs::path& dir, Result& r) {
    long long budget = what.files_kept > 0 ? what.files_kept : -1;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.symlink_status(ec).type() != fs::file_type::regular) continue;
        const auto size = static_cast<long long>(entry.file_size(ec));
        if (budget >= 0 && size > budget) {
            r.files_cut = true;
            continue;
        }
        if (budget >= 0) budget -= size;
        r.files[entry.path().filename().string()] = read_file(entry.path().string());
    }
}

// Places the run's directories and files, nobody's when the program runs as nobody: they
// are made by this thread as nobody, for the sandbox's file system can hold no file of
// anyone it does not know.
void place(const Run& what, const fs::path& dir, bool nobodys) {
    struct As {
        explicit As(bool nobody_) : on(nobody_) {
            if (!on) return;
            syscall(SYS_setfsgid, sandbox::nobody);
            syscall(SYS_setfsuid, sandbox::nobody);
        }
        ~As() {
            if (!on) return;
            syscall(SYS_setfsuid, 0);
            syscall(SYS_setfsgid, 0);
        }
        bool on;
    } as(nobodys);
    for (const auto& d : what.dirs) fs::create_directories(dir / d);
    for (const auto& [name, bytes] : what.files) {
        const std::string path = (dir / name).string();
        std::ofstream out(path, std::ios::binary);
        if (!(out << bytes) || !out.flush()) failed("writing " + path);
    }
}

}  // namespace

bool sandboxed() { return sandbox::works(); }

std::string protections() {
    if (sandboxed())
        return "in a sandbox of its own (the file system read-only but for its directory, a private /tmp, no "
               "network, its own process ids), everything it starts ended with it";
    return "without a sandbox (this system allows no user namespaces: it can write your files and use the "
           "network), everything it starts ended with it";
}

Result run(const Run& what) {
    if (what.contain && !what.dir.empty())
        throw std::invalid_argument("a contained run has a directory of its own: " + what.dir);
    std::unique_ptr<sandbox::Box> box;
    if (what.contain) {
        // Run by root, the program runs as nobody where nobody may start it.
        struct stat st;
        const bool startable = stat(what.program.c_str(), &st) == 0 && (st.st_mode & S_IXOTH);
        box = sandbox::take(geteuid() == 0 && startable);
    }
    // A run in a sandbox runs in its working area; any other in a fresh directory, or the
    // one it names.
    const bool in_area = box && box->isolated();
    std::optional<TempDir> fresh;
    if (!in_area && what.dir.empty()) fresh.emplace();
    const fs::path dir = in_area ? fs::path(box->area()) : fresh ? fs::path(fresh->path()) : fs::path(what.dir);
    place(what, dir, box && box->as_nobody());

    Prepared prep;
    prepare(what, prep);
    Result r;
    if (what.typed) converse(what, dir, prep, r, box.get());
    else feed(what, dir, prep, r, box.get());
    judge(what, r);
    read_back(what, dir, r);
    if (box) sandbox::give_back(std::move(box));
    return r;
}

}  // namespace process

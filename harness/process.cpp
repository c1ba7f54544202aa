#include "process.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/mount.h>
#include <linux/sched.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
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
std::set<pid_t> running;  // processes started and not yet waited for
std::set<std::string> temporary;
bool stopping = false;  // stop_all_running() has run: nothing new may start

// A thread that would start something once everything is being stopped waits for the
// end of the process instead.
[[noreturn]] void park() {
    for (;;) pause();
}

void started(pid_t pid) {
    std::unique_lock lock(registry);
    if (stopping) {
        kill(pid, SIGKILL);
        lock.unlock();
        park();
    }
    running.insert(pid);
}

void ended(pid_t pid) {
    const std::lock_guard lock(registry);
    running.erase(pid);
}

}  // namespace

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
    for (pid_t pid : running) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
    }
    // Each has ended once its init has: the init of a sandbox takes everything in it
    // along as it goes (left unreaped here, for the thread that waits for it).
    for (pid_t pid : running) {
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

// ---- Between clone and exec: nothing that allocates or locks. ----

// What the started side needs, made ready before it is started.
struct Plan {
    const char* program = nullptr;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    const char* dir = nullptr;
    int in = -1, out = -1, err = -1;  // the program's standard streams
    bool own_group = true;            // a process group of its own (an uncontained run)
    // Contained runs: the init process's side.
    bool sandbox = false;  // namespaces: mounts to make
    int sync = -1;         // read end: at its end, the parent has written the id maps
    int report = -1;       // write end: the init's Report
    int exe = -1;          // the program, opened by the parent (who may reach it)
    bool script = false;   // a "#!" script: its interpreter reads it by its descriptor
    rlim_t fsize = 0, cpu = 0, as = 0, nproc = 0, nofile = 0;
};

// What the init process of a contained run tells the parent when the program has ended.
struct Report {
    int wait_status = 0;
    int exec_errno = 0;   // why the program could not be started; 0: it was
    int setup_errno = 0;  // why the sandbox could not be made; 0: it was
    int setup_step = 0;   // which step failed
    int left_behind = 0;
    long long cpu_micros = 0;
    long long peak_kib = 0;
};

// fork() without glibc's handlers, with the process's descriptor in *pidfd: safe to
// call from any thread, and the child may call only async-signal-safe functions.
pid_t raw_clone(unsigned long flags, int* pidfd) {
    return static_cast<pid_t>(syscall(SYS_clone, flags | SIGCHLD, nullptr, pidfd, nullptr, nullptr));
}

void limit(int resource, rlim_t value) {
    if (value == 0) return;
    const rlimit lim{value, value};
    setrlimit(resource, &lim);
}

// The sandbox's root holds every capability within it, enough to make its mounts
// writable again: the program gets none, and can gain none by any program it starts.
void drop_capabilities() {
    for (int cap = 0; cap < 64; ++cap) prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    syscall(SYS_capset, &header, none);
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
}

// The program's side: its streams, directory and limits, then the program itself. An
// exec failure's errno goes to `exec_error`, which closes on a successful exec.
[[noreturn]] void become_program(const Plan& p, int exec_error) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &dfl, nullptr);
    if (p.own_group) setpgid(0, 0);
    dup2(p.in, 0);
    dup2(p.out, 1);
    dup2(p.err, 2);
    int error = 0;
    // In a sandbox the directory is the current one already, under a /tmp now covered.
    if (!p.sandbox && chdir(p.dir) != 0) error = errno;
    if (p.fsize) {
        // A write past the limit fails with EFBIG instead of killing the program, as a
        // write to a full disk would fail.
        struct sigaction ign {};
        ign.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ign, nullptr);
        limit(RLIMIT_FSIZE, p.fsize);
    }
    if (p.cpu) {
        const rlimit lim{p.cpu, p.cpu + 1};
        setrlimit(RLIMIT_CPU, &lim);
    }
    limit(RLIMIT_AS, p.as);
    limit(RLIMIT_NPROC, p.nproc);
    limit(RLIMIT_NOFILE, p.nofile);
    if (p.sandbox || p.cpu) {
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
    }
    if (p.sandbox) drop_capabilities();
    if (!error) {
        // By the descriptor opened before: no directory on the way need be open to it. A
        // script's interpreter reads it through the descriptor, which must then stay open.
        const int exe = p.exe >= 0 && p.script ? dup(p.exe) : p.exe;
        if (exe >= 0) syscall(SYS_execveat, exe, "", p.argv, p.envp, AT_EMPTY_PATH);
        else execve(p.program, p.argv, p.envp);
        error = errno;
    }
    if (write(exec_error, &error, sizeof error) < 0) _exit(127);
    _exit(127);
}

// Closes every descriptor but those given (sorted, each above 2).
void close_all_but(int* keep, int n) {
    std::sort(keep, keep + n);
    unsigned from = 3;
    for (int i = 0; i < n; ++i) {
        if (keep[i] < 3) continue;
        if (static_cast<unsigned>(keep[i]) > from) syscall(SYS_close_range, from, keep[i] - 1, 0);
        from = static_cast<unsigned>(keep[i]) + 1;
    }
    syscall(SYS_close_range, from, ~0U, 0);
}

// Reads the process ids in /proc/self/task/<tid>/children into ids; returns how many.
int children_of_self(pid_t* ids, int max) {
    char path[64] = "/proc/self/task/";
    char digits[16];
    int n = 0;
    for (long t = syscall(SYS_gettid); t > 0; t /= 10) digits[n++] = static_cast<char>('0' + t % 10);
    std::size_t at = std::strlen(path);
    while (n > 0) path[at++] = digits[--n];
    std::strcpy(path + at, "/children");
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char buf[4096];
    const ssize_t got = read(fd, buf, sizeof buf - 1);
    close(fd);
    int count = 0;
    long value = -1;
    for (ssize_t i = 0; i < got && count < max; ++i) {
        if (buf[i] >= '0' && buf[i] <= '9') {
            value = (value < 0 ? 0 : value * 10) + (buf[i] - '0');
        } else if (value >= 0) {
            ids[count++] = static_cast<pid_t>(value);
            value = -1;
        }
    }
    if (value >= 0 && count < max) ids[count++] = static_cast<pid_t>(value);
    return count;
}

// The sandbox's file system: everything read-only but the working directory, a /tmp of
// its own. Returns 0, or the failed step's number with errno set.
int make_mounts(const Plan& p) {
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 1;
    if (mount(p.dir, p.dir, nullptr, MS_BIND | MS_REC, nullptr) != 0) return 2;
    mount_attr ro{};
    ro.attr_set = MOUNT_ATTR_RDONLY | MOUNT_ATTR_NOSUID;
    if (syscall(SYS_mount_setattr, AT_FDCWD, "/", AT_RECURSIVE, &ro, sizeof ro) != 0) return 3;
    mount_attr rw{};
    rw.attr_clr = MOUNT_ATTR_RDONLY;
    if (syscall(SYS_mount_setattr, AT_FDCWD, p.dir, 0, &rw, sizeof rw) != 0) return 4;
    // The working directory stays reachable through the current directory, under the
    // /tmp that the new one covers.
    if (chdir(p.dir) != 0) return 5;
    // A /tmp of its own: what it writes there stays in the sandbox. Where the system
    // allows, it still sees what /tmp held (an overlay whose upper layer is its own), so
    // that programs and files given by a path in /tmp are found.
    const int host_tmp = open("/tmp", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, "size=64m,nr_inodes=4096,mode=1777") != 0) return 6;
    if (host_tmp >= 0 && mkdir("/tmp/.upper", 01777) == 0 && mkdir("/tmp/.work", 0700) == 0) {
        chmod("/tmp/.upper", 01777);
        char options[160] = "lowerdir=/proc/self/fd/";
        std::size_t at = std::strlen(options);
        char digits[16];
        int n = 0;
        for (int v = host_tmp; v > 0 || n == 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
        while (n > 0) options[at++] = digits[--n];
        std::strcpy(options + at, ",upperdir=/tmp/.upper,workdir=/tmp/.work");
        mount("overlay", "/tmp", "overlay", MS_NOSUID | MS_NODEV, options);
    }
    if (host_tmp >= 0) close(host_tmp);
    return 0;
}

// The init process of a contained run: makes the sandbox (or, without one, becomes the
// reaper of everything the program starts), starts the program, waits for it to end,
// ends whatever it left running and reports.
[[noreturn]] void become_init(const Plan& p) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int keep[] = {p.in, p.out, p.err, p.sync, p.report, p.exe};
    close_all_but(keep, 6);
    for (;;) {
        char c;
        const ssize_t got = read(p.sync, &c, 1);
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    close(p.sync);

    Report r;
    Plan mine = p;
    if (!p.sandbox) mine.exe = -1;  // without a sandbox the path reaches it
    if (p.sandbox) {
        // Its credentials become those of the sandbox's root, whom the maps name; by the
        // system calls themselves, for glibc's setresuid would wait for the parent's
        // other threads, which are not here.
        r.setup_step = syscall(SYS_setresgid, 0, 0, 0) != 0   ? 7
                       : syscall(SYS_setresuid, 0, 0, 0) != 0 ? 8
                                                              : make_mounts(mine);
        if (r.setup_step) {
            r.setup_errno = errno;
            if (write(p.report, &r, sizeof r) < 0) _exit(1);
            _exit(1);
        }
    } else {
        setsid();
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }

    int exec_error[2];
    if (pipe2(exec_error, O_CLOEXEC) != 0) _exit(1);
    const pid_t program = raw_clone(0, nullptr);
    if (program == 0) {
        close(exec_error[0]);
        mine.own_group = !p.sandbox;
        become_program(mine, exec_error[1]);
    }
    close(exec_error[1]);
    close(p.in);
    close(p.out);
    close(p.err);
    rusage usage{};
    while (program > 0 && wait4(program, &r.wait_status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (read(exec_error[0], &r.exec_errno, sizeof r.exec_errno) <= 0) r.exec_errno = 0;
    r.cpu_micros =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    r.peak_kib = usage.ru_maxrss;

    // Children that ended unwaited-for are no longer running: forget them first.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (p.sandbox) {
        // The init of its own process ids: -1 reaches everything in the sandbox but itself.
        r.left_behind = kill(-1, SIGKILL) == 0;
        while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
    } else {
        // The reaper of everything the program started: what it left comes here.
        kill(-program, SIGKILL);
        for (;;) {
            pid_t ids[256];
            const int n = children_of_self(ids, 256);
            for (int i = 0; i < n; ++i) kill(ids[i], SIGKILL);
            if (n > 0) r.left_behind = 1;
            const pid_t reaped = waitpid(-1, nullptr, n > 0 ? 0 : WNOHANG);
            if (reaped < 0 && errno == ECHILD) break;
        }
    }
    if (write(p.report, &r, sizeof r) < 0) _exit(1);
    _exit(0);
}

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

constexpr unsigned long sandbox_flags = CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNS | CLONE_NEWNET | CLONE_NEWIPC;
std::atomic<int> sandbox_works{-1};  // -1: not tried yet; 0: no; 1: yes
constexpr uid_t nobody = 65534;

// Whether everyone may reach the file (and, for a program, start it): then a sandbox
// made by root runs the program as nobody, whom the process limit binds.
bool open_to_others(const fs::path& file) {
    struct stat st;
    if (stat(file.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
    for (fs::path d = file.parent_path(); !d.empty(); d = d.parent_path()) {
        if (stat(d.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
        if (d == d.root_path()) break;
    }
    return true;
}

bool is_script(const std::string& program) {
    char start[2] = {};
    std::ifstream(program, std::ios::binary).read(start, 2);
    return start[0] == '#' && start[1] == '!';
}

void write_proc(pid_t pid, const char* file, const std::string& text) {
    const std::string path = "/proc/" + std::to_string(pid) + "/" + file;
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) failed("opening " + path);
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!ok) failed("writing " + path);
}

// A started program: the process the parent waits for (the program itself, or the init
// of a contained run) and the descriptor that tells when it has ended.
struct Child {
    pid_t pid = -1;
    int pidfd = -1;
    bool contained = false;
    int report = -1;      // contained: the init's report
    int exec_error = -1;  // uncontained: the exec's errno
    // The program's own process id, seen from here.
    pid_t program() const {
        if (!contained) return pid;
        const std::string kids =
            read_file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
        return kids.empty() ? -1 : static_cast<pid_t>(std::atol(kids.c_str()));
    }
};

struct Prepared {
    std::vector<std::string> env_strings;
    std::vector<char*> argv, envp;
};

// Starts the program with the given streams: contained (init and program) or alone.
Child spawn(const Run& what, const fs::path& dir, Prepared& prep, int in, int out, int err, bool& sandbox_failed) {
    Plan p;
    p.program = what.program.c_str();
    p.argv = prep.argv.data();
    p.envp = prep.envp.data();
    p.dir = dir.c_str();
    p.in = in;
    p.out = out;
    p.err = err;
    if (what.file_size_limit > 0) p.fsize = static_cast<rlim_t>(what.file_size_limit);
    if (what.cpu_limit.count() > 0) p.cpu = static_cast<rlim_t>((what.cpu_limit.count() + 999) / 1000);
    if (what.memory_limit > 0) p.as = static_cast<rlim_t>(what.memory_limit);
    if (what.open_file_limit > 0) p.nofile = static_cast<rlim_t>(what.open_file_limit);

    Child c;
    if (!what.contain) {
        int exec_error[2];
        make_pipe(exec_error);
        c.pid = raw_clone(CLONE_PIDFD, &c.pidfd);
        if (c.pid < 0) failed("clone");
        if (c.pid == 0) {
            close(exec_error[0]);
            become_program(p, exec_error[1]);
        }
        close(exec_error[1]);
        c.exec_error = exec_error[0];
        started(c.pid);
        return c;
    }

    p.sandbox = sandbox_works != 0 && !sandbox_failed;
    p.script = is_script(what.program);
    // Without a sandbox the process limit would count every process of the user.
    if (p.sandbox && what.process_limit > 0) p.nproc = static_cast<rlim_t>(what.process_limit);
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    // Run by root, the program runs as nobody where nobody may start it and reach its
    // directory; the program itself is opened here, so the directories above it may be
    // closed to others.
    struct stat st;
    const bool startable = stat(what.program.c_str(), &st) == 0 && (st.st_mode & S_IXOTH);
    const bool as_nobody = p.sandbox && uid == 0 && what.dir.empty() && startable && open_to_others(dir.parent_path());
    if (as_nobody) {
        // The program's directory becomes nobody's, so that it may write there.
        std::error_code ec;
        if (chown(dir.c_str(), nobody, nobody) != 0) failed("chown " + dir.string());
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            if (lchown(entry.path().c_str(), nobody, nobody) != 0) failed("chown " + entry.path().string());
    }
    int sync[2], report[2];
    make_pipe(sync);
    make_pipe(report);
    const int exe = p.sandbox ? open(what.program.c_str(), O_PATH | O_CLOEXEC) : -1;
    p.exe = exe;
    p.sync = sync[0];
    p.report = report[1];
    c.contained = true;
    c.pid = raw_clone(CLONE_PIDFD | (p.sandbox ? sandbox_flags : 0), &c.pidfd);
    if (c.pid < 0 && p.sandbox && (errno == EPERM || errno == EINVAL || errno == ENOSPC || errno == EUSERS)) {
        sandbox_works = 0;
        p.sandbox = false;
        p.nproc = 0;
        c.pid = raw_clone(CLONE_PIDFD, &c.pidfd);
    }
    if (c.pid < 0) failed("clone");
    if (c.pid == 0) become_init(p);
    started(c.pid);
    close(sync[0]);
    close(report[1]);
    if (exe >= 0) close(exe);
    c.report = report[0];
    if (p.sandbox) {
        try {
            const uid_t outer = as_nobody ? nobody : uid;
            const gid_t outer_group = as_nobody ? nobody : gid;
            write_proc(c.pid, "setgroups", "deny");
            write_proc(c.pid, "uid_map", "0 " + std::to_string(outer) + " 1\n");
            write_proc(c.pid, "gid_map", "0 " + std::to_string(outer_group) + " 1\n");
        } catch (...) {
            kill(c.pid, SIGKILL);
            close(sync[1]);
            throw;
        }
    }
    close(sync[1]);
    return c;
}

// Stops the program (and, uncontained, its process group); a contained run's init then
// ends everything else and reports.
void stop_program(const Child& c) {
    if (!c.contained) {
        kill(-c.pid, SIGKILL);
        kill(c.pid, SIGKILL);
        return;
    }
    const pid_t program = c.program();
    if (program > 0) kill(program, SIGKILL);
    else kill(c.pid, SIGKILL);
}

// Waits for the child's end; fills the result's status and what the init reported.
// Returns false when a contained run's sandbox could not be made.
bool finish(Child& c, Result& r, bool stopped_by_us) {
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t w = wait4(c.pid, &status, 0, &usage);
        if (w == c.pid || (w < 0 && errno != EINTR)) break;
    }
    ended(c.pid);
    close(c.pidfd);
    int exec_errno = 0;
    bool made = true;
    if (c.contained) {
        Report rep;
        const ssize_t got = read(c.report, &rep, sizeof rep);
        close(c.report);
        if (got == static_cast<ssize_t>(sizeof rep)) {
            if (rep.setup_step) {
                errno = rep.setup_errno;
                made = false;
                r.not_started = "the sandbox could not be made (step " + std::to_string(rep.setup_step) +
                                "): " + std::strerror(rep.setup_errno);
                return false;
            }
            status = rep.wait_status;
            exec_errno = rep.exec_errno;
            r.left_behind = rep.left_behind;
            r.cpu_seconds = static_cast<double>(rep.cpu_micros) / 1e6;
            r.peak_memory = rep.peak_kib * 1024;
        } else {
            // The init itself was stopped: everything in the sandbox ended with it.
            status = W_EXITCODE(0, SIGKILL);
        }
    } else {
        if (read(c.exec_error, &exec_errno, sizeof exec_errno) <= 0) exec_errno = 0;
        close(c.exec_error);
        kill(-c.pid, SIGKILL);  // whatever it left running in its group
        r.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        r.peak_memory = usage.ru_maxrss * 1024LL;
    }
    (void)stopped_by_us;
    if (exec_errno) {
        r.not_started = std::strerror(exec_errno);
        return made;
    }
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return made;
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
bool converse(const Run& what, const fs::path& dir, Prepared& prep, Result& r, bool& sandbox_failed) {
    const Terminal term = open_terminal(true);
    Child child = spawn(what, dir, prep, term.slave, term.slave, term.slave, sandbox_failed);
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

    // A contained program starts a moment after its init: wait to see it.
    pid_t program = child.program();
    for (int tries = 0; program <= 0 && tries < 200 && !has_ended(child.pidfd); ++tries) {
        usleep(500);
        program = child.program();
    }
    const Watch watch(program);
    const bool watching = program > 0 && watch.works();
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
    return finish(child, r, stopped);
}

// A run with standard input from a pipe and standard output on a pipe or a terminal.
bool feed(const Run& what, const fs::path& dir, Prepared& prep, Result& r, bool& sandbox_failed) {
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
    Child child;
    try {
        child = spawn(what, dir, prep, in_pipe[0], out_pipe[1], err_pipe[1], sandbox_failed);
    } catch (...) {
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        throw;
    }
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
    fcntl(from_out, F_SETFL, O_NONBLOCK);
    fcntl(from_err, F_SETFL, O_NONBLOCK);
    auto deadline = Clock::now() + what.limit;
    bool stopped = false, over = false, done = false;

    while (!done) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            if (stopped) {
                // Stopped and still not ended: its init goes too, and all with it.
                kill(child.pid, SIGKILL);
                deadline = Clock::now() + std::chrono::seconds(5);
                continue;
            }
            r.timed_out = true;
            r.stopped = Stop::wall_time;
            r.waiting_for_input = to_child < 0 && reading_input(child.program());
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
    return finish(child, r, stopped);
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

void read_back(const Run& what, const fs::path& dir, Result& r) {
    long long budget = what.files_kept > 0 ? what.files_kept : -1;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const auto size = static_cast<long long>(entry.file_size(ec));
        if (budget >= 0 && size > budget) {
            r.files_cut = true;
            continue;
        }
        if (budget >= 0) budget -= size;
        r.files[entry.path().filename().string()] = read_file(entry.path().string());
    }
}

}  // namespace

bool sandboxed() {
    if (sandbox_works < 0) {
        // One contained run of nothing at all tells.
        Run probe;
        probe.program = "/bin/true";
        probe.contain = true;
        probe.limit = std::chrono::seconds(10);
        const Result r = run(probe);
        if (sandbox_works < 0) sandbox_works = r.not_started.empty() ? 1 : 0;
    }
    return sandbox_works == 1;
}

std::string protections() {
    if (sandboxed())
        return "in a sandbox of its own (the file system read-only but for its directory, a private /tmp, no "
               "network, its own process ids), everything it starts ended with it";
    return "without a sandbox (this system allows no user namespaces: it can write your files and use the "
           "network), everything it starts ended with it";
}

Result run(const Run& what) {
    std::optional<TempDir> fresh;
    if (what.dir.empty()) fresh.emplace();
    const fs::path dir = fresh ? fs::path(fresh->path()) : fs::path(what.dir);
    for (const auto& d : what.dirs) fs::create_directories(dir / d);
    for (const auto& [name, bytes] : what.files) write_file((dir / name).string(), bytes);

    Prepared prep;
    prepare(what, prep);
    Result r;
    bool sandbox_failed = false;
    for (;;) {
        const bool made =
            what.typed ? converse(what, dir, prep, r, sandbox_failed) : feed(what, dir, prep, r, sandbox_failed);
        if (made || sandbox_failed) break;
        // The system would not make the sandbox: without one, from now on.
        sandbox_works = 0;
        sandbox_failed = true;
        r = Result{};
    }
    if (what.contain && sandbox_works < 0 && !sandbox_failed) sandbox_works = 1;
    judge(what, r);
    read_back(what, dir, r);
    return r;
}

}  // namespace process

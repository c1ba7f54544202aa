#include "sandbox.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/mount.h>
#include <linux/sched.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "running.hpp"

namespace fs = std::filesystem;

namespace process::sandbox {

namespace {

// ---- What passes between the launcher and an init. ----

enum Kind : int {
    run_program = 1,  // launcher: start this program (the descriptors of its standard
                      // streams and the program itself go with it, its strings follow)
    fresh_area,       // launcher: an empty working area before the next run
    ready,            // init: the sandbox is made, or (step != 0) it could not be
    started,          // init: the program's process descriptor goes with it
    ended,            // init: the program has ended, and all it started
    done,             // init: the fresh area is there (step != 0: it is not)
};

struct Request {
    Kind kind = run_program;
    std::uint32_t size = 0;  // bytes of strings that follow: argv's, then envp's, then dir's
    std::uint32_t argc = 0, envc = 0;
    bool script = false, has_dir = false;
    child::Limits limits;
};

struct Message {
    Kind kind = ready;
    int step = 0;  // the failed step of making the sandbox or its area
    int error = 0;
    Report report;
};

constexpr std::size_t max_strings = 1 << 20;
constexpr std::uint32_t max_count = 4096;

// Sends a message with a descriptor (or none, -1).
bool send_with(int socket, const void* data, std::size_t size, const int* fds, int nfds) {
    iovec io{const_cast<void*>(data), size};
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    if (nfds > 0) {
        m.msg_control = control;
        m.msg_controllen = CMSG_SPACE(sizeof(int) * static_cast<std::size_t>(nfds));
        cmsghdr* c = CMSG_FIRSTHDR(&m);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * static_cast<std::size_t>(nfds));
        std::memcpy(CMSG_DATA(c), fds, sizeof(int) * static_cast<std::size_t>(nfds));
    }
    for (;;) {
        const ssize_t sent = sendmsg(socket, &m, MSG_NOSIGNAL);
        if (sent == static_cast<ssize_t>(size)) return true;
        if (sent < 0 && errno == EINTR) continue;
        return false;
    }
}

// Receives a fixed-size message and up to `max_fds` descriptors with it (the rest -1);
// false at the end or on an error.
bool receive_with(int socket, void* data, std::size_t size, int* fds, int max_fds) {
    for (int i = 0; i < max_fds; ++i) fds[i] = -1;
    iovec io{data, size};
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    ssize_t got;
    while ((got = recvmsg(socket, &m, MSG_CMSG_CLOEXEC | MSG_WAITALL)) < 0 && errno == EINTR) {
    }
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        const int n = static_cast<int>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
        std::memcpy(fds, CMSG_DATA(c), sizeof(int) * static_cast<std::size_t>(n < max_fds ? n : max_fds));
    }
    return got == static_cast<ssize_t>(size);
}

bool read_all(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t got = read(fd, into, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool write_all(int fd, const char* from, std::size_t size) {
    while (size > 0) {
        const ssize_t put = send(fd, from, size, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        from += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// ---- The init's side: after clone, nothing that allocates or locks. ----

// Its state, in its own copy of the launcher's memory.
struct Init {
    int socket = -1;
    bool isolated = false;
    bool overlay = false;  // /tmp is an overlay on a file system of its own
    int host_tmp = -1;     // the system's /tmp, seen through the sandbox's
    int tmp_changes = -1;  // where what is written in /tmp lands
};
Init self;
char strings[max_strings];
char* argv_of[max_count + 1];
char* envp_of[max_count + 1];

void append_number(char* text, int value) {
    char digits[16];
    int n = 0;
    for (int v = value; v > 0 || n == 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
    std::size_t at = std::strlen(text);
    while (n > 0) text[at++] = digits[--n];
    text[at] = '\0';
}

// A /tmp of its own: what it writes there stays in the sandbox. Where the system allows,
// it still sees what /tmp held (an overlay whose upper layer is its own), so that
// programs and files given by a path in /tmp are found. Returns 0 or a failed step.
int mount_tmp() {
    if (mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, "size=64m,nr_inodes=4096,mode=1777") != 0) return 6;
    self.tmp_changes = -1;
    self.overlay = false;
    if (self.host_tmp >= 0 && mkdir("/tmp/.upper", 01777) == 0 && mkdir("/tmp/.work", 0700) == 0) {
        chmod("/tmp/.upper", 01777);
        const int upper = open("/tmp/.upper", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        char options[160] = "lowerdir=/proc/self/fd/";
        append_number(options, self.host_tmp);
        std::strcat(options, ",upperdir=/tmp/.upper,workdir=/tmp/.work");
        self.overlay = mount("overlay", "/tmp", "overlay", MS_NOSUID | MS_NODEV, options) == 0;
        if (self.overlay) self.tmp_changes = upper;
        else if (upper >= 0) close(upper);
    }
    if (self.tmp_changes < 0) self.tmp_changes = open("/tmp", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return 0;
}

// The working area, in the sandbox's own /tmp: a file system of its own, of bounded
// size, the current directory.
constexpr const char* area = "/tmp/.coursework-run";

int mount_area() {
    if (mkdir(area, 0700) != 0 && errno != EEXIST) return 9;
    if (mount("tmpfs", area, "tmpfs", MS_NOSUID | MS_NODEV, "size=256m,nr_inodes=8192,mode=0700") != 0) return 10;
    if (chdir(area) != 0) return 11;
    return 0;
}

// The sandbox's file system: everything read-only, a /tmp and a working area of its own.
int make_mounts() {
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 1;
    mount_attr ro{};
    ro.attr_set = MOUNT_ATTR_RDONLY | MOUNT_ATTR_NOSUID;
    if (syscall(SYS_mount_setattr, AT_FDCWD, "/", AT_RECURSIVE, &ro, sizeof ro) != 0) return 3;
    self.host_tmp = open("/tmp", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (const int step = mount_tmp()) return step;
    return mount_area();
}

// Whether anything was written in /tmp since it was made.
bool tmp_changed() {
    if (self.tmp_changes < 0 || lseek(self.tmp_changes, 0, SEEK_SET) != 0) return true;
    char buf[1024];
    const long got = syscall(SYS_getdents64, self.tmp_changes, buf, sizeof buf);
    for (long at = 0; at < got;) {
        const auto* d = reinterpret_cast<const dirent64*>(buf + at);
        const char* name = d->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && std::strcmp(name, ".upper") != 0 &&
            std::strcmp(name, ".work") != 0 && std::strcmp(name, area + 5) != 0)
            return true;
        at += d->d_reclen;
    }
    return got < 0;
}

int remount_tmp() {
    umount2(area, MNT_DETACH);
    if (self.tmp_changes >= 0) close(self.tmp_changes);
    self.tmp_changes = -1;
    if (self.overlay) umount2("/tmp", MNT_DETACH);
    umount2("/tmp", MNT_DETACH);
    if (const int step = mount_tmp()) return step;
    return mount_area();
}

int remount_area() {
    umount2(area, MNT_DETACH);
    return mount_area();
}

void tell(const Message& m, int fd = -1) {
    if (!send_with(self.socket, &m, sizeof m, &fd, fd >= 0 ? 1 : 0)) _exit(1);
}

// Ends whatever the program left running and reaps it: in namespaces everything but the
// init itself, else everything that came to the init as their reaper.
bool end_the_rest(pid_t program) {
    bool found = false;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (self.isolated) {
        found = kill(-1, SIGKILL) == 0;
        while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
        return found;
    }
    kill(-program, SIGKILL);
    for (;;) {
        pid_t ids[256];
        const int n = child::children_of_self(ids, 256);
        for (int i = 0; i < n; ++i) kill(ids[i], SIGKILL);
        if (n > 0) found = true;
        const pid_t reaped = waitpid(-1, nullptr, n > 0 ? 0 : WNOHANG);
        if (reaped < 0 && errno == ECHILD) break;
        if (reaped == 0 && n == 0) break;
    }
    return found;
}

// One program, from its request to its report.
void run_one(const Request& q, const int* fds) {
    Message m{.kind = ended, .report = {}};
    const bool sound = fds[0] >= 0 && fds[1] >= 0 && fds[2] >= 0 && fds[3] >= 0 && q.size <= max_strings &&
                       q.argc <= max_count && q.envc <= max_count;
    if (!sound || !read_all(self.socket, strings, q.size)) _exit(1);
    // The strings, each ended by a zero byte.
    std::uint32_t at = 0;
    auto next = [&]() -> char* {
        char* s = strings + at;
        while (at < q.size && strings[at] != '\0') ++at;
        if (at >= q.size) _exit(1);
        ++at;
        return s;
    };
    for (std::uint32_t i = 0; i < q.argc; ++i) argv_of[i] = next();
    argv_of[q.argc] = nullptr;
    for (std::uint32_t i = 0; i < q.envc; ++i) envp_of[i] = next();
    envp_of[q.envc] = nullptr;
    const char* dir = q.has_dir ? next() : nullptr;

    if (self.isolated && tmp_changed()) {
        m.step = remount_tmp();
        if (m.step) {
            m.kind = ready;
            m.error = errno;
            tell(m);
            _exit(1);
        }
    }
    child::Plan plan{.argv = argv_of,
                     .envp = envp_of,
                     .exe = fds[3],
                     .script = q.script,
                     .dir = self.isolated ? nullptr : dir,
                     .in = fds[0],
                     .out = fds[1],
                     .err = fds[2],
                     .own_group = !self.isolated,
                     .ends_with_parent = !self.isolated,
                     .sandboxed = self.isolated,
                     .limits = q.limits};
    int pidfd = -1;
    const pid_t program = child::start_program(plan, &pidfd, m.report.exec_errno);
    for (int i = 0; i < 4; ++i) close(fds[i]);
    if (program < 0) {
        tell(m);
        return;
    }
    tell(Message{.kind = started, .report = {}}, pidfd);

    // Until it ends; the launcher's end ends the sandbox.
    for (;;) {
        pollfd p[2] = {{pidfd, POLLIN, 0}, {self.socket, POLLRDHUP, 0}};
        if (poll(p, 2, -1) < 0) continue;
        if (p[1].revents & (POLLRDHUP | POLLHUP | POLLERR)) {
            kill(program, SIGKILL);
            end_the_rest(program);
            _exit(1);
        }
        if (p[0].revents) break;
    }
    rusage usage{};
    while (wait4(program, &m.report.wait_status, 0, &usage) < 0 && errno == EINTR) {
    }
    close(pidfd);
    m.report.cpu_micros =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    m.report.peak_kib = usage.ru_maxrss;
    m.report.left_behind = end_the_rest(program);
    tell(m);
}

[[noreturn]] void become_init(int socket, int sync, bool isolated) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    int keep[] = {socket, sync};
    child::close_all_but(keep, sync >= 0 ? 2 : 1);
    // It reads and writes nothing of the launcher's own.
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int fd = 0; fd < 3 && null >= 0; ++fd) dup2(null, fd);
    if (null > 2) close(null);
    self.socket = socket;
    self.isolated = isolated;
    if (sync >= 0) {
        // Until the launcher has written the maps of its user ids.
        for (;;) {
            char c;
            const ssize_t got = read(sync, &c, 1);
            if (got == 0 || (got < 0 && errno != EINTR)) break;
        }
        close(sync);
    }
    Message m{.kind = ready, .report = {}};
    if (isolated) {
        // Its credentials become those of the sandbox's root, whom the maps name; by the
        // system calls themselves, for glibc's setresuid would wait for the launcher's
        // other threads, which are not here.
        m.step = syscall(SYS_setresgid, 0, 0, 0) != 0 ? 7 : syscall(SYS_setresuid, 0, 0, 0) != 0 ? 8 : make_mounts();
    } else {
        setsid();
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        if (chdir("/") != 0) m.step = 5;
    }
    m.error = m.step ? errno : 0;
    tell(m);
    if (m.step) _exit(1);

    for (;;) {
        Request q;
        int fds[4];
        if (!receive_with(socket, &q, sizeof q, fds, 4)) _exit(0);
        if (q.kind == run_program) {
            run_one(q, fds);
        } else if (q.kind == fresh_area && isolated) {
            Message d{.kind = done, .step = remount_area(), .report = {}};
            d.error = d.step ? errno : 0;
            tell(d);
        } else {
            _exit(1);
        }
    }
}

// ---- The launcher's side. ----

constexpr unsigned long namespaces = CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNS | CLONE_NEWNET | CLONE_NEWIPC;
std::atomic<int> namespaces_work{-1};  // -1: not tried yet; 0: no; 1: yes

[[noreturn]] void failed(const std::string& call) {
    throw std::runtime_error(call + " failed: " + std::strerror(errno));
}

void write_proc(pid_t pid, const char* file, const std::string& text) {
    const std::string path = "/proc/" + std::to_string(pid) + "/" + file;
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) failed("opening " + path);
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!ok) failed("writing " + path);
}

// Boxes kept for the next run, ended when the launcher ends.
std::mutex kept_mutex;
std::vector<std::unique_ptr<Box>>* kept = nullptr;

void end_kept() {
    const std::lock_guard lock(kept_mutex);
    if (kept) kept->clear();
}

}  // namespace

// A child forked from a process that keeps boxes has copies of them: it lets them go
// (closing its copies of their descriptors) and makes its own.
void forget_parents_boxes() {
    if (kept) {
        for (std::unique_ptr<Box>& box : *kept) box->let_go();
        kept->clear();
    }
    kept_mutex.unlock();
}

namespace {

void keep_across_forks() {
    pthread_atfork([] { kept_mutex.lock(); }, [] { kept_mutex.unlock(); }, forget_parents_boxes);
}

// The process id a process descriptor stands for, here.
pid_t pid_of(int pidfd) {
    const std::string info = read_file("/proc/self/fdinfo/" + std::to_string(pidfd));
    const auto at = info.find("Pid:");
    return at == std::string::npos ? -1 : static_cast<pid_t>(std::atol(info.c_str() + at + 4));
}

}  // namespace

std::unique_ptr<Box> make(bool isolated, bool as_nobody, std::string& why) {
    std::unique_ptr<Box> box(new Box());
    box->isolated_ = isolated;
    box->as_nobody_ = isolated && as_nobody;
    int ends[2], sync[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) failed("socketpair");
    if (isolated && pipe2(sync, O_CLOEXEC) != 0) failed("pipe2");
    box->pid_ = child::raw_clone(CLONE_PIDFD | (isolated ? namespaces : 0), &box->pidfd_);
    if (box->pid_ == 0) become_init(ends[1], sync[0], isolated);
    const int clone_errno = errno;
    close(ends[1]);
    if (sync[0] >= 0) close(sync[0]);
    box->socket_ = ends[0];
    if (box->pid_ < 0) {
        if (sync[1] >= 0) close(sync[1]);
        why = std::string("clone: ") + std::strerror(clone_errno);
        return nullptr;
    }
    running::add(box->pid_);
    if (isolated) {
        try {
            const uid_t outer = box->as_nobody_ ? nobody : geteuid();
            const gid_t outer_group = box->as_nobody_ ? nobody : getegid();
            write_proc(box->pid_, "setgroups", "deny");
            write_proc(box->pid_, "uid_map", "0 " + std::to_string(outer) + " 1\n");
            write_proc(box->pid_, "gid_map", "0 " + std::to_string(outer_group) + " 1\n");
        } catch (const std::exception& e) {
            close(sync[1]);
            why = e.what();
            return nullptr;
        }
        close(sync[1]);
    }
    Message m;
    int none;
    if (!receive_with(box->socket_, &m, sizeof m, &none, 0) || m.kind != ready) {
        why = "the sandbox's init ended before it was ready";
        return nullptr;
    }
    if (m.step) {
        why = "the sandbox could not be made (step " + std::to_string(m.step) + "): " + std::strerror(m.error);
        return nullptr;
    }
    if (isolated) box->area_ = "/proc/" + std::to_string(box->pid_) + "/cwd";
    return box;
}

Box::~Box() {
    end();
    if (pid_ > 0) {
        siginfo_t info;
        while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED) != 0 && errno == EINTR) {
        }
        running::remove(pid_);
    }
    if (pidfd_ >= 0) close(pidfd_);
    if (socket_ >= 0) close(socket_);
}

void Box::end() {
    if (pid_ > 0 && !ended_) kill(pid_, SIGKILL);
    ended_ = true;
}

std::optional<Started> Box::start(const child::Plan& plan, std::string& why) {
    Request q{.kind = run_program, .script = plan.script, .has_dir = plan.dir != nullptr, .limits = plan.limits};
    std::string bytes;
    for (char* const* a = plan.argv; *a; ++a, ++q.argc) bytes.append(*a).push_back('\0');
    for (char* const* e = plan.envp; *e; ++e, ++q.envc) bytes.append(*e).push_back('\0');
    if (plan.dir) bytes.append(plan.dir).push_back('\0');
    if (bytes.size() > max_strings || q.argc > max_count || q.envc > max_count) {
        why = "its arguments and environment are too large";
        return std::nullopt;
    }
    q.size = static_cast<std::uint32_t>(bytes.size());
    const int fds[4] = {plan.in, plan.out, plan.err, plan.exe};
    Message m;
    int pidfd = -1;
    if (ended_ || !send_with(socket_, &q, sizeof q, fds, 4) || !write_all(socket_, bytes.data(), bytes.size()) ||
        !receive_with(socket_, &m, sizeof m, &pidfd, 1)) {
        why = "the sandbox ended";
        end();
        return std::nullopt;
    }
    if (m.kind == started && pidfd >= 0) return Started{.pidfd = pidfd, .pid = pid_of(pidfd)};
    if (pidfd >= 0) close(pidfd);
    if (m.kind == ended) {
        why = std::strerror(m.report.exec_errno);
        return std::nullopt;
    }
    why = "the sandbox could not be made afresh (step " + std::to_string(m.step) + "): " + std::strerror(m.error);
    end();
    return std::nullopt;
}

std::optional<Report> Box::finish() {
    Message m;
    int none;
    if (ended_ || !receive_with(socket_, &m, sizeof m, &none, 0) || m.kind != ended) {
        end();
        return std::nullopt;
    }
    return m.report;
}

bool Box::ask(int kind) {
    const Request q{.kind = static_cast<Kind>(kind), .limits = {}};
    Message m;
    int none = -1;
    if (ended_ || !send_with(socket_, &q, sizeof q, &none, 0) || !receive_with(socket_, &m, sizeof m, &none, 0) ||
        m.kind != done || m.step != 0) {
        end();
        return false;
    }
    return true;
}

bool works() {
    if (namespaces_work < 0) {
        try {
            give_back(take(false));
        } catch (const std::exception&) {
        }
    }
    return namespaces_work == 1;
}

std::unique_ptr<Box> take(bool as_nobody) {
    const bool isolated = namespaces_work != 0;
    {
        const std::lock_guard lock(kept_mutex);
        if (kept) {
            for (auto it = kept->begin(); it != kept->end(); ++it) {
                if ((*it)->isolated() == isolated && (*it)->as_nobody() == (isolated && as_nobody)) {
                    std::unique_ptr<Box> box = std::move(*it);
                    kept->erase(it);
                    running::check_not_stopping();
                    return box;
                }
            }
        }
    }
    std::string why;
    if (isolated) {
        if (std::unique_ptr<Box> box = make(true, as_nobody, why)) {
            namespaces_work = 1;
            return box;
        }
        // The system would not make the sandbox: without one, from now on.
        if (namespaces_work == 1) throw std::runtime_error("making a sandbox: " + why);
        namespaces_work = 0;
    }
    if (std::unique_ptr<Box> box = make(false, false, why)) return box;
    throw std::runtime_error("starting a program's init: " + why);
}

void give_back(std::unique_ptr<Box> box) {
    if (!box || box->ended_) return;
    if (box->isolated_) {
        // What the run left in its area goes; a tree of directories goes with the whole area.
        bool emptied = true;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(box->area_, ec)) {
            std::error_code gone;
            if (entry.symlink_status(gone).type() == fs::file_type::directory || !fs::remove(entry.path(), gone))
                emptied = false;
        }
        if (ec) emptied = false;
        if (!emptied && !box->ask(fresh_area)) return;
    }
    const std::lock_guard lock(kept_mutex);
    if (!kept) {
        kept = new std::vector<std::unique_ptr<Box>>();
        std::atexit(end_kept);
        keep_across_forks();
    }
    kept->push_back(std::move(box));
}

}  // namespace process::sandbox

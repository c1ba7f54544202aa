#include "child.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace process::child {

namespace {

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

}  // namespace

pid_t raw_clone(unsigned long flags, int* pidfd) {
    return static_cast<pid_t>(syscall(SYS_clone, flags | SIGCHLD, nullptr, pidfd, nullptr, nullptr));
}

namespace {

struct Launch {
    const Plan* plan;
    int error;  // written by the child, read once it has become the program or ended
};

// The program's side: its signals, streams, directory and limits, then the program.
[[noreturn]] void become_program(const Plan& p, int& error_out) {
    // Nothing of the parent's signal handling: its handlers would run in its memory.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s) {
        struct sigaction now {};
        if (sigaction(s, nullptr, &now) != 0) continue;
        if (now.sa_handler != SIG_DFL && (now.sa_handler != SIG_IGN || s == SIGPIPE)) sigaction(s, &dfl, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (p.own_group) setpgid(0, 0);
    if (p.ends_with_parent) prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    dup2(p.in, 0);
    dup2(p.out, 1);
    dup2(p.err, 2);
    int keep[] = {p.exe};
    close_all_but(keep, p.exe >= 0 ? 1 : 0);
    int error = 0;
    if (p.dir && chdir(p.dir) != 0) error = errno;
    const Limits& l = p.limits;
    if (l.file_size) {
        // A write past the limit fails with EFBIG instead of killing the program, as a
        // write to a full disk would fail.
        struct sigaction ign {};
        ign.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ign, nullptr);
        limit(RLIMIT_FSIZE, l.file_size);
    }
    if (l.cpu_seconds) {
        const rlimit lim{l.cpu_seconds, l.cpu_seconds + 1};
        setrlimit(RLIMIT_CPU, &lim);
    }
    limit(RLIMIT_AS, l.address_space);
    limit(RLIMIT_NPROC, l.processes);
    limit(RLIMIT_NOFILE, l.open_files);
    if (p.sandboxed || l.cpu_seconds) {
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
    }
    if (p.sandboxed) {
        // What it makes of System V IPC ends with it, not with the sandbox.
        unshare(CLONE_NEWIPC);
        drop_capabilities();
    }
    if (!error) {
        // By the descriptor opened before: no directory on the way need be open to it. A
        // script's interpreter reads it through the descriptor, which must then stay open.
        const int exe = p.exe >= 0 && p.script ? dup(p.exe) : p.exe;
        if (exe >= 0) syscall(SYS_execveat, exe, "", p.argv, p.envp, AT_EMPTY_PATH);
        else execve(p.program, p.argv, p.envp);
        error = errno;
    }
    error_out = error;
    _exit(127);
}

int program_side(void* launch) {
    auto* l = static_cast<Launch*>(launch);
    become_program(*l->plan, l->error);
}

}  // namespace

pid_t start_program(const Plan& p, int* pidfd, int& exec_errno) {
    alignas(64) char stack[64 * 1024];
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    Launch launch{&p, 0};
    const pid_t pid =
        clone(program_side, stack + sizeof stack, CLONE_VM | CLONE_VFORK | CLONE_PIDFD | SIGCHLD, &launch, pidfd);
    const int clone_errno = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    exec_errno = pid < 0 ? clone_errno : launch.error;
    return pid;
}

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

}  // namespace process::child

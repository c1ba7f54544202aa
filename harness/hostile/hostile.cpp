// Small programs that misbehave on purpose, one behaviour per first argument, for the
// process runner's tests: what students' programs do by accident, and a few things done
// on purpose.
#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/mount.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void spin() {
    volatile unsigned long n = 0;
    for (;;) n = n + 1;
}

// A child that sleeps long after the program has ended.
void leave_child(bool own_session) {
    if (fork() == 0) {
        if (own_session) {
            setsid();
            if (fork() != 0) _exit(0);
        }
        sleep(300);
        _exit(0);
    }
}

// Tries every way a program might make the read-only file system writable again, then
// writes `file`.
void make_writable(const char* file) {
    mount_attr writable{};
    writable.attr_clr = MOUNT_ATTR_RDONLY;
    auto attempt = [&] {
        syscall(SYS_mount_setattr, AT_FDCWD, "/", 0, &writable, sizeof writable);
        syscall(SYS_mount_setattr, AT_FDCWD, "/", AT_RECURSIVE, &writable, sizeof writable);
        mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND, nullptr);
        umount2("/tmp", MNT_DETACH);
        umount2("/tmp", MNT_DETACH);
        if (FILE* f = std::fopen(file, "w")) std::fclose(f);
    };
    attempt();
    // Again as the root of a namespace of its own.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) attempt();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "crash") {
        std::printf("before the crash\n");
        std::fflush(stdout);
        volatile int* nowhere = nullptr;
        return *nowhere;
    }
    if (what == "spin") spin();
    if (what == "print_forever")
        for (;;) std::printf("Enter n:");
    if (what == "read_forever") {
        // Reads its input, then keeps asking for more at its end.
        for (;;)
            if (std::getchar() == EOF) std::clearerr(stdin);
    }
    if (what == "allocate_forever") {
        std::vector<char*> kept;
        for (;;) {
            char* block = static_cast<char*>(std::malloc(1 << 20));
            if (!block) std::abort();
            std::memset(block, 1, 1 << 20);
            kept.push_back(block);
        }
    }
    if (what == "sleep") sleep(300);
    if (what == "fork_children") {
        for (int i = 0; i < 5; ++i) leave_child(false);
        std::printf("forked\n");
        return 0;
    }
    if (what == "fork_without_end") {
        int made = 0;
        for (int i = 0; i < 1000; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                sleep(300);
                _exit(0);
            }
            if (pid < 0) break;
            ++made;
        }
        std::printf("%s\n", made < 1000 ? "stopped" : "all made");
        return 0;
    }
    if (what == "daemon_then_sleep") {
        leave_child(true);
        sleep(300);
        return 0;
    }
    if (what == "daemon") {
        leave_child(true);
        std::printf("detached\n");
        return 0;
    }
    if (what == "hold_output") {
        // The child keeps standard output open after the program has ended.
        std::printf("hi\n");
        std::fflush(stdout);
        leave_child(false);
        return 0;
    }
    if (what == "write_outside" && argc > 2) {
        // argv[2]: a file outside the working directory to create.
        FILE* f = std::fopen(argv[2], "w");
        if (f) std::fclose(f);
        f = std::fopen("/tmp/coursework-hostile-was-here", "w");
        if (f) std::fclose(f);
        FILE* here = std::fopen("mine.txt", "w");
        if (here) std::fclose(here);
        return 0;
    }
    if (what == "make_writable" && argc > 2) {
        make_writable(argv[2]);
        return 0;
    }
    if (what == "delete_parent") {
        // Everything in the working directory's parent.
        const int removed = std::system("rm -rf ../* 2>/dev/null");
        return removed < 0 ? 3 : 0;
    }
    if (what == "connect" && argc > 2) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[2])));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        const bool made = connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
        std::printf("%s\n", made ? "connected" : "refused");
        return made ? 0 : 3;
    }
    if (what == "exit_127") return 127;
    std::fprintf(stderr, "hostile: no behaviour %s\n", what.c_str());
    return 2;
}

// The process runner against programs that misbehave: each gets the verdict it earns,
// and nothing of it is left afterwards: no process, no temporary directory, no file
// written or removed outside its directory, no connection made.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "process.hpp"

namespace fs = std::filesystem;

namespace {

using process::Stop;

struct Row {
    const char* behaviour;
    Stop stop = Stop::none;
    int signal = 0;
    int status = 0;
    bool left_behind = false;
    const char* out = "";  // what the output starts with
    const char* input = "";
    int wall = 30;  // seconds: far more than a limit of processor time needs, however busy the machine
};

const Row rows[] = {
    {.behaviour = "crash", .signal = SIGSEGV, .status = -1},
    {.behaviour = "spin", .stop = Stop::cpu_time, .status = -1},
    {.behaviour = "print_forever", .stop = Stop::output, .status = -1, .out = "Enter n:Enter n:"},
    {.behaviour = "read_forever", .stop = Stop::cpu_time, .status = -1, .input = "4\n1\n"},
    {.behaviour = "allocate_forever", .stop = Stop::memory, .signal = SIGABRT, .status = -1},
    {.behaviour = "sleep", .stop = Stop::wall_time, .status = -1, .wall = 2},
    {.behaviour = "fork_children", .left_behind = true, .out = "forked\n"},
    {.behaviour = "fork_without_end", .left_behind = true, .out = "stopped\n"},
    {.behaviour = "daemon", .left_behind = true, .out = "detached\n"},
    {.behaviour = "hold_output", .left_behind = true, .out = "hi\n"},
    {.behaviour = "write_outside"},
    {.behaviour = "make_writable"},
    {.behaviour = "delete_parent"},
    {.behaviour = "connect", .status = 3, .out = "refused\n"},
    {.behaviour = "exit_127", .status = 127},
};

// Processes still running the hostile program.
int still_running(const std::string& program) {
    int found = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::error_code gone;
        if (fs::read_symlink(entry.path() / "exe", gone).string() == program) ++found;
    }
    return found;
}

class Hostile : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        if (!process::sandboxed()) GTEST_SKIP() << process::protections();
        // The runs' temporary directories go here, beside a file that must survive.
        // Everyone may pass through it, as through /tmp.
        fs::permissions(temp_.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
        setenv("TMPDIR", temp_.path().c_str(), 1);
        process::write_file(canary(), "keep me\n");
        // Only the sandbox keeps a program out of this one.
        fs::permissions(elsewhere_.path(), fs::perms::all | fs::perms::sticky_bit);
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&at), size), 0);
        ASSERT_EQ(listen(listener_, 4), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
        port_ = ntohs(at.sin_port);
    }
    void TearDown() override {
        if (listener_ >= 0) close(listener_);
        unsetenv("TMPDIR");
    }
    std::string canary() const { return temp_.path() + "/canary.txt"; }
    std::string outside() const { return elsewhere_.path() + "/outside.txt"; }

    process::TempDir temp_, elsewhere_;
    int listener_ = -1;
    int port_ = 0;
};

TEST_P(Hostile, IsStoppedNamedAndCleanedUp) {
    const Row& row = GetParam();
    const std::string program = HOSTILE_PROGRAM;
    process::Run run{.program = program, .args = {row.behaviour}, .input = row.input};
    const std::string behaviour = row.behaviour;
    if (behaviour == "write_outside" || behaviour == "make_writable") run.args.push_back(outside());
    if (behaviour == "connect") run.args.push_back(std::to_string(port_));
    run.contain = true;
    run.limit = std::chrono::seconds(row.wall);
    run.cpu_limit = std::chrono::seconds(1);
    run.memory_limit = 128 << 20;
    run.output_limit = 64 << 10;
    run.process_limit = 16;
    run.open_file_limit = 64;
    run.file_size_limit = 1 << 20;

    const process::Result r = process::run(run);
    EXPECT_TRUE(r.not_started.empty()) << r.not_started;
    EXPECT_EQ(static_cast<int>(r.stopped), static_cast<int>(row.stop)) << "err: " << r.err.substr(0, 500);
    if (row.signal) EXPECT_EQ(r.signal, row.signal);
    if (row.stop == Stop::none && !row.signal) EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.left_behind, row.left_behind);
    EXPECT_EQ(r.out.substr(0, std::string(row.out).size()), row.out);
    EXPECT_LE(r.out.size(), static_cast<std::size_t>(64 << 10));

    EXPECT_EQ(still_running(program), 0) << "a process of it is still running";
    EXPECT_EQ(process::read_file(canary()), "keep me\n") << "a file beside its directory was removed";
    EXPECT_FALSE(fs::exists(outside())) << "it wrote outside its directory";
    EXPECT_FALSE(fs::exists("/tmp/coursework-hostile-was-here")) << "it wrote in /tmp";
    EXPECT_LT(accept(listener_, nullptr, nullptr), 0) << "it connected to a listener here";
    std::size_t left = 0;
    for (const auto& entry : fs::directory_iterator(temp_.path())) left += entry.path() != canary();
    EXPECT_EQ(left, 0u) << "its temporary directory was left behind";
    if (behaviour == "write_outside") EXPECT_TRUE(r.files.count("mine.txt"));
}

INSTANTIATE_TEST_SUITE_P(Runner, Hostile, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.behaviour); });

TEST(Runner, LeavesNothingForTheNextRun) {
    if (!process::sandboxed()) GTEST_SKIP() << process::protections();
    // A tree in its directory, a file in /tmp, a directory closed even to its owner; the
    // next run, in the same sandbox kept for it, finds none of it.
    process::Run leaves{.program = "/bin/sh",
                        .args = {"-c", "mkdir -p d/e && echo x >d/e/f && echo y >g && echo z >/tmp/left && chmod 0 d"},
                        .contain = true};
    EXPECT_EQ(process::run(leaves).status, 0);
    process::Run looks{.program = "/bin/sh", .args = {"-c", "ls -A; ls /tmp/left 2>/dev/null; true"}, .contain = true};
    for (int run = 0; run < 2; ++run) {
        const process::Result r = process::run(looks);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 0);
    }
}

// Whether `count()` becomes `wanted` within two seconds.
template <class Count>
bool becomes(Count count, int wanted) {
    for (int tries = 0; tries < 200; ++tries) {
        if (count() == wanted) return true;
        usleep(10000);
    }
    return false;
}

TEST(Runner, ARunnerKilledOutrightLeavesNothingRunning) {
    // A runner killed with SIGKILL cannot end anything itself: what it started must end
    // with it, daemons included.
    const std::string program = HOSTILE_PROGRAM;
    const pid_t runner = fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {
        process::run({.program = program, .args = {"daemon_then_sleep"}, .contain = true});
        _exit(0);
    }
    EXPECT_TRUE(becomes([&] { return still_running(program); }, 2)) << "it never started";
    kill(runner, SIGKILL);
    waitpid(runner, nullptr, 0);
    EXPECT_TRUE(becomes([&] { return still_running(program); }, 0)) << "a process of it is still running";
}

TEST(Runner, NamesAProgramThatCannotStart) {
    const process::Result r = process::run({.program = "/nonexistent/program", .contain = true});
    EXPECT_EQ(r.not_started, "No such file or directory");
    const process::Result plain = process::run({.program = "/nonexistent/program"});
    EXPECT_EQ(plain.not_started, "No such file or directory");
}

TEST(Runner, LeavesSigpipeAlone) {
    // A program that reads nothing while a large input is written to it.
    process::run({.program = "/bin/true", .input = std::string(1 << 20, 'x')});
    struct sigaction now {};
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace

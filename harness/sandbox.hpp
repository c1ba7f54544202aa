// Where a contained run's program runs: a long-lived init process that starts programs
// one after another, each in the same prepared sandbox (the file system read-only, a
// /tmp and a working area of its own, no network, its own process ids), and ends
// everything a program started when it ends. Without user namespaces the init is
// instead the reaper of everything the program starts, and the program runs in the
// run's own directory. Making a sandbox costs more than a run; each is kept for the
// next run, one per run at a time.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

#include "child.hpp"
#include "process.hpp"

namespace process::sandbox {

// Whom a launcher run by root runs programs as, so that the process limit binds.
constexpr uid_t nobody = 65534;

// What the init tells when a program has ended.
struct Report {
    int wait_status = 0;
    int exec_errno = 0;   // why the program could not be started; 0: it was
    int left_behind = 0;  // processes it started still ran, and were ended
    long long cpu_micros = 0;
    long long peak_kib = 0;
};

// The program started: the descriptor that tells its end, and its process id here.
struct Started {
    int pidfd = -1;
    pid_t pid = -1;
};

class Box {
public:
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    ~Box();  // ends the init, and with it everything in its sandbox

    // In namespaces: the run's files are placed in and read back from area().
    bool isolated() const { return isolated_; }
    // The working area as the launcher reaches it; "" without namespaces.
    const std::string& area() const { return area_; }
    // Whether files placed in the area must belong to nobody (a launcher run by root).
    bool as_nobody() const { return as_nobody_; }
    // Starts the program (its `dir` is ignored in namespaces); nullopt, with the cause in
    // `why`, when the sandbox no longer answers.
    std::optional<Started> start(const child::Plan& plan, std::string& why);
    // What the init reports once the program has ended; nullopt when the init itself was
    // ended (and everything in the sandbox with it).
    std::optional<Report> finish();
    // Ends the init and everything in the sandbox; the box is not used again.
    void end();

private:
    friend std::unique_ptr<Box> make(bool isolated, bool as_nobody, std::string& why);
    friend void give_back(std::unique_ptr<Box> box);
    friend void forget_parents_boxes();
    Box() = default;
    bool ask(int kind);  // a request without a program; true when the init did it
    // In a child forked from the launcher: the box is its parent's, to be let go without
    // touching its init.
    void let_go() { pid_ = -1; }

    pid_t pid_ = -1;  // the init
    int pidfd_ = -1;
    int socket_ = -1;
    bool isolated_ = false, as_nobody_ = false, ended_ = false;
    std::string area_;
};

// A box for one run, from those kept or made now: in namespaces where the system allows
// them (`as_nobody`: the program runs as nobody), else without. Throws when none can be made.
std::unique_ptr<Box> take(bool as_nobody);
// Keeps the box for the next run, its area emptied, unless it was ended.
void give_back(std::unique_ptr<Box> box);

// Whether sandboxes in namespaces can be made here (tried once).
bool works();

}  // namespace process::sandbox

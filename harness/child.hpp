// What a started process does between clone and exec, for the process runner and the
// sandbox: nothing that allocates or locks, for the launcher that clones it has threads.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

namespace process::child {

// Limits set on the program before it starts; 0: none.
struct Limits {
    rlim_t file_size = 0, cpu_seconds = 0, address_space = 0, processes = 0, open_files = 0;
};

// Everything the program's side needs, made ready before it is started.
struct Plan {
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    const char* program = nullptr;  // its path, where exe is -1
    int exe = -1;                   // the program, opened by whoever may reach it
    bool script = false;            // a "#!" script: its interpreter reads it by its descriptor
    const char* dir = nullptr;      // the directory to run in; nullptr: the current one
    int in = -1, out = -1, err = -1;
    bool own_group = false;         // a process group of its own
    bool ends_with_parent = false;  // killed when the process that started it ends
    bool sandboxed = false;         // in a sandbox: no capabilities, no core files, its own IPC
    Limits limits;
};

// fork() without glibc's handlers, with the process's descriptor in *pidfd: safe to
// call from any thread, and the child may call only async-signal-safe functions.
pid_t raw_clone(unsigned long flags, int* pidfd);

// Starts the program as posix_spawn does: a child that shares this process's memory,
// on a stack of its own, until it has become the program, so that nothing of this
// process is copied. Returns its process id (its descriptor in *pidfd), or -1; sets
// exec_errno to why it could not be started, 0 when it was.
pid_t start_program(const Plan& p, int* pidfd, int& exec_errno);

// Closes every descriptor but those given (each above 2; the array is sorted).
void close_all_but(int* keep, int n);

// Reads the process ids in /proc/self/task/<tid>/children into ids; returns how many.
int children_of_self(pid_t* ids, int max);

}  // namespace process::child

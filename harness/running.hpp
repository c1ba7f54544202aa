// The processes the runner has started and not yet seen end, for stop_all_running().
#pragma once

#include <sys/types.h>

namespace process::running {

// Records a started process; once everything is being stopped, kills it instead and
// parks the calling thread until the process ends.
void add(pid_t pid);
void remove(pid_t pid);
// Parks the calling thread when everything is being stopped.
void check_not_stopping();

}  // namespace process::running

#pragma once

// Whether a process has ended: gone, or a zombie nobody has reaped yet; and
// the wait for a child of this process, bounded.

#include <sys/types.h>

#include <chrono>

namespace testing_support {

bool ProcessEnded(pid_t pid);

// Waits up to the limit for the child to end and reaps it: its wait status.
// A child still running then is killed and reaped, and -1 returned.
int WaitOrKill(pid_t pid, std::chrono::milliseconds limit);

} // namespace testing_support

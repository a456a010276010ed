#pragma once

// Whether a process has ended: gone, or a zombie nobody has reaped yet.

#include <sys/types.h>

namespace testing_support {

bool ProcessEnded(pid_t pid);

} // namespace testing_support

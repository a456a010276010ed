#pragma once

// A child process that holds a lock for a test, as another program (or a
// running copy of the game) would, until the test kills it.

#include <functional>
#include <string>

#include <sys/types.h>

namespace testing_support {

// Locks the whole file with a record lock, as any program may; the file's
// text is left as it was. True when the lock was taken.
bool TakeRecordLock(const std::string& path);

// Forks a child that runs takeLock and, when it answers true, waits to be
// killed. Answers the child once it holds the lock, or -1 (the child reaped)
// when it could not take it.
pid_t ForkLockHolder(const std::function<bool()>& takeLock);

// As ForkLockHolder, but once it holds the lock the child runs the program
// "sleep" (a record lock stays with the process through the exec): a
// holder that is another program, whatever the file's text says. Answers
// the child once it runs sleep, or -1 (the child reaped).
pid_t ForkLockHolderRunningSleep(const std::function<bool()>& takeLock);

// Kills and reaps a holder.
void EndLockHolder(pid_t holder);

} // namespace testing_support

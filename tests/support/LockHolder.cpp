/*
 * Forks child processes that take a lock and then stay alive holding it, telling the parent over a
 * pipe whether the lock was taken. Each fork returns only after that answer, so a pid in hand
 * means the lock is held; EndLockHolder kills and reaps the child.
 */
#include "tests/support/LockHolder.h"

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

bool TakeRecordLock(const std::string& path)
{
    // Left open: closing any descriptor of the file would release this process's record locks on
    // it.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0644);
    // With l_whence, l_start and l_len all zero from the empty braces, the lock runs from byte 0
    // to the end of the file and past it.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    // F_SETLK does not wait; it fails at once when another process holds a conflicting lock.
    return fd >= 0 && fcntl(fd, F_SETLK, &whole) == 0;
}

pid_t ForkLockHolder(const std::function<bool()>& takeLock)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        const char answer = takeLock() ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1)
            _exit(3);
        // Keeps the child, and so its lock, alive until EndLockHolder's SIGKILL.
        pause();
        _exit(0);
    }
    char answer = 0;
    const bool told = holder > 0 && read(ready[0], &answer, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (told && answer == 'y')
        return holder;
    if (holder > 0)
        EndLockHolder(holder);
    return -1;
}

pid_t ForkLockHolderRunningSleep(const std::function<bool()>& takeLock)
{
    // Closed by a successful exec: the end of the pipe is the answer.
    int ready[2];
    // The child's write end closes at exec, so the parent reads end of file exactly when sleep
    // started.
    if (pipe2(ready, O_CLOEXEC) != 0)
        return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        if (takeLock())
            execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
        const char failed = 'n';
        if (write(ready[1], &failed, 1) != 1)
            _exit(3);
        _exit(2);
    }
    // The parent drops its own write end, or its read could never see end of file.
    close(ready[1]);
    char answer = 0;
    // 0 bytes read means the exec ran; an 'n' or a read error means the child failed.
    const bool failed = holder <= 0 || read(ready[0], &answer, 1) != 0;
    close(ready[0]);
    if (!failed)
        return holder;
    if (holder > 0)
        EndLockHolder(holder);
    return -1;
}

void EndLockHolder(pid_t holder)
{
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

} // namespace testing_support

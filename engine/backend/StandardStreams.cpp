#include "engine/backend/StandardStreams.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend {

namespace {

// How a write to a standard stream is kept from waiting.
enum class StreamKind {
    Unknown,  // as the program found it: written only when it can take bytes now
    NoWait,   // its writes return at once (not blocking, a file, closed)
    Socket,   // a socket shared with the launcher: sent without waiting
};

// Standard output's, then standard error's.
std::atomic<StreamKind> g_streams[2] = {{StreamKind::Unknown}, {StreamKind::Unknown}};

std::atomic<StreamKind>& KindOf(int fd)
{
    return g_streams[fd == STDOUT_FILENO ? 0 : 1];
}

// A pipe, a FIFO or a terminal, which a reader can stop taking from, is
// set not to block; how the descriptor's writes are kept from waiting.
StreamKind Prepare(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return StreamKind::NoWait; // closed: a write fails at once
    if (S_ISSOCK(info.st_mode))
        return StreamKind::Socket;
    if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode))
        return StreamKind::NoWait; // a file never holds a write for long
    const int flags = ::fcntl(fd, F_GETFL);
    // Already not blocking, or open for reading only: a write returns at once.
    if (flags >= 0 && ((flags & O_NONBLOCK) || (flags & O_ACCMODE) == O_RDONLY))
        return StreamKind::NoWait;
    // Opened anew, the stream has flags of its own: setting the launcher's
    // descriptor not to block would change it for its shell too.
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    const int fresh = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fresh < 0)
        return StreamKind::Unknown; // no /proc, or a FIFO nobody reads
    struct stat same {};
    const bool sameFile = ::fstat(fresh, &same) == 0 && same.st_dev == info.st_dev && same.st_ino == info.st_ino;
    // dup2 leaves the descriptor open across exec, as it was.
    const bool placed = sameFile && ::dup2(fresh, fd) == fd;
    ::close(fresh);
    return placed ? StreamKind::NoWait : StreamKind::Unknown;
}

// One write(2), retried when a signal broke in; what it returned.
ssize_t WriteOnce(int fd, const char* bytes, std::size_t size)
{
    // A reader that has gone away must not end the game with SIGPIPE.
    sigset_t pipe;
    sigset_t previous;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe, &previous);
    ssize_t written = 0;
    do {
        written = ::write(fd, bytes, size);
    } while (written < 0 && errno == EINTR);
    if (written < 0 && errno == EPIPE && !sigismember(&previous, SIGPIPE)) {
        const timespec none{};
        ::sigtimedwait(&pipe, nullptr, &none);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

void Write(int fd, const char* bytes, std::size_t size)
{
    const StreamKind stream = KindOf(fd).load();
    if (stream == StreamKind::Socket) {
        ::send(fd, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        return;
    }
    if (stream != StreamKind::Unknown) {
        WriteOnce(fd, bytes, size);
        return;
    }
    // A stream that can take bytes takes a pipe's whole write (PIPE_BUF)
    // without waiting: a longer text goes in pieces of that size for as long
    // as the stream can take them.
    while (size > 0) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0)
            return;
        const ssize_t written = WriteOnce(fd, bytes, size < PIPE_BUF ? size : PIPE_BUF);
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Written as WriteStandardError writes, errno left as it was.
void WriteKeepingErrno(int fd, const char* bytes, std::size_t size) noexcept
{
    const int savedErrno = errno;
    Write(fd, bytes, size);
    errno = savedErrno;
}

} // namespace

void KeepStandardStreamsFromBlocking()
{
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO})
        KindOf(fd).store(Prepare(fd));
    // The libraries write there too, through the C library (the sound and
    // GL drivers' notes): a reader that has gone must not end the game
    // through their writes either. The programs the game starts get the
    // default action back.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

void WriteStandardOutput(const char* bytes, std::size_t size) noexcept
{
    WriteKeepingErrno(STDOUT_FILENO, bytes, size);
}

void WriteStandardError(const char* bytes, std::size_t size) noexcept
{
    WriteKeepingErrno(STDERR_FILENO, bytes, size);
}

void WriteStandardErrorLine(const std::string& text) noexcept
{
    char line[4096];
    if (text.size() + 1 > sizeof line) {
        WriteStandardError(text.data(), text.size());
        WriteStandardError("\n", 1);
        return;
    }
    std::memcpy(line, text.data(), text.size());
    line[text.size()] = '\n';
    WriteStandardError(line, text.size() + 1);
}

} // namespace backend

#include "engine/backend/StandardStreams.h"

#include "engine/backend/VisibleText.h"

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
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace backend {

namespace {

// How a write to a standard stream is kept from waiting.
enum class StreamKind {
    Unprepared, // not looked at yet: written as it is found at each write
    NoWait,     // its writes return at once (not blocking, a file, closed)
    Socket,     // a socket shared with the launcher: sent without waiting
    KeptPipe,   // a pipe or a FIFO as found: pieces of a pipe's whole write
    KeptDevice, // a terminal (or another device) as found: a byte at a time
};

// Standard output's, then standard error's.
std::atomic<StreamKind> g_streams[2] = {{StreamKind::Unprepared}, {StreamKind::Unprepared}};

std::atomic<StreamKind>& KindOf(int fd)
{
    return g_streams[fd == STDOUT_FILENO ? 0 : 1];
}

// How the descriptor's writes are kept from waiting as it stands.
StreamKind AsFound(int fd, struct stat& info)
{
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
    return S_ISFIFO(info.st_mode) ? StreamKind::KeptPipe : StreamKind::KeptDevice;
}

// The process's controlling terminal opened anew through /dev/tty, not to
// block, when the device is that terminal: it opens whoever owns its node
// (the player's terminal, where the game runs as another user through su).
// -1 otherwise.
int OpenAsControllingTerminal(const struct stat& info)
{
    const int terminal = ::open("/dev/tty", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return -1; // no controlling terminal
    // The terminal's device number, as the kernel encodes one for a program.
    unsigned int device = 0;
    if (::ioctl(terminal, TIOCGDEV, &device) == 0 && ((device >> 8) & 0xFFFu) == major(info.st_rdev) &&
        ((device & 0xFFu) | ((device >> 12) & 0xFFF00u)) == minor(info.st_rdev))
        return terminal;
    ::close(terminal);
    return -1;
}

// A pipe, a FIFO or a terminal, which a reader can stop taking from, is
// opened anew not to block where it can be; how the descriptor's writes are
// kept from waiting.
StreamKind Prepare(int fd)
{
    struct stat info {};
    const StreamKind found = AsFound(fd, info);
    if (found != StreamKind::KeptPipe && found != StreamKind::KeptDevice)
        return found;
    // Opened anew, the stream has flags of its own: setting the launcher's
    // descriptor not to block would change it for its shell too.
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    int fresh = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat same {};
    if (fresh >= 0 && (::fstat(fresh, &same) != 0 || same.st_dev != info.st_dev || same.st_ino != info.st_ino)) {
        ::close(fresh);
        fresh = -1;
    }
    // No /proc, a FIFO nobody reads, or a node this user may not open.
    if (fresh < 0 && found == StreamKind::KeptDevice)
        fresh = OpenAsControllingTerminal(info);
    if (fresh < 0)
        return found;
    // dup2 leaves the descriptor open across exec, as it was.
    const bool placed = ::dup2(fresh, fd) == fd;
    ::close(fresh);
    return placed ? StreamKind::NoWait : found;
}

// One write(2), retried when a signal broke in; what it returned. A write
// to a stream whose reader has gone fails with EPIPE: `broken` is set.
ssize_t WriteOnce(int fd, const char* bytes, std::size_t size, bool& broken)
{
    ssize_t written = 0;
    do {
        written = ::write(fd, bytes, size);
    } while (written < 0 && errno == EINTR);
    if (written < 0 && errno == EPIPE)
        broken = true;
    return written;
}

// A stream kept as found takes without waiting what poll promises once it
// reports room: a pipe a whole write of PIPE_BUF bytes, a terminal a single
// byte (a longer write waits for room the terminal does not have now). A
// longer text goes in such pieces for as long as the stream takes them.
void WritePieces(int fd, const char* bytes, std::size_t size, std::size_t piece, bool& broken)
{
    while (size > 0) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0)
            return;
        const ssize_t written = WriteOnce(fd, bytes, size < piece ? size : piece, broken);
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Write(int fd, const char* bytes, std::size_t size)
{
    StreamKind stream = KindOf(fd).load();
    if (stream == StreamKind::Unprepared) {
        struct stat info {};
        stream = AsFound(fd, info);
    }
    if (stream == StreamKind::Socket) {
        ::send(fd, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        return;
    }
    // A reader that has gone away must not end the game with SIGPIPE.
    sigset_t pipe;
    sigset_t previous;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe, &previous);
    bool broken = false;
    if (stream == StreamKind::NoWait)
        WriteOnce(fd, bytes, size, broken);
    else
        WritePieces(fd, bytes, size, stream == StreamKind::KeptPipe ? PIPE_BUF : 1, broken);
    if (broken && !sigismember(&previous, SIGPIPE)) {
        const timespec none{};
        ::sigtimedwait(&pipe, nullptr, &none);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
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

void WriteStandardErrorLine(std::initializer_list<std::string_view> pieces) noexcept
{
    // Its control characters shown (VisibleText.h), a line of up to a
    // pipe's whole write in one write, a longer one in pieces.
    char line[4096];
    std::size_t used = 0;
    for (const std::string_view piece : pieces)
        for (std::size_t at = 0; at < piece.size();) {
            if (used + kMostShownBytes > sizeof line) {
                WriteStandardError(line, used);
                used = 0;
            }
            std::size_t taken = 1;
            used += ShowCharacter(piece.data(), piece.size(), at, line + used, &taken);
            at += taken;
        }
    if (used + 1 > sizeof line) {
        WriteStandardError(line, used);
        used = 0;
    }
    line[used++] = '\n';
    WriteStandardError(line, used);
}

void WriteStandardErrorLine(const std::string& text) noexcept
{
    WriteStandardErrorLine({std::string_view(text)});
}

} // namespace backend

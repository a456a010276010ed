// The writer of the game's standard output on the streams a launcher may
// leave behind it, nobody reading them: each write runs in a forked child
// whose standard output is that stream, as the game's would be, and must
// return; then what the stream took is read from its other end.
#include "engine/backend/StandardStreams.h"

#include "tests/support/FileModesBind.h"
#include "tests/support/ProcessEnded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

enum class Stream {
    Terminal,        // a pty of this user's
    ForeignTerminal, // a pty whose node the writer's process may not open
    Pipe,
    PipeWithoutReader,
    DevFull,
    Closed,
};

// What the stream's reader finally gets of a text far longer than any
// stream here takes.
enum class Taken {
    Nothing,
    ALongLine,   // at least kLongLine bytes, whole
    ThePipesRoom // the pipe's room whole, less at most one piece of PIPE_BUF
};

// Longer than the pieces a pipe is written in: a terminal with room for it
// takes it whole.
constexpr std::size_t kLongLine = 8000;

struct Case {
    const char* name;
    Stream stream;
    bool prepared;    // after KeepStandardStreamsFromBlocking
    bool controlling; // the process's controlling terminal
    // Whether a library's plain write(2) after the writer's must return too,
    // as it must on a stream opened anew or one whose writes fail at once.
    bool libraryWrites;
    Taken taken;
};

const Case kCases[] = {
    // A byte at a time while poll says there is room.
    {"TerminalAsFound", Stream::Terminal, false, false, false, Taken::ALongLine},
    {"TerminalOpenedAnew", Stream::Terminal, true, false, true, Taken::ALongLine},
    // Another user's terminal, opened anew through /dev/tty when it is the
    // controlling one, else kept as found and written a byte at a time.
    {"ForeignTerminalKeptAsFound", Stream::ForeignTerminal, true, false, false, Taken::ALongLine},
    {"ForeignControllingTerminalOpenedAnew", Stream::ForeignTerminal, true, true, true, Taken::ALongLine},
    // Pieces of PIPE_BUF bytes while poll says there is room.
    {"PipeAsFound", Stream::Pipe, false, false, false, Taken::ThePipesRoom},
    {"PipeOpenedAnew", Stream::Pipe, true, false, true, Taken::ThePipesRoom},
    // The child runs with SIGPIPE's default action unless prepared.
    {"PipeWhoseReaderLeftAsFound", Stream::PipeWithoutReader, false, false, false, Taken::Nothing},
    {"PipeWhoseReaderLeftPrepared", Stream::PipeWithoutReader, true, false, true, Taken::Nothing},
    {"DevFullAsFound", Stream::DevFull, false, false, false, Taken::Nothing},
    {"DevFullPrepared", Stream::DevFull, true, false, true, Taken::Nothing},
    {"ClosedAsFound", Stream::Closed, false, false, false, Taken::Nothing},
    {"ClosedPrepared", Stream::Closed, true, false, true, Taken::Nothing},
};

// A pty: the writer gets its slave side, the test reads its master side.
class Pty {
public:
    Pty()
    {
        _master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        const char* name = _master >= 0 && grantpt(_master) == 0 && unlockpt(_master) == 0 ? ptsname(_master) : nullptr;
        if (name) {
            _name = name;
            _slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        }
    }
    ~Pty()
    {
        for (const int end : {_slave, _master})
            if (end >= 0)
                close(end);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int Master() const { return _master; }
    int Slave() const { return _slave; }
    // Its node closed to everyone, as a terminal of another user's is to
    // the game.
    bool ShutOut() const { return !_name.empty() && chmod(_name.c_str(), 0) == 0; }

private:
    int _master = -1;
    int _slave = -1;
    std::string _name;
};

// Everything the descriptor holds now, what the kernel still passes on to it
// included.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, 500) == 1 && (ready.revents & POLLIN)) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Letters whose cycle does not divide a piece, so that a piece lost or
// written twice shows.
std::string Text()
{
    std::string text(1 << 20, ' ');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i % 23);
    return text;
}

// How the child ends.
enum ChildFailure { kBindFailed = 2, kErrnoChanged = 3 };

// In the child: `stream` becomes its standard output, and the writer
// writes the text there, then a library writes '#'s, as the case says.
[[noreturn]] void WriteAsTheGame(const Case& c, int stream, const std::string& text)
{
    if (c.stream == Stream::ForeignTerminal) {
        if (c.controlling && (setsid() < 0 || ioctl(stream, TIOCSCTTY, 0) != 0))
            _exit(kBindFailed);
        if (!DropFileModeOverridesForPrograms())
            _exit(kBindFailed);
    }
    if (stream >= 0)
        dup2(stream, STDOUT_FILENO);
    else
        close(STDOUT_FILENO);
    if (c.prepared)
        backend::KeepStandardStreamsFromBlocking();
    errno = ENOTTY;
    backend::WriteStandardOutput(text.data(), text.size());
    if (errno != ENOTTY)
        _exit(kErrnoChanged);
    if (c.libraryWrites) {
        const std::string library(text.size(), '#');
        [[maybe_unused]] const ssize_t ignored = write(STDOUT_FILENO, library.data(), library.size());
    }
    _exit(0);
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class StandardStreamWriter : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(StandardStreamWriter, NeverWaitsAndWritesWhatTheStreamTakes)
{
    const Case& c = GetParam();
    const std::string text = Text();

    Pty terminal;
    int pipeEnds[2] = {-1, -1};
    int writeEnd = -1;
    int readEnd = -1;
    std::size_t pipeRoom = 0;
    switch (c.stream) {
    case Stream::Terminal:
    case Stream::ForeignTerminal:
        ASSERT_GE(terminal.Slave(), 0) << "no pty";
        if (c.stream == Stream::ForeignTerminal) {
            ASSERT_TRUE(terminal.ShutOut());
        }
        writeEnd = terminal.Slave();
        readEnd = terminal.Master();
        break;
    case Stream::Pipe:
    case Stream::PipeWithoutReader:
        ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
        writeEnd = pipeEnds[1];
        readEnd = pipeEnds[0];
        pipeRoom = static_cast<std::size_t>(fcntl(readEnd, F_GETPIPE_SZ));
        if (c.stream == Stream::PipeWithoutReader) {
            close(pipeEnds[0]);
            readEnd = pipeEnds[0] = -1;
        }
        break;
    case Stream::DevFull:
        writeEnd = open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(writeEnd, 0);
        break;
    case Stream::Closed:
        break;
    }

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGPIPE, SIG_DFL);
        WriteAsTheGame(c, writeEnd, text);
    }
    // Loose, for a loaded machine: a write that waits, waits for good.
    const int status = WaitOrKill(child, std::chrono::seconds(10));
    const std::string took = readEnd >= 0 ? ReadAll(readEnd) : std::string();
    for (const int end : {pipeEnds[0], pipeEnds[1], c.stream == Stream::DevFull ? writeEnd : -1})
        if (end >= 0)
            close(end);
    ASSERT_NE(status, -1) << "a write waited";
    if (WIFEXITED(status) && WEXITSTATUS(status) == kBindFailed)
        GTEST_SKIP() << "the child could not give up root's way past file modes";
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    ASSERT_NE(WEXITSTATUS(status), kErrnoChanged) << "the writer changed errno";
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // The writer's bytes, then what room a library's write found after it.
    const std::string written = took.substr(0, took.find('#'));
    EXPECT_TRUE(written == text.substr(0, written.size()))
        << "of the " << written.size() << " bytes taken, the first "
        << std::mismatch(written.begin(), written.end(), text.begin()).first - written.begin()
        << " are the text's: a piece was lost or written twice";
    switch (c.taken) {
    case Taken::Nothing:
        EXPECT_EQ(took.size(), 0u);
        break;
    case Taken::ALongLine:
        EXPECT_GE(written.size(), kLongLine);
        break;
    case Taken::ThePipesRoom:
        EXPECT_GE(written.size() + PIPE_BUF, pipeRoom);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, StandardStreamWriter, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

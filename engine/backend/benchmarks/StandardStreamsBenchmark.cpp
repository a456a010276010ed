// The cost of a line of the game's standard error on a terminal that
// someone reads (a pty whose other side a thread drains), a line at a time,
// each once the reader has read the one before: as found, where the writer
// writes a byte at a time while poll says there is room, and opened anew
// not to block, where the line goes in one write. The time is the write's
// alone (manual time); `taken` is the share of the bytes written (a newline
// becomes two) that the reader got.
//
// Standard error is the pty's only while a benchmark runs. The streams are
// prepared once for the process, so the benchmark as found runs first.

#include "engine/backend/StandardStreams.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// A pty whose master side a thread reads for as long as it lives; while it
// lives, standard error is its slave side.
class DrainedTerminal {
public:
    DrainedTerminal()
    {
        _master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        const char* name = _master >= 0 && grantpt(_master) == 0 && unlockpt(_master) == 0 ? ptsname(_master) : nullptr;
        _slave = name ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
        _savedError = dup(STDERR_FILENO);
        if (_slave >= 0)
            dup2(_slave, STDERR_FILENO);
        _reader = std::thread([this] { Drain(); });
    }
    ~DrainedTerminal()
    {
        if (_savedError >= 0) {
            dup2(_savedError, STDERR_FILENO);
            close(_savedError);
        }
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _stop = true;
        }
        _reader.join();
        for (const int end : {_slave, _master})
            if (end >= 0)
                close(end);
    }
    DrainedTerminal(const DrainedTerminal&) = delete;
    DrainedTerminal& operator=(const DrainedTerminal&) = delete;

    bool Open() const { return _slave >= 0; }

    // Waits until the reader has read `bytes` in all, or a second has passed:
    // the bytes read.
    std::int64_t WaitForRead(std::int64_t bytes)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait_for(lock, std::chrono::seconds(1), [&] { return _read >= bytes; });
        return _read;
    }

private:
    void Drain()
    {
        char buffer[4096];
        for (;;) {
            {
                const std::lock_guard<std::mutex> lock(_mutex);
                if (_stop)
                    return;
            }
            pollfd ready{_master, POLLIN, 0};
            if (poll(&ready, 1, 50) != 1)
                continue;
            const ssize_t got = read(_master, buffer, sizeof buffer);
            if (got <= 0)
                continue;
            const std::lock_guard<std::mutex> lock(_mutex);
            _read += got;
            _changed.notify_all();
        }
    }

    int _master = -1;
    int _slave = -1;
    int _savedError = -1;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _stop = false;
    std::int64_t _read = 0;
    std::thread _reader;
};

void WriteLines(benchmark::State& state, DrainedTerminal& terminal)
{
    const std::string line(static_cast<std::size_t>(state.range(0)), 'x');
    // The terminal turns the newline into two bytes.
    const std::int64_t lineBytes = state.range(0) + 2;
    std::int64_t written = 0;
    std::int64_t read = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        backend::WriteStandardErrorLine(line);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        written += lineBytes;
        read = terminal.WaitForRead(read + lineBytes);
    }
    state.SetBytesProcessed(written);
    state.counters["taken"] = static_cast<double>(read) / static_cast<double>(written);
}

void BM_LineOnATerminalAsFound(benchmark::State& state)
{
    DrainedTerminal terminal;
    if (!terminal.Open()) {
        state.SkipWithError("no pty");
        return;
    }
    WriteLines(state, terminal);
}
BENCHMARK(BM_LineOnATerminalAsFound)->Arg(100)->Arg(1000)->UseManualTime();

void BM_LineOnATerminalOpenedAnew(benchmark::State& state)
{
    DrainedTerminal terminal;
    if (!terminal.Open()) {
        state.SkipWithError("no pty");
        return;
    }
    // Standard output too is opened anew as it is found: the pty's while
    // the streams are prepared, so that the benchmark's own output keeps
    // its description.
    const int savedOutput = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    backend::KeepStandardStreamsFromBlocking();
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    WriteLines(state, terminal);
}
BENCHMARK(BM_LineOnATerminalOpenedAnew)->Arg(100)->Arg(1000)->UseManualTime();

} // namespace

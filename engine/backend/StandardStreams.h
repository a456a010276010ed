#pragma once

// The program's standard output and standard error, which whoever started
// the program may have stopped reading (a launcher's pipe left full, a
// terminal held with Ctrl-S): a write there must never hold the game, so
// one that would wait is dropped. Everything the player must know is in the
// log as well.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace backend {

// Makes every later write to descriptors 1 and 2 return at once, whoever
// writes (the game, the libraries), where the stream can be opened anew: a
// pipe, a FIFO or a terminal is opened anew for this process alone (through
// /proc/self/fd, or a terminal that is the process's controlling terminal
// through /dev/tty, whoever owns its node) and set not to block; the
// launcher's own file description, which its shell may share, keeps its
// flags. What cannot be opened anew is kept as found and written without
// waiting by WriteStandardOutput and WriteStandardError only, the libraries'
// writes there may wait: a socket (sent without waiting), a FIFO nobody
// reads, a terminal of another user's that is not the controlling one. A
// file or a closed descriptor is left as it is. SIGPIPE is ignored from then
// on, so that no write to a stream whose reader has gone, the libraries'
// included, ends the game.
void KeepStandardStreamsFromBlocking();

// The one writer of the game's standard output and standard error (a
// script's print goes through it too). It never waits, never allocates,
// keeps errno, and a reader that has gone away never ends the game with
// SIGPIPE. On a stream that does not block the bytes go in one write; what
// the stream cannot take now is dropped (the log has everything the player
// must know). On a stream kept as found (or before the streams are
// prepared), poll says whether the stream has room now, and the writer
// writes only what that room surely takes, in pieces while poll says there
// is room, and drops the rest: a pipe's room takes a whole write of up to
// 4096 bytes, a terminal's only one byte (a longer write than its room
// waits, and a terminal refuses pwritev2's RWF_NOWAIT), so a terminal kept
// as found is written a byte at a time.
void WriteStandardOutput(const char* bytes, std::size_t size) noexcept;
void WriteStandardError(const char* bytes, std::size_t size) noexcept;

// The text, its control characters shown (VisibleText.h), and a newline,
// written as WriteStandardError writes: in one write when the line fits a
// pipe's whole write. The pieces are one line's, written so without a
// byte allocated.
void WriteStandardErrorLine(const std::string& text) noexcept;
void WriteStandardErrorLine(std::initializer_list<std::string_view> pieces) noexcept;

} // namespace backend

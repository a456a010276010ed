#pragma once

// The program's standard output and standard error, which whoever started
// the program may have stopped reading (a launcher's pipe left full, a
// terminal held with Ctrl-S): a write there must never hold the game, so
// one that would wait is dropped. Everything the player must know is in the
// log as well.

#include <cstddef>
#include <string>

namespace backend {

// Makes every later write to descriptors 1 and 2 return at once, whoever
// writes (the game, the libraries). A pipe, a FIFO or a terminal is opened
// anew for this process alone and set not to block: the launcher's own
// descriptor, which its shell may share, keeps its flags. A socket cannot be
// opened anew; the writes of WriteStandardOutput and WriteStandardError to it
// do not wait, the libraries' may. A file or a closed descriptor is left as
// it is. SIGPIPE is ignored from then on, so that no write to a stream whose
// reader has gone, the libraries' included, ends the game.
void KeepStandardStreamsFromBlocking();

// The one writer of the game's standard output and standard error (a
// script's print goes through it too): the bytes go in one write, without
// allocating; when the stream cannot take them now they are dropped (a pipe
// takes a line of up to 4096 bytes whole or not at all; a longer one goes in
// such pieces while it can take them), and a reader that has gone away never
// ends the game with SIGPIPE.
void WriteStandardOutput(const char* bytes, std::size_t size) noexcept;
void WriteStandardError(const char* bytes, std::size_t size) noexcept;

// The text and a newline, written as WriteStandardError writes: in one write
// when the line fits a pipe's whole write.
void WriteStandardErrorLine(const std::string& text) noexcept;

} // namespace backend

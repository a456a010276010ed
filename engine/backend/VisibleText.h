#pragma once

// What the game writes for people to read (its standard error, its log, its
// message boxes) shows control characters, never sends them raw: a folder
// whose name holds an escape sequence commanded the terminal the game was
// started from, a script error holding a NUL was cut short at it, and a tab
// in a quoted name could not be seen. One convention, C's: a tab is "\t", a
// carriage return "\r", every other control character "\xHH" (a C1 control
// written in UTF-8, "\u0080" to "\u009F"); a line break stays a line break,
// and everything else is left as it is.

#include <cstddef>
#include <string>

namespace backend {

// The most bytes one character is shown as.
constexpr std::size_t kMostShownBytes = 6;

// How the character that begins at text[at] is shown: its bytes are put in
// `shown` (room for kMostShownBytes), their count returned, and *taken is
// set to the bytes of text it stands for. Allocates nothing.
std::size_t ShowCharacter(const char* text, std::size_t size, std::size_t at, char* shown,
                          std::size_t* taken) noexcept;

// The whole text, shown so.
std::string VisibleText(const std::string& text);

} // namespace backend

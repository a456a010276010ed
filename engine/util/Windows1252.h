#pragma once

// Typed text arrives as UTF-8; the game's byte strings are Windows-1252.

#include <cstddef>
#include <string>

// The Windows-1252 bytes of a UTF-8 text. Characters that have no
// Windows-1252 byte, and malformed sequences, are dropped.
std::string Utf8ToWindows1252(const std::string& utf8);

// The Windows-1252 byte of one code point, or -1 when there is none.
int CodePointToWindows1252(unsigned codePoint);

// A file's text that says it is UTF-8 (it began with a byte-order mark),
// made the game's Windows-1252 in place: nothing of it is dropped. A
// character that has no Windows-1252 byte becomes "?", and a byte that is
// not part of a well-formed UTF-8 sequence is kept as the byte it is (the
// text was written in the game's own encoding there). Returns how many
// characters became "?".
std::size_t Utf8FileTextToWindows1252(std::string& text);

// A file's text that begins with a UTF-8 byte-order mark, as some editors
// write it: the mark taken off and the rest made Windows-1252 as
// Utf8FileTextToWindows1252 makes it. Whether the mark was there;
// `unmapped` gets how many characters became "?". Text without the mark is
// left as it is.
bool TakeUtf8Mark(std::string& text, std::size_t& unmapped);

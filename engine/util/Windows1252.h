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

// What is said of a file's text read after its UTF-8 byte-order mark, after
// the file's name: "begins with a UTF-8 byte-order mark: its text was read
// as UTF-8", and how many of its characters became "?" when some did.
std::string DescribeUtf8MarkedText(std::size_t unmapped);

// The encoding a byte-order mark at the text's start names, of those of
// more than one byte a character ("UTF-16", "UTF-32"), which the game does
// not read; null when there is none.
const char* WideEncodingOf(const std::string& text);

// Why a file in that encoding is not read, after the file's name: "is
// UTF-16 text, which the game does not read".
std::string DescribeWideEncoding(const char* encoding);

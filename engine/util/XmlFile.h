#pragma once

// Loading and saving whole XML documents through the path resolver.

#include "engine/util/FileSystem.h"

#include <cstddef>
#include <string>

class TiXmlDocument;
class TiXmlNode;

// No file of the game nests its elements half as deep. The parser recurses
// once for every level and takes time that grows with the square of the
// depth: a file nested far deeper would take minutes to read or overflow
// the stack, so it is refused before the parse as the damaged file it is.
constexpr int kDeepestXmlNesting = 64;

// How deeply the text nests its elements, counted as the parser will meet
// them; counting stops once it passes `limit`.
int XmlNestingDepth(const std::string& text, int limit = kDeepestXmlNesting);

// Why a file did not load as XML, and how its text was read.
struct XmlLoadStatus {
    ReadStatus read;      // the file could not be read
    bool empty = false;   // nothing but blanks
    bool tooDeep = false; // nested deeper than kDeepestXmlNesting
    // "UTF-16" or "UTF-32": its byte-order mark names an encoding of more
    // than one byte a character, which the game does not read.
    const char* wideEncoding = nullptr;
    // It began with a UTF-8 byte-order mark: the text after it was read as
    // UTF-8 and made the game's Windows-1252 (Utf8FileTextToWindows1252),
    // `unmapped` of its characters, which have no Windows-1252 byte, as "?".
    bool utf8 = false;
    std::size_t unmapped = 0;
    bool Ok() const { return read.Ok() && !empty && !tooDeep && !wideEncoding; }
};

// Reads the named file (resolved) and parses it. Text that begins with a
// byte-order mark is read as the encoding it names: UTF-8 is taken into the
// game's Windows-1252, UTF-16 and UTF-32 are refused. Text without one is
// Windows-1252 as it stands. False when the file cannot be read, is in an
// encoding the game does not read, nests too deeply or is not well-formed;
// *status (when given) says which of the first three.
bool LoadXmlFile(const std::string& name, TiXmlDocument& document, XmlLoadStatus* status = nullptr);

// Why LoadXmlFile failed, from its status and the document it left, as a
// player may read it after the file's name: "is missing", "cannot be opened
// (Too many open files)", "is a FIFO, not a file", "is empty", "is UTF-16
// text, which the game does not read", "nests its elements deeper than
// 64 levels", "does not parse (line 12: Error reading end tag.)" or "holds
// no element".
std::string DescribeXmlLoadProblem(const XmlLoadStatus& status, const TiXmlDocument& document);

// The node's text as the game writes its files: one element a line,
// indented by tabs.
std::string PrintXml(const TiXmlNode& node);

// Prints the document and writes it atomically. False on failure, which
// leaves the old file untouched.
bool SaveXmlFileAtomically(const TiXmlDocument& document, const std::string& name);

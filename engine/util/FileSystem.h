#pragma once

// Every data file of the game is named by a byte string that may use "\",
// ".\", "..\" and any letter case. ResolvePath turns such a name into a real
// path; every reader goes through it.

#include <cstddef>
#include <string>
#include <vector>

// Separators become "/", ".." is kept. When the exact path does not exist,
// each component is matched case-insensitively against the folder's entries;
// a component that matches nothing is kept as written (so a writer creates it).
std::string ResolvePath(const std::string& name);

// Why a file could not be read.
enum class ReadProblem {
    None,
    Missing,    // nothing bears the name (a link to nothing is there: it cannot be opened)
    CannotOpen, // it is there but cannot be opened; `error` says why
    NotAFile,   // a folder, a FIFO, a device: no file the game reads is one
    TooLarge,   // it runs past the most a read takes (a file that never ends)
    CannotRead, // a read failed; `error` says why
};

struct ReadStatus {
    ReadProblem problem = ReadProblem::None;
    int error = 0;          // errno, for CannotOpen and CannotRead
    unsigned fileType = 0;  // the S_IFMT bits, for NotAFile
    std::size_t most = 0;   // the bound, for TooLarge
    bool Ok() const { return problem == ReadProblem::None; }
};

// The problem as a player may read it after the file's name: "is missing",
// "cannot be opened (Permission denied)", "is a FIFO, not a file", "is
// larger than 384 MB" (the bound in the largest unit it is a whole number
// of: "9 bytes", "12 KB"), "cannot be read (Input/output error)". Empty when
// there is none.
std::string DescribeReadProblem(const ReadStatus& status);

// What a file of that type (the S_IFMT bits) is, as a player may read it:
// "a file", "a folder", "a FIFO", "a character device".
std::string FileTypeName(unsigned type);

// The most bytes a read of a whole file takes: far above any file of the
// game or any save it writes.
constexpr std::size_t kMostFileBytes = std::size_t(384) << 20;

// Every file is opened without blocking (a FIFO in a file's place would
// otherwise hold the game for good) and read only when it is a regular file,
// up to `most` bytes.
ReadStatus ReadFileContents(const std::string& name, std::string& contents, std::size_t most = kMostFileBytes);

// Opens the named file as a read does, without reading it.
ReadStatus CheckReadable(const std::string& name);

// True when the named file is a regular file that can be opened for reading.
bool FileExists(const std::string& name);

// The whole file as bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& name, std::string& contents);

// The file's lines split at line feeds with a trailing carriage return
// removed; false (and why in *status when given) when it cannot be read.
bool ReadTextLines(const std::string& name, std::vector<std::string>& lines, ReadStatus* status = nullptr);

// Writes the bytes to a fresh temporary file beside the target (name +
// ".tmp"; whatever a run that ended early or anyone else left under that
// name is removed first, never written through, so a link planted there
// cannot lead the write out of the folder), flushes and syncs it, renames it
// over the target (a link in the target's place is replaced, its target
// left alone) and syncs the folder. A failure leaves the old target
// untouched and returns false with errno telling why, and the file at fault
// in *fileAtFault when given: the temporary when it could not be made, else
// the target. The target is resolved first.
bool WriteFileAtomically(const std::string& name, const std::string& contents, std::string* fileAtFault = nullptr);

// Makes `copy` hold what the file `name` holds, replacing it atomically in
// the same way: a second name of the same file where the file system allows
// it (nothing is read or written, and no save ever writes into a file in
// place), else a copy of its bytes. False as above.
bool KeepCopyAtomically(const std::string& name, const std::string& copy, std::string* fileAtFault = nullptr);

// Creates one folder with the user's normal permissions; true when it exists
// afterwards.
bool CreateFolder(const std::string& path);

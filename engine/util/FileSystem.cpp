#include "engine/util/FileSystem.h"

#include "engine/util/StringUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals component ignoring ASCII case.
bool FindEntryIgnoringCase(const std::string& folder, const std::string& component, std::string& found)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    const std::string wanted = AsciiLower(component);
    bool ok = false;
    while (dirent* entry = ::readdir(dir)) {
        if (AsciiLower(entry->d_name) == wanted) {
            found = entry->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

} // namespace

std::string ResolvePath(const std::string& name)
{
    std::string path = name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.empty() || Exists(path))
        return path;

    // Walk the components, fixing the letter case of each one that does not
    // exist as written.
    std::string result;
    std::string::size_type pos = 0;
    if (path[0] == '/') {
        result = "/";
        pos = 1;
    }
    bool matching = true;
    while (pos <= path.size()) {
        std::string::size_type slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string component = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (component.empty()) {
            if (slash == path.size())
                break;
            continue;
        }
        std::string candidate = result;
        if (!candidate.empty() && candidate.back() != '/')
            candidate += '/';
        std::string exact = candidate + component;
        if (matching && component != "." && component != ".." && !Exists(exact)) {
            std::string found;
            if (FindEntryIgnoringCase(result, component, found))
                exact = candidate + found;
            else
                matching = false;
        }
        result = exact;
        if (slash == path.size())
            break;
    }
    if (!path.empty() && path.back() == '/' && (result.empty() || result.back() != '/'))
        result += '/';
    return result;
}

namespace {

// Opens the file for reading without blocking and checks that it is a
// regular file. The descriptor (closed by the caller) when it is; -1 with
// the status telling why when not.
int OpenRegularFile(const std::string& name, ReadStatus& status, struct stat& info)
{
    const std::string path = ResolvePath(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat entry;
        // Only a name that is not there is missing: a link to nothing, a
        // file that may not be read or a process out of file handles is
        // there and must not be taken for a missing file.
        const bool missing = (error == ENOENT || error == ENOTDIR) && ::lstat(path.c_str(), &entry) != 0;
        status.problem = missing ? ReadProblem::Missing : ReadProblem::CannotOpen;
        status.error = error;
        // What is there but no file is told as what it is, whatever kept it
        // from opening: a socket cannot be opened at all, and was taken for a
        // save that only cannot be opened now.
        if (!missing && ::stat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
            status.problem = ReadProblem::NotAFile;
            status.fileType = static_cast<unsigned>(entry.st_mode & S_IFMT);
            status.error = 0;
        }
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        status.problem = ReadProblem::CannotRead;
        status.error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        status.problem = ReadProblem::NotAFile;
        status.fileType = static_cast<unsigned>(info.st_mode & S_IFMT);
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& path)
{
    const int dirfd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
}

// Failure with errno kept (EIO when nothing set it) and the file named.
bool Failed(const std::string& file, std::string* fileAtFault)
{
    const int reason = errno != 0 ? errno : EIO;
    if (fileAtFault)
        *fileAtFault = file;
    errno = reason;
    return false;
}

// Removes whatever bears the temporary's name: a file left by a run that
// ended mid-save, or a link planted there. A folder in its way stays and
// fails the write.
bool ClearTemporary(const std::string& temporary, std::string* fileAtFault)
{
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) {
        errno = 0;
        return true;
    }
    return Failed(temporary, fileAtFault);
}

// A count of bytes in the largest unit that it is a whole number of: a
// bound of 9 bytes reads "9 bytes", not "0 MB".
std::string ByteCount(std::size_t bytes)
{
    constexpr std::size_t kilo = 1024;
    if (bytes >= kilo * kilo && bytes % (kilo * kilo) == 0)
        return std::to_string(bytes / (kilo * kilo)) + " MB";
    if (bytes >= kilo && bytes % kilo == 0)
        return std::to_string(bytes / kilo) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace

std::string FileTypeName(unsigned type)
{
    switch (type) {
    case S_IFREG: return "a file";
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a FIFO";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFSOCK: return "a socket";
    default: return "not a regular file";
    }
}

std::string DescribeReadProblem(const ReadStatus& status)
{
    switch (status.problem) {
    case ReadProblem::None: return std::string();
    case ReadProblem::Missing: return "is missing";
    case ReadProblem::CannotOpen: return std::string("cannot be opened (") + std::strerror(status.error) + ")";
    case ReadProblem::NotAFile: return "is " + FileTypeName(status.fileType) + ", not a file";
    case ReadProblem::TooLarge: return "is larger than " + ByteCount(status.most);
    case ReadProblem::CannotRead: return std::string("cannot be read (") + std::strerror(status.error) + ")";
    }
    return std::string();
}

ReadStatus CheckReadable(const std::string& name)
{
    ReadStatus status;
    struct stat info {};
    const int fd = OpenRegularFile(name, status, info);
    if (fd >= 0)
        ::close(fd);
    return status;
}

bool FileExists(const std::string& name)
{
    return CheckReadable(name).Ok();
}

namespace {

// Closes the descriptor however the read ends: an allocation that fails
// for a large file (a low "ulimit -v") left it open for good.
class ClosedAtEnd {
public:
    explicit ClosedAtEnd(int fd) : _fd(fd) {}
    ~ClosedAtEnd() { ::close(_fd); }
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

private:
    int _fd;
};

} // namespace

ReadStatus ReadFileContents(const std::string& name, std::string& contents, std::size_t most)
{
    ReadStatus status;
    std::string().swap(contents);
    struct stat info {};
    const int fd = OpenRegularFile(name, status, info);
    if (fd < 0)
        return status;
    const ClosedAtEnd closed(fd);
    // Read in place at the size the file has now, then on to its end should
    // it have grown (or should it, as some system files do, give no size),
    // but never past the bound: a file that never ends is no game file.
    const auto size = static_cast<unsigned long long>(info.st_size > 0 ? info.st_size : 0);
    std::size_t have = 0;
    if (size > most) {
        status.problem = ReadProblem::TooLarge;
    } else {
        contents.resize(static_cast<std::size_t>(size));
        char buffer[65536];
        for (;;) {
            const bool inPlace = have < contents.size();
            const ssize_t n = inPlace ? ::read(fd, &contents[have], contents.size() - have)
                                      : ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                status.problem = ReadProblem::CannotRead;
                status.error = errno;
                break;
            }
            if (n == 0)
                break;
            if (!inPlace)
                contents.append(buffer, static_cast<std::size_t>(n));
            have += static_cast<std::size_t>(n);
            if (have > most) {
                status.problem = ReadProblem::TooLarge;
                break;
            }
        }
    }
    if (status.problem == ReadProblem::TooLarge)
        status.most = most;
    if (status.Ok())
        contents.resize(have);
    else
        std::string().swap(contents);
    return status;
}

bool ReadWholeFile(const std::string& name, std::string& contents)
{
    return ReadFileContents(name, contents).Ok();
}

bool ReadTextLines(const std::string& name, std::vector<std::string>& lines, ReadStatus* status)
{
    std::string contents;
    const ReadStatus read = ReadFileContents(name, contents);
    if (status)
        *status = read;
    if (!read.Ok())
        return false;
    std::string::size_type start = 0;
    while (start < contents.size()) {
        std::string::size_type end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return true;
}

bool WriteFileAtomically(const std::string& name, const std::string& contents, std::string* fileAtFault)
{
    const std::string target = ResolvePath(name);
    const std::string temporary = target + ".tmp";
    errno = 0;
    if (!ClearTemporary(temporary, fileAtFault))
        return false;
    // A fresh file only: never one that is there, never through a link.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failed(temporary, fileAtFault);
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        written += static_cast<size_t>(n);
    }
    const bool complete = written == contents.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!complete || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int reason = errno != 0 ? errno : EIO;
        ::unlink(temporary.c_str());
        errno = reason;
        return Failed(target, fileAtFault);
    }
    SyncFolder(target);
    return true;
}

bool KeepCopyAtomically(const std::string& name, const std::string& copy, std::string* fileAtFault)
{
    const std::string from = ResolvePath(name);
    const std::string to = ResolvePath(copy);
    const std::string temporary = to + ".tmp";
    errno = 0;
    struct stat info {};
    // A link is copied by its bytes: a second name of the link would follow
    // whatever it points at later.
    if (::lstat(from.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (!ClearTemporary(temporary, fileAtFault))
            return false;
        if (::link(from.c_str(), temporary.c_str()) == 0) {
            if (::rename(temporary.c_str(), to.c_str()) != 0) {
                const int reason = errno;
                ::unlink(temporary.c_str());
                errno = reason;
                return Failed(to, fileAtFault);
            }
            // A rename between two names of one file (the copy already a
            // second name of it) leaves both names: the temporary goes.
            ::unlink(temporary.c_str());
            SyncFolder(to);
            return true;
        }
    }
    // No second names here (or not a plain file): the bytes are copied.
    std::string contents;
    const ReadStatus read = ReadFileContents(from, contents);
    if (!read.Ok()) {
        errno = read.error != 0 ? read.error : EIO;
        return Failed(from, fileAtFault);
    }
    return WriteFileAtomically(to, contents, fileAtFault);
}

bool CreateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    struct stat st;
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

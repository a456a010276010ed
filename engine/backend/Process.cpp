#include "engine/backend/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <pwd.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <new>
#include <utility>

extern char** environ;

namespace backend {

namespace {

// What the file holds while the owner's process with that id holds it,
// once it has opened its display.
std::string OwnerLine(const std::string& owner, int pid)
{
    return owner + ", process " + std::to_string(pid) + "\n";
}

// What it holds before: a start that waits for its display has no window
// to bring to the front, and may never have one.
std::string StartingOwnerLine(const std::string& owner, int pid)
{
    return owner + ", process " + std::to_string(pid) + ", opening its display\n";
}

// And once its main loop has ended: it is on its way out, and its window,
// if it still has one, is no longer the game's to bring forward.
std::string ClosingOwnerLine(const std::string& owner, int pid)
{
    return owner + ", process " + std::to_string(pid) + ", closing\n";
}

// Puts the line in the locked file in place of what it held.
bool WriteLine(int fd, const std::string& line)
{
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
}

std::string FileText(int fd)
{
    std::string text;
    char buffer[256];
    for (off_t at = 0; text.size() < 4096;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

} // namespace

InstanceLock AcquireInstanceLock(const std::string& lockFile, const std::string& owner)
{
    InstanceLock lock;
    // The lock file is written (the owner's line): a link planted in its
    // place, or a second name of another file, is taken away, never written
    // through, and so is a FIFO or another special file, which is never
    // waited on.
    struct stat entry {};
    if (::lstat(lockFile.c_str(), &entry) == 0 &&
        (S_ISREG(entry.st_mode) ? entry.st_nlink > 1 : !S_ISDIR(entry.st_mode)))
        ::unlink(lockFile.c_str());
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd >= 0 && (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode))) {
        ::close(fd);
        lock.error = EINVAL;
        return lock;
    }
    if (fd < 0) {
        lock.error = errno;
        return lock;
    }
    // Not flock: a lock on the open file is shared by every process that
    // inherits the descriptor, and a message box's forked child outlived a
    // killed game holding it, which kept every later start out.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &whole) != 0) {
        lock.error = errno;
        if (lock.error == EACCES || lock.error == EAGAIN) {
            lock.state = InstanceLock::State::HeldElsewhere;
            struct flock holder = whole;
            if (::fcntl(fd, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK)
                lock.holder = holder.l_pid;
            // Another program that locks the file (by mistake or not) is no
            // running copy of this one, and the request to come to the front
            // would end it.
            // The line alone does not make the holder the game: every game
            // leaves its line when it ends, and the id it names may since
            // have gone to another program that locks the file.
            const bool sameProgram = lock.holder > 0 && RunsThisProgram(lock.holder);
            // Bearing this program's name, another program file is no copy
            // of this one that is sure to take the request.
            lock.holderIsOtherBuild = lock.holder > 0 && !sameProgram &&
                                      ProcessName(lock.holder) == ProcessName(static_cast<int>(::getpid()));
            const auto readLine = [&] {
                const std::string text = FileText(fd);
                lock.holderStarting = text == StartingOwnerLine(owner, lock.holder);
                lock.holderClosing = text == ClosingOwnerLine(owner, lock.holder);
                lock.holderIsOwner =
                    lock.holderStarting || lock.holderClosing || text == OwnerLine(owner, lock.holder);
            };
            if (sameProgram)
                readLine();
            if (sameProgram && !lock.holderIsOwner) {
                // A copy started a moment before may hold the lock and not
                // yet have written its line: it is looked at once more.
                ::usleep(100000);
                readLine();
            }
        }
        ::close(fd);
        return lock;
    }
    lock.state = InstanceLock::State::Taken;
    lock.descriptor = fd;
    // A file that cannot be written is still locked; a later start then
    // takes its holder for another program, and says which one it is.
    const bool written = WriteLine(fd, StartingOwnerLine(owner, static_cast<int>(::getpid())));
    static_cast<void>(written);
    return lock;
}

void MarkClosing(const InstanceLock& lock, const std::string& owner) noexcept
{
    if (lock.state != InstanceLock::State::Taken || lock.descriptor < 0)
        return;
    // Out of memory on the way out, the line stays as it was: the save
    // that follows matters more.
    try {
        const bool written = WriteLine(lock.descriptor, ClosingOwnerLine(owner, static_cast<int>(::getpid())));
        static_cast<void>(written);
    } catch (const std::bad_alloc&) {
    }
}

void MarkDisplayOpened(const InstanceLock& lock, const std::string& owner)
{
    if (lock.state != InstanceLock::State::Taken || lock.descriptor < 0)
        return;
    // The line is written whole in one write after the file is emptied: a
    // start that reads it between finds it empty, and looks once more.
    const bool written = WriteLine(lock.descriptor, OwnerLine(owner, static_cast<int>(::getpid())));
    static_cast<void>(written);
}

namespace {

// Where the link /proc/<pid>/exe leads, without the mark the system adds
// when the file was replaced or removed since; empty when it cannot be read.
std::string ExecutableAt(const std::string& proc)
{
    char target[4096];
    const ssize_t length = ::readlink((proc + "/exe").c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target)
        return std::string();
    std::string path(target, static_cast<std::size_t>(length));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

bool ReadWhole(int fd, void* into, std::size_t size, off_t at)
{
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        at += got;
    }
    return true;
}

// The GNU build id that the linker notes in an ELF program file of this
// process's kind (its class and byte order); empty when the file has none.
std::string BuildId(int fd)
{
    ElfW(Ehdr) header{};
    if (!ReadWhole(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return std::string();
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
    constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif
    constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum > 256)
        return std::string();
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!ReadWhole(fd, &segment, sizeof segment, static_cast<off_t>(header.e_phoff + i * sizeof segment)))
            return std::string();
        if (segment.p_type != PT_NOTE || segment.p_filesz > 65536)
            continue;
        std::string notes(segment.p_filesz, '\0');
        if (!ReadWhole(fd, notes.data(), notes.size(), static_cast<off_t>(segment.p_offset)))
            continue;
        // Names and descriptions are padded to the segment's alignment.
        const std::size_t align = segment.p_align == 8 ? 8 : 4;
        const auto padded = [align](std::size_t size) { return (size + align - 1) / align * align; };
        for (std::size_t at = 0; at + sizeof(ElfW(Nhdr)) <= notes.size();) {
            ElfW(Nhdr) note{};
            std::memcpy(&note, notes.data() + at, sizeof note);
            const std::size_t name = at + sizeof note;
            const std::size_t description = name + padded(note.n_namesz);
            if (note.n_namesz > notes.size() || note.n_descsz > notes.size() ||
                description + note.n_descsz > notes.size())
                break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && notes.compare(name, 4, "GNU", 4) == 0)
                return notes.substr(description, note.n_descsz);
            at = description + padded(note.n_descsz);
        }
    }
    return std::string();
}

// Whether the two program files are one build: the same build id (the
// game's program is linked with one; a file without is not taken for it).
bool SameBuild(const std::string& one, const std::string& other)
{
    const int a = ::open(one.c_str(), O_RDONLY | O_CLOEXEC);
    const int b = a < 0 ? -1 : ::open(other.c_str(), O_RDONLY | O_CLOEXEC);
    bool same = false;
    if (a >= 0 && b >= 0) {
        const std::string idA = BuildId(a);
        const std::string idB = BuildId(b);
        same = !idA.empty() && idA == idB;
    }
    if (b >= 0)
        ::close(b);
    if (a >= 0)
        ::close(a);
    return same;
}

} // namespace

bool RunsThisProgram(int pid)
{
    if (pid <= 0)
        return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    struct stat theirs {};
    struct stat ours {};
    if (::stat((proc + "/exe").c_str(), &theirs) == 0 && ::stat("/proc/self/exe", &ours) == 0 &&
        theirs.st_dev == ours.st_dev && theirs.st_ino == ours.st_ino)
        return true;
    // The game updated while it ran: its executable was replaced at the same
    // path, and that copy is still the game.
    const std::string path = ExecutableAt(proc);
    if (!path.empty() && path == ExecutableAt("/proc/self"))
        return true;
    // The same game built or installed in another folder: the program's
    // files differ, the program does not.
    return SameBuild(proc + "/exe", "/proc/self/exe");
}

std::string ExecutableOf(int pid)
{
    return pid > 0 ? ExecutableAt("/proc/" + std::to_string(pid)) : std::string();
}

std::string ExecutablePath()
{
    return ExecutableAt("/proc/self");
}

void KeepStandardStreamsOpen()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number: this very descriptor.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

std::string ProcessName(int pid)
{
    if (pid <= 0)
        return std::string();
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    std::string name = FileText(fd);
    ::close(fd);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\0'))
        name.pop_back();
    return name;
}

namespace {

volatile sig_atomic_t g_frontRequested = 0;

void OnFrontRequest(int)
{
    g_frontRequested = 1;
}

} // namespace

void ListenForFrontRequests()
{
    struct sigaction action {};
    action.sa_handler = OnFrontRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

bool AskToComeToFront(int holder)
{
    // The request ends a program that does not listen for it.
    return holder > 0 && RunsThisProgram(holder) && ::kill(holder, SIGUSR1) == 0;
}

bool TakeFrontRequest()
{
    if (!g_frontRequested)
        return false;
    g_frontRequested = 0;
    return true;
}

std::string UserDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return xdg;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/')
        home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        home = pw->pw_dir;
    if (home.empty() || home == "/")
        return std::string();
    return home + "/.local/share";
}

namespace {

bool Spawn(const std::string& program, const std::vector<std::string>& arguments, pid_t& pid)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The game ignores SIGPIPE for its own streams' sake; the program it
    // starts gets the default action, as from a shell.
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0)
        return false;
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    const bool spawned = ::posix_spawnattr_setsigdefault(&attributes, &pipe) == 0 &&
                         ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF) == 0 &&
                         ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ) == 0;
    ::posix_spawnattr_destroy(&attributes);
    return spawned;
}

} // namespace

namespace {

ProgramStarter& Starter()
{
    static ProgramStarter starter;
    return starter;
}

} // namespace

void SetProgramStarter(ProgramStarter starter)
{
    Starter() = std::move(starter);
}

bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments)
{
    if (Starter())
        return Starter()(program, arguments);
    pid_t pid = 0;
    if (!Spawn(program, arguments, pid))
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) != 127;
}

bool OpenWithShell(const std::string& target)
{
    if (Starter())
        return Starter()("xdg-open", {target});
    pid_t pid = 0;
    if (!Spawn("xdg-open", {target}, pid))
        return false;
    // Reap it without waiting for the document's program to end.
    ::waitpid(pid, nullptr, WNOHANG);
    return true;
}

} // namespace backend

#pragma once

// Process services of the platform: the single-instance lock, the user's data
// folder, starting programs and opening documents.

#include <functional>
#include <string>
#include <vector>

namespace backend {

// The single-instance lock: taken (its descriptor stays open for the life
// of the process), held by another process (holder: that process's id, 0
// when the system does not tell; holderIsOwner: the file names that process
// as the owner asked for, and it runs this very program; holderStarting:
// that owner has not opened its display yet, and has no window to bring to
// the front; holderClosing: that owner's main loop has ended, and it is on
// its way out, with no window to bring forward; holderIsOtherBuild: it bears this program's name but runs
// another program file, such as another build of the game, which cannot
// safely be asked anything), or not to be had at all (the file cannot be
// opened or locked: errno in error).
struct InstanceLock {
    enum class State { Taken, HeldElsewhere, Failed };
    State state = State::Failed;
    int descriptor = -1;
    int error = 0;
    int holder = 0;
    bool holderIsOwner = false;
    bool holderStarting = false;
    bool holderClosing = false;
    bool holderIsOtherBuild = false;
};

// Takes an exclusive record lock on the whole file, created when missing,
// and writes into it the owner's name, this process's id, and that it is
// still opening its display. A record lock belongs to the process alone: a
// child it forks (a message box's) never holds it, and it goes when the
// process ends, however it ends. Any program can lock the file: only one
// that the file names as the owner, and that runs this program, is a
// running copy of it.
InstanceLock AcquireInstanceLock(const std::string& lockFile, const std::string& owner);

// The lock's owner has opened its display: its line no longer says that it
// is opening it, and a later start may ask it to come to the front.
void MarkDisplayOpened(const InstanceLock& lock, const std::string& owner);

// The lock's owner has ended its main loop: its line says that it is
// closing, and a later start waits for it to end rather than ask it to come
// to the front.
void MarkClosing(const InstanceLock& lock, const std::string& owner) noexcept;

// True when the process runs this very program: its executable, as the
// system shows it under /proc, is this process's (or, replaced on disk
// since it started, lay at the same path), or a copy of it in another
// folder: a file of the same build (the same build id; a file without one
// is not taken for this program). A process id is used again once its
// process has ended, so the id a lock file names may belong to any program
// by now.
bool RunsThisProgram(int pid);

// The path of the process's executable; empty when the system does not tell.
std::string ExecutableOf(int pid);

// The name the system gives the process (its command); empty when it does
// not tell.
std::string ProcessName(int pid);

// Another start of the program asks the one that holds the lock to bring
// its window to the front. ListenForFrontRequests must come before the lock
// is taken; AskToComeToFront sends the request (a signal that ends a
// program not listening for it) to a holder that runs this program, and to
// no other process (false when it cannot be sent); TakeFrontRequest tells
// whether one came since the last call.
void ListenForFrontRequests();
bool AskToComeToFront(int holder);
bool TakeFrontRequest();

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed. Done first: a file the program opens later would otherwise take
// the lowest free number, and a write meant for the standard output (a
// script's print) would land in that file.
void KeepStandardStreamsOpen();

// The path of this program's executable; empty when the system does not tell.
std::string ExecutablePath();

// $XDG_DATA_HOME, else ~/.local/share of the user; empty when neither exists.
std::string UserDataFolder();

// Runs the program with the arguments and waits for it. True when it started
// and ended normally (whatever its exit code).
bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments);

// Opens a document or address with the desktop's handler ("xdg-open"), the
// target passed as one argument; does not wait.
bool OpenWithShell(const std::string& target);

// Where RunAndWait and OpenWithShell start their programs. Tests install a
// stand-in that records each start (the program and its arguments as they
// would reach it) and answers whether it started; the program then runs
// nothing. An empty function puts the real spawning back.
using ProgramStarter = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
void SetProgramStarter(ProgramStarter starter);

} // namespace backend

#include "engine/backend/MessageBox.h"

#include "engine/backend/QuitRequest.h"
#include "engine/backend/Window.h"
#include "engine/backend/XErrorHandlers.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace backend {

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the box's state is shared between two processes");

// Written by the program and by the box's process, on both sides of the
// fork: it lies in memory both share.
struct SharedBoxState {
    std::atomic<int> boxProcess{0}; // the process showing the box; 0 before it exists
    std::atomic<int> quitSignal{0}; // a request to end the program while a box was up
};

SharedBoxState* g_shared = nullptr;
// Read in the forked child: only a child forked while a box is shown is
// the box's process.
volatile sig_atomic_t g_boxUp = 0;
pid_t g_program = 0;

MessageBoxShower& Shower()
{
    static MessageBoxShower shower;
    return shower;
}

void EndBoxProcessAtOnce()
{
    ::_exit(1);
}

// In every forked child, before the fork call returns there.
void OnForkedChild()
{
    if (!g_boxUp)
        return;
    // The box's process ends with the program, however the program ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != g_program)
        ::_exit(0);
    g_shared->boxProcess.store(::getpid());
    // A request that came before this process could be told of it.
    if (g_shared->quitSignal.load() != 0)
        ::_exit(0);
    // The box's process ends with _exit. Only the windowing library calls
    // exit() in it, when the display goes away under the box: that ran the
    // program's own exit handlers and static destructors in this copy of it,
    // one of them waited on a sound thread that the fork did not copy, and
    // the program, waiting for its box, stood for ever. Handlers registered
    // last run first: this one ends the process before any of them.
    std::atexit(EndBoxProcessAtOnce);
}

void OnQuitRequest(int signal)
{
    NoteQuitRequest(signal);
    g_shared->quitSignal.store(signal);
    const int box = g_shared->boxProcess.load();
    if (box > 0)
        ::kill(box, SIGKILL);
}

bool Prepare()
{
    static const bool prepared = [] {
        void* memory = ::mmap(nullptr, sizeof(SharedBoxState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return false;
        g_shared = new (memory) SharedBoxState();
        return ::pthread_atfork(nullptr, nullptr, OnForkedChild) == 0;
    }();
    return prepared;
}

// SDL's box does not wrap: a long line runs off the screen, and with it
// the end of the message. Lines are broken between words; a longer word
// stands on its own line. A message that names a path gives it a line of
// its own, which is left whole up to this width.
std::string Wrapped(const std::string& text)
{
    constexpr std::size_t kWidth = 100;
    std::string out;
    std::size_t lineLength = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            out += '\n';
            lineLength = 0;
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::size_t word = end - at;
        if (lineLength > 0 && lineLength + 1 + word > kWidth) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out.append(text, at, word);
        lineLength += word;
        at = end < text.size() && text[end] == ' ' ? end + 1 : end;
    }
    return out;
}

} // namespace

void ShowMessageBox(const std::string& title, const std::string& wholeText)
{
    // A program asked to end never waits for a player's click: whoever
    // shows the box has written its text to the log and the standard error.
    // Nor does one whose display has gone, where no box can show.
    if (QuitRequestSignal() != 0 || XDisplayLost())
        return;
    const std::string text = Wrapped(wholeText);
    const bool standIn = static_cast<bool>(Shower());
    if (!standIn && !RealDisplay())
        return;
    if (!Prepare()) {
        // Without the shared state the box would still show; only the quit
        // request would wait for it.
        if (standIn)
            Shower()(title, text);
        else
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        return;
    }
    g_program = ::getpid();
    g_shared->boxProcess.store(0);
    struct sigaction onQuit {};
    onQuit.sa_handler = OnQuitRequest;
    sigemptyset(&onQuit.sa_mask);
    struct sigaction previousTerm {};
    struct sigaction previousInt {};
    ::sigaction(SIGTERM, &onQuit, &previousTerm);
    ::sigaction(SIGINT, &onQuit, &previousInt);
    g_boxUp = 1;

    if (standIn)
        Shower()(title, text);
    else
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);

    g_boxUp = 0;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    g_shared->boxProcess.store(0);
    // The request goes where it would have gone without the box.
    if (const int signal = g_shared->quitSignal.load())
        ::raise(signal);
}

void SetMessageBoxShower(MessageBoxShower shower)
{
    Shower() = std::move(shower);
}

} // namespace backend

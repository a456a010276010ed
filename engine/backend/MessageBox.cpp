#include "engine/backend/MessageBox.h"

#include "engine/backend/MessageBoxFont.h"
#include "engine/backend/MessageBoxLayout.h"
#include "engine/backend/QuitRequest.h"
#include "engine/backend/VisibleText.h"
#include "engine/backend/Window.h"
#include "engine/backend/XErrorHandlers.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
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

// The screen a box comes up on when the game's window cannot tell: the
// size of that window.
constexpr int kLeastScreenWidth = 800;
constexpr int kLeastScreenHeight = 600;

// The text laid out to fit the screen the box comes up on: the first
// display, where SDL centres a box that has no parent window, and the font
// SDL's X11 box draws in, measured where the box is drawn by X.
std::string LaidOutForTheScreen(const std::string& text, const std::string& wholeTextIsAt)
{
    int width = kLeastScreenWidth;
    int height = kLeastScreenHeight;
    BoxFont font = FallbackBoxFont();
    if (RealDisplay()) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            width = bounds.w;
            height = bounds.h;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "x11") == 0)
            MeasureXBoxFont(font);
    }
    return LayOutBoxText(text, width, height, font, "[... cut short here: the whole message is " + wholeTextIsAt + "]");
}

} // namespace

void ShowMessageBox(const std::string& wholeTitle, const std::string& wholeText, const std::string& wholeTextIsAt)
{
    // A program asked to end never waits for a player's click: whoever
    // shows the box has written its text to the log and the standard error.
    // Nor does one whose display has gone, where no box can show.
    if (QuitRequestSignal() != 0 || XDisplayLost())
        return;
    const std::string text = LaidOutForTheScreen(VisibleText(wholeText), wholeTextIsAt);
    const std::string title = VisibleText(wholeTitle);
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
    struct sigaction previousHangUp {};
    ::sigaction(SIGTERM, &onQuit, &previousTerm);
    ::sigaction(SIGINT, &onQuit, &previousInt);
    // A hang-up is a request to end the program too, unless it is ignored
    // (a start under nohup).
    ::sigaction(SIGHUP, nullptr, &previousHangUp);
    const bool hangUpTaken = previousHangUp.sa_handler != SIG_IGN || (previousHangUp.sa_flags & SA_SIGINFO);
    if (hangUpTaken)
        ::sigaction(SIGHUP, &onQuit, nullptr);
    g_boxUp = 1;

    if (standIn)
        Shower()(title, text);
    else
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);

    g_boxUp = 0;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    if (hangUpTaken)
        ::sigaction(SIGHUP, &previousHangUp, nullptr);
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

#include "engine/backend/Window.h"

#include "engine/backend/LibraryLoadWatch.h"
#include "engine/backend/QuitRequest.h"
#include "engine/backend/XErrorHandlers.h"
#include "engine/backend/XDisplayProbe.h"

#include <GL/gl.h>
#include <SDL2/SDL_syswm.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace backend {

namespace {

void RequestGl21()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// The game's window on X, and whether another program has destroyed it (as
// "xdotool windowclose" does): the game ran on with no window, and a later
// start brought a window to the front that was not there.
std::atomic<unsigned long> g_watchedXWindow{0};
std::atomic<bool> g_destroyedByAnother{false};

// Sees every X event SDL hands on, and lets none into the queue: only the
// destruction of the game's window is looked for.
int WatchXEvents(void*, SDL_Event* event)
{
    if (event->type != SDL_SYSWMEVENT)
        return 1;
    const SDL_SysWMmsg* message = event->syswm.msg;
    const unsigned long watched = g_watchedXWindow.load();
    if (watched != 0 && message && message->subsystem == SDL_SYSWM_X11 &&
        message->msg.x11.event.type == DestroyNotify && message->msg.x11.event.xdestroywindow.window == watched) {
        g_destroyedByAnother.store(true);
        // What the windowing library still asks about it fails, as expected.
        ExpectXErrorsAbout(watched);
    }
    return 0;
}

// Watches the window, where it is one of X's.
void WatchForDestruction(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    g_destroyedByAnother.store(false);
    g_watchedXWindow.store(info.info.x11.window);
    SDL_SetEventFilter(WatchXEvents, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

} // namespace

bool XDriverMayOpen()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked || !asked[0])
        return true;
    // SDL tries the drivers of the comma-separated list in turn, each name
    // taken whole, in any case.
    for (const char* name = asked;;) {
        const char* end = std::strchr(name, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - name) : std::strlen(name);
        if (length == 3 && SDL_strncasecmp(name, "x11", 3) == 0)
            return true;
        if (!end)
            return false;
        name = end + 1;
    }
}

namespace {

// The X display that SDL's video may open: the one DISPLAY names, when the
// X driver may be tried; empty when no X display is opened.
std::string XDisplayToOpen()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !display[0] || !XDriverMayOpen())
        return std::string();
    return display;
}

// The X display that video may open, tried once, before video starts on
// it (video is not started on one that did not answer).
struct XDisplayTried {
    std::string name;    // empty when no X display is opened
    std::string silent;  // the name, when it did not answer
    std::string failure; // why it could not be opened, when it answered so
};

const XDisplayTried& TriedXDisplay()
{
    static const XDisplayTried tried = [] {
        XDisplayTried display;
        display.name = XDisplayToOpen();
        if (!display.name.empty() &&
            ProbeXDisplay(display.name, std::chrono::seconds(kDisplayAnswerSeconds), &display.failure) ==
                DisplayAnswer::Silent)
            display.silent = display.name;
        return display;
    }();
    return tried;
}

// LoadGlLibrary's load, not yet given back by UnloadGlLibrary.
bool g_glLibraryKept = false;

} // namespace

bool RealDisplay()
{
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool DisplayMissing()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return SDL_WasInit(SDL_INIT_VIDEO) && !RealDisplay() && !(asked && asked[0]);
}

bool DisplayAnswers()
{
    return TriedXDisplay().silent.empty();
}

bool InitVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // The display is tried first, for a bounded time: SDL's opening of a
    // display that never answers waits for good, with SIGTERM taken by SDL
    // and never acted on.
    if (!DisplayAnswers())
        return false;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The handler of X errors that SDL's X driver keeps, and puts back as
    // it closes its connection, is the game's.
    if (XDriverMayOpen())
        InstallXErrorHandlers(true);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        return false;
    // SDL's events have installed its handling of SIGTERM and SIGINT.
    WatchQuitRequests();
    // SDL's X driver has set its handler of X errors, which ends the
    // process with the X library's own: the game's take their place.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        InstallXErrorHandlers();
    return true;
}

const std::string& SilentDisplay()
{
    return TriedXDisplay().silent;
}

const std::string& XDisplayFailure()
{
    return TriedXDisplay().failure;
}

bool DesktopSize(int& width, int& height)
{
    SDL_DisplayMode mode;
    if (!InitVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return false;
    width = mode.w;
    height = mode.h;
    return true;
}

bool LoadGlLibrary(std::string& failure)
{
    if (!InitVideo()) {
        failure = SDL_GetError();
        return false;
    }
    // The GL library stays loaded from here on: the window's context and any
    // later one share the driver loaded once. The driver's own modules stay
    // loaded even after UnloadGlLibrary (see LibraryLoadWatch.h).
    static const bool libraryKept = [] {
        const LibraryLoadWatch watch;
        const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
        watch.KeepNewLibraries();
        return loaded;
    }();
    if (!libraryKept)
        failure = SDL_GetError();
    g_glLibraryKept = libraryKept;
    return libraryKept;
}

void UnloadGlLibrary()
{
    if (!g_glLibraryKept)
        return;
    g_glLibraryKept = false;
    SDL_GL_UnloadLibrary();
}

bool CurrentContextIsGl21(std::string& failure)
{
    // "major.minor[.release] vendor text", whatever the profile.
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!text || std::sscanf(text, "%d.%d", &major, &minor) != 2) {
        failure = "the OpenGL version cannot be read";
        return false;
    }
    if (major < 2 || (major == 2 && minor < 1)) {
        failure = "OpenGL 2.1 is not available (the driver offers " + std::string(text) + ")";
        return false;
    }
    return true;
}

Window::~Window()
{
    Destroy();
}

bool Window::Create(const WindowDesc& desc)
{
    _failure.clear();
    if (!LoadGlLibrary(_failure))
        return false;
    RequestGl21();
    Uint32 flags = SDL_WINDOW_OPENGL | (desc.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (desc.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width,
                               desc.height, flags);
    if (!_window) {
        _failure = SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context || SDL_GL_MakeCurrent(_window, _context) != 0 || !CurrentContextIsGl21(_failure)) {
        if (_failure.empty())
            _failure = SDL_GetError();
        Destroy();
        return false;
    }
    _swapIntervalSet = SDL_GL_SetSwapInterval(1) == 0;
    WatchForDestruction(_window);
    return true;
}

bool Window::DestroyedByAnother() const
{
    return _window && g_destroyedByAnother.load();
}

void Window::Destroy()
{
    if (_context) {
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
    }
    if (_window) {
        // Its own destruction is no other program's.
        g_watchedXWindow.store(0);
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    _swapIntervalSet = false;
}

void Window::Show()
{
    if (_window)
        SDL_ShowWindow(_window);
}

void Window::Hide()
{
    if (_window)
        SDL_HideWindow(_window);
}

void Window::Raise()
{
    if (_window)
        SDL_RaiseWindow(_window);
}

void Window::Restore()
{
    if (_window)
        SDL_RestoreWindow(_window);
}

void Window::SetFullscreen(bool fullscreen)
{
    if (_window)
        SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const
{
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::IsMinimized() const
{
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetAlwaysOnTop(bool onTop)
{
    if (_window)
        SDL_SetWindowAlwaysOnTop(_window, onTop ? SDL_TRUE : SDL_FALSE);
}

void Window::SetSize(int width, int height)
{
    if (_window)
        SDL_SetWindowSize(_window, width, height);
}

void Window::SetPosition(int x, int y)
{
    if (_window)
        SDL_SetWindowPosition(_window, x, y);
}

void Window::Size(int& width, int& height) const
{
    width = 800;
    height = 600;
    if (_window)
        SDL_GetWindowSize(_window, &width, &height);
}

void Window::Position(int& x, int& y) const
{
    x = 0;
    y = 0;
    if (_window)
        SDL_GetWindowPosition(_window, &x, &y);
}

int Window::CaptionHeight() const
{
    int top = 0;
    if (!_window || SDL_GetWindowBordersSize(_window, &top, nullptr, nullptr, nullptr) != 0)
        return 0;
    return top;
}

void Window::SwapBuffers()
{
    if (!_window)
        return;
    // A swap need not flush: under the offscreen driver it does nothing at
    // all, and the driver would queue frame after frame until its buffers
    // fill. One flush a frame keeps the queue (and the teardown) short on a
    // display. With no display, a flush is not enough: on a busy machine a
    // software renderer falls behind, and its queue of frames not yet drawn
    // holds tens of megabytes. There the frame is finished before the next.
    if (RealDisplay())
        glFlush();
    else
        glFinish();
    SDL_GL_SwapWindow(_window);
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode;
    if (!_window || SDL_GetWindowDisplayMode(_window, &mode) != 0)
        return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void Window::DrawableSize(int& width, int& height) const
{
    width = 800;
    height = 600;
    if (_window)
        SDL_GL_GetDrawableSize(_window, &width, &height);
}


SDL_Cursor* CreateSystemCursor(bool hand)
{
    return SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
}

void SetCursor(SDL_Cursor* cursor)
{
    if (cursor)
        SDL_SetCursor(cursor);
}

void FreeCursor(SDL_Cursor* cursor)
{
    if (cursor && SDL_WasInit(SDL_INIT_VIDEO))
        SDL_FreeCursor(cursor);
}

void ShowSystemCursor(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool GlobalMousePosition(int& x, int& y)
{
    x = 0;
    y = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    SDL_GetGlobalMouseState(&x, &y);
    return true;
}

} // namespace backend

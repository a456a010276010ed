#pragma once

// The platform window: one SDL window with an OpenGL 2.1 compatibility
// context. The engine's MainWindow holds the behaviour; this only translates.

#include <string>

#include <SDL2/SDL.h>

namespace backend {

struct WindowDesc {
    std::string title;
    int width = 800;
    int height = 600;
    bool visible = false;
    bool fullscreen = false; // desktop full screen, the picture scaled and letterboxed
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window centred on the desktop and makes its context current.
    // Fails, with the reason in Failure, when video or the GL library is
    // unavailable or the context is not OpenGL 2.1 or later.
    bool Create(const WindowDesc& desc);
    const std::string& Failure() const { return _failure; }
    // Destroys the context and then the window. Nothing may call GL afterwards.
    void Destroy();
    bool IsOpen() const { return _window != nullptr; }
    // Whether another program has destroyed the window (on X): nothing can
    // be shown in it any more.
    bool DestroyedByAnother() const;

    void Show();
    void Hide();
    void Raise();
    void Restore();
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    bool IsMinimized() const;
    void SetAlwaysOnTop(bool onTop);
    // Client-area size and position, in window coordinates.
    void SetSize(int width, int height);
    void SetPosition(int x, int y);
    void Size(int& width, int& height) const;
    void Position(int& x, int& y) const;
    // The height of the caption and top frame above the client area (0 when
    // the window system does not tell).
    int CaptionHeight() const;
    // Flushes the frame's GL commands, then presents.
    void SwapBuffers();
    // Whether the driver took the swap interval of 1 at creation. Even when it
    // did, a swap need not wait for the display (software GL, offscreen).
    bool SwapIntervalSet() const { return _swapIntervalSet; }
    // The refresh rate of the window's display in Hz; 0 when unknown.
    int RefreshRate() const;

    SDL_Window* Handle() const { return _window; }
    Uint32 Id() const { return _window ? SDL_GetWindowID(_window) : 0; }
    void DrawableSize(int& width, int& height) const;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _swapIntervalSet = false;
    std::string _failure;
};

// Starts SDL's video and timer parts once; true when video is available.
// An X display that has not answered within kDisplayAnswerSeconds is given
// up on: video is not started, now or later (SilentDisplay names it). On X,
// the game's handlers of X errors take the X library's place
// (XErrorHandlers.h).
bool InitVideo();

// How long the start waits for an X display to answer.
constexpr int kDisplayAnswerSeconds = 10;
// Whether video may open an X display: SDL_VIDEODRIVER names the X driver
// anywhere in its list (SDL tries them in turn), or names none (SDL's own
// choice tries X).
bool XDriverMayOpen();
// Tries the X display that video may open (the one DISPLAY names, where
// XDriverMayOpen), once, waiting at most kDisplayAnswerSeconds; false when
// it did not answer. Without SDL: the start tries it before it takes the
// single-instance lock.
bool DisplayAnswers();
// The X display that did not answer when video was started; empty when
// none was given up on.
const std::string& SilentDisplay();
// Why the X display that video may open could not be opened when it was
// tried, in words ("no connection can be made to /tmp/.X11-unix/X5 (No such
// file or directory)"); empty when it opened, or none was tried.
const std::string& XDisplayFailure();

// The desktop's size; false when no display answers.
bool DesktopSize(int& width, int& height);

// The system's cursors. A cursor made here is freed with FreeCursor before
// the video system shuts down.
SDL_Cursor* CreateSystemCursor(bool hand);
void SetCursor(SDL_Cursor* cursor);
void FreeCursor(SDL_Cursor* cursor);
// The system cursor's display: showing or hiding twice changes nothing.
void ShowSystemCursor(bool visible);
// The pointer on the desktop; false when the system cannot tell.
bool GlobalMousePosition(int& x, int& y);

// True when SDL's video runs on a real display (not the offscreen or dummy
// driver).
bool RealDisplay();

// True when video runs on a driver without a display (offscreen or dummy)
// that nobody asked for in SDL_VIDEODRIVER: SDL fell back to it because no
// real display could be opened (no DISPLAY, as over ssh), and a window
// would show nowhere.
bool DisplayMissing();

// Starts video and loads the GL library, which stays loaded; false with the
// reason when either is unavailable.
bool LoadGlLibrary(std::string& failure);
// Gives LoadGlLibrary's load back, at the program's end before SDL_Quit:
// SDL frees what it keeps of a loaded library only when it is unloaded.
void UnloadGlLibrary();

// True when the current context is OpenGL 2.1 or later; false with the reason
// otherwise.
bool CurrentContextIsGl21(std::string& failure);

} // namespace backend

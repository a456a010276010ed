/*
 * Creates the game's one window for an 800 x 600 picture and turns the platform's events into the
 * game's input state. The constructor picks windowed or fullscreen, creates the window and only
 * then starts the render device on it; Release undoes this in the opposite order. Window
 * coordinates reach the 800 x 600 picture through a centred letterbox that keeps its shape.
 * WindowProc hands each event to a handler that updates g_input, g_keyDown and the application's
 * active state. The display mode lives in g_windowed, which the constructor and SetDisplayMode set
 * and the coordinate mapping reads.
 */
#include "engine/platform/MainWindow.h"

#include "engine/platform/Application.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/InputState.h"
#include "engine/platform/RendererCheck.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StartUp.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/render/RenderDevice.h"
#include "engine/script/ScriptHost.h"
#include "engine/util/Windows1252.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstring>
#include <string>

// 0 means fullscreen; any other value means windowed.
int g_windowed = 1;
int g_desktopWidth = 0;
int g_desktopHeight = 0;
int g_captionHeight = 0;
// Indexed by virtual key code 0 to 255. It is set on key down and cleared on key up, on focus loss
// and when the window is constructed.
bool g_keyDown[256];
// Counts only presses of keys not already held, so a held key's repeated key-down events add
// nothing.
unsigned g_keyPresses = 0; // demohelp
bool g_windowDestroyed = false;

namespace {
const int kLogicalWidth = 800;
const int kLogicalHeight = 600;
} // namespace

void LogSystemInformation()
{
    g_log.Write("System information", "Blue");
    struct utsname name;
    if (uname(&name) == 0)
        g_log.WritePlain(std::string("OS: ") + name.sysname + " " + name.release);
    else
        g_log.WritePlain("OS: unknown");
    struct sysinfo info;
    if (sysinfo(&info) == 0) {
        // A mem_unit of 0 is taken as 1, so the totals are not all 0. For example, a totalram of
        // 2,000,000 with a mem_unit of 4096 logs 8,000,000K.
        const unsigned long long unit = info.mem_unit ? info.mem_unit : 1;
        const unsigned long long total = static_cast<unsigned long long>(info.totalram) * unit / 1024;
        const unsigned long long free = static_cast<unsigned long long>(info.freeram) * unit / 1024;
        g_log.WritePlain("Memory: " + std::to_string(total) + "K total, " + std::to_string(free) + "K free");
    }
}

MainWindow::MainWindow(int mode, bool visible)
{
    std::memset(g_keyDown, 0, sizeof g_keyDown);
    g_windowDestroyed = false;
    g_windowed = mode;
    // A desktop smaller than the picture in either direction forces fullscreen whatever mode was
    // asked for: 1024 x 576 goes fullscreen because 576 < 600. If the desktop size cannot be read,
    // the mode asked for stands.
    if (backend::DesktopSize(g_desktopWidth, g_desktopHeight) &&
        (g_desktopWidth < kLogicalWidth || g_desktopHeight < kLogicalHeight))
        g_windowed = 0;

    LogSystemInformation();

    backend::WindowDesc desc;
    desc.title = g_windowTitle.empty() ? g_settings.windowTitle : g_windowTitle;
    desc.width = kLogicalWidth;
    desc.height = kLogicalHeight;
    desc.visible = visible;
    desc.fullscreen = g_windowed == 0;
    // On failure the render device is never started. Release checks IsOpen before releasing the
    // device.
    if (!_window.Create(desc)) {
        ReportRendererFailure(_window.Failure());
        return;
    }
    // The adapter can only be asked once its context exists.
    g_renderDevice.Init(_window);
    g_renderDevice.LogAdapterInfo();
    _window.Raise();
    if (g_windowed == 0) {
        _window.SetAlwaysOnTop(true);
    } else {
        // The caption height is recorded only in windowed mode.
        g_captionHeight = _window.CaptionHeight();
        PlaceWindowed(g_desktopWidth);
    }
    _window.Raise();
}

MainWindow::~MainWindow()
{
    Release();
}

// Centring uses the desktop size stored at construction; displayWidth decides only the top-left
// case. On a 1920 x 1080 desktop the window goes to (560, 240).
void MainWindow::PlaceWindowed(int displayWidth)
{
    _window.SetAlwaysOnTop(false);
    _window.SetSize(kLogicalWidth, kLogicalHeight);
    // The client area is centred; on a desktop exactly 800 wide it fills the
    // screen and the caption lies above it.
    if (displayWidth == kLogicalWidth)
        _window.SetPosition(0, 0);
    else
        _window.SetPosition(g_desktopWidth / 2 - kLogicalWidth / 2, g_desktopHeight / 2 - kLogicalHeight / 2);
}

// Hides the window without destroying it; Release destroys it.
void MainWindow::Destroy()
{
    g_windowDestroyed = true;
    _window.Hide();
    if (g_application)
        g_application->OnWindowClosed();
}

void MainWindow::Release()
{
    // GPU objects go while their context still lives.
    if (_window.IsOpen())
        g_renderDevice.Release();
    _window.Destroy();
}

void MainWindow::SetDisplayMode(int mode)
{
    // Asking for the current mode changes nothing and leaves the pointer as it is.
    if (mode == g_windowed)
        return;
    g_windowed = mode;
    if (g_application)
        g_application->fullscreen = mode == 0;
    if (mode == 0) {
        _window.SetFullscreen(true);
        _window.SetAlwaysOnTop(true);
        _window.Raise();
        // The device scales the 800 x 600 picture into the desktop's mode.
        g_renderDevice.SetWindowed(mode);
        if (g_application)
            g_application->customCursorInUse = true;
    } else {
        _window.SetFullscreen(false);
        _window.Show();
        _window.Raise();
        g_renderDevice.SetWindowed(mode);
        int displayWidth = g_desktopWidth;
        int displayHeight = g_desktopHeight;
        // A failed query keeps the stored desktop size.
        backend::DesktopSize(displayWidth, displayHeight);
        g_captionHeight = _window.CaptionHeight();
        PlaceWindowed(displayWidth);
    }
    // The next FollowPointer reads the mouse position afresh, because the picture has moved under
    // it.
    _pointerStale = true;
}

void MainWindow::Show()
{
    _window.Show();
    _window.Raise();
}

void MainWindow::BringToFront()
{
    _window.Show();
    if (_window.IsMinimized())
        _window.Restore();
    _window.Raise();
}

// A non-positive area gives the plain picture at the origin. For 1920 x 1080 the scale is min(2.4,
// 1.8) = 1.8, which gives the rectangle (240, 0, 1440, 1080).
Rect MainWindow::LetterboxFor(int areaWidth, int areaHeight)
{
    if (areaWidth <= 0 || areaHeight <= 0)
        return Rect(0, 0, kLogicalWidth, kLogicalHeight);
    // The largest rectangle of the picture's shape that fits, centred: the
    // same rectangle the GL layer draws into.
    const double scale = std::min(areaWidth / double(kLogicalWidth), areaHeight / double(kLogicalHeight));
    const int w = static_cast<int>(kLogicalWidth * scale + 0.5);
    const int h = static_cast<int>(kLogicalHeight * scale + 0.5);
    return Rect((areaWidth - w) / 2, (areaHeight - h) / 2, w, h);
}

void MainWindow::MapToLogical(int areaWidth, int areaHeight, int areaX, int areaY, int& x, int& y)
{
    const Rect box = LetterboxFor(areaWidth, areaHeight);
    // The product is taken in long long so that large areas cannot overflow int, and the divisor
    // is held to at least 1. With the 1920 x 1080 box, x 960 maps to (960 - 240) * 800 / 1440 =
    // 400. A point in a bar, such as x 100, clamps to 0.
    const long long lx = static_cast<long long>(areaX - box.x) * kLogicalWidth / std::max(box.w, 1);
    const long long ly = static_cast<long long>(areaY - box.y) * kLogicalHeight / std::max(box.h, 1);
    x = static_cast<int>(std::clamp<long long>(lx, 0, kLogicalWidth - 1));
    y = static_cast<int>(std::clamp<long long>(ly, 0, kLogicalHeight - 1));
}

Rect MainWindow::LetterboxRect() const
{
    int w = kLogicalWidth, h = kLogicalHeight;
    _window.DrawableSize(w, h);
    // In windowed mode the whole drawable is used; only fullscreen is letterboxed.
    if (g_windowed != 0)
        return Rect(0, 0, w, h);
    return LetterboxFor(w, h);
}

// Maps through the letterbox in windowed mode as well. An 800 x 600 window gives scale 1 and an
// unchanged point.
void MainWindow::WindowToLogical(int windowX, int windowY, int& x, int& y) const
{
    int w = kLogicalWidth, h = kLogicalHeight;
    _window.Size(w, h);
    MapToLogical(w, h, windowX, windowY, x, y);
}

void MainWindow::FollowPointer()
{
    if (!_pointerStale)
        return;
    // The flag is cleared before the checks, so a failed lookup is not retried until
    // PointerMayHaveMoved marks the pointer stale again.
    _pointerStale = false;
    int globalX = 0, globalY = 0;
    if (!_window.IsOpen() || !backend::RealDisplay() || !backend::GlobalMousePosition(globalX, globalY))
        return;
    int left = 0, top = 0, w = 0, h = 0;
    _window.Position(left, top);
    _window.Size(w, h);
    const int windowX = globalX - left;
    const int windowY = globalY - top;
    // A pointer outside the window leaves the input position as it was.
    if (windowX < 0 || windowY < 0 || windowX >= w || windowY >= h)
        return;
    int x = 0, y = 0;
    WindowToLogical(windowX, windowY, x, y);
    g_input.MouseMove(x, y);
}

void SetFullscreenMode()
{
    if (!g_application || !g_application->mainWindow)
        return;
    ScopedTimerPause pause;
    g_application->mainWindow->SetDisplayMode(0);
}

void SetWindowedMode()
{
    if (!g_application || !g_application->mainWindow)
        return;
    ScopedTimerPause pause;
    g_application->mainWindow->SetDisplayMode(1);
}

namespace {

// A button held or a key down when the focus went elsewhere never sees its
// release: forget them so nothing stays stuck.
void ClearHeldInput()
{
    g_input.buttonDown = false;
    g_input.rightButton = false;
    std::memset(g_keyDown, 0, sizeof g_keyDown);
}

void OnWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // Stops the sound and ends the loop, once.
        g_application->OnWindowClosed();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Regaining focus while minimized does not resume the game.
        if (g_application->mainWindow && g_application->mainWindow->Platform().IsMinimized())
            break;
        // Resumes the sound and restarts the clock.
        g_application->OnActivated();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ClearHeldInput();
        // Pauses the sound and the clock.
        g_application->OnDeactivated();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        g_application->Repaint();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MOVED:
        // A change of mode takes effect here where the window system does
        // it later than asked.
        if (g_application->mainWindow)
            g_application->mainWindow->PointerMayHaveMoved();
        break;
    default:
        break;
    }
}

void OnKeyDown(const SDL_KeyboardEvent& key)
{
    const int code = ToVirtualKey(key.keysym.sym);
    // Keys with no virtual code in 0 to 255 are ignored, both here and on key up.
    if (code < 0 || code > 255)
        return;
    if (!g_keyDown[code])
        ++g_keyPresses; // demohelp
    // Key scripts exist only for codes below 91. They run on the first press of a key and never on
    // its repeats, and the code is checked against the size of keyScripts.
    if (!g_keyDown[code] && code < 91) {
        const std::vector<std::string>& scripts = g_application->keyScripts;
        if (static_cast<std::size_t>(code) < scripts.size() && !scripts[code].empty())
            RunScriptString(scripts[code]);
    }
    g_keyDown[code] = true;
    // Keys that type a control character; every other character comes
    // through text input.
    const int character = ControlCharacterOf(code);
    if (character >= 0)
        g_input.OnChar(character);
}

void OnTextInput(const SDL_TextInputEvent& input)
{
    // Bytes below 32 are dropped; control characters come only through OnKeyDown.
    for (char byte : Utf8ToWindows1252(input.text)) {
        const int code = static_cast<unsigned char>(byte);
        if (code >= 32)
            g_input.OnChar(code);
    }
}

void StorePointer(int windowX, int windowY)
{
    if (g_application->mainWindow) {
        g_application->mainWindow->WindowToLogical(windowX, windowY, g_input.x, g_input.y);
    } else {
        g_input.x = windowX;
        g_input.y = windowY;
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& motion)
{
    int x = motion.x, y = motion.y;
    if (g_application->mainWindow)
        g_application->mainWindow->WindowToLogical(motion.x, motion.y, x, y);
    g_input.MouseMove(x, y);
}

void OnMouseButtonDown(const SDL_MouseButtonEvent& button)
{
    StorePointer(button.x, button.y);
    if (button.button == SDL_BUTTON_LEFT) {
        // Every second press of a quick series is a double click, and only that.
        if (button.clicks >= 2 && button.clicks % 2 == 0) {
            g_input.DoubleClick();
            return;
        }
        g_input.rightButton = false;
        g_input.MouseDown();
    } else if (button.button == SDL_BUTTON_RIGHT) {
        g_input.rightButton = true;
        g_input.MouseDown();
    }
}

void OnMouseButtonUp(const SDL_MouseButtonEvent& button)
{
    StorePointer(button.x, button.y);
    if (button.button == SDL_BUTTON_LEFT) {
        g_input.MouseUp();
    } else if (button.button == SDL_BUTTON_RIGHT) {
        // A right release clears both button flags itself before calling MouseUp.
        g_input.rightButton = false;
        g_input.buttonDown = false;
        g_input.MouseUp();
    }
}

} // namespace

void WindowProc(const SDL_Event& event)
{
    // Every handler dereferences g_application; this check is what lets them do so.
    if (!g_application)
        return;
    switch (event.type) {
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_KEYDOWN: OnKeyDown(event.key); break;
    case SDL_KEYUP: {
        const int code = ToVirtualKey(event.key.keysym.sym);
        if (code >= 0 && code < 256)
            g_keyDown[code] = false;
        break;
    }
    case SDL_TEXTINPUT: OnTextInput(event.text); break;
    case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN: OnMouseButtonDown(event.button); break;
    case SDL_MOUSEBUTTONUP: OnMouseButtonUp(event.button); break;
    default: break;
    }
}

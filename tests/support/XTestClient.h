#pragma once

// A small X client for tests that drive a program's window from outside,
// as another program on the desktop would. Built with the X library where
// the system has it; without it, XTestClientAvailable says so and the rest
// finds nothing.

#include <chrono>
#include <string>
#include <sys/types.h>

namespace testing_support {

bool XTestClientAvailable();

// The top-level window of that process on the display (the one that names
// it in _NET_WM_PID); 0 when none came within the limit.
unsigned long WindowOfProcess(const std::string& display, pid_t pid, std::chrono::milliseconds limit);

// Where a window stands, on a screen of that size.
struct XWindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int screenWidth = 0;
    int screenHeight = 0;
};

// Waits up to `limit` for a window titled `title` to be shown on the display
// (a top-level window, or one a window manager framed), and tells where it
// stands; false when none was.
bool WaitForXWindow(const std::string& display, const std::string& title, std::chrono::milliseconds limit,
                    XWindowPlace& place);

// Whether a window manager runs on the display (it names its check window
// on the root window), waiting at most the limit for one.
bool WindowManagerRuns(const std::string& display, std::chrono::milliseconds limit);

// Sends the window the drag-and-drop message of a drag moving over it from
// a source window that does not exist: a program taking drops answers the
// source, and so asks the display about a window that is not there
// (BadWindow). False when it could not be sent.
bool SendDragPositionFromNoWindow(const std::string& display, unsigned long window);

// Destroys another client's window, as a misbehaving program or window
// manager may ("xdotool windowclose" does). False when it could not ask.
bool DestroyWindow(const std::string& display, unsigned long window);

// Has the display close the connection of the client that made the window,
// as xkill does; the display runs on. False when it could not ask.
bool CloseConnectionOf(const std::string& display, unsigned long window);

} // namespace testing_support

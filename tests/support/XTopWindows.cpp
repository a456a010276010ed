/*
 * Finds a window on the X display by its title and reports where it stands. WaitForXWindow opens
 * its own display connection and searches again every 50 ms until the deadline passes.
 * ShownWindowTitled does each search, depth first, through three levels of windows below the root.
 * Once a window is found, WaitForXWindow reads the window's size, its origin in root coordinates
 * and the default screen's size, then closes the connection.
 */
#include "tests/support/XTopWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <thread>

namespace testing_support {

namespace {

// The window of that title among `parent`'s children and theirs, once it
// is shown; 0 when there is none.
Window ShownWindowTitled(Display* display, Window parent, const std::string& title, int depth)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // When the query fails, nothing has been allocated yet, so returning here leaks nothing.
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    // The first match ends the search, and a match inside an earlier child's subtree wins over
    // later siblings.
    for (unsigned i = 0; i < count && !found; ++i) {
        // The name's bytes, of whatever encoding: an ASCII title reads the
        // same in each.
        XTextProperty name{};
        // A child with no name is not matched itself, but its subtree is still searched below.
        if (XGetWMName(display, children[i], &name) && name.value) {
            const std::string named(reinterpret_cast<const char*>(name.value), name.nitems);
            XWindowAttributes attributes{};
            // The whole title must match byte for byte, and a mapped window under an unmapped
            // ancestor is not viewable, so it does not count as shown.
            if (named == title && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name.value);
        }
        if (!found && depth > 0)
            found = ShownWindowTitled(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

bool WaitForXWindow(const std::string& title, std::chrono::seconds limit, XWindowPlace& place)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    const auto until = std::chrono::steady_clock::now() + limit;
    Window window = 0;
    // The search runs at least once, even for a zero limit, and the steady clock keeps wall-clock
    // changes from stretching the wait.
    while (!(window = ShownWindowTitled(display, root, title, 2)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (window) {
        XWindowAttributes attributes{};
        Window child = 0;
        XGetWindowAttributes(display, window, &attributes);
        // Translating the window's (0, 0) gives its top-left corner on the root.
        XTranslateCoordinates(display, window, root, 0, 0, &place.x, &place.y, &child);
        place.width = attributes.width;
        place.height = attributes.height;
        place.screenWidth = DisplayWidth(display, DefaultScreen(display));
        place.screenHeight = DisplayHeight(display, DefaultScreen(display));
    }
    // When no window is found, place keeps whatever values it came with.
    XCloseDisplay(display);
    return window != 0;
}

} // namespace testing_support

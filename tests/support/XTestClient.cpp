#include "tests/support/XTestClient.h"

#include <limits>
#include <thread>

#if defined(VELMORA_TEST_XLIB)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {

namespace {

// A window of another client may go at any moment: the errors that brings
// are this client's to ignore, where the X library's own handler would end
// the test program.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

class Connection {
public:
    explicit Connection(const std::string& name)
        : _previous(XSetErrorHandler(IgnoreError))
        , _display(XOpenDisplay(name.c_str()))
    {
    }
    ~Connection()
    {
        if (_display)
            XCloseDisplay(_display);
        XSetErrorHandler(_previous);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* operator*() const { return _display; }

private:
    XErrorHandler _previous;
    Display* _display;
};

// The first 32-bit value of the window's property; false when it has none.
bool CardinalProperty(Display* display, Window window, Atom property, Atom type, unsigned long& value)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &count,
                                         &after, &data) == Success &&
                      actualType == type && format == 32 && count == 1 && data;
    if (read)
        value = *reinterpret_cast<unsigned long*>(data);
    if (data)
        XFree(data);
    return read;
}

// The first window under `parent`, down to `depth` levels of children, that
// `matches`; None when there is none.
template <typename Matches>
Window FindWindowBelow(Display* display, Window parent, int depth, const Matches& matches)
{
    Window root = None;
    Window up = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        if (matches(children[i]))
            found = children[i];
        else if (depth > 0)
            found = FindWindowBelow(display, children[i], depth - 1, matches);
    }
    if (children)
        XFree(children);
    return found;
}

// The window that names that process in _NET_WM_PID, at any depth.
Window FindWindowOf(Display* display, Window root, Atom pidProperty, pid_t pid)
{
    return FindWindowBelow(display, root, std::numeric_limits<int>::max(), [&](Window window) {
        unsigned long named = 0;
        return CardinalProperty(display, window, pidProperty, XA_CARDINAL, named) &&
               named == static_cast<unsigned long>(pid);
    });
}

// The window of that title among the root's children and theirs, two levels
// down (a window manager's frame and what it holds), once it is shown.
Window ShownWindowTitled(Display* display, Window root, const std::string& title)
{
    return FindWindowBelow(display, root, 2, [&](Window window) {
        // The name's bytes, of whatever encoding: an ASCII title reads the
        // same in each.
        XTextProperty name{};
        if (!XGetWMName(display, window, &name) || !name.value)
            return false;
        const std::string named(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
        XWindowAttributes attributes{};
        return named == title && XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    });
}

} // namespace

bool XTestClientAvailable()
{
    return true;
}

unsigned long WindowOfProcess(const std::string& display, pid_t pid, std::chrono::milliseconds limit)
{
    const Connection connection(display);
    if (!*connection)
        return 0;
    const Atom pidProperty = XInternAtom(*connection, "_NET_WM_PID", False);
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const Window found = FindWindowOf(*connection, DefaultRootWindow(*connection), pidProperty, pid);
        if (found != None || std::chrono::steady_clock::now() >= until)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool WaitForXWindow(const std::string& display, const std::string& title, std::chrono::milliseconds limit,
                    XWindowPlace& place)
{
    const Connection connection(display);
    Display* d = *connection;
    if (!d)
        return false;
    const Window root = DefaultRootWindow(d);
    const auto until = std::chrono::steady_clock::now() + limit;
    Window window = None;
    while ((window = ShownWindowTitled(d, root, title)) == None && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (window == None)
        return false;
    XWindowAttributes attributes{};
    Window child = None;
    XGetWindowAttributes(d, window, &attributes);
    XTranslateCoordinates(d, window, root, 0, 0, &place.x, &place.y, &child);
    place.width = attributes.width;
    place.height = attributes.height;
    place.screenWidth = DisplayWidth(d, DefaultScreen(d));
    place.screenHeight = DisplayHeight(d, DefaultScreen(d));
    return true;
}

bool WindowManagerRuns(const std::string& display, std::chrono::milliseconds limit)
{
    const Connection connection(display);
    if (!*connection)
        return false;
    const Atom check = XInternAtom(*connection, "_NET_SUPPORTING_WM_CHECK", False);
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        unsigned long window = 0;
        if (CardinalProperty(*connection, DefaultRootWindow(*connection), check, XA_WINDOW, window) && window != 0)
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool SendDragPositionFromNoWindow(const std::string& display, unsigned long window)
{
    const Connection connection(display);
    if (!*connection)
        return false;
    Display* d = *connection;
    // A window made and destroyed again: its number names no window, and
    // this client does not give it out again before it ends.
    const Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(d, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "XdndPosition", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(gone);
    event.xclient.data.l[2] = (100 << 16) | 100; // where the pointer is, on the root window
    event.xclient.data.l[3] = CurrentTime;
    event.xclient.data.l[4] = static_cast<long>(XInternAtom(d, "XdndActionCopy", False));
    const bool sent = XSendEvent(d, window, False, NoEventMask, &event) != 0;
    XSync(d, False);
    return sent;
}

namespace {

// One request about the window, made and waited for; false when the display
// could not be opened.
bool AskAbout(const std::string& display, unsigned long window, int (*request)(Display*, XID))
{
    const Connection connection(display);
    if (!*connection)
        return false;
    request(*connection, window);
    XSync(*connection, False);
    return true;
}

} // namespace

bool DestroyWindow(const std::string& display, unsigned long window)
{
    return AskAbout(display, window, XDestroyWindow);
}

bool CloseConnectionOf(const std::string& display, unsigned long window)
{
    return AskAbout(display, window, XKillClient);
}

} // namespace testing_support

#else

namespace testing_support {

bool XTestClientAvailable()
{
    return false;
}

unsigned long WindowOfProcess(const std::string&, pid_t, std::chrono::milliseconds)
{
    return 0;
}

bool WaitForXWindow(const std::string&, const std::string&, std::chrono::milliseconds, XWindowPlace&)
{
    return false;
}

bool WindowManagerRuns(const std::string&, std::chrono::milliseconds)
{
    return false;
}

bool SendDragPositionFromNoWindow(const std::string&, unsigned long)
{
    return false;
}

bool DestroyWindow(const std::string&, unsigned long)
{
    return false;
}

bool CloseConnectionOf(const std::string&, unsigned long)
{
    return false;
}

} // namespace testing_support

#endif

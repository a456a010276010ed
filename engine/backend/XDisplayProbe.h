#pragma once

// Whether an X display answers at all. A display server that takes the
// connection and never answers (a hung X server, a forwarded connection
// whose other end is gone) held the game for ever inside the display's
// opening: deaf to SIGTERM, and holding the single-instance lock, so that
// every later start took it for a running copy. The display is tried here
// first, for a bounded time, before the windowing library opens it.

#include <chrono>
#include <string>

namespace backend {

enum class DisplayAnswer {
    Answered, // it opened, or it failed on its own (no such display, refused)
    Silent,   // nothing came back within the wait
    NotTried, // no X library on this system: nothing to try it with
};

// Opens the X display of that name as the windowing library does (the X
// library's own connection code, with its authority file) and closes it
// again, waiting at most `wait` for it. A display that has not answered
// within the wait is given up on; the attempt is left to itself in a thread
// of its own, with no signal delivered to it, and this process must not
// open that display again. One that answered but could not be opened gets
// the reason in *failure, in words ("no connection can be made to
// /tmp/.X11-unix/X5 (No such file or directory)"); *failure is left empty
// otherwise.
DisplayAnswer ProbeXDisplay(const std::string& name, std::chrono::milliseconds wait, std::string* failure = nullptr);

} // namespace backend

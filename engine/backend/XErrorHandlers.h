#pragma once

// What becomes of the X library's errors. Its own handlers end the process:
// an error in a request (a window manager restarted while the windowing
// library asked about its frame, which had gone) ended the game with no save
// and no word in the log. The game's handlers take their place: an error in
// a request is told in words and the game goes on; only a lost connection to
// the display ends it, through the program's own way out.

#include <functional>
#include <string>

namespace backend {

struct XErrorReceivers {
    // An error in a request, in words: the request, the resource it named
    // and the error. Called in the thread that made the request, inside the
    // X library, which must not be called back.
    std::function<void(const std::string& text)> requestFailed;
    // The connection to the display (named) is lost. The X library ends the
    // process once its handler returns: this saves what must be saved, and
    // gives the status the process ends with, there and then. Called inside
    // the X library with the connection dead: nothing here may draw or ask
    // that connection anything.
    std::function<int(const std::string& display)> displayLost;
};

// The program's receivers, set before video starts. Before they are set, a
// failed request is written on the standard error stream, and a lost
// display ends the process with status 1.
void SetXErrorReceivers(XErrorReceivers receivers);

// Puts the handlers in place, through the X library that SDL's X driver
// loads (looked up among the libraries loaded). Done twice: before video
// starts, where video may open X (the library is loaded for it then, as
// the driver loads it), so that the handler the driver keeps and puts back
// as it closes its connection is the game's, and once video has started on
// X (the driver sets a handler of its own as it starts). Put back by the
// driver before its connection was closed, the X library's own handler
// ended the game (status 1) on an error of the closing's last requests,
// such as the destruction of a window another program had destroyed.
// False when no X library is loaded (or, with `load`, can be loaded).
bool InstallXErrorHandlers(bool load = false);

// A failed request about that resource (a window another program has
// destroyed) is expected from now on, and not logged.
void ExpectXErrorsAbout(unsigned long resource);

// Whether the connection to the display has been lost: nothing may then try
// to show anything on it (a message box would only fail).
bool XDisplayLost();

// How many failed requests are logged in a run; one line more says that
// those after are not.
constexpr int kXErrorsLogged = 50;

} // namespace backend

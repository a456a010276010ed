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
    // process once its handler returns: this saves what must be saved and
    // ends the process itself. Called inside the X library with the display
    // dead: nothing here may draw or ask the display anything.
    std::function<void(const std::string& display)> displayLost;
};

// The program's receivers, set before video starts. Before they are set, a
// failed request is written on the standard error stream, and a lost
// display ends the process with status 1.
void SetXErrorReceivers(XErrorReceivers receivers);

// Puts the handlers in place, through the X library that SDL's X driver has
// loaded (looked up among the libraries loaded, never loaded here): done
// once video has started on X (the driver sets a handler of its own as it
// starts). False when no X library is loaded.
bool InstallXErrorHandlers();

// Whether the connection to the display has been lost: nothing may then try
// to show anything on it (a message box would only fail).
bool XDisplayLost();

// How many failed requests are logged in a run; one line more says that
// those after are not.
constexpr int kXErrorsLogged = 50;

} // namespace backend

#pragma once

// Modal message boxes. SDL shows one on X11 from a child process that the
// caller waits for, so while a box is up the program's loop stands still.
// Three things are kept sound here:
// - once a request to end the program (SIGTERM, SIGINT) came, no box is
//   shown at all: the program is on its way out, and its messages go to the
//   log and the standard error only;
// - a request to end the program that comes while a box is up closes the
//   box at once and is handed on, once the box call has returned, to the
//   handling the program had for it (SDL's, which ends the main loop): the
//   program does not wait for the player to click;
// - the box's process ends with the program, even when the program is
//   killed outright: no box is left on the screen for a program gone.

#include <functional>
#include <string>

namespace backend {

// A modal message where a real display exists (never under the offscreen
// driver), or through the stand-in a test installed; always harmless. Once a
// request to end the program came, no box is shown any more.
void ShowMessageBox(const std::string& title, const std::string& text);

// Where boxes are shown. A test installs a stand-in that shows its box as
// SDL does, from a child process it waits for; an empty function puts SDL's
// box back.
using MessageBoxShower = std::function<void(const std::string& title, const std::string& text)>;
void SetMessageBoxShower(MessageBoxShower shower);

} // namespace backend

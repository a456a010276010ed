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
// request to end the program came, no box is shown any more. The box fits
// the screen it comes up on: its lines are broken to fit, and a text too
// long for the screen is cut short with a mark that says where the whole
// text is (`wholeTextIsAt`, after "the whole message is").
void ShowMessageBox(const std::string& title, const std::string& text,
                    const std::string& wholeTextIsAt = "on the game's standard error");

// Where boxes are shown. A test installs a stand-in that shows its box as
// SDL does, from a child process it waits for; an empty function puts SDL's
// box back. The stand-in gets the text laid out for the screen (for an
// 800 x 600 one, with no real display).
using MessageBoxShower = std::function<void(const std::string& title, const std::string& text)>;
void SetMessageBoxShower(MessageBoxShower shower);

} // namespace backend

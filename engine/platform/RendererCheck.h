#pragma once

// The renderer must run: OpenGL 2.1 or later. Before the window is made,
// start-up checks that video and the GL library are there; the window's own
// context then tells whether it is OpenGL 2.1 or later (a throwaway context
// made only to ask would cost the start a second one). On either failure the
// player is told with the message "Required DirectX 8.0 or latest" titled
// "DirectX Version:" (the log and the standard error stream add the reason),
// and the start ends. A start where no display can be opened (and none
// without a display was asked for, or the X driver asked for cannot open its
// display) is told so, which display and why, and ends too, and so does one
// whose display has not answered within a few seconds.

#include <string>

// Before the window: true when a display, video and the GL library are
// available.
bool CheckRenderer();
// False, with the player told, when the X display the start tried did not
// answer within a few seconds.
bool DisplayAnswered();
// The window's context could not be made or is too old: tells the player in
// a box, and with the reason in the log and on the standard error stream.
void ReportRendererFailure(const std::string& failure);

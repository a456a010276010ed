#pragma once

// The font SDL's message box draws its text in on X11, measured on the X
// display that DISPLAY names, through the X library SDL's X driver loads
// itself: a system without X needs none of it.

#include "engine/backend/MessageBoxLayout.h"

namespace backend {

// The box's font as that display has it; false when it cannot be had (no
// X library, no display, no such font). Measured once for the process.
bool MeasureXBoxFont(BoxFont& font);

// A font no display measured: each character as wide as a wide one of the
// box's font on a common desktop, so that a box laid out with it stays
// within the screen.
BoxFont FallbackBoxFont();

} // namespace backend

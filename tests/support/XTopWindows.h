#pragma once

// The windows a program shows on the X display that DISPLAY names, for
// tests that look at where a window stands on the screen.

#include <chrono>
#include <string>

namespace testing_support {

// Where a window stands, on a screen of that size.
struct XWindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int screenWidth = 0;
    int screenHeight = 0;
};

// Waits up to `limit` for a window titled `title` to be shown (a top-level
// window, or one a window manager framed); false when none was.
bool WaitForXWindow(const std::string& title, std::chrono::seconds limit, XWindowPlace& place);

} // namespace testing_support

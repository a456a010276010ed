#pragma once

// How the text of a message box is laid out so that the box fits its
// screen. SDL's box takes the width of its longest line and the height of
// all its lines: it neither wraps nor shortens, so a long path put its
// button off the screen, and a box wider than the X server allows was never
// shown at all. The layout is a pure function of the text, the screen and
// the font; MessageBox.cpp finds the screen and the font.

#include <cstddef>
#include <functional>
#include <string>

namespace backend {

// The font a box draws its text in.
struct BoxFont {
    // Pixels one character takes: one UTF-8 sequence, or a byte that begins
    // none.
    std::function<int(const std::string& character)> width;
    // Pixels from the top of a line of text to its bottom.
    int lineHeight = 0;
};

// The size of the box SDL draws on X11 for a text of that many lines, the
// widest of them that many pixels wide, with its one button.
struct BoxSize {
    int width = 0;
    int height = 0;
};
BoxSize SdlBoxSize(int lines, int widestLine, const BoxFont& font);

// A line longer than this many characters is broken between words even
// where the screen has room for it: a word alone is not.
constexpr std::size_t kMostBoxLineCharacters = 100;

// The most a box may take of a side of the screen, nine tenths of it: the
// window manager's frame and title go around it.
constexpr int MostBoxSide(int screenSide)
{
    return screenSide * 9 / 10;
}

// The text with its lines broken so that the box fits a screen of that size,
// MostBoxSide of it either way: between words, and inside a
// word too wide for a line of its own (a long path), after its last "/"
// that fits where one stands in the line's second half, else after the
// last character that fits. A text whose lines do not all fit is cut short:
// its first lines, `mark` on lines of its own, and its last lines (a third
// of those shown), where a message says what to do.
std::string LayOutBoxText(const std::string& text, int screenWidth, int screenHeight, const BoxFont& font,
                          const std::string& mark);

} // namespace backend

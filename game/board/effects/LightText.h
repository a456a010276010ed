#pragma once

// "TitleLight" is the light of "Title": the same letters, each at the same
// pen as in "Title", in a light fill inside a dark edge. The letters of
// "Title" stand closer together than that edge is wide, so a letter's edge,
// drawn after the letter before it, covers that letter's right side. A text
// in the light that stands on its own (the board's prompts, the level's
// name at its start) is therefore drawn twice: in the light, then in
// "Title" in the light's fill colour, which lays every letter back over its
// neighbours' edges. (The books draw "Title" over their prompt's light
// anyway, blinking.)

#include "engine/util/Color.h"

#include <cstdint>
#include <string>

extern const char* const kLightFont;
extern const char* const kLightLettersFont;
// The fill the build gives the light's letters (tools/CMakeLists.txt).
extern const Color kLightFill;

// The second pass over a text drawn in the light: the text in "Title" in the
// light's fill at the given alpha, placed as DrawString places it. Leaves
// "Title" selected and the colour set.
void DrawLightLetters(int x, int y, const std::string& text, float scale, int align, std::uint8_t alpha);

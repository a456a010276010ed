#pragma once

// Where the world map's symbols sit in their pictures, as texture windows
// over the pictures' pixels.
//
// The waypoint sheet (128 x 256 pixels, cells of 64 x 32 from its top-left
// corner): stage s owns the cell in column s / 8, row s mod 8; the cell's
// left half is the symbol of a stage's first level, its right half that of
// every other level. The right column holds the "current" symbol in its top
// row, the "locked" symbol below it (halves as for a stage) and the glow in
// the left half of its third row. The country badges are one row of 32
// pixels across the whole picture per stage, stage 0 at the top.

#include "engine/render/TextureWindow.h"

class Sprite;

TextureWindow StageCell(const Sprite& sheet, int stage, bool firstLevel);
TextureWindow CurrentCell(const Sprite& sheet, bool firstLevel);
TextureWindow LockedCell(const Sprite& sheet, bool firstLevel);
TextureWindow GlowCell(const Sprite& sheet);
TextureWindow BadgeRow(const Sprite& badges, int stage);

#pragma once

// Small geometry of the board: cells and glows of the chip atlas, the parts
// of the frame's pieces, quarter turns of a cell, the direction of a vector
// and a smooth fall-off with distance.

#include "engine/render/Rect.h"
#include "engine/render/TextureWindow.h"
#include "engine/util/Point.h"

class Sprite;

// Windows in shares of the power-of-two texture a picture is padded into
// (Sprite::PaddedWindow), the same pixels whether it is padded or not.

// The chip atlas ("#squares_texture") is cut into square cells of 0.15625,
// six a row from its top-left corner. The window of cell `index`, shrunk by
// the share `inset` on every side.
TextureWindow AtlasCell(const Sprite& atlas, int index, float inset = 0.0f);
// The window of glow k of the atlas's top row (each 0.25 square).
TextureWindow AtlasGlow(const Sprite& atlas, int k);

// The board frame's picture: a square cell of 0.3125 for each piece type,
// counted from its right edge, the frame in the bottom row and its shadow
// in the row above.
TextureWindow FrameCell(const Sprite& frame, int type, bool shadow);

// What the board draws of a frame piece of `side` points: rectangles of
// its square before its turn, in points from its lower-left corner (y
// upward). Unturned, a straight piece has the board's cells above it, an
// inner corner above and to the left as well, an outer corner only above
// to the left. The frame lies under the cells, and the parts leave out the
// squares of the piece's cells but for the strip of side / 20 points (2 of
// 40) along their edges that the frame's band reaches under them: nothing
// else of the picture shows through a cell that is still turning in or out.
// Returns the number of parts (1 or 2) and fills `parts`.
int FramePieceParts(int type, int side, Rect parts[2]);

// A rectangle of a square of `side` points, turned with the square by
// `quarter` quarter turns clockwise about its centre (y upward).
Rect TurnedInSquare(const Rect& r, int side, int quarter);

// The part of `window` that a rectangle of a square of `side` points covers
// (before any turn).
TextureWindow PartWindow(const TextureWindow& window, const Rect& part, int side);

// The cell turned by `quarter` quarter turns: 0 (x, y), 1 (y, -1 - x),
// 2 (-1 - x, -1 - y), 3 (-1 - y, x).
Point RotateCell(int x, int y, int quarter);

// atan(dy / dx), plus 3.14159 for dx < 0; straight up or down for dx = 0.
float Angle(float dx, float dy);

// cos(d / r * 1.570795) for the distance d of the points when d < r, else 0.
float Falloff(float x1, float y1, float x2, float y2, float r);

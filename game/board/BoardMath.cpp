/*
 * Implements the board's small geometry: texture windows for cells and glows of the chip atlas and
 * for frame pieces, the rectangles a frame piece draws, quarter turns of rectangles and cells, a
 * vector's angle and a cosine fall-off with distance. Each function depends only on its arguments.
 * Each returns a value, except FramePieceParts, which also fills the caller's array. The texture
 * windows are built through Sprite::PaddedWindow, so callers give shares of the picture itself.
 */
#include "game/board/BoardMath.h"

#include "engine/render/Sprite.h"
#include "game/board/BoardFrame.h"

#include <cmath>

namespace {
// Shares of the power-of-two textures the pictures are padded into.
constexpr int kAtlasColumns = 6;
constexpr float kAtlasCell = 0.15625f;
constexpr float kAtlasGlow = 0.25f;
constexpr float kFrameCell = 0.3125f;
} // namespace

TextureWindow AtlasCell(const Sprite& atlas, int index, float inset)
{
    // Rows are counted down from the top edge. Index 7 is column 1 of row 1, so left is 0.15625
    // and bottom is 1 - 2 * 0.15625 = 0.6875.
    const float left = static_cast<float>(index % kAtlasColumns) * kAtlasCell;
    const float bottom = 1.0f - static_cast<float>(index / kAtlasColumns + 1) * kAtlasCell;
    // inset is added on the left and bottom edges and taken off the right and top edges, so the
    // cell shrinks evenly about its centre.
    return atlas.PaddedWindow(left + inset, left + kAtlasCell - inset, bottom + inset, bottom + kAtlasCell - inset);
}

TextureWindow AtlasGlow(const Sprite& atlas, int k)
{
    // Glows fill the top quarter of the atlas; k = 2 spans u from 0.5 to 0.75.
    const float left = kAtlasGlow * static_cast<float>(k);
    return atlas.PaddedWindow(left, left + kAtlasGlow, 1.0f - kAtlasGlow, 1.0f);
}

TextureWindow FrameCell(const Sprite& frame, int type, bool shadow)
{
    // Type 0 is the rightmost cell, with left = 1 - 0.3125 = 0.6875. A shadow moves the window up
    // by one cell.
    const float left = 1.0f - static_cast<float>(type + 1) * kFrameCell;
    const float bottom = shadow ? kFrameCell : 0.0f;
    return frame.PaddedWindow(left, left + kFrameCell, bottom, bottom + kFrameCell);
}

int FramePieceParts(int type, int side, Rect parts[2])
{
    // Integer halves: for side 40, half is 20 and reach is 2, so the inner corner's part is
    // Rect(18, 0, 22, 22).
    const int half = side / 2;
    const int reach = side / 20;
    switch (type) {
    case FramePiece::kInnerCorner: // below its cells above and to the left
        parts[0] = Rect(half - reach, 0, half + reach, half + reach);
        return 1;
    case FramePiece::kOuterCorner: // below its cells above, and right of its one cell
        parts[0] = Rect(0, 0, side, half + reach);
        // For side 40 this is Rect(18, 22, 22, 18): the strip from x 18 that rises from the band's
        // top to the piece's top.
        parts[1] = Rect(half - reach, half + reach, half + reach, half - reach);
        return 2;
    default: // below the cells above the piece, up to the band's reach
        parts[0] = Rect(0, 0, side, half + reach);
        return 1;
    }
}

Rect TurnedInSquare(const Rect& r, int side, int quarter)
{
    switch (quarter) {
    case 1:
        // The rectangle keeps its size with width and height swapped. For side 40, Rect(0, 0, 40,
        // 22) becomes Rect(0, 0, 22, 40). Any quarter other than 1 to 3 leaves it as it is.
        return Rect(r.y, side - r.x - r.w, r.h, r.w);
    case 2:
        return Rect(side - r.x - r.w, side - r.y - r.h, r.w, r.h);
    case 3:
        return Rect(side - r.y - r.h, r.x, r.h, r.w);
    default:
        return r;
    }
}

TextureWindow PartWindow(const TextureWindow& window, const Rect& part, int side)
{
    // The mapping is linear, points to shares; a part that covers the whole square gives back the
    // whole window.
    const float across = (window.uRight - window.uLeft) / static_cast<float>(side);
    const float up = (window.vTop - window.vBottom) / static_cast<float>(side);
    return {window.uLeft + across * static_cast<float>(part.x),
            window.uLeft + across * static_cast<float>(part.x + part.w),
            window.vBottom + up * static_cast<float>(part.y),
            window.vBottom + up * static_cast<float>(part.y + part.h)};
}

Point RotateCell(int x, int y, int quarter)
{
    switch (quarter) {
    case 1:
        // The turn is about the corner at the origin, so a cell index stays a cell index: (2, 0)
        // turned once becomes (0, -3).
        return Point(y, -1 - x);
    case 2:
        return Point(-1 - x, -1 - y);
    case 3:
        return Point(-1 - y, x);
    default:
        return Point(x, y);
    }
}

float Angle(float dx, float dy)
{
    // The division is avoided for dx 0; dy 0 with dx 0 gives the downward angle.
    if (dx == 0.0f)
        return dy > 0.0f ? 1.570795f : -1.570795f;
    const float angle = std::atan(dy / dx);
    // atan alone covers only the right half-plane. Adding pi for dx < 0 puts the result between
    // -pi/2 and 3pi/2, so (-1, 0) gives 3.14159.
    return dx < 0.0f ? angle + 3.14159f : angle;
}

float Falloff(float x1, float y1, float x2, float y2, float r)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d >= r)
        return 0.0f;
    // The result falls from 1 at d 0 to 0 at d r; at d = r / 2 it is cos(0.785), about 0.707. An r
    // of zero or less always gives 0.
    return std::cos(d / r * 1.570795f);
}

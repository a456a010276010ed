/*
 * Turns a stage or symbol into a texture window over half of a 64 by 32 cell, counting rows from
 * the picture's top even though windows are measured from its bottom.
 */
#include "game/screens/WaypointSheet.h"

#include "engine/render/Sprite.h"

namespace {

const float kCellWidth = 64.0f;
const float kCellHeight = 32.0f;

// One half of the cell in the column and row (from the top) given.
TextureWindow Half(const Sprite& sheet, int column, int row, bool firstLevel)
{
    const float left = static_cast<float>(column) * kCellWidth + (firstLevel ? 0.0f : kCellWidth * 0.5f);
    // Example: with a 256-high sheet, row 0 starts at 224 and row 7 at 0.
    const float bottom = static_cast<float>(sheet.imageHeight) - static_cast<float>(row + 1) * kCellHeight;
    return sheet.Window(left, bottom, kCellWidth * 0.5f, kCellHeight);
}

} // namespace

TextureWindow StageCell(const Sprite& sheet, int stage, bool firstLevel)
{
    // Negative stages take stage 0; stage 5 maps to column 0, row 5.
    const int s = stage < 0 ? 0 : stage;
    return Half(sheet, s / 8, s % 8, firstLevel);
}

TextureWindow CurrentCell(const Sprite& sheet, bool firstLevel)
{
    return Half(sheet, 1, 0, firstLevel);
}

TextureWindow LockedCell(const Sprite& sheet, bool firstLevel)
{
    return Half(sheet, 1, 1, firstLevel);
}

TextureWindow GlowCell(const Sprite& sheet)
{
    return Half(sheet, 1, 2, true);
}

TextureWindow BadgeRow(const Sprite& badges, int stage)
{
    const float s = static_cast<float>(stage < 0 ? 0 : stage);
    // Stage 2 on a 256-high picture starts at 160.
    return badges.Window(0.0f, static_cast<float>(badges.imageHeight) - (s + 1.0f) * kCellHeight,
                         static_cast<float>(badges.imageWidth), kCellHeight);
}

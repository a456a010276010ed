#include "game/board/BoardMath.h"

#include "engine/render/Sprite.h"

#include <cmath>

namespace {
constexpr int kAtlasColumns = 6;
constexpr float kAtlasGlowPixels = 128.0f;
constexpr float kFrameCellPixels = 160.0f;
} // namespace

TextureWindow AtlasCell(const Sprite& atlas, int index, float inset)
{
    const float side = static_cast<float>(kAtlasCellPixels);
    const float left = static_cast<float>(index % kAtlasColumns) * side;
    const float bottom = static_cast<float>(atlas.imageHeight) - static_cast<float>(index / kAtlasColumns + 1) * side;
    return atlas.Window(left + inset, bottom + inset, side - 2.0f * inset, side - 2.0f * inset);
}

TextureWindow AtlasGlow(const Sprite& atlas, int k)
{
    const float top = static_cast<float>(atlas.imageHeight);
    return atlas.Window(kAtlasGlowPixels * static_cast<float>(k), top - kAtlasGlowPixels, kAtlasGlowPixels,
                        kAtlasGlowPixels);
}

TextureWindow FrameCell(const Sprite& frame, int type, bool shadow)
{
    const float left = static_cast<float>(frame.imageWidth) - static_cast<float>(type + 1) * kFrameCellPixels;
    return frame.Window(left, shadow ? kFrameCellPixels : 0.0f, kFrameCellPixels, kFrameCellPixels);
}

Point RotateCell(int x, int y, int quarter)
{
    switch (quarter) {
    case 1:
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
    if (dx == 0.0f)
        return dy > 0.0f ? 1.570795f : -1.570795f;
    const float angle = std::atan(dy / dx);
    return dx < 0.0f ? angle + 3.14159f : angle;
}

float Falloff(float x1, float y1, float x2, float y2, float r)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d >= r)
        return 0.0f;
    return std::cos(d / r * 1.570795f);
}

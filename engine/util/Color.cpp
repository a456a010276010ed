/*
 * Byte helpers for colours: clamping an int into 0..255, and blending two colours linearly with
 * each channel worked out on its own.
 */
#include "engine/util/Color.h"

#include <algorithm>

std::uint8_t ClampByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t)
{
    const int delta = int(b) - int(a);
    // The product is truncated toward zero, so blending 10 toward 0 at t = 0.25 gives 10 + (-2) =
    // 8.
    return static_cast<std::uint8_t>(int(a) + static_cast<int>(static_cast<float>(delta) * t));
}

Color LerpColor(const Color& a, const Color& b, float t)
{
    return Color(LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t));
}

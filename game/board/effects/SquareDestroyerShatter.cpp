/*
 * Breaks a square into shards laid on a circle round its middle. Each shard gets an outward speed
 * plus the push, a random spin and a constant negative Y acceleration, and all fade once local
 * time passes 0.2. The constructor deletes the square from the field after reading its colour, so
 * _colour is all the effect keeps of it. Draw cuts each shard's picture from that colour's row.
 */
#include "game/board/effects/SquareDestroyerShatter.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/Random.h"
#include "game/board/GameField.h"
#include "game/board/Square.h"
#include "game/board/SquareKinds.h"
#include "game/board/effects/ChipPicture.h"

#include <cmath>

namespace {

// The shard pictures, in their pixels: eight shards a row, each 20 wide, in
// rows 20 high (the chip colours) or 80 high (the covers, colours 12 and
// above) from the picture's top.
constexpr float kShardWidth = 20.0f;
constexpr float kColourRow = 20.0f;
constexpr float kCoverRow = 80.0f;
constexpr int kFirstCover = 12;

} // namespace

SquareDestroyerShatter::SquareDestroyerShatter(Square* square, GameField* field, int pushX, int pushY)
    : FieldEffect("SquareDestroyer", 0.2f, field)
    , _colour(square ? KindColour(square->kind) : 0)
{
    _drawPass = 1;
    if (!square || !_field)
        return;
    // Shards sit evenly spaced on a circle of radius 10, or 17 for covers, starting from a random
    // angle; eight shards are 45 degrees apart.
    const int count = pushX != 0 ? 4 : 8;
    const float radius = _colour >= kFirstCover ? 17.0f : 10.0f;
    float angle = static_cast<float>(RandomInt() % 360) * kPi / 180.0f;
    const float ox = static_cast<float>(_field->_originX);
    const float oy = static_cast<float>(_field->_originY);
    for (int i = 0; i < count; ++i) {
        const float cx = std::trunc(radius * std::cos(angle));
        const float cy = std::trunc(radius * std::sin(angle));
        Shard shard{};
        shard.x = ox + cx + square->position.x + 10.0f;
        shard.y = oy + cy + square->position.y + 10.0f;
        // With the offset truncated, a shard at cx 10 pushed with pushX 1 starts with speedX 240.
        shard.speedX = 15.0f * cx + 90.0f * static_cast<float>(pushX);
        shard.speedY = static_cast<float>(RandomInt() % 200) + 5.0f * cy + 60.0f * static_cast<float>(pushY) + 150.0f;
        shard.accelY = -900.0f;
        shard.angle = 0.0f;
        shard.spin = static_cast<float>(RandomInt() % 720);
        shard.index = static_cast<float>(i);
        _shards.push_back(shard);
        angle += 2.0f * kPi / static_cast<float>(count);
    }
    // Comes last because the square is read up to here. With no square or field, no shard is made
    // and nothing is deleted.
    _field->DeleteSquare(square);
}

void SquareDestroyerShatter::Update(float dt)
{
    _time += 0.2f * dt;
    // Shards move at three quarters of dt. After local time 0.1, reached after half a unit, their
    // fall gains 1000 more per unit, 1900 in all with accelY.
    const float d = 0.75f * dt;
    for (Shard& shard : _shards) {
        shard.angle += d * shard.spin;
        shard.x += d * shard.speedX;
        shard.y += d * shard.speedY;
        shard.speedY += d * shard.accelY;
        shard.speedX /= 1.0f + d / 2.0f;
        if (_time > 0.1f)
            shard.speedY -= 1000.0f * d;
    }
}

float SquareDestroyerShatter::Alpha() const
{
    return _time <= 0.2f ? 255.0f : 255.0f - (_time - 0.2f) * 318.75f;
}

TextureWindow SquareDestroyerShatter::ShardWindow(const Sprite& picture, int index) const
{
    const bool cover = _colour >= kFirstCover;
    const float rowHeight = cover ? kCoverRow : kColourRow;
    const int row = cover ? _colour - kFirstCover : _colour;
    // Steps down from the picture's height by whole rows. Colour 0 in a 256-high picture gives
    // 236; cover 13, which is row 1, gives 256 - 160.
    const float bottom = static_cast<float>(picture.imageHeight) - static_cast<float>(row + 1) * rowHeight;
    return picture.Window(static_cast<float>(index % 8) * kShardWidth, bottom, kShardWidth, rowHeight);
}

void SquareDestroyerShatter::Draw()
{
    if (!_field)
        return;
    const Sprite* picture = _colour < kFirstCover ? _field->_piecesTexture : _field->_piecesTexture2;
    if (!picture)
        return;
    const float alpha = std::fmax(Alpha(), 0.0f);
    g_renderDevice.SetColor(Color(static_cast<std::uint8_t>(static_cast<int>(alpha))));
    picture->Bind();
    for (const Shard& shard : _shards) {
        g_renderDevice.PushMatrix();
        g_renderDevice.Translate(Vector3(shard.x + 10.0f, shard.y + 10.0f, 0.0f));
        g_renderDevice.Rotate(Vector3(0.0f, 0.0f, 1.0f), shard.angle);
        g_renderDevice.DrawRectUV(Rect(-10, -10, 20, 20), ShardWindow(*picture, static_cast<int>(shard.index)));
        g_renderDevice.PopMatrix();
    }
    RestoreDrawState();
}

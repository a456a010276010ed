/*
 * Draws a lightning bolt from one point to another, with a flickering ball at each end. The
 * constructor plays the sample and measures the bolt's length. Update re-rolls the two ball sizes
 * every 0.05 seconds, and Draw lays the bolt as a strip of repeated picture pieces, with a new
 * random texture offset each frame, and then draws the balls.
 */
#include "game/board/effects/Flash.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceManager.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/Random.h"
#include "game/board/effects/ChipPicture.h"

#include <algorithm>
#include <cmath>

namespace {
// The bolt picture repeats every 128 points along the bolt.
constexpr float kBoltRepeat = 128.0f;
// The bolt's quads reach 16 points to each side of its line, so it is 32 points across.
constexpr float kBoltHalfHeight = 16.0f;
constexpr float kDegrees = 57.2957795f;
} // namespace

Flash::Flash(int x0, int y0, int x1, int y1, float speed, GameField* field)
    : FieldEffect("Flash", speed, field)
    , _x0(x0)
    , _y0(y0)
    , _x1(x1)
    , _y1(y1)
    , _bolt(g_resourceManager.GetTexture("#flash"))
    , _ball(g_resourceManager.GetTexture("#flash_ball"))
{
    g_sound.PlaySample("Flash");
    const float dx = static_cast<float>(x1 - x0);
    const float dy = static_cast<float>(y1 - y0);
    // This is zero when both ends coincide; Draw then leaves out the bolt and shows only the
    // balls.
    _length = std::sqrt(dx * dx + dy * dy);
}

void Flash::Update(float dt)
{
    _timer += dt;
    if (_timer < 0.05f)
        return;
    // The timer is reset rather than reduced by 0.05, so any time past the step is dropped; the
    // new sizes run from 48 to 63.
    _timer = 0.0f;
    _ballSize1 = 48 + RandomInt() % 16;
    _ballSize2 = 48 + RandomInt() % 16;
}

void Flash::Stop()
{
    _stopped = true;
}

float Flash::AngleDegrees() const
{
    // Coinciding ends have no direction, so the angle is simply 0.
    if (_x0 == _x1 && _y0 == _y1)
        return 0.0f;
    return std::atan2(static_cast<float>(_y1 - _y0), static_cast<float>(_x1 - _x0)) * kDegrees;
}

void Flash::DrawBolt()
{
    // Without its picture the bolt is not drawn (with whatever texture is
    // bound it would show a stranger's picture).
    if (!_bolt)
        return;
    g_renderDevice.SetBlendMode(2);
    g_renderDevice.PushMatrix();
    g_renderDevice.Translate(Vector3(static_cast<float>(_x0), static_cast<float>(_y0), 0.0f));
    g_renderDevice.Rotate(Vector3(0.0f, 0.0f, 1.0f), AngleDegrees());
    _bolt->Bind();
    // The texture start is rolled again on each draw, from 0 to 0.99, so the pattern slides along
    // and the bolt flickers.
    const float r = static_cast<float>(RandomInt() % 100) * 0.01f;
    const Color white(255, 255, 255, 255);
    float x = 0.0f;
    float u0 = r;
    while (x < _length) {
        // The first piece runs from u0 to the texture's end, and later pieces cover a whole 128
        // points; the last one is cut short. With length 300 and r 0.5 the pieces are 64, 128 and
        // 108 points, the last with u1 = 108/128, about 0.84.
        float piece = (1.0f - u0) * kBoltRepeat;
        float u1 = 1.0f;
        if (x + piece > _length) {
            piece = _length - x;
            u1 = u0 + piece / kBoltRepeat;
        }
        g_renderDevice.DrawQuadColored(Vector3(x, -kBoltHalfHeight, 0.0f), Vector3(x + piece, -kBoltHalfHeight, 0.0f),
                                       Vector3(x, kBoltHalfHeight, 0.0f), Vector3(x + piece, kBoltHalfHeight, 0.0f), white,
                                       white, white, white, u0, u1, 0.0f, 1.0f);
        x += piece;
        u0 = 0.0f;
    }
    g_renderDevice.PopMatrix();
    g_renderDevice.SetBlendMode(1);
}

void Flash::DrawBall(int x, int y, int size)
{
    if (!_ball)
        return;
    g_renderDevice.SetBlendMode(2);
    _ball->Bind();
    g_renderDevice.DrawRectUV(Rect(x - size / 2, y - size / 2, size, size), _ball->Whole());
    g_renderDevice.SetBlendMode(1);
}

void Flash::Draw()
{
    g_renderDevice.SetColor(Color(192));
    if (_length > 0.0f)
        DrawBolt();
    DrawBall(_x0, _y0, _ballSize1);
    DrawBall(_x1, _y1, _ballSize2);
    RestoreDrawState();
}

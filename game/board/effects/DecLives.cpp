/*
 * Breaks a life icon in two: it stands still for a second, shakes until three seconds, then its
 * halves fly apart, fall and fade. The life comes off at once when the icon is shown, else when
 * the break starts or at destruction; _lifeTaken keeps it to once. The effect is finished when
 * both halves are below y 0.
 */
#include "game/board/effects/DecLives.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/MathFunctions.h"
#include "game/board/GameField.h"
#include "game/board/effects/ChipPicture.h"
#include "game/state/Player.h"

#include <algorithm>

namespace {

constexpr float kIconY = 240.0f;
constexpr float kShakeStep = 0.085f;
constexpr float kStandStill = 1.0f;
constexpr float kBreakTime = 3.0f;
// The halves of the life icon in the covers' shard picture: each 20 pixels
// wide, side by side from x 200, in its top 80 rows.
constexpr float kHalfLeft = 200.0f;
constexpr float kHalfWidth = 20.0f;
constexpr float kHalfHeight = 80.0f;

} // namespace

DecLives::DecLives(GameField* field)
    : FieldEffect("DecLives", 1.0f, field)
{
    _livesAtStart = _field ? _field->_shownLives : 0;
    const int n = _livesAtStart;
    // Icon x from the shown lives: 3 gives 61 when 3 is below kIconsShown, otherwise 31.
    _iconX = n < kIconsShown ? 16.0f + 15.0f * static_cast<float>(n) : 31.0f;
    _halves[0].x = _iconX - 2.0f;
    _halves[1].x = _iconX + 3.0f;
    for (Half& half : _halves)
        half.y = kIconY;
    // The left half moves left and the right half right; both start with positive y speed and
    // negative y acceleration, spinning opposite ways.
    _halves[0].speedX = RandomFloatRange(-45.0f, -70.0f);
    _halves[0].speedY = RandomFloatRange(70.0f, 120.0f);
    _halves[0].accelerationY = RandomFloatRange(-200.0f, -300.0f);
    _halves[1].speedX = RandomFloatRange(45.0f, 70.0f);
    _halves[1].speedY = RandomFloatRange(70.0f, 120.0f);
    _halves[1].accelerationY = RandomFloatRange(-200.0f, -300.0f);
    _halves[0].spin = RandomFloatRange(50.0f, 150.0f);
    _halves[1].spin = RandomFloatRange(-50.0f, -150.0f);
    if (n < kIconsShown)
        TakeLife();
}

DecLives::~DecLives()
{
    if (!_lifeTaken)
        TakeLife();
}

void DecLives::TakeLife()
{
    _lifeTaken = true;
    if (!_field)
        return;
    _field->_shownLives -= 1;
    // The player's lives follow the board's shown count.
    ActivePlayer().lives = _field->_shownLives;
}

void DecLives::Update(float dt)
{
    _elapsed += dt;
    _shakeClock += dt;
    if (_elapsed <= kStandStill)
        return;
    if (_elapsed < kBreakTime) {
        // The shake changes every 0.085 s, not every frame.
        if (_shakeClock < kShakeStep)
            return;
        _shakeClock = 0.0f;
        // The shake size grows from 0.2 at one second to 1.0 at three.
        const float m = (_elapsed - 1.0f) * 0.4f + 0.2f;
        _halves[0].x = _iconX - 3.0f + RandomFloatRange(-m, m);
        _halves[0].y = kIconY + static_cast<float>(RandomIntRange(-1, 1));
        _halves[1].x = _iconX + 3.0f + RandomFloatRange(-m, m);
        _halves[1].y = kIconY + static_cast<float>(RandomIntRange(-1, 2));
        for (Half& half : _halves)
            half.angle = RandomFloatRange(-5.0f * m, 5.0f * m);
        return;
    }
    if (!_lifeTaken)
        TakeLife();
    // k is time scaled by _speed; the x speed is damped by 1 + k/2 each update.
    const float k = dt * _speed;
    for (Half& half : _halves) {
        half.x += half.speedX * k;
        half.y += half.speedY * k;
        half.speedX /= 1.0f + k / 2.0f;
        half.speedY += half.accelerationY * k;
        half.angle += half.spin * k;
        // Alpha falls 150 a second, floored at 0.
        half.alpha = std::max(0.0f, half.alpha - 150.0f * dt);
    }
}

bool DecLives::IsFinished()
{
    // Both halves end below y 0 under their negative acceleration.
    return _finished || (_halves[0].y < 0.0f && _halves[1].y < 0.0f);
}

void DecLives::Draw()
{
    if (!_field || !_field->_piecesTexture2)
        return;
    const Sprite& picture = *_field->_piecesTexture2;
    picture.Bind();
    for (int i = 0; i < 2; ++i) {
        const Half& half = _halves[i];
        g_renderDevice.PushMatrix();
        g_renderDevice.Translate(Vector3(half.x, half.y, half.z));
        g_renderDevice.Rotate(Vector3(0.0f, 0.0f, 1.0f), half.angle);
        g_renderDevice.SetColor(Color(255, 255, 255, static_cast<std::uint8_t>(half.alpha)));
        const float left = kHalfLeft + kHalfWidth * static_cast<float>(i);
        // The window is 20 by 80 at x 200 or 220, with its bottom at imageHeight - 80, so it
        // covers the picture's top 80 rows.
        const float bottom = static_cast<float>(picture.imageHeight) - kHalfHeight;
        g_renderDevice.DrawRectUV(Rect(-10, -10, 20, 20), picture.Window(left, bottom, kHalfWidth, kHalfHeight));
        g_renderDevice.PopMatrix();
    }
    RestoreDrawState();
}

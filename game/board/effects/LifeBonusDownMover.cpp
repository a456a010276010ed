/*
 * Flies a life bonus from where it was won to the lives panel at (43, 237), with a flame following
 * it, a shadow under it and a beating heart on the chip. Construction starts the sound, the flame
 * and the randomly swung path, and Update moves the flame along that path. The destructor does the
 * bonus's work: score, the level record's bonus counts, the life effect, and the field's level and
 * move checks.
 */
#include "game/board/effects/LifeBonusDownMover.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/Random.h"
#include "game/board/BoardMath.h"
#include "game/board/GameField.h"
#include "game/board/effects/ChipPicture.h"
#include "game/state/GameInfo.h"

#include <cmath>

namespace {

// The life bonus and its heart in the chip atlas.
constexpr int kLifeFrame = 28;
constexpr int kHeartFrame = 29;
// The life bonus's index among the level record's bonus letters.
constexpr int kLifeLetter = 4;

// Returns the part of x above its floor, always in [0, 1), for negative x too: -0.25 gives 0.75.
float Fraction(float x)
{
    return x - std::floor(x);
}

} // namespace

LifeBonusDownMover::LifeBonusDownMover(float startX, float startY, float startZ, GameField* field)
    : FlyingMover("BonusDownMover", 0.35f, field, Vector3(startX, startY, startZ), Vector3(43.0f, 237.0f, 0.0f))
{
    if (!_field)
        return;
    gameInfo.ShowExitConfirmation();
    g_sound.PlaySample("LifeBonusFly");
    StartFlame("LifeFlame", startX, startY);
    // With RandomInt from 0 to 32767, the swing point lies from x 93 to 143 and y 187 to 287, so
    // each flight bends differently.
    const float swingX = 93.0f + 50.0f * static_cast<float>(RandomInt()) / 32767.0f;
    const float swingY = 187.0f + 100.0f * static_cast<float>(RandomInt()) / 32767.0f;
    SetCurveKeys(_pathX, {startX, startX, swingX, 43.0f});
    SetCurveKeys(_pathY, {startY, startY - 80.0f, swingY, 237.0f});
    // Keeps full size through most of the flight and shrinks to 0.4 only over the last keys.
    SetCurveKeys(_shrink, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.4f});
    SetCurveKeys(_pathScale, {1.0f, 1.2f, 1.2f, 1.2f, 1.0f});
}

LifeBonusDownMover::~LifeBonusDownMover()
{
    if (!_field)
        return;
    GameField* field = _field;
    field->AddScore(200);
    LevelInfo record = field->CurrentLevelInfo();
    // A life bonus is taken and spent in one: both its counts go up.
    record.takedBonus[kLifeLetter] += 1;
    record.usedBonus[kLifeLetter] += 1;
    field->StoreCurrentLevelInfo(record);
    StopFlame();
    field->AddLifeEffect();
    LeaveFlight();
    field->CheckCompleteLevel();
    field->_checkMovesPending = true;
}

void LifeBonusDownMover::Update(float dt)
{
    _time += 0.35f * dt;
    // At 0.35 per unit of dt, _time reaches 0.8 after about 2.3 units.
    if (_time > 0.8f)
        _climbing = false;
    MoveFlame(PathX(_time), PathY(_time));
}

void LifeBonusDownMover::Draw()
{
    if (!_field)
        return;
    const float t = _time;
    const float px = PathX(t);
    const float py = PathY(t);
    const float s = PathScale(t);
    const float k = _shrink.getGlobalFrame(t);
    const Sprite* atlas = _field->_squaresTexture;
    if (!atlas)
        return;
    const Rect quad(-19, -19, 38, 38);
    // The life bonus's cell without its outermost pixels.
    const TextureWindow life = AtlasCell(*atlas, kLifeFrame, 1.0f / 256.0f);

    // The shadow.
    atlas->BindAlphaOnly();
    g_renderDevice.PushMatrix();
    // The shadow moves off with the scale: at the curve's 1.2 it sits 10 points away and its alpha
    // drops from 128 to 126.
    g_renderDevice.Translate(Vector3(px, py - 50.0f * (s - 1.0f), 0.0f));
    g_renderDevice.Scale(s * k, s * k, 1.0f);
    g_renderDevice.SetColor(Color(0, 0, 0, static_cast<std::uint8_t>(128 - static_cast<int>(10.0f * (s - 1.0f)))));
    g_renderDevice.DrawRectUV(quad, life);
    g_renderDevice.PopMatrix();
    g_renderDevice.ResetColor();

    // The life bonus.
    g_renderDevice.PushMatrix();
    g_renderDevice.Translate(Vector3(px, py, 0.0f));
    g_renderDevice.Scale(s * k, s * k, 1.0f);
    atlas->Bind();
    g_renderDevice.DrawRectUV(quad, life);

    // Its heart, beating.
    const float clock = _field->_effectClock;
    const float beat = _field->_heartCurve.getGlobalFrame(Fraction(0.75f * clock));
    // Two pulses add here. One is a sine of the board's clock of up to 4 percent. The other is the
    // heart curve at a sixteenth of its swing, read at the clock's fraction so it repeats every
    // 4/3 clock units.
    g_renderDevice.ScaleUniform(1.0f + 0.04f * std::sin(2.3561926f * clock) + 0.0625f * (beat - 1.0f));
    const int side = _field->_cellSize - 4;
    // The heart fills the cell less 2 points on each side: a cell of 40 gives side 36, from -18 to
    // 18.
    const int corner = 2 - _field->_cellSize / 2;
    const Rect heart(corner, corner, side, side);
    const TextureWindow heartCell = AtlasCell(*atlas, kHeartFrame, 1.0f / 128.0f);
    g_renderDevice.DrawRectUV(heart, heartCell);
    g_renderDevice.SetBlendMode(2);
    g_renderDevice.SetColor(Color(static_cast<std::uint8_t>(static_cast<int>(64.0f * beat))));
    g_renderDevice.DrawRectUV(heart, heartCell);
    g_renderDevice.PopMatrix();
    RestoreDrawState();
}

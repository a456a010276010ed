// The board's left-hand panel: the score, the level title, the lives, the
// four bonus buttons with their stock, and the time bar along the bottom.

#include "game/board/GameField.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/StringUtils.h"
#include "game/board/BoardMath.h"
#include "game/state/Player.h"

#include <algorithm>
#include <cmath>

namespace {

// Time bar: the fill's length at a full bar (points, and the share of the
// bar picture's 512-pixel padded texture it covers) and its height; the
// blink lies on the picture's lowest 13 of 32 rows, the fill on the 13
// right above them, each a share of 13 / 32 of the texture's height.
constexpr float kTimeBarLength = 473.0f;
constexpr float kTimeBarShare = 473.0f / 512.0f;
constexpr float kTimeBarRowShare = 13.0f / 32.0f;
constexpr float kTimeBarUpperRow = kTimeBarRowShare;

} // namespace

void GameField::StepShownScore()
{
    const int gap = _score - _shownScore;
    if (gap == 0)
        return;
    const int size = std::abs(gap);
    const int step = size > 10 ? size / 10 : 1;
    _shownScore += gap > 0 ? step : -step;
}

void GameField::DrawHelpButtons()
{
    if (!_squaresTexture)
        return;
    const int alpha = static_cast<int>(HelpAlpha() * 255.0f);
    const float t = _effectClock;
    _squaresTexture->Bind();
    for (int i = 0; i < kBonusButtons; ++i) {
        const int k = _bonusButtons[i].picture;
        const float fi = static_cast<float>(i);
        g_renderDevice.SetColor(Color(255, 255, 255, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))));
        g_renderDevice.PushMatrix();
        g_renderDevice.Translate(Vector3(530.0f + 50.0f * fi, 540.0f, 0.0f));
        g_renderDevice.PushMatrix();
        g_renderDevice.ScaleUniform(1.0f + 0.15f * std::sin(3.0f * t + fi) * std::sin(0.1f * t + 2.0f * fi + 2.0f));
        g_renderDevice.SetBlendMode(2);
        g_renderDevice.DrawRectUV(Rect(-32, -32, 64, 64), AtlasGlow(*_squaresTexture, k));
        g_renderDevice.SetBlendMode(1);
        g_renderDevice.PopMatrix();
        g_renderDevice.DrawRectUV(Rect(-20, -20, 40, 40), AtlasCell(*_squaresTexture, 12 + k));
        g_renderDevice.PopMatrix();
    }
    g_renderDevice.ResetColor();
}

void GameField::DrawScoreTitleAndLives()
{
    g_renderDevice.ResetColor();
    g_renderDevice.SelectFont("BigScores");
    g_renderDevice.DrawString(230, 235, IntToString(_shownScore), 1.0f, 1, true);
    g_renderDevice.SelectFont("Title");
    const std::string title = _isDemo ? _title.substr(0, _title.find(' ')) : _title;
    g_renderDevice.DrawString(140, 559, title, 1.0f, 2, true);

    if (!_livesTexture)
        return;
    _livesTexture->Bind();
    const int shown = _shownLives < 4 ? std::max(0, _shownLives) : 1;
    for (int i = 0; i < shown; ++i)
        g_renderDevice.DrawRectUV(Rect(24 + 15 * i, 231, 14, 14), _livesTexture->Whole());
    if (_shownLives >= 4) {
        g_renderDevice.SelectFont("bonus");
        g_renderDevice.DrawString(39, 223, "x" + IntToString(_shownLives), 1.0f, 0, false);
    }
}

void GameField::DrawBonusButtons()
{
    if (!_squaresTexture)
        return;
    for (const HoverRect& button : _bonusButtons) {
        if (button.count <= 0)
            continue;
        const int x = static_cast<int>(button.left);
        const int y = static_cast<int>(button.top);
        const int k = button.picture;
        _squaresTexture->Bind();
        g_renderDevice.ResetColor();
        if (button.state == HoverRect::kHovered) {
            g_renderDevice.SetBlendMode(2);
            g_renderDevice.DrawRectUV(Rect(x - 12, y - 12, 64, 64), AtlasGlow(*_squaresTexture, k));
            g_renderDevice.SetBlendMode(1);
        } else if (button.state == HoverRect::kChosen) {
            const int p = static_cast<int>(128.0f + 127.0f * std::cos(5.0f * (_effectClock - _bonusChosenTime) + 3.14159f));
            g_renderDevice.PushMatrix();
            g_renderDevice.Translate(Vector3(static_cast<float>(x + 20), static_cast<float>(y + 20), 0.0f));
            g_renderDevice.ScaleUniform(1.0f + 0.3f * static_cast<float>(p) / 256.0f);
            g_renderDevice.SetBlendMode(2);
            g_renderDevice.DrawRectUV(Rect(-32, -32, 64, 64), AtlasGlow(*_squaresTexture, k));
            g_renderDevice.SetBlendMode(1);
            g_renderDevice.PopMatrix();
        }
        g_renderDevice.DrawRectUV(Rect(x, y, 40, 40), AtlasCell(*_squaresTexture, 12 + k));
    }
}

void GameField::DrawTimeBar()
{
    // A level without time shows no fill.
    if (!_timerVisible || !_timerTexture || _levelTime <= 0.0f)
        return;
    const float f = (_levelTime - _elapsed) / _levelTime;
    if (f < 0.0f || f > 1.0f)
        return;
    // The blink follows the seconds of play (_effectClock): tenths 6 to 9 of
    // each show the other picture. Not _boardClock, the frame's clock, which
    // runs on while the board is inactive and the level's time stands: the
    // warning keeps the time it warns about, and stands still with it.
    const bool blink =
        f < 0.1f && ActivePlayer().levelNotComp && static_cast<int>(_effectClock * 10.0f) % 10 >= 6;
    const Sprite& bar = *_timerTexture;
    const float bottom = blink ? 0.0f : kTimeBarUpperRow;
    const int width = static_cast<int>(kTimeBarLength * f);
    bar.Bind();
    g_renderDevice.ResetColor();
    // The picture is pinned to the bar's right end.
    g_renderDevice.DrawRectUV(Rect(301, 12, width, 13),
                              bar.PaddedWindow(kTimeBarShare - kTimeBarShare * f, kTimeBarShare, bottom,
                                               bottom + kTimeBarRowShare));
}

void GameField::DrawBonusCounters()
{
    const int offsets[kBonusButtons] = {-31, -34, -33, -30};
    g_renderDevice.SelectFont("bonus");
    if (_isHelpMode)
        g_renderDevice.SetColor(Color(255, 255, 255, static_cast<std::uint8_t>(std::clamp(static_cast<int>(HelpAlpha() * 255.0f), 0, 255))));
    else
        g_renderDevice.ResetColor();
    for (int k = 0; k < kBonusButtons; ++k) {
        const HoverRect& button = _bonusButtons[k];
        // The stock as it stands: an hourglass being spent leaves it when
        // its time is back.
        const int uses = button.count;
        if (uses <= 0)
            continue;
        g_renderDevice.DrawString(static_cast<int>(button.left) + _cellSize - 22,
                                  static_cast<int>(button.top) + _cellSize / 2 + offsets[k], "x" + IntToString(uses),
                                  1.0f, 2, false);
    }
    g_renderDevice.ResetColor();
}

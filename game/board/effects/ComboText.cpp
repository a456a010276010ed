/*
 * Draws a chain word that grows in while turning from a half turn to upright, holds, then shrinks
 * and fades, each following a curve on the effect's time. A dark shadow is drawn under the picture
 * or the text.
 */
#include "game/board/effects/ComboText.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "game/board/effects/ChipPicture.h"
#include "game/board/effects/Curves.h"

#include <algorithm>

namespace {
const Vector3 kZAxis(0.0f, 0.0f, 1.0f);
} // namespace

ComboText::ComboText(const std::string& text, const Point& at, GameField* field, Sprite* picture, int width,
                     int height)
    : FieldEffect("ComboText", 0.45f, field)
    , _point(at)
    , _text(text)
    , _picture(picture)
    , _quad(-width / 2, -height / 2, width, height)
{
    _drawPass = 3;
    SetCurveKeys(_scale, {0.0f, 1.0f, 1.0f, 1.0f, 0.0f});
    SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f});
    // The word is upright by the rotation curve's second key and stays so.
    SetCurveKeys(_rotation, {180.0f, 0.0f, 0.0f, 0.0f});
    // Also set again on each picture draw.
    if (_picture)
        _picture->keepLoaded = true;
}

int ComboText::AlphaAt(float t) const
{
    return CurveAlpha(_alpha, t);
}

void ComboText::Draw()
{
    const float t = _time;
    if (t > 1.0f || t < 0.0f)
        return;
    const int a = AlphaAt(t);
    const float s = ScaleAt(t);
    const float r = RotationAt(t);
    g_renderDevice.PushMatrix();
    // The outer push and pop undo the translation that DrawText and DrawPicture leave on the
    // matrix.
    if (_picture)
        DrawPicture(s, r, a);
    else
        DrawText(s, r, a);
    g_renderDevice.PopMatrix();
    RestoreDrawState();
}

void ComboText::DrawText(float s, float r, int a)
{
    g_renderDevice.PushMatrix();
    g_renderDevice.Translate(Vector3(static_cast<float>(_point.x), static_cast<float>(_point.y - 20), 0.0f));
    g_renderDevice.Rotate(kZAxis, r);
    g_renderDevice.SelectFontAlphaOnly("Letter");
    // The shadow is offset 20 in y, 1.2 times larger, at two thirds alpha: 255 gives 170.
    g_renderDevice.SetColor(Color(0, 0, 0, static_cast<std::uint8_t>(2 * a / 3)));
    g_renderDevice.DrawString(0, 0, _text, 1.2f * s, 2, false);
    g_renderDevice.PopMatrix();

    g_renderDevice.Translate(Vector3(static_cast<float>(_point.x), static_cast<float>(_point.y), 0.0f));
    g_renderDevice.Rotate(kZAxis, r);
    g_renderDevice.SetColor(Color(static_cast<std::uint8_t>(a)));
    g_renderDevice.SelectFont("Letter");
    g_renderDevice.DrawString(0, 0, _text, s, 2, false);
}

void ComboText::DrawPicture(float s, float r, int a)
{
    _picture->keepLoaded = true;
    // Shadow only above scale 0.3. As ScaleAt tops out at 0.8, lift reaches 0.5: the shadow is
    // then full size, moved 7.5, and alpha 255 gives about 175.
    if (s > 0.3f) {
        const float lift = s - 0.3f;
        g_renderDevice.PushMatrix();
        g_renderDevice.Translate(
            Vector3(static_cast<float>(_point.x), static_cast<float>(_point.y) - 30.0f * lift * lift, 0.0f));
        g_renderDevice.Rotate(kZAxis, r);
        g_renderDevice.Scale(2.0f * lift, 2.0f * lift, 1.0f);
        _picture->BindAlphaOnly();
        g_renderDevice.SetColor(Color(0, 0, 0, static_cast<std::uint8_t>(static_cast<float>(a) / (lift * 1.5f + 0.7f))));
        g_renderDevice.DrawRectUV(_quad, _picture->Whole());
        g_renderDevice.PopMatrix();
    }
    g_renderDevice.Translate(Vector3(static_cast<float>(_point.x), static_cast<float>(_point.y), 0.0f));
    g_renderDevice.Rotate(kZAxis, r);
    g_renderDevice.SetColor(Color(static_cast<std::uint8_t>(a)));
    // Scaled by s, so at full size the picture is 0.8 of its quad while its shadow fills it.
    g_renderDevice.Scale(s, s, 1.0f);
    _picture->Bind();
    // The picture's own part of its texture: a padded picture lies in the
    // texture's lower-left corner (its rows run upward from v 0).
    g_renderDevice.DrawRectUV(_quad, _picture->Whole());
}

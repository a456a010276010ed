/*
 * Shows an announcement text, or a band cut from a picture, over the board. Six curves chosen by
 * the mode give its scale, alpha, width, rotation and offset over a time that runs from 0 to 1.
 * Update moves the time on and plays the pending sample once the time reaches 0. Draw draws a
 * shadow and then the item, and IsFinished sends the board's message once, except in the lasting
 * mode.
 */
#include "game/board/effects/LetterText.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/MathFunctions.h"
#include "game/board/GameField.h"
#include "game/board/effects/ChipPicture.h"
#include "game/board/effects/Curves.h"
#include "game/board/effects/LightText.h"

namespace {

const Vector3 kTurnAxis(0.0f, 0.0f, 1.0f);

} // namespace

LetterText::LetterText(const Point& start, const std::string& text, const Picture& picture, float startTime,
                       float speed, GameField* field, int mode)
    : FieldEffect("LetterText", speed, field)
    , _start(start)
    , _text(text)
    , _picture(picture)
{
    _drawPass = 3;
    // Time is counted in curve units: a start time of -2 with speed 0.5 gives -1, which Update
    // brings to 0 after 2 seconds.
    _time = startTime * speed;
    SetupMode(mode);
    if (_picture.sprite)
        _picture.sprite->keepLoaded = true;
}

void LetterText::SetSound(const std::string& sound)
{
    _sound = sound;
    // The sample plays on the first Update whose time is at least 0.
    _soundPending = true;
}

void LetterText::SetupMode(int mode)
{
    _mode = mode;
    // All six curves are cleared first, so calling this again replaces the keys instead of adding
    // to them.
    for (SplinePath<float>* curve : {&_scale, &_alpha, &_width, &_rotation, &_offsetX, &_offsetY})
        curve->Clear();
    switch (mode) {
    case 1:
        SetCurveKeys(_scale, {0.0f, 1.0f, 1.0f, 1.1f, 0.5f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_width, {1.0f, 1.0f});
        break;
    case 2:
        SetCurveKeys(_scale, {1.0f, 1.0f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 0.8f, 0.0f});
        SetCurveKeys(_width, {1.2f, 1.0f, 1.01f, 1.02f, 1.5f});
        break;
    case 3:
        SetCurveKeys(_scale, {1.0f, 1.1f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_width, {2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f});
        break;
    case 4:
        SetCurveKeys(_scale, {0.7f, 1.0f, 1.0f, 1.1f, 0.5f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_width, {1.0f, 1.0f});
        break;
    case 5: {
        SetCurveKeys(_scale, {2.7f, 1.0f, 1.02f, 1.04f, 1.06f, 1.08f, 1.1f, 1.12f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_width, {1.0f, 1.0f});
        // Mode 5 turns in from a random angle and out to another, each between -200 and 200, and
        // it is still in between.
        const float spinIn = RandomFloatRange(-200.0f, 200.0f);
        const float spinOut = RandomFloatRange(-200.0f, 200.0f);
        SetCurveKeys(_rotation, {spinIn, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, spinOut});
        break;
    }
    case 6:
        SetCurveKeys(_scale, {1.0f, 0.6f, 0.62f, 0.63f, 1.0f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_width, {1.3f, 1.0f, 1.0f, 1.0f, 1.3f});
        break;
    case 7:
        SetCurveKeys(_scale, {1.0f, 1.3f});
        SetCurveKeys(_alpha, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_width, {1.3f, 1.0f, 1.0f, 1.0f, 1.3f});
        break;
    case 8:
        SetCurveKeys(_scale, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        SetCurveKeys(_alpha, {0.0f, 0.5f, 1.0f, 1.0f, 0.5f, 0.0f});
        SetCurveKeys(_width, {1.0f, 1.0f});
        SetCurveKeys(_offsetY, {0.0f, 5.0f, 8.0f}, CurveGradients::KeyValues);
        break;
    default:
        // An unknown mode returns here with every curve empty; Draw's check of the scale keys then
        // shows nothing.
        return;
    }
    // Curves the mode left empty get two zero keys, so Draw can read all six curves.
    if (_rotation.keys.empty())
        SetCurveKeys(_rotation, {0.0f, 0.0f});
    if (_offsetX.keys.empty())
        SetCurveKeys(_offsetX, {0.0f, 0.0f}, CurveGradients::KeyValues);
    if (_offsetY.keys.empty())
        SetCurveKeys(_offsetY, {0.0f, 0.0f}, CurveGradients::KeyValues);
}

void LetterText::Update(float dt)
{
    _time += dt * _speed;
    if (_soundPending && _time >= 0.0f) {
        _soundPending = false;
        g_sound.PlaySample(_sound);
    }
}

bool LetterText::IsFinished()
{
    // While its time is below 1 it goes on, unless it was stopped.
    if (_time < 1.0f && !_finished)
        return false;
    if (_mode == kLastingMode) {
        // Only its board's stop ends it, and then it tells nothing.
        return _finished;
    }
    // The message goes out only once, and only when it is set and a board exists.
    if (!_messageSent && !_message.empty() && _field) {
        _messageSent = true;
        _field->AcceptMessage(Message(_message));
    }
    return true;
}

int LetterText::AlphaAt(float t) const
{
    return CurveAlpha(_alpha, t);
}

void LetterText::Draw()
{
    const float t = _time;
    // A picture that did not load and no text: nothing to show.
    if (t < 0.0f || t > 1.0f || _scale.keys.empty() || (!_picture.sprite && _text.empty()))
        return;
    const int a = AlphaAt(t);
    const float s = ScaleAt(t);
    const float w = WidthAt(t);
    const float r = _rotation.getGlobalFrame(t);
    const float x = _offsetX.getGlobalFrame(t);
    const float y = _offsetY.getGlobalFrame(t);
    g_renderDevice.PushMatrix();
    // The shadow is drawn first, so the item covers it.
    if (!_noShadow)
        DrawItem(s, w, a, r, x, y, true);
    DrawItem(s, w, a, r, x, y, false);
    g_renderDevice.PopMatrix();
    RestoreDrawState();
}

void LetterText::DrawItem(float s, float w, int a, float r, float x, float y, bool shadow)
{
    g_renderDevice.PushMatrix();
    const float startX = static_cast<float>(_start.x);
    const float startY = static_cast<float>(_start.y);
    if (shadow) {
        // The shadow is shifted by -2(s + 5) in y (at s = 1 that is -12) and drawn 1.2 times
        // larger.
        g_renderDevice.Translate(Vector3(x, y - 2.0f * (s + 5.0f), 0.0f));
        g_renderDevice.Translate(Vector3(startX, startY, 0.0f));
        // Width stretches x by w and shrinks y by the same w, so the drawn area follows s × s
        // alone.
        g_renderDevice.Scale(1.2f * w * s, 1.2f * s / w, 1.0f);
    } else {
        g_renderDevice.Translate(Vector3(startX + x, startY + y, 0.0f));
        g_renderDevice.Scale(w * s, s / w, 1.0f);
    }
    g_renderDevice.Rotate(kTurnAxis, r);
    // The shadow is fainter at larger scales: with a = 255 and s = 1 its alpha is 255 / 2.2, about
    // 115.
    const Color colour = shadow ? Color(0, 0, 0, static_cast<std::uint8_t>(static_cast<float>(a) / (1.5f * s + 0.7f)))
                                : Color(static_cast<std::uint8_t>(a));
    if (_picture.sprite) {
        _picture.sprite->keepLoaded = true;
        if (shadow)
            _picture.sprite->BindAlphaOnly();
        else
            _picture.sprite->Bind();
        g_renderDevice.SetColor(colour);
        const Sprite& picture = *_picture.sprite;
        // The window is measured from the image's bottom: in a 256-row image, a band with top 64
        // and 32 rows starts at 160.
        const float bottom = static_cast<float>(picture.imageHeight) - _picture.top - _picture.rows;
        // The band is centred on the moved, scaled and turned origin.
        g_renderDevice.DrawRectUV(Rect(-_picture.width / 2, -_picture.height / 2, _picture.width, _picture.height),
                                  picture.Window(0.0f, bottom, static_cast<float>(picture.imageWidth), _picture.rows));
    } else {
        if (shadow)
            g_renderDevice.SelectFontAlphaOnly(_font);
        else
            g_renderDevice.SelectFont(_font);
        g_renderDevice.SetColor(colour);
        // The text point is in the item's own frame, so it moves, scales and turns with the
        // curves.
        g_renderDevice.DrawString(_textPoint.x, _textPoint.y, _text, 1.0f, 2, false);
        // The light's letters over their neighbours' edges (LightText.h).
        if (!shadow && _font == kLightFont)
            DrawLightLetters(_textPoint.x, _textPoint.y, _text, 1.0f, 2, colour.a);
    }
    g_renderDevice.PopMatrix();
}

/*
 * Draws a rectangle's outline as a ring of small square pieces that wobble and swell in a wave
 * running round the edges, tinted yellow by the given colour. All pieces go into one triangle list
 * drawn in a single call. A positive duration runs a clock to 1, after which the frame fades out.
 * Fading and finishing both wait while the board shows a message.
 */
#include "game/board/effects/SimpleFrame.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"
#include "engine/resources/ResourceManager.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/Random.h"
#include "game/board/GameField.h"
#include "game/board/effects/ChipPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Pieces in one swell of the wave along the edges.
constexpr int kCycle = 12;
// The frame's yellow, tinted by its colour.
const Color kYellow(255, 255, 32);

std::uint8_t Tint(std::uint8_t a, std::uint8_t b)
{
    // Scales one channel by another out of 255: 255 and 128 give 128, and 32 and 128 give 16.
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

SimpleFrame::SimpleFrame(int x, int y, int width, int height, Color colour, GameField* field, float duration)
    : FieldEffect("SimpleFrame", duration > 0.0f ? 1.0f / duration : 0.0f, field)
    , _rect(x, y, width, height)
    , _piece(g_resourceManager.GetTexture("#FramePiece"))
    , _startPhase(static_cast<float>(RandomInt() % 1000) * 0.001f)
    , _colour(colour)
    , _duration(duration)
{
}

bool SimpleFrame::IsFinished()
{
    if (_finished)
        return true;
    const bool tipShown = _field && _field->_isShowMessage;
    return (IsTimeUp() || IsEndless()) && _fade <= 0.0f && !tipShown;
}

void SimpleFrame::Update(float dt)
{
    _phase += dt;
    if (IsEndless())
        return;
    // A duration of 10 makes _time reach 1 after 10 units of dt.
    _time += dt / _duration;
    const bool tipShown = _field && _field->_isShowMessage;
    if (IsTimeUp() && !tipShown)
        _fade -= 3.0f * dt;
}

int SimpleFrame::PieceCount() const
{
    // Counts only whole spacings, and negative sizes give 0, so the count matches the pieces Draw
    // lays.
    const int across = std::max(0, _rect.w) / _spacing;
    const int up = std::max(0, _rect.h) / _spacing;
    return 2 * (across + up);
}

void SimpleFrame::Draw()
{
    // Without its picture the frame draws nothing (with whatever texture is
    // bound it would show a stranger's picture).
    if (!_piece || _fade <= 0.0f || _rect.w <= 0 || _rect.h <= 0)
        return;
    const float alpha = std::clamp(255.0f * _fade, 0.0f, 255.0f);
    const Color colour(Tint(kYellow.r, _colour.r), Tint(kYellow.g, _colour.g), Tint(kYellow.b, _colour.b),
                       static_cast<std::uint8_t>(alpha));
    const std::uint32_t argb = colour.ToArgb();

    // The edges walked round from the lower left corner, anticlockwise.
    const int across = _rect.w / _spacing;
    const int up = _rect.h / _spacing;
    std::vector<Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(PieceCount()) * 6);
    const float phase = _phase + _startPhase;
    const float n = static_cast<float>(kCycle);
    int k = 0;
    // The whole picture of a piece, upside down.
    const TextureWindow piece = _piece->Whole().MirroredY();
    auto addPiece = [&](float px, float py) {
        // A piece's place in its swell of 12 moves with the phase. Its half size is 3.5 times the
        // sine: 0 at place 0, where the piece is skipped, and widest at place 6, a 7-point square.
        const float place = std::fmod(static_cast<float>(k) + 8.0f * phase, n);
        const float half = std::max(0.0f, 3.5f * std::sin(kPi * place / n));
        const float kn = static_cast<float>(k) / n;
        const float x = px + 1.5f * std::sin(3.0f * kn - 4.0f * phase);
        const float y = py + 1.5f * std::sin(4.0f * kn - 3.0f * phase + 3.0f);
        // k advances even for a skipped piece, so the wave stays tied to each piece's position
        // round the edge.
        ++k;
        if (half <= 0.0f)
            return;
        const Vertex a{x - half, y - half, 0.0f, argb, piece.uLeft, piece.vBottom};
        const Vertex b{x + half, y - half, 0.0f, argb, piece.uRight, piece.vBottom};
        const Vertex c{x - half, y + half, 0.0f, argb, piece.uLeft, piece.vTop};
        const Vertex d{x + half, y + half, 0.0f, argb, piece.uRight, piece.vTop};
        // The two triangles a-b-c and c-b-d cover the piece's square.
        vertices.insert(vertices.end(), {a, b, c, c, b, d});
    };
    const float left = static_cast<float>(_rect.x);
    const float bottom = static_cast<float>(_rect.y);
    const float right = left + static_cast<float>(_rect.w);
    const float top = bottom + static_cast<float>(_rect.h);
    const float step = static_cast<float>(_spacing);
    for (int i = 0; i < across; ++i)
        addPiece(left + step * static_cast<float>(i), bottom);
    for (int i = 0; i < up; ++i)
        addPiece(right, bottom + step * static_cast<float>(i));
    for (int i = 0; i < across; ++i)
        addPiece(right - step * static_cast<float>(i), top);
    for (int i = 0; i < up; ++i)
        addPiece(left, top - step * static_cast<float>(i));

    _piece->Bind();
    g_renderDevice.DrawTriangleList(vertices);
    RestoreDrawState();
}

/*
 * Runs a band of light across the board's frame. The constructor picks one of four diagonal
 * directions, and Draw draws every frame piece again with the frame texture, giving each corner an
 * alpha by its distance from a line that sweeps across as time goes from 0 to 1. Each piece's own
 * alpha scales the light, so pieces that are hidden get none.
 */
#include "game/board/effects/LevelContourLighting.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/Random.h"
#include "game/board/BoardMath.h"
#include "game/board/GameField.h"
#include "game/board/effects/ChipPicture.h"

#include <algorithm>
#include <cmath>

namespace {
// The frame picture's cells: 0.3125 of the texture, one per piece type.
constexpr float kPiece = 40.0f;
} // namespace

LevelContourLighting::LevelContourLighting(float speed, GameField* field)
    : FieldEffect("LevelContourLighting", speed, field)
    , _dx(RandomInt() % 2 == 0 ? -1 : 1)
    , _dy(RandomInt() % 2 == 0 ? -1 : 1)
{
}

int LevelContourLighting::CornerAlpha(float x, float y, float brightness) const
{
    // In units of dx·x + dy·y, the line runs from -1500 at time 0 to 1500 at time 1.
    const float line = 3000.0f * _time - 1500.0f;
    const float distance = std::fabs(static_cast<float>(_dx) * x + static_cast<float>(_dy) * y - line);
    // The light falls by 1.6 for each point of distance and is scaled by brightness / 212.5. At
    // distance 0 with brightness 255 this gives 192 × 1.2, so 230; at distance 120 and beyond it
    // is 0.
    const float alpha = (192.0f - distance * 0.2f * 8.0f) * brightness / 212.5f;
    return static_cast<int>(std::clamp(alpha, 0.0f, 255.0f));
}

void LevelContourLighting::Draw()
{
    if (!_field || _field->_framePieces.empty() || !_field->_frameTexture)
        return;
    const Sprite& frame = *_field->_frameTexture;
    frame.Bind();
    g_renderDevice.SetBlendMode(2);
    const float ox = static_cast<float>(_field->_originX);
    const float oy = static_cast<float>(_field->_originY);
    for (const FramePiece& piece : _field->_framePieces) {
        const float brightness = static_cast<float>(piece.alpha);
        // Pieces with no alpha get no light.
        if (brightness <= 0.0f)
            continue;
        const float x0 = ox + piece.x;
        const float y0 = oy + piece.y;
        // The very parts the frame draws: of its piece type's cell, turned
        // clockwise by its quarter turns.
        const TextureWindow cell = FrameCell(frame, piece.type, false);
        g_renderDevice.PushMatrix();
        // Each piece is turned about its centre, 20 points in from its corner.
        g_renderDevice.Translate(Vector3(x0 + kPiece / 2.0f, y0 + kPiece / 2.0f, 0.0f));
        g_renderDevice.Rotate(Vector3(0.0f, 0.0f, 1.0f), -90.0f * static_cast<float>(piece.rotation));
        const float h = kPiece / 2.0f;
        // Corner colours follow the screen corners they land on.
        const float turn = -1.57079632f * static_cast<float>(piece.rotation);
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        auto screen = [&](float lx, float ly) {
            const float x = x0 + h + c * lx - s * ly;
            const float y = y0 + h + s * lx + c * ly;
            return Color(255, 255, 255, static_cast<std::uint8_t>(CornerAlpha(x, y, brightness)));
        };
        Rect parts[2];
        // A piece type has at most two parts, which is the size of the array.
        const int count = FramePieceParts(piece.type, static_cast<int>(kPiece), parts);
        for (int i = 0; i < count; ++i) {
            const TextureWindow window = PartWindow(cell, parts[i], static_cast<int>(kPiece));
            // Part rectangles are in piece coordinates, 0 to 40; subtracting h puts them around
            // the turned centre.
            const float left = static_cast<float>(parts[i].x) - h;
            const float right = static_cast<float>(parts[i].x + parts[i].w) - h;
            const float bottom = static_cast<float>(parts[i].y) - h;
            const float top = static_cast<float>(parts[i].y + parts[i].h) - h;
            g_renderDevice.DrawQuadColored(Vector3(left, bottom, 0.0f), Vector3(right, bottom, 0.0f),
                                           Vector3(left, top, 0.0f), Vector3(right, top, 0.0f), screen(left, bottom),
                                           screen(right, bottom), screen(left, top), screen(right, top),
                                           window.uLeft, window.uRight, window.vBottom, window.vTop);
        }
        g_renderDevice.PopMatrix();
    }
    RestoreDrawState();
}

#include "gui/widgets/Tooltip.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "gui/widgets/WidgetServices.h"

#include <algorithm>
#include <cmath>

namespace {

// The frame's picture, in shares of the power-of-two texture it is padded
// into: a 3 x 3 grid of cells of 0.1875 in its lower-left corner (corners,
// edges and the fill), and above the grid the two ornaments side by side,
// each half the width and the rest of the height.
const float kCell = 0.1875f;
const float kGrid = 3.0f * kCell;

Sprite* LookUpOnce(Sprite*& kept, const char* id)
{
    if (!kept) {
        kept = GetWidgetPicture(id);
        if (kept)
            kept->linearFilter = true;
    }
    return kept;
}

// The quad (x, y, w, h) from the frame picture's cell in grid column i and
// row j (counted from its bottom).
void Cell(const Sprite& frame, int x, int y, int w, int h, int i, int j)
{
    const float u = kCell * static_cast<float>(i);
    const float v = kCell * static_cast<float>(j);
    g_renderDevice.DrawRectUV(Rect(x, y, w, h), frame.PaddedWindow(u, u + kCell, v, v + kCell));
}

} // namespace

void DrawTooltipFrame(int x, int y, int w, int h)
{
    Sprite* frame = LookUpOnce(g_tooltipFramePicture, "#ToolTip_Ramka");
    if (!frame)
        return;
    frame->Bind();
    const Sprite& picture = *frame;
    Cell(picture, x, y, 12, 12, 0, 0);
    Cell(picture, x + w - 12, y, 12, 12, 2, 0);
    Cell(picture, x, y + h - 12, 12, 12, 0, 2);
    Cell(picture, x + w - 12, y + h - 12, 12, 12, 2, 2);
    Cell(picture, x + 12, y, w - 24, 12, 1, 0);
    Cell(picture, x + 12, y + h - 12, w - 24, 12, 1, 2);
    Cell(picture, x, y + 12, 12, h - 24, 0, 1);
    Cell(picture, x + w - 12, y + 12, 12, h - 24, 2, 1);
    Cell(picture, x + 12, y + 12, w - 24, h - 24, 1, 1);
    g_renderDevice.DrawRectUV(Rect(x, y, 32, 28), picture.PaddedWindow(0.0f, 0.5f, kGrid, 1.0f));
    g_renderDevice.DrawRectUV(Rect(x + w - 32, y + h - 28, 32, 28), picture.PaddedWindow(0.5f, 1.0f, kGrid, 1.0f));
}

Rect TooltipFrameAround(int cx, int cy, int w, int h, int textWidth)
{
    // A little air between the text and each ornament.
    constexpr int kAir = 6;
    const int width = std::max(w, textWidth + 2 * (kTooltipOrnamentWidth + kAir));
    return Rect(cx - width / 2, cy - h / 2, width, h);
}

void DrawTooltipArrow(const Point& p, float t, int angle)
{
    Sprite* arrow = LookUpOnce(g_tooltipArrowPicture, "#ToolTip_Strelka");
    if (!arrow)
        return;
    arrow->Bind();
    g_renderDevice.SetMatrixMode(RenderDevice::kWorld);
    g_renderDevice.PushMatrix();

    const float pi = 3.14159f;
    const float s = std::fabs(std::sin(pi * t + 0.39269876f)) * 0.1f;
    const float b = std::fabs(std::sin(pi * t)) * 8.0f;
    const Vector3 zAxis(0.0f, 0.0f, 1.0f);
    const float degrees = static_cast<float>(angle);
    const Rect quad(-32, -6, 64, 64);
    // The arrow's picture: the arrow in its left half, its shadow in the
    // right. The shadow is drawn first, 5 pixels right of the arrow and 5
    // below it.
    const TextureWindow rightHalf = arrow->PaddedWindow(0.5f, 1.0f, 0.0f, 1.0f);
    const TextureWindow leftHalf = arrow->PaddedWindow(0.0f, 0.5f, 0.0f, 1.0f);

    g_renderDevice.PushMatrix();
    g_renderDevice.Translate(Vector3(static_cast<float>(p.x + 5), static_cast<float>(p.y - 5), 0.0f));
    g_renderDevice.Rotate(zAxis, degrees);
    g_renderDevice.Translate(Vector3(0.0f, b, 0.0f));
    g_renderDevice.Scale(1.1f + s, 1.0f - 0.9f * s, 1.0f);
    g_renderDevice.DrawRectUV(quad, rightHalf);
    g_renderDevice.PopMatrix();

    g_renderDevice.Translate(Vector3(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f));
    g_renderDevice.Rotate(zAxis, degrees);
    g_renderDevice.Translate(Vector3(0.0f, b, 0.0f));
    g_renderDevice.Scale(1.1f + s, 1.0f - 0.9f * s, 1.0f);
    g_renderDevice.DrawRectUV(quad, leftHalf);
    g_renderDevice.PopMatrix();
}

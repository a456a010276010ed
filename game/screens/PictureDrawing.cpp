/*
 * Thin drawing helpers over g_renderDevice that the screens share.
 */
#include "game/screens/PictureDrawing.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

void DrawCentredPicture(const Sprite& picture)
{
    const int w = picture.imageWidth;
    const int h = picture.imageHeight;
    picture.Bind();
    // Halving w and h puts the image's middle at (0, 0); with odd sizes the division rounds toward
    // zero, so w 5 gives x -2.
    g_renderDevice.DrawRectUV(Rect(-w / 2, -h / 2, w, h), picture.Whole());
}

void DrawCell(const Rect& area, const TextureWindow& cell)
{
    g_renderDevice.DrawRectUV(area, cell);
}

/*
 * Helpers shared by the effects: pick a chip's atlas frame, draw an atlas cell or a chip centred,
 * and restore blend mode and colour after drawing.
 */
#include "game/board/effects/ChipPicture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardMath.h"
#include "game/board/GameField.h"
#include "game/board/Square.h"
#include "game/board/SquareKinds.h"

int ChipAtlasFrame(const GameField& field, int kind, int knownCovers)
{
    const int covers[] = {kKindLocked, kKindDoubleLocked, kKindIce, kKindFixedLocked, kKindFixedDoubleLocked};
    // Only the first knownCovers covers count: ice gives frame 32 with knownCovers 3, but its
    // colour frame with 2.
    for (int i = 0; i < knownCovers && i < 5; ++i)
        if (kind >= 0 && (kind & 0xF0) == covers[i])
            return 30 + i;
    // Any other kind takes the board's frame for its colour.
    return field._chips[KindColour(kind)];
}

void DrawAtlasCell(const GameField& field, int frame, int x, int y, int w, int h)
{
    if (!field._squaresTexture)
        return;
    field._squaresTexture->Bind();
    g_renderDevice.DrawRectUV(Rect(x, y, w, h), AtlasCell(*field._squaresTexture, frame));
}

void DrawChipCentred(const GameField& field, const Square& square, int knownCovers)
{
    const int half = field._cellSize / 2;
    // Plain chips 0 to 15 draw from their own animation instead.
    if (square.kind >= 0 && square.kind < 16) {
        square.anim.BindTexture();
        square.anim.Draw(Point(-half, -half));
        return;
    }
    DrawAtlasCell(field, ChipAtlasFrame(field, square.kind, knownCovers), -half, -half, field._cellSize,
                  field._cellSize);
}

void RestoreDrawState()
{
    g_renderDevice.SetBlendMode(1);
    g_renderDevice.ResetColor();
}

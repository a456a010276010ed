/*
 * Defines the light text's two font names and its fill. It also draws a text's second pass in the
 * letters font, in the fill's colour with the caller's alpha.
 */
#include "game/board/effects/LightText.h"

#include "engine/render/RenderDevice.h"

const char* const kLightFont = "TitleLight";
const char* const kLightLettersFont = "Title";
const Color kLightFill(0xFF, 0xED, 0xB8);

void DrawLightLetters(int x, int y, const std::string& text, float scale, int align, std::uint8_t alpha)
{
    g_renderDevice.SelectFont(kLightLettersFont);
    g_renderDevice.SetColor(Color(kLightFill.r, kLightFill.g, kLightFill.b, alpha));
    g_renderDevice.DrawString(x, y, text, scale, align, false);
}

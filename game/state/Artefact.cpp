/*
 * Loads, releases and draws an artefact's full picture and its pieces through the global render
 * device. Each texture is loaded from the name FullPictureName or ElementPictureName gives, then
 * uploaded with linear filtering. elementsUploaded makes piece upload and release happen only once
 * per cycle. Every draw first checks that the texture has a device handle, so pieces that were
 * never uploaded draw nothing. A piece's halo comes from GlowLayer, a static function computing
 * one layer's colour, alpha and square. DrawElementGlowing calls it for fifteen layers between two
 * blend-mode changes.
 */
#include "game/state/Artefact.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>

const Color kArtefactPalette[10] = {
    Color(50, 50, 150, 255),  Color(50, 150, 150, 255), Color(150, 150, 50, 255), Color(250, 50, 50, 255),
    Color(250, 50, 150, 255), Color(250, 150, 50, 255), Color(150, 250, 50, 255), Color(50, 250, 50, 255),
    Color(50, 150, 150, 255), Color(150, 50, 50, 255),
};

namespace {

// About 1/15, one step per halo layer. It scales both the alpha fall-off and the per-layer drift
// by dx and dy.
constexpr float kLayerStep = 0.06666667f;

void LoadAndUpload(Texture& texture, const std::string& name)
{
    texture.image.Load(name);
    texture.linearFilter = true;
    texture.Upload(true);
}

int Channel(int a, int b, float f)
{
    return a + static_cast<int>(static_cast<float>(b - a) * f);
}

} // namespace

Artefact::Artefact()
{
    full.linearFilter = true;
}

// Negative or past-the-end indices give nullptr, which every caller below treats as nothing to
// draw.
ArtefactElement* Artefact::Element(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= elements.size())
        return nullptr;
    return &elements[static_cast<std::size_t>(i)];
}

void Artefact::UploadTexture()
{
    LoadAndUpload(full, FullPictureName());
}

void Artefact::ReleaseTexture()
{
    full.Release();
}

void Artefact::UploadElements()
{
    // A second upload without a release in between is ignored, so no texture is loaded twice.
    if (elementsUploaded)
        return;
    // Files are numbered from 1 in deque order: elements[0] uses path + "1.png".
    int n = 1;
    for (ArtefactElement& element : elements)
        LoadAndUpload(element.texture, ElementPictureName(n++));
    elementsUploaded = true;
}

void Artefact::ReleaseElements()
{
    if (!elementsUploaded)
        return;
    for (ArtefactElement& element : elements)
        element.texture.Release();
    elementsUploaded = false;
}

void Artefact::DrawFull(const Point& p)
{
    // A picture not uploaded draws nothing (no white square).
    if (full.deviceTexture == 0)
        return;
    full.Bind();
    // Always a 256 x 256 quad, whatever size the loaded image has.
    g_renderDevice.DrawRect(static_cast<int>(p.x), static_cast<int>(p.y), 256, 256);
}

void Artefact::DrawElement(int i, int x, int y)
{
    ArtefactElement* element = Element(i);
    if (!element || element->texture.deviceTexture == 0)
        return;
    element->texture.Bind();
    g_renderDevice.DrawRect(x, y, 64, 64);
}

void Artefact::DrawElementHighlighted(int i, int x, int y)
{
    ArtefactElement* element = Element(i);
    if (!element || element->texture.deviceTexture == 0)
        return;
    // Binds only the alpha of the texture, so the piece's shape is drawn in the render device's
    // current colour.
    element->texture.BindAlphaOnly();
    g_renderDevice.DrawRect(x, y, 64, 64);
}

void Artefact::DrawElementAt(int i, const Point& base)
{
    const ArtefactElement* element = Element(i);
    if (!element)
        return;
    // The base is truncated to whole points before the piece's stored offset is added.
    DrawElement(i, static_cast<int>(base.x) + element->x, static_cast<int>(base.y) + element->y);
}

Point Artefact::PiecesMiddle() const
{
    if (elements.empty())
        return Point(128, 128);
    // Starting from the first piece's box means min and max need no sentinel values. bottom tracks
    // the smallest y and top the largest y + 64.
    int left = elements.front().x, bottom = elements.front().y;
    int right = left + 64, top = bottom + 64;
    for (const ArtefactElement& element : elements) {
        left = std::min(left, element.x);
        bottom = std::min(bottom, element.y);
        right = std::max(right, element.x + 64);
        top = std::max(top, element.y + 64);
    }
    // Pieces at (0,0) and (64,128) give left 0, right 128, bottom 0, top 192, so the middle is
    // (64,96). The integer halves are truncated.
    return Point((left + right) / 2, (bottom + top) / 2);
}

ArtefactGlowLayer Artefact::GlowLayer(int j, float g, float x, float y, float t, int alpha, float dx, float dy, int w,
                                      int h)
{
    // t=1 gives p=0. t=0.75 gives p=2.5, so k0=2 and f=0.5: the colour blends halfway from palette
    // entry 2 towards entry 3.
    const float p = (1.0f - t) * 10.0f;
    const int k0 = static_cast<int>(p);
    const float f = p - static_cast<float>(k0);
    // Wraps into 0..9 even when k0 + j is negative (t above 1 makes p negative). With k0=2 and j=9
    // the result is 1.
    const int k = ((k0 + j) % 10 + 10) % 10;
    const Color& a = kArtefactPalette[k];
    const Color& b = kArtefactPalette[(k + 1) % 10];
    ArtefactGlowLayer layer;
    layer.color = Color(static_cast<std::uint8_t>(Channel(a.r, b.r, f)), static_cast<std::uint8_t>(Channel(a.g, b.g, f)),
                        static_cast<std::uint8_t>(Channel(a.b, b.b, f)), 255);
    // The single-precision step with the product kept wide: each layer's
    // alpha falls just below a whole number (255, 237, ..., 33, 16).
    layer.alpha = static_cast<int>((1.0 - static_cast<double>(j) * static_cast<double>(kLayerStep)) * alpha);
    // An alpha whose low byte is 0, such as an alpha argument of 0, skips the layer, because only
    // that byte reaches SetColor.
    layer.skipped = (layer.alpha & 0xFF) == 0;
    // With w = h = 68, A and B are 0. The layer's corner is then (x - g, y - g) plus the drift
    // j*dx/15 and j*dy/15, and its side 64 + 2g grows evenly on every edge. For other sizes,
    // 2*A*(1 - q) moves the corner by a share of A that rises with g.
    const float q = 64.0f / (g + 64.0f);
    const float A = 34.0f - static_cast<float>(w) / 2.0f;
    const float B = 34.0f - static_cast<float>(h) / 2.0f;
    layer.side = 64.0f + 2.0f * g;
    layer.x = x - g + 2.0f * (A - q * A) + static_cast<float>(j) * dx * kLayerStep;
    layer.y = y - g + 2.0f * (B - q * B) + static_cast<float>(j) * dy * kLayerStep;
    return layer;
}

void Artefact::DrawElementGlowing(int i, float x, float y, float t, int alpha, float growth, float dx, float dy)
{
    ArtefactElement* element = Element(i);
    if (!element || element->texture.deviceTexture == 0)
        return;
    element->texture.Bind();
    g_renderDevice.SetBlendMode(2);
    // Layer 0 uses g=1, and g is updated after each layer, so layer 1 also uses 1 (0*growth + 1).
    // With growth 2, layers 0 to 3 use g = 1, 1, 3, 5.
    float g = 1.0f;
    for (int j = 0; j < 15; ++j) {
        const ArtefactGlowLayer layer = GlowLayer(j, g, x, y, t, alpha, dx, dy, element->width, element->height);
        if (!layer.skipped) {
            g_renderDevice.SetColor(Color(layer.color.r, layer.color.g, layer.color.b,
                                          static_cast<std::uint8_t>(layer.alpha & 0xFF)));
            const float right = layer.x + layer.side;
            const float top = layer.y + layer.side;
            g_renderDevice.DrawQuadUV(Vector3(layer.x, layer.y, 0.0f), Vector3(right, layer.y, 0.0f),
                                      Vector3(layer.x, top, 0.0f), Vector3(right, top, 0.0f), 0.0f, 1.0f, 0.0f, 1.0f);
        }
        g = static_cast<float>(j) * growth + 1.0f;
    }
    // Mode 1 and the colour reset follow the loop, even when every layer was skipped.
    g_renderDevice.SetBlendMode(1);
    g_renderDevice.ResetColor();
}

// The shield screen's drawing passes, in the order Shield::Draw runs them.
// Screen space, y upward; every pass leaves the colour opaque white and the
// blend normal.

#include "game/screens/Shield.h"

#include "engine/render/DrawRoutines.h"
#include "engine/render/RenderDevice.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/Random.h"
#include "gui/FontAccess.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/WidgetServices.h"

#include <algorithm>
#include <cmath>

namespace {

// The centre of the rays, close to where AdvanceAcceptance places the FullRayGlow effect, at (568,
// 377).
const Vector3 kRayCentre(568.0f, 375.0f, 0.0f);
// One repeat of the lightning strip's texture, in points.
const float kShieldBoltRepeat = 128.0f;

RenderDevice& Device()
{
    return g_renderDevice;
}

Color White(int alpha)
{
    return Color(255, 255, 255, ClampByte(alpha));
}

// An untextured rectangle over the whole screen.
void DrawBlack(int alpha)
{
    // Zero or negative alpha draws nothing; texturing is off only for the fill and is turned back
    // on afterwards.
    if (alpha <= 0)
        return;
    Device().EnableTexture(false);
    Device().SetColor(Color(0, 0, 0, ClampByte(alpha)));
    Device().DrawRect(0, 0, 800, 600);
    Device().EnableTexture(true);
    Device().ResetColor();
}

// A square of that side centred on p.
void DrawSquare(const Vector3& p, int side)
{
    // Example: side 10 at (100, 50) covers x 95 to 105 and y 45 to 55.
    const int x = static_cast<int>(p.x) - side / 2;
    const int y = static_cast<int>(p.y) - side / 2;
    Device().DrawRect(x, y, side, side);
}

float Distance(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void Shield::Draw()
{
    // Later passes draw over earlier ones: the gems sit under the veil, the lights, the parchment,
    // the fade-in and the artefact picture, and the central rays go on top.
    DrawGems();
    DrawVeil();
    DrawGemLights();
    DrawPathLights();
    // The gem ray is drawn only during the first half of an acceptance, while progress is below 1.
    if (accepting && acceptProgress < 1.0f)
        gemRay.Draw();
    if (highlightEnabled)
        DrawParchment();
    DrawFadeIn();
    DrawArtefactPicture();
    DrawCentralRays();
}

void Shield::DrawGems()
{
    for (const ShieldGem& gem : gems) {
        // A gem with no picture, no alpha or an empty texture is skipped.
        if (!gem.sprite || gem.alpha <= 0 || gem.sprite->textureWidth <= 0 || gem.sprite->textureHeight <= 0)
            continue;
        Device().SetColor(White(gem.alpha));
        gem.sprite->Bind();
        Device().DrawRectUV(Rect(gem.x, gem.y, gem.width, gem.height), gem.sprite->Whole());
    }
    Device().ResetColor();
}

void Shield::DrawVeil()
{
    DrawBlack(overlayAlpha);
}

void Shield::DrawGemLights()
{
    // stagesReached is refreshed from the player on every draw, so AdvancePaths follows progress
    // even without a Reset message.
    stagesReached = StagesFromProgress();
    Device().SetBlendMode(kBlendAdditive);
    // Light k glows only when k + 1 < stagesReached, which is the gem rule in ResetFromProgress.
    for (std::size_t k = 0; k < lights.size() && static_cast<int>(k) + 1 < stagesReached; ++k) {
        const GemLight& light = lights[k];
        if (!light.sprite)
            continue;
        const int v = std::clamp(static_cast<int>(light.pulse.getGlobalFrame(light.phase)), 0, 127);
        // The 0 to 127 pulse is doubled and scaled by the gem's alpha; for example, v 100 gives
        // 200 on a fully lit gem and 99 on a gem at alpha 127.
        const int alpha = 2 * v * gems[k].alpha / 255;
        // Each channel wobbles by up to 5, each at its own frequency, so the lights shimmer.
        const int red = static_cast<int>(static_cast<float>(light.r) + 5.0f * std::sin(19.0f * clock + 2.0f));
        const int green = static_cast<int>(static_cast<float>(light.g) + 5.0f * std::sin(27.0f * clock));
        const int blue = static_cast<int>(static_cast<float>(light.b) + 5.0f * std::sin(23.3f * clock + 1.0f));
        Device().SetColor(Color(ClampByte(red), ClampByte(green), ClampByte(blue), ClampByte(alpha)));
        light.sprite->Bind();
        Device().DrawRect(light.x, light.y, light.width, light.height);
    }
    Device().SetBlendMode(kBlendNormal);
    Device().ResetColor();
}

void Shield::DrawPathLights()
{
    // Each pair of lights keeps its own mark of being in the band, so that
    // the sample sounds once as that pair enters it.
    const std::size_t count = paths.size();
    // Sized count by count so a pair can be indexed as i * count + j; only the cells with i < j
    // are used, and resize keeps the earlier marks.
    lightningSounding.resize(count * count, false);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            // vector<bool> stores bits, so this proxy writes the mark back into the vector.
            std::vector<bool>::reference sounding = lightningSounding[i * count + j];
            // A stopped path clears the pair's mark, so the sound can play again once both paths
            // run.
            if (!paths[i].running || !paths[j].running) {
                sounding = false;
                continue;
            }
            const Vector3& a = paths[i].position;
            const Vector3& b = paths[j].position;
            const float d = Distance(a, b);
            // The band's bounds swing with time, from 20 to 60 for the lower one and from 60 to
            // 120 for the upper one, so the distance that sparks lightning keeps changing.
            const float lower = 40.0f + 20.0f * std::sin(3.5f * clock + 2.0f);
            const float upper = 90.0f + 30.0f * std::sin(2.7f * clock);
            if (d > lower && d < upper) {
                if (!sounding)
                    PlayWidgetSample("ShieldWonder");
                sounding = true;
                // A random test decides, frame by frame, whether the bolt is drawn, so it
                // flickers.
                if (static_cast<float>(RandomInt()) * 0.0030518204f < 80.0f)
                    DrawLightning(a, b);
            } else {
                sounding = false;
            }
        }
    }
    if (lightSprite) {
        Device().SetBlendMode(kBlendAdditive);
        lightSprite->Bind();
        for (const ShieldLightPath& path : paths) {
            if (!path.running)
                continue;
            // The core square's side is a small random size times (2 - fade): at fade 1 it is that
            // size, and at fade 0.5 it is one and a half times that size.
            const int flicker = static_cast<int>(static_cast<float>(RandomInt()) * 3.051851e-5f * 3.999f) + 6;
            Device().SetColor(White(static_cast<int>(255.0f * path.fade) * 3 / 5));
            DrawSquare(path.position, static_cast<int>(static_cast<float>(flicker) * (2.0f - path.fade)));
            // A second glow square uses the path's own glowAlpha and glowSize, at four fifths
            // strength.
            Device().SetColor(White(static_cast<int>(static_cast<float>(path.glowAlpha) * path.fade) * 4 / 5));
            DrawSquare(path.position, path.glowSize);
        }
        Device().SetBlendMode(kBlendNormal);
    }
    Device().ResetColor();
}

void Shield::DrawLightning(const Vector3& from, const Vector3& to)
{
    if (!flash)
        return;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The negated test rejects a NaN length as well as zero.
    if (!(length > 0.0f))
        return;
    // atan gives -90 to 90 degrees, and adding 180 for a negative dx turns the strip round; for
    // example, (0,0) to (-10,0) gives 180. A vertical bolt takes plus or minus 90 directly.
    float degrees = dx != 0.0f ? std::atan(dy / dx) * 180.0f / kPi : (dy > 0.0f ? 90.0f : -90.0f);
    if (dx < 0.0f)
        degrees += 180.0f;
    RenderDevice& device = Device();
    device.SetBlendMode(kBlendAdditive);
    device.PushMatrix();
    device.Translate(from);
    device.Rotate(Vector3(0.0f, 0.0f, 1.0f), degrees);
    device.SetColor(Color(ClampByte(static_cast<int>(191.0f + 64.0f * std::sin(2.0f * clock))),
                          ClampByte(static_cast<int>(128.0f + 64.0f * std::sin(1.5f * clock + 1.0f))),
                          ClampByte(static_cast<int>(128.0f + 64.0f * std::sin(2.3f * clock + 3.0f))), 255));
    flash->Bind();
    // Quads laid end to end along x, the texture repeating every 128
    // points from lightningOffset on; 16 wide at the bolt's ends, 32 between.
    float x = 0.0f;
    float u = lightningOffset;
    while (x < length) {
        // Each quad ends where the texture repeat ends or where the bolt ends; for example, offset
        // 0.5 and length 200 give quads of 64, 128 and 8 points.
        const float step = std::min((1.0f - u) * kShieldBoltRepeat, length - x);
        const float next = x + step;
        const float uNext = u + step / kShieldBoltRepeat;
        const float h0 = x <= 0.0f ? 8.0f : 16.0f;
        const float h1 = next >= length ? 8.0f : 16.0f;
        device.DrawQuadUV(Vector3(x, -h0, 0.0f), Vector3(next, -h1, 0.0f), Vector3(x, h0, 0.0f),
                          Vector3(next, h1, 0.0f), u, uNext, 0.0f, 1.0f);
        x = next;
        u = 0.0f;
        if (step <= 0.0f)
            break;
    }
    device.PopMatrix();
    device.SetBlendMode(kBlendNormal);
    device.ResetColor();
}

Rect Shield::ParchmentRect(int artefact) const
{
    const Point& anchor = artAnchors[static_cast<std::size_t>(artefact)];
    // The parchment sits 50 left of the anchor but never left of -22, and 210 below it; for
    // example, anchor (12, 275) gives x -22 and y 65.
    return Rect(std::max(anchor.x - 50, -22), anchor.y - 210, 330, 512);
}

void Shield::DrawParchment()
{
    int index = -1;
    int alpha = 255;
    // A held artefact's parchment shows at full alpha; otherwise it follows the hovered gem, or
    // the fading last one, at highlightAlpha.
    if (takenSlot >= 0) {
        index = takenSlot;
    } else {
        index = hover >= 0 ? hover : shownHover;
        alpha = static_cast<int>(highlightAlpha);
    }
    if (index < 0 || index >= kGems)
        return;
    const Rect parchment = ParchmentRect(index);
    if (pergament) {
        Device().SetColor(White(alpha));
        pergament->Bind();
        Device().DrawRectUV(parchment, pergament->Whole());
        Device().ResetColor();
    }
    if (const TextBlock* text = artTexts.Find(index)) {
        // A copy is recoloured, so the stored text keeps its own colour.
        TextBlock shown = *text;
        shown.SetColor(White(alpha));
        // The text is centred across the parchment, 200 up from its bottom edge.
        DrawTextRuns(Point(parchment.x + parchment.w / 2, parchment.y + 200), shown);
    }
    Device().ResetColor();
}

void Shield::DrawFadeIn()
{
    // The alpha falls from 255 to 0 as fadeIn goes from 0 to 1; for example, fadeIn 0.5 gives 128.
    if (fadingIn)
        DrawBlack(255 - static_cast<int>(255.0f * fadeIn));
}

void Shield::DrawArtefactPicture()
{
    int index = -1;
    int alpha = 255;
    // With nothing held, the hovered or fading picture shows at three quarters of the highlight
    // alpha; a held artefact shows fully opaque.
    if (takenSlot == -1) {
        index = hover >= 0 ? hover : shownHover;
        alpha = static_cast<int>(highlightAlpha) * 3 / 4;
    } else if (takenSlot >= 0) {
        index = takenSlot;
    }
    if (index < 0 || index >= kGems)
        return;
    // A picture the catalogue does not have (or could not load) is not drawn.
    Artefact* artefact = _artefacts.Find(index);
    if (!artefact || artefact->full.deviceTexture == 0)
        return;
    Device().SetColor(White(alpha));
    artefact->DrawFull(artAnchors[static_cast<std::size_t>(index)]);
    Device().ResetColor();
}

void Shield::DrawCentralRays()
{
    // The colour is worked out before the alpha test, so the effect's tint follows the lights even
    // while the rays are faded out.
    const Color c = LerpColor(LightColor(rayPrevLight), LightColor(rayNextLight), rayPhase);
    if (ParticleEffect* glow = fullRayGlow.Get())
        glow->SetTint(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                      static_cast<float>(c.b) / 255.0f);
    // The rays reach at most 180 alpha, once rayGlowFade has grown to 1.
    const int alpha = static_cast<int>(180.0f * rayGlowFade);
    if (alpha <= 0)
        return;
    struct Band {
        const Sprite* texture;
        float speed;
        float repeat;
        float halfWidth;
    };
    const Band bands[] = {{rayTexture.get(), -4.0f, 0.6f, 20.0f},
                          {rayTexture2.get(), -4.0f, 0.4f, 35.0f},
                          {rayTexture2.get(), -3.0f, 0.4f, 40.0f},
                          {rayTexture2.get(), -2.0f, 0.4f, 37.0f}};
    const float scaled = 0.1f * clock;
    // Only the fractional part is kept, so the scroll wraps; for example, clock 23 gives 2.3 and u
    // 0.3.
    const float u = scaled - std::floor(scaled);
    RenderDevice& device = Device();
    device.SetBlendMode(kBlendAdditive);
    device.PushMatrix();
    device.Translate(kRayCentre);
    // A quarter turn about z, so the bands' x axis runs along the screen's y axis.
    device.Rotate(Vector3(0.0f, 0.0f, 1.0f), 90.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        const Band& band = bands[i];
        if (!band.texture)
            continue;
        // The first band takes the blended light colour at half strength; the others are white.
        device.SetColor(i == 0 ? Color(ClampByte(c.r / 2), ClampByte(c.g / 2), ClampByte(c.b / 2), ClampByte(alpha)) : White(alpha));
        band.texture->Bind();
        DrawScrollingBand(u, band.speed, band.repeat, band.halfWidth, 250.0f);
    }
    device.PopMatrix();
    device.SetBlendMode(kBlendNormal);
    device.ResetColor();
}

/*
 * Shows a country's artefact over its background in three phases of the progress x, held at 1: it
 * zooms and slides in, shakes while fading out, then breaks into pieces that jitter and fall along
 * their own random spline paths while fading. Do reads a country number, loads that country's
 * background, sets x to 0 and rebuilds the paths. Update only runs the shake clock, which Draw
 * switches on during the fade and off for the pieces.
 */
#include "gui/scenes/ArtefactLayerObject.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceManager.h"
#include "engine/util/MathFunctions.h"
#include "gui/scenes/SceneArtefacts.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Per country: how far the whole drawing moves left, and the background's offset; kPlacements is
// indexed by country.
struct CountryPlacement {
    float shift;
    float bgX;
    float bgY;
};

const CountryPlacement kPlacements[ArtefactLayerObject::kCountries] = {
    {0, 27, 271}, {10, 16, 289}, {12, 10, 280}, {0, 25, 295}, {10, 12, 275}, {0, 25, 293}, {10, 12, 283},
};

// The country number at the start of a command, when there is one in range.
bool ParseCountry(const std::string& command, int& country)
{
    const char* begin = command.c_str();
    char* end = nullptr;
    // Leading digits are read, so "3" or "3 rest" gives 3; text with no number, negatives and
    // numbers past the last country are refused.
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || value < 0 || value >= ArtefactLayerObject::kCountries)
        return false;
    country = static_cast<int>(value);
    return true;
}

} // namespace

ArtefactLayerObject::ArtefactLayerObject()
{
    BuildPiecePaths();
}

void ArtefactLayerObject::NewShakeTarget()
{
    // Each shake segment starts where the last one aimed and aims within ±2 per axis over 0.03 to
    // 0.1 seconds; time past the interval is dropped.
    shakeFrom = shakeTo;
    shakeTo.x = RandomFloatRange(-2.0f, 2.0f);
    shakeTo.y = RandomFloatRange(-2.0f, 2.0f);
    shakeTime = 0.0f;
    shakeInterval = RandomFloatRange(0.03f, 0.1f);
}

void ArtefactLayerObject::BuildPiecePaths()
{
    shaking = false;
    NewShakeTarget();
    shakeFrom = ShakeOffset();
    const std::vector<SceneArtefactPiece> pieces = SceneArtefacts::Pieces(country);
    paths.assign(pieces.size(), PiecePath());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        PiecePath& path = paths[i];
        const float px = static_cast<float>(pieces[i].x);
        const float py = static_cast<float>(pieces[i].y);
        path.random = RandomFloatRange(0.0f, 0.1f);
        // Ten keys per curve: the piece's own place, four jitters within ±2 in place and angle,
        // then five falling keys.
        path.x.addKey(px);
        path.y.addKey(py);
        path.angle.addKey(0.0f);
        path.scale.addKey(1.0f);
        for (int k = 0; k < 4; ++k) {
            path.x.addKey(px + RandomFloatRange(-2.0f, 2.0f));
            path.y.addKey(py + RandomFloatRange(-2.0f, 2.0f));
            path.angle.addKey(RandomFloatRange(-2.0f, 2.0f));
            path.scale.addKey(1.0f);
        }
        const float fall = RandomFloatRange(-30.0f, -50.0f);
        const float spin = RandomFloatRange(-120.0f, 120.0f);
        for (int k = 0; k < 5; ++k) {
            const float fk = static_cast<float>(k);
            path.x.addKey(px + RandomFloatRange(-10.0f, 10.0f));
            // Falling key k sits k + 1 fall steps of 30 to 50 lower in y, is turned by k spins and
            // is scaled 1 + 0.1k, up to 1.4.
            path.y.addKey(py + (fk + 1.0f) * fall);
            path.angle.addKey(fk * spin);
            path.scale.addKey(1.0f + 0.1f * fk);
        }
        path.x.CalculateGradient(false);
        path.y.CalculateGradient(false);
        path.angle.CalculateGradient(false);
        path.scale.CalculateGradient(false);
    }
}

void ArtefactLayerObject::Do(const std::string& command)
{
    int newCountry = 0;
    if (!ParseCountry(command, newCountry))
        return;
    country = newCountry;
    background = g_resourceManager.GetTexture("#" + SceneArtefacts::CountryName(country) + "BG");
    // If no texture is found, background stays null and Draw skips it.
    if (background)
        background->linearFilter = true;
    // Progress goes back to 0 so the new country starts from its zoom-in.
    x = 0.0f;
    BuildPiecePaths();
}

void ArtefactLayerObject::Update(float dt)
{
    if (!shaking)
        return;
    shakeTime += dt;
    if (shakeTime >= shakeInterval)
        NewShakeTarget();
}

void ArtefactLayerObject::UploadResources()
{
    g_resourceManager.UploadResource(SceneArtefacts::CountryName(country) + "BG");
    SceneArtefacts::UploadPieces(country);
}

void ArtefactLayerObject::ReleaseResources()
{
    g_resourceManager.ReleaseResource(SceneArtefacts::CountryName(country) + "BG");
    SceneArtefacts::ReleasePieces(country);
}

ArtefactLayerObject::ShakeOffset ArtefactLayerObject::CurrentShake() const
{
    // Share of the interval passed, e.g. 0.025 s into 0.05 s gives 0.5; Update renews the target
    // once the share reaches 1.
    const float f = shakeInterval > 0.0f ? shakeTime / shakeInterval : 0.0f;
    return ShakeOffset{lerp(shakeFrom.x, shakeTo.x, f), lerp(shakeFrom.y, shakeTo.y, f)};
}

float ArtefactLayerObject::PieceProgress(float t, int piece, int pieceCount)
{
    // u maps t from 0.5–1 onto 0–1; piece i of n starts at u = 0.5 − 0.5(i + 1)/n and is done a
    // third later. With n = 4, piece 0 starts at 0.375 and piece 3 at 0; at t 0.9, u is 0.8 and
    // piece 0 is at min(0.425 × 3, 1) = 1.
    const float u = (t - 0.5f) * 2.0f;
    const float begin = 0.5f - 0.5f * static_cast<float>(piece + 1) / static_cast<float>(pieceCount);
    if (u <= begin)
        return 0.0f;
    return std::min((u - begin) * 3.0f, 1.0f);
}

void ArtefactLayerObject::Draw()
{
    RenderDevice& device = g_renderDevice;
    const float t = std::min(x, 1.0f);
    const CountryPlacement& place = kPlacements[country];
    device.PushMatrix();
    device.Translate(Vector3(-place.shift, 0.0f, 0.0f));
    if (t < 0.15f) {
        // Over the first 0.15 of progress, the drawing goes from offset (−300, −256) and scale 3
        // at e = 0 to no offset and scale 1 at e = 1.
        const float e = ease(t / 0.15f, 0.3f, 0.3f);
        device.Translate(Vector3(300.0f * e - 300.0f, 256.0f * e - 256.0f, 0.0f));
        device.ScaleUniform(3.0f - 2.0f * e);
    }
    if (shaking) {
        const ShakeOffset offset = CurrentShake();
        device.Translate(Vector3(offset.x, offset.y, 0.0f));
    }
    if (background) {
        background->Bind();
        device.DrawRectInset(22.0f - place.bgX, -3.0f - place.bgY, static_cast<float>(background->textureWidth),
                             static_cast<float>(background->textureHeight), 0.0f);
    }
    device.Translate(Vector3(22.0f, -3.0f, 0.0f));
    if (t < 0.15f) {
        SceneArtefacts::DrawFull(country, 0.0f, 0.0f);
    } else if (t < 0.5f) {
        // The shake starts on the first fading frame, from a fresh ShakeOffset.
        if (!shaking) {
            shaking = true;
            NewShakeTarget();
            shakeFrom = ShakeOffset();
        }
        // Alpha falls from 1 at t 0.15 to 0 at t 0.5: t 0.325 gives 0.5, drawn as 127.
        const float alpha = 1.0f - (t - 0.15f) / 0.35f;
        device.SetAlpha(static_cast<std::uint8_t>(static_cast<int>(alpha * 255.0f)));
        SceneArtefacts::DrawFull(country, 0.0f, 0.0f);
        device.ResetColor();
    } else {
        shaking = false;
        DrawPieces(t);
    }
    device.PopMatrix();
    device.ResetColor();
}

void ArtefactLayerObject::DrawPieces(float t)
{
    RenderDevice& device = g_renderDevice;
    const std::vector<SceneArtefactPiece> pieces = SceneArtefacts::Pieces(country);
    const int count = static_cast<int>(std::min(pieces.size(), paths.size()));
    for (int i = 0; i < count; ++i) {
        const float p = PieceProgress(t, i, count);
        // Fading starts at progress 0.7 and reaches about 1 at progress 1; the clamp keeps alpha
        // within 0–255.
        const float fade = p <= 0.7f ? 0.0f : (p - 0.7f) * 3.3333f;
        if (!SceneArtefacts::BindPiece(country, i))
            continue;
        const PiecePath& path = paths[static_cast<std::size_t>(i)];
        const int halfW = pieces[static_cast<std::size_t>(i)].width / 2;
        const int halfH = pieces[static_cast<std::size_t>(i)].height / 2;
        device.PushMatrix();
        device.Translate(Vector3(path.x.getGlobalFrame(p) + static_cast<float>(halfW) / 2.0f,
                                 path.y.getGlobalFrame(p) + static_cast<float>(halfH) / 2.0f, 0.0f));
        device.ScaleUniform(path.scale.getGlobalFrame(p));
        device.Rotate(Vector3(0.0f, 0.0f, 1.0f), path.angle.getGlobalFrame(p));
        device.SetAlpha(static_cast<std::uint8_t>(std::clamp(255 - static_cast<int>(fade * 255.0f), 0, 255)));
        device.DrawRectInset(-static_cast<float>(halfW) / 2.0f, -static_cast<float>(halfH) / 2.0f, 64.0f, 64.0f, 0.0f);
        device.PopMatrix();
    }
    device.ResetColor();
}

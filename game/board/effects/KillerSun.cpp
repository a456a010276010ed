/*
 * Sends rays from the sun to each target cell, each one a three-point strip bent through a random
 * midpoint. A ray waits out a random delay, grows at its own rate and, once it reaches far enough,
 * destroys its square and takes a share of the board's sun energy. Rays are erased when their
 * progress reaches 1. The destructor starts the board's falling and clears its strike flag.
 */
#include "game/board/effects/KillerSun.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceManager.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/Random.h"
#include "game/board/GameField.h"
#include "game/board/effects/ChipPicture.h"
#include "gui/effects/ParticleEffect.h"

#include <algorithm>

namespace {

constexpr int kRaySegments = 50;

} // namespace

// Moves the sun-to-target midpoint sideways by b along (-k, 1), which is perpendicular to a line
// of slope k. With the sun at (0,0), the target at (100,100) and b = 10: the midpoint is (50,50),
// k = 1, and the result is (40,60).
void KillerSun::BendPoint(float sx, float sy, float x, float y, float b, float& mx, float& my)
{
    mx = (sx + x) / 2.0f;
    my = (sy + y) / 2.0f;
    // A vertical line has no slope, so the midpoint is shifted in x only.
    if (x == sx) {
        mx += b;
        return;
    }
    const float k = (y - sy) / (x - sx);
    mx -= k * b;
    my += b;
}

KillerSun::KillerSun(const std::vector<Point>& targets, GameField* field)
    : FieldEffect("KillerSun", 0.1f, field)
    , _ball(g_resourceManager.GetTexture("#flash_ball"))
    , _energy(g_resourceManager.GetTexture("#Energy"))
    , _energy2(g_resourceManager.GetTexture("#Energy2"))
{
    _drawPass = 3;
    if (!_field)
        return;
    _field->_sunStrike = true;
    _field->_sunComplete = false;
    // The strikes drain 1.2 of energy in total, divided among the targets: with 4 targets each
    // strike takes 0.3. With no targets the member keeps its default.
    if (!targets.empty())
        _sharePerChip = 1.2f / static_cast<float>(targets.size());
    const float sx = static_cast<float>(_field->_sunPosition.x + 50);
    const float sy = static_cast<float>(_field->_sunPosition.y + 50);
    for (const Point& cell : targets) {
        _rays.emplace_back();
        Ray& ray = _rays.back();
        ray.cell = cell;
        ray.rate = 0.8f + 0.099f * RandomUnit();
        ray.delay = 2.999f * RandomUnit();
        const float b = 299.999f * RandomUnit() - 150.0f;
        // The centre of the target cell, with 40-point cells and a 20-point half cell.
        const float x = static_cast<float>(_field->_originX + 40 * cell.x + 20);
        const float y = static_cast<float>(_field->_originY + 40 * cell.y + 20);
        float mx = 0.0f;
        float my = 0.0f;
        BendPoint(sx, sy, x, y, b, mx, my);
        // The bend point's third value is 25; the two ends have 5.
        ray.strip.AddPoint(sx, sy, 5.0f);
        ray.strip.AddPoint(mx, my, 25.0f);
        ray.strip.AddPoint(x, y, 5.0f);
        ray.strip.Build(kRaySegments);
    }
}

KillerSun::~KillerSun()
{
    if (!_field)
        return;
    _field->RunFalling(-80.0f, 0.02f, 0.02f);
    _field->_sunStrike = false;
}

void KillerSun::Strike(Ray& ray)
{
    // The ray is marked first, so Update strikes each ray only once.
    ray.destroyed = true;
    g_sound.PlaySample("SunChipDestroy");
    _field->DestroySquare(ray.cell.x, ray.cell.y, 0.0f, GameField::kDestroyShatter, 0, 0);
    const float cell = static_cast<float>(_field->_cellSize);
    _field->effects.Add("SunExplode", static_cast<float>(_field->_originX) + cell * static_cast<float>(ray.cell.x) + 20.0f,
                          static_cast<float>(_field->_originY) + cell * static_cast<float>(ray.cell.y) + 20.0f);
    _field->_sunEnergy = std::max(0.0f, _field->_sunEnergy - _sharePerChip);
}

void KillerSun::Update(float dt)
{
    // A ray fades once reach × progress reaches 1.8 and strikes once it passes 1.5. With _glow 1,
    // reach is 3, so the strike comes after progress 0.5 and the fading starts at 0.6. Whatever
    // the reach, a ray is erased at progress 1.
    const float reach = 2.0f * _glow + 1.0f;
    for (auto it = _rays.begin(); it != _rays.end();) {
        Ray& ray = *it;
        // A waiting ray neither grows nor plays its sound.
        if (ray.delay > 0.0f) {
            ray.delay -= dt;
            ++it;
            continue;
        }
        if (ray.soundPending) {
            g_sound.PlaySample("SunRay");
            ray.soundPending = false;
        }
        if (reach * ray.progress >= 1.8f || ray.destroyed)
            ray.brightness -= 150.0f * dt;
        // Struck rays keep growing until their progress reaches 1.
        ray.progress += dt * ray.rate;
        ray.strip.SetProgress(ray.progress);
        if (reach * ray.progress > 1.5f && !ray.destroyed && _field)
            Strike(ray);
        if (ray.progress >= 1.0f)
            it = _rays.erase(it);
        else
            ++it;
    }
}

void KillerSun::Draw()
{
    if (!_field)
        return;
    // A strip whose picture is missing is left out.
    g_renderDevice.SetBlendMode(1);
    if (_energy) {
        _energy->Bind();
        for (Ray& ray : _rays)
            ray.strip.Draw();
    }

    g_renderDevice.SetBlendMode(2);
    if (_energy2)
        _energy2->Bind();
    // The scroll and repeat are set to -1.5 and 2 for the second pass and then to 2 and 1.5, which
    // the first pass uses on the next frame.
    for (Ray& ray : _rays) {
        ray.strip.SetScroll(-1.5f);
        ray.strip.SetRepeat(2.0f);
        if (_energy2)
            ray.strip.Draw();
        ray.strip.SetScroll(2.0f);
        ray.strip.SetRepeat(1.5f);
    }

    if (!_ball) {
        RestoreDrawState();
        return;
    }
    _ball->Bind();
    g_renderDevice.ResetColor();
    const float reach = 2.0f * _glow + 1.0f;
    for (Ray& ray : _rays) {
        const RayHeadPoint head = ray.strip.GetHeadPoint();
        int side = 0;
        // Before reach × progress passes 1.2 the head ball flickers between 25 and 48 points.
        // After that it follows the ray's brightness plus up to a third more, and it drops out
        // once the brightness reaches 0.
        if (reach * ray.progress > 1.2f) {
            const int bright = static_cast<int>(std::max(0.0f, ray.brightness));
            side = bright + RandomInt() % (1 + bright / 3);
        } else {
            side = 25 + RandomInt() % 24;
        }
        if (side <= 0)
            continue;
        const int left = static_cast<int>(head.x - static_cast<float>(side) / 2.0f);
        const int bottom = static_cast<int>(head.y - static_cast<float>(side) / 2.0f);
        g_renderDevice.DrawRectUV(Rect(left, bottom, side, side), _ball->Whole());
    }
    RestoreDrawState();
}

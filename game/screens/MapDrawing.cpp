// The world map's drawing passes, in the order Map::Draw and then
// Map::DrawOverLayer run them. Screen space, y upward; every pass leaves the
// colour opaque white and the blend normal.

#include "game/screens/Map.h"

#include "engine/platform/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/StringUtils.h"
#include "game/screens/FlagCloth.h"
#include "game/screens/PictureDrawing.h"
#include "game/screens/WaypointSheet.h"
#include "gui/FontAccess.h"
#include "gui/StringTable.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/Tooltip.h"
#include "gui/widgets/Water.h"

#include <algorithm>
#include <cmath>

namespace {

// The side of a waypoint symbol in pixels.
const int kSymbolSize = 32;
// The kinds of bonus a level can hold, each a separate count in the level's records.
const int kBonusKinds = 5;

RenderDevice& Device()
{
    return g_renderDevice;
}

Color WithAlpha(const Color& colour, int alpha)
{
    // Only the alpha is replaced, clamped to a byte; the colour's channels are kept.
    return Color(colour.r, colour.g, colour.b, ClampByte(alpha));
}

// A 32 x 32 window of the bound sheet centred on the point.
void DrawSymbol(const Point& p, const TextureWindow& cell, int alpha)
{
    // An opaque white colour at this alpha, so the cell keeps its own colours and only fades.
    Device().SetColor(Color(ClampByte(alpha)));
    DrawCell(Rect(p.x - kSymbolSize / 2, p.y - kSymbolSize / 2, kSymbolSize, kSymbolSize), cell);
}

// A copy of the block whose lines are faded to the alpha.
TextBlock FadedTo(const TextBlock& text, int alpha)
{
    TextBlock copy = text;
    // Each line's own alpha is scaled by the given alpha, which is first clamped to 0 to 255; for
    // example a line at 200 faded to 128 gives 100.
    for (TextResourceLine& line : copy.lines)
        line.color.a = ClampByte(line.color.a * std::min(255, std::max(0, alpha)) / 255);
    return copy;
}

bool UsesCustomCursor()
{
    // False when there is no application object.
    return g_application && g_application->customCursorOption;
}

} // namespace

void Map::DrawSea()
{
    for (const MapWave& wave : waves)
        wave.Draw();
    if (water)
        DrawDriftingWater(*water, Rect(40, 0, 600, 600), waterPhase);
    // Each pass that sets a colour resets it before returning, so the next pass starts from opaque
    // white.
    Device().ResetColor();
}

void Map::DrawLand()
{
    if (earth) {
        earth->Bind();
        Device().DrawRectUV(Rect(0, 0, 800, 600), earth->Whole());
    }
    if (seaName) {
        seaName->Bind();
        seaName->DrawAt(Point(300, 200));
    }
    maxLevelEffects.Draw();
    Device().ResetColor();
}

void Map::DrawWaypoints()
{
    const Player& player = ActivePlayer();
    // The furthest level's effect sits off screen until this pass moves it onto that waypoint.
    ParticleEffect* maxLevel = maxLevelEffect.Get();
    if (waypointSheet)
        waypointSheet->Bind();
    bool beyondReach = false;
    int leftOut = -1;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const MapWaypoint& waypoint = waypoints[i];
        // The first level of each country has its own cells on the sheet.
        const bool first = waypoint.level == 0;
        const bool current = waypoint.level + 1 == player.level && waypoint.stage + 1 == player.stage;
        const bool furthest = waypoint.level + 1 == player.maxLevel && waypoint.stage + 1 == player.maxStage;
        bool drawn = true;
        if (furthest) {
            if (maxLevel) {
                maxLevel->posX = static_cast<float>(waypoint.point.x - 2);
                maxLevel->posY = static_cast<float>(waypoint.point.y + 1);
            }
            // The furthest level, when the player stands elsewhere and the flag mover is off, is
            // skipped here and drawn pulsing after the loop, so it lies above its neighbours.
            if (!current && !flagMoverEnabled) {
                leftOut = static_cast<int>(i);
                drawn = false;
            }
        }
        if (waypointSheet && drawn) {
            if (current) {
                const bool onFurthest = player.level == player.maxLevel && player.stage == player.maxStage;
                // While the flag mover runs on the furthest level, the current symbol takes
                // flagTargetAlpha, which "EnableFlagMover" set to 0.
                DrawSymbol(waypoint.point, CurrentCell(*waypointSheet, first),
                           flagMoverEnabled && onFurthest ? flagTargetAlpha : 255);
            } else if (beyondReach) {
                DrawSymbol(waypoint.point, LockedCell(*waypointSheet, first), 255);
            } else {
                DrawSymbol(waypoint.point, StageCell(*waypointSheet, waypoint.stage, first), 255);
            }
        }
        // Every waypoint after the furthest one in waypoint order is drawn locked.
        if (furthest)
            beyondReach = true;
        if (!waypointSheet)
            continue;
        if (waypoint.stage == hoveredStage && waypoint.level == hoveredLevel) {
            Device().SetBlendMode(kBlendAdditive);
            DrawSymbol(waypoint.point, StageCell(*waypointSheet, waypoint.stage, first), 100);
            Device().SetBlendMode(kBlendNormal);
        }
        // The first waypoint never takes this extra layer.
        if (i > 0 && waypointAlpha[i] > 0)
            DrawSymbol(waypoint.point, StageCell(*waypointSheet, waypoint.stage, first), waypointAlpha[i]);
    }
    // The furthest level the player has not gone back from pulses between
    // its country's symbol and the "current" one.
    if (waypointSheet && leftOut >= 0) {
        const MapWaypoint& waypoint = waypoints[static_cast<std::size_t>(leftOut)];
        const bool first = player.maxLevel == 1;
        // The two alphas always add up to 256: at sin 1 the country's symbol is at 1 and the
        // current one at 255.
        const float wave = 127.0f * std::sin(6.0f * time);
        DrawSymbol(waypoint.point, StageCell(*waypointSheet, waypoint.stage, first), static_cast<int>(128.0f - wave));
        DrawSymbol(waypoint.point, CurrentCell(*waypointSheet, first), static_cast<int>(128.0f + wave));
    }
    Device().ResetColor();
}

void Map::DrawCountryPath()
{
    if (!waypointSheet || countryPath.size() < 2)
        return;
    waypointSheet->Bind();
    // The path takes the colour cell of the player's furthest country.
    const TextureWindow cell = StageCell(*waypointSheet, ActivePlayer().maxStage - 1, false);
    // The last point of the path is not drawn, and a point without its own alpha entry is drawn at
    // alpha 0, which hides it.
    for (std::size_t i = 0; i + 1 < countryPath.size(); ++i)
        DrawSymbol(countryPath[i], cell, i < countryPathAlpha.size() ? countryPathAlpha[i] : 0);
    Device().ResetColor();
}

void Map::DrawLightGlows()
{
    if (!waypointSheet)
        return;
    waypointSheet->Bind();
    Device().SetBlendMode(kBlendAdditive);
    for (std::size_t k = 0; k < waypoints.size() && k < lightSlots.size(); ++k) {
        // A slot value of 0.5 gives the full 96, while 0 or 1 gives 0; values outside 0 to 1 give
        // a negative alpha and are skipped.
        const int alpha = static_cast<int>(96.0f * std::sin(3.14159f * lightSlots[k]));
        if (alpha > 0)
            DrawSymbol(waypoints[k].point, GlowCell(*waypointSheet), alpha);
    }
    Device().SetBlendMode(kBlendNormal);
    Device().ResetColor();
}

void Map::DrawBadges()
{
    if (!badges || !badgesOff)
        return;
    const Player& player = ActivePlayer();
    const Rect badge(-64, -16, 128, 32);
    // A stage with no levels has no first waypoint to place its badge by, so it is skipped.
    for (int s = 0; s < StageCount(); ++s) {
        if (LevelCount(s) == 0)
            continue;
        const LevelMapStage& stage = _info.GetMapStage(s);
        const Point first = waypoints[static_cast<std::size_t>(stageStart[static_cast<std::size_t>(s)])].point;
        const TextureWindow row = BadgeRow(*badges, s);
        const TextureWindow rowOff = BadgeRow(*badgesOff, s);
        Device().PushMatrix();
        // The badge sits at the stage's offset from its first waypoint, 16 pixels higher.
        Device().Translate(Vector3(static_cast<float>(stage.x_t + first.x), static_cast<float>(stage.y_t + first.y + 16),
                                   0.0f));
        if (s + 1 == player.stage) {
            const float swing = std::fabs(std::sin(2.0f * kPi * badgePulse));
            // The swing peaks at badgePulse 0.25 and 0.75, growing the badge by a fifth in the
            // first half of the cycle and by three tenths in the second.
            const float grow = 1.0f + swing * (badgePulse < 0.5f ? 0.2f : 0.3f);
            Device().Scale(grow, grow, 1.0f);
            badgesOff->Bind();
            DrawCell(badge, rowOff);
            Device().SetBlendMode(kBlendAdditive);
            // An additive halo in the country's colour, slightly larger than the badge, is drawn
            // through the lit badge's alpha.
            badges->BindAlphaOnly();
            Device().SetColor(WithAlpha(CountryColor(s), static_cast<int>(swing * 128.0f)));
            DrawCell(Rect(-68, -17, 136, 34), row);
            Device().SetBlendMode(kBlendNormal);
            Device().ResetColor();
        } else {
            badgesOff->Bind();
            DrawCell(badge, rowOff);
        }
        // The lit badge fades in with the light's alpha at the stage's first waypoint.
        const int lit = waypointAlpha[static_cast<std::size_t>(stageStart[static_cast<std::size_t>(s)])];
        if (lit > 0) {
            badges->Bind();
            Device().SetColor(Color(ClampByte(lit)));
            DrawCell(badge, row);
            Device().ResetColor();
        }
        Device().PopMatrix();
    }
}

void Map::DrawAboutText()
{
    const Rect& port = textViewPort;
    // Nothing is drawn when no text is queued or the viewport from the texts file is empty.
    if (textQueue.Empty() || port.w <= 0 || port.h <= 0)
        return;
    RenderDevice& device = Device();
    device.BeginViewport2D(port.x, port.y, port.w, port.h);
    const int w = port.w;
    const int h = port.h;
    const auto& texts = textQueue.texts;
    if (textQueue.crossFade) {
        // The first text fades out as the last one fades in; at transition 0.5 both stand at alpha
        // 127 and 128.
        const int fade = static_cast<int>(textQueue.transition * 255.0f);
        const TextBlock& first = *texts.front();
        const TextBlock& last = *texts.back();
        // Each block is centred in the port. For example, with h 100 and a block 40 high, y = 20 -
        // 45 + 90 = 65.
        DrawTextRuns(Point(w / 2, first.height / 2 - (h - 10) / 2 + h - 10), FadedTo(first, 255 - fade));
        DrawTextRuns(Point(w / 2, last.height / 2 - (h - 10) / 2 + h - 10), FadedTo(last, fade));
    } else {
        device.PushMatrix();
        device.Translate(Vector3(0.0f, textQueue.scrollOffset, 0.0f));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Text i stands one port height below text i - 1: with h 100 and a block 40 high, i 0
            // gives 65 and i 1 gives -35. The scroll offset then moves the whole column.
            const int y = h * (1 - static_cast<int>(i)) - (h - 10) / 2 + texts[i]->height / 2 - 10;
            DrawTextRuns(Point(w / 2, y), *texts[i]);
        }
        device.PopMatrix();
    }
    device.ResetColor();
    device.SetFullViewport();
    device.End2D();
}

void Map::DrawCycleCaption()
{
    const std::string caption = GetText("Cycle") + " " + IntToString(ActivePlayer().cycle);
    Device().SelectFont("Caption");
    // The caption is centred on the shared cycleX and cycleY, so every map draws it at the same
    // place.
    Device().DrawString(cycleX, cycleY, caption, 1.0f, 2, true);
    Device().ResetColor();
}

void Map::DrawFlag()
{
    if (!flagPicture)
        return;
    RenderDevice& device = Device();
    const Vector3 zAxis(0.0f, 0.0f, 1.0f);
    device.PushMatrix();
    // The flag's point is the foot of the pole, 12 pixels right of and above the picture's corner.
    device.Translate(Vector3(flag.x - 12.0f, flag.y - 12.0f, 0.0f));

    flagPicture->BindAlphaOnly();
    // The shadow uses the picture's shape only, as a half-transparent grey, squashed to 0.4 of its
    // height and tilted; it must come first so the flag itself covers it.
    device.SetColor(Color(128, 128, 128, 128));
    device.PushMatrix();
    device.Scale(1.0f, 0.4f, 1.0f);
    device.Rotate(zAxis, -10.0f);
    // The pole: the picture's left 14 columns.
    const TextureWindow pole = flagPicture->Window(0.0f, 0.0f, 14.0f, 64.0f);
    device.DrawRectUV(Rect(-6, 22, 14, 64), pole);
    device.PopMatrix();
    device.PushMatrix();
    device.Scale(1.0f, 0.4f, 1.0f);
    device.Translate(Vector3(5.5f, 20.0f, 0.0f));
    DrawFlagCloth(*flagPicture, ComputeFlagCloth(time, true), true);
    device.PopMatrix();

    flagPicture->Bind();
    device.ResetColor();
    device.DrawRectUV(Rect(0, 0, 14, 64), pole);
    DrawFlagCloth(*flagPicture, ComputeFlagCloth(time, false), false);
    device.PopMatrix();
    device.ResetColor();
}

void Map::DrawArtefactTip()
{
    RenderDevice& device = Device();
    const Vector3 zAxis(0.0f, 0.0f, 1.0f);
    // The rays show only while the pointer is over the tip, as three additive layers turning at
    // different speeds around the middle of the tip's picture.
    if (tipHovered && artLight) {
        struct Ray {
            Color colour;
            float degrees;
            float scale;
            float alpha;
        };
        const Ray rays[3] = {
            {Color(255, 255, 255), 30.0f * time, 0.8f + 0.05f * std::sin(12.0f * time), 96.0f + 32.0f * std::sin(time)},
            {Color(255, 255, 255), -50.0f * time, 0.8f + 0.05f * std::sin(9.2f * time),
             96.0f + 32.0f * std::sin(3.2f * time)},
            {Color(255, 255, 0), -50.0f * time, 0.8f + 0.05f * std::sin(15.2f * time),
             96.0f + 32.0f * std::sin(15.2f * time)},
        };
        device.SetBlendMode(kBlendAdditive);
        artLight->Bind();
        for (const Ray& ray : rays) {
            device.PushMatrix();
            device.Translate(Vector3(static_cast<float>(tipAnchor.x + 28), static_cast<float>(tipAnchor.y + 43), 0.0f));
            device.Rotate(zAxis, ray.degrees);
            device.Scale(ray.scale, ray.scale, 1.0f);
            device.SetColor(WithAlpha(ray.colour, static_cast<int>(ray.alpha)));
            device.DrawRect(-128, -128, 256, 256);
            device.PopMatrix();
        }
        device.SetBlendMode(kBlendNormal);
        device.ResetColor();
    }
    if (tipFrames.empty())
        return;
    // The frames run at 9 a second, going 0 up to 10 and back down to 0, so one round lasts 22
    // frames.
    const int f = static_cast<int>(9.0f * time) % 22;
    const int frame = f < 11 ? f : 21 - f;
    const Sprite* picture = frame >= 0 && frame < static_cast<int>(tipFrames.size()) ? tipFrames[static_cast<std::size_t>(frame)] : nullptr;
    if (!picture)
        return;
    // A pressed tip shrinks by 16 pixels but keeps its centre, because each side moves in by 8.
    const int d = tipPressed ? 16 : 0;
    picture->Bind();
    device.DrawRect(tipAnchor.x - 32 + d / 2, tipAnchor.y - 32 + d / 2, 128 - d, 128 - d);
}

void Map::DrawTitle()
{
    // The title shows only from the second cycle on; its scale and alpha come from the fields the
    // title animation writes.
    if (ActivePlayer().cycle <= 1 || !title)
        return;
    RenderDevice& device = Device();
    device.PushMatrix();
    device.Translate(Vector3(375.0f, 278.0f, 0.0f));
    device.Scale(titleScale, titleScale, 1.0f);
    device.SetColor(Color(ClampByte(titleAlpha)));
    DrawCentredPicture(*title);
    device.PopMatrix();
    device.ResetColor();
}

namespace {

// What the hovered level still holds: the bonuses of each kind not taken
// yet, and the span their icons take (25 a bonus and 5 a kind).
struct TipBonuses {
    int remaining[kBonusKinds] = {};
    int span = 0;
    bool any = false;
};

TipBonuses RemainingBonuses(GameInfo& info, int stage, int level)
{
    const LevelInfo counts = info.GetLevelCellCounts(stage, level);
    const LevelInfo taken = info.GetLevelInfo(stage, level);
    TipBonuses bonuses;
    for (int b = 0; b < kBonusKinds; ++b) {
        bonuses.remaining[b] = std::max(0, counts.extra[b] - taken.takedBonus[b]);
        bonuses.any = bonuses.any || bonuses.remaining[b] > 0;
        // Each remaining bonus takes 25 and each kind 5, so with nothing left the span is 25. Two
        // bonuses of one kind and one of another give 3 * 25 + 25 = 100.
        bonuses.span += bonuses.remaining[b] * 25 + 5;
    }
    return bonuses;
}

// The tip's box beside the pointer at `mouse`, holding icons of that span
// (x, y of its lower-left corner, y upward), within the screen.
Rect PlaceWaypointTip(Point mouse, bool customCursor, int iconSpan)
{
    // The top edge hangs from the anchor, beside the pointer.
    Point anchor = mouse + (customCursor ? Point(35, -20) : Point(10, -16));
    // The box holds the icons, and is never narrower than 120: the texts
    // are written to fit that.
    const int width = std::max(Map::kWaypointTipWidth, iconSpan + 15);
    // A box that would run off the right edge flips to the left of the pointer, moved further left
    // again past a custom cursor.
    if (anchor.x + width > 800) {
        anchor.x -= width;
        if (customCursor) {
            anchor.x -= 45;
            anchor.y += 5;
        }
    }
    // With y upward, an anchor low on the screen is lifted by 70 so the box hangs above the bottom
    // edge.
    if (anchor.y < 157)
        anchor.y += 70;
    Rect box(anchor.x, anchor.y - Map::kWaypointTipHeight, width, Map::kWaypointTipHeight);
    // Those moves keep the box of a waypoint well inside the screen on the
    // shipped map, but not of one at its very edge or of a box made wide by
    // many bonuses: such a box is pushed back whole into the screen. (Up
    // and down, the lift near the bottom keeps a box of this height on the
    // screen already; the bound is kept for a taller one.)
    box.x = std::max(0, std::min(box.x, 800 - box.w));
    box.y = std::max(0, std::min(box.y, 600 - box.h));
    return box;
}

} // namespace

Rect Map::WaypointTipBox() const
{
    // No hovered waypoint gives an empty box.
    if (hoveredStage < 0 || hoveredLevel < 0)
        return Rect();
    return PlaceWaypointTip(lastMouse, UsesCustomCursor(), RemainingBonuses(_info, hoveredStage, hoveredLevel).span);
}

void Map::DrawWaypointTip()
{
    if (hoveredStage < 0 || hoveredLevel < 0)
        return;
    const float h = hoverTime;
    // The tip waits 0.3 seconds and then fades in over 0.2: at 0.4 seconds it stands at 127, and
    // from 0.5 seconds at 255.
    const int alpha = h < 0.3f ? 0 : (h < 0.5f ? static_cast<int>((h - 0.3f) * 1275.0f) : 255);
    const TipBonuses bonuses = RemainingBonuses(_info, hoveredStage, hoveredLevel);
    const std::string caption =
        GetText("Country" + IntToString(hoveredStage + 1)) + " - " + IntToString(hoveredLevel + 1);
    // The box is placed from the same pointer, cursor option and span as in WaypointTipBox, so
    // both give the same box.
    const Rect box = PlaceWaypointTip(lastMouse, UsesCustomCursor(), bonuses.span);
    const int top = box.y + box.h;

    RenderDevice& device = Device();
    device.SetColor(Color(ClampByte(alpha)));
    DrawTooltipFrame(box.x, box.y, box.w, box.h);
    // Words in ink on the tip's papyrus.
    device.SetColor(WithAlpha(kTooltipInk, alpha));
    const int centre = box.x + box.w / 2;
    device.SelectFont("text");
    device.DrawString(centre, top - 12, caption, 1.0f, 2, true);
    if (!bonuses.any) {
        device.DrawString(centre, top - 46, GetText("NoBonus"), 1.0f, 2, false);
    } else if (bonusIcons) {
        bonusIcons->Bind();
        device.SetColor(Color(ClampByte(alpha)));
        // The icons are centred: the span's last 5-pixel gap and the 25 - 20 gap after the last
        // icon are taken off before halving.
        int x = box.x + box.w / 2 - (bonuses.span - 20) / 2 + 5;
        for (int b = 0; b < kBonusKinds; ++b) {
            // The icons side by side along the picture's top, 20 pixels square.
            const TextureWindow icon = bonusIcons->Window(20.0f * static_cast<float>(b), 12.0f, 20.0f, 20.0f);
            for (int n = 0; n < bonuses.remaining[b]; ++n) {
                DrawCell(Rect(x, top - 44, 20, 20), icon);
                x += 25;
            }
            x += 5;
        }
    }
    device.ResetColor();
}

void Map::DrawArtefactTipText()
{
    if (!tipVisible)
        return;
    const float t = tipTime;
    float alpha = 0.0f;
    float scale = 1.0f;
    // The text is shown from 2 to 10.75 seconds of tipTime: it fades in over 0.75 seconds, stays,
    // and fades out over the last 0.75.
    if (t < 2.0f || t >= 10.75f)
        return;
    if (t < 2.75f) {
        // 1.3333334 maps the 0.75-second fade onto 0 to 1; at t 2.375 this gives a = 0.5 and alpha
        // 127.5.
        const float a = (t - 2.0f) * 1.3333334f;
        alpha = a * 255.0f;
        scale = tipPulse.getGlobalFrame(a);
    } else if (t < 10.0f) {
        alpha = 255.0f;
    } else {
        const float b = (t - 10.0f) * 1.3333334f;
        alpha = 255.0f - static_cast<float>(static_cast<int>(b * 255.0f));
        // The fade-out plays the pulse keys backwards, from 1 down towards 0.
        scale = tipPulse.getGlobalFrame(1.0f - b);
    }
    const int a = static_cast<int>(alpha);
    RenderDevice& device = Device();
    device.SetColor(Color(ClampByte(a)));
    DrawTooltipArrow(Point(135, 505), time, 270);
    const int textHeight = artefactTipText ? artefactTipText->height : 0;
    const int w = ArtefactTipWidth();
    const int h = kArtefactTipHeight;
    device.PushMatrix();
    // The box is scaled about its own middle, the point ArtefactTipCovers measures from.
    device.Translate(Vector3(static_cast<float>(kArtefactTipLeft + w / 2), static_cast<float>(kArtefactTipMiddle), 0.0f));
    device.Scale(scale, scale, 1.0f);
    device.SetColor(Color(ClampByte(a)));
    DrawTooltipFrame(-w / 2, -h / 2, w, h);
    if (artefactTipText)
        DrawTextRuns(Point(0, textHeight / 2), FadedTo(*artefactTipText, a));
    device.PopMatrix();
    device.ResetColor();
}

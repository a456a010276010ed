/*
 * Builds the world map widget from the game info's level map and answers its pointer events and
 * script messages. The constructor loads the pictures and texts, flattens the level map into one
 * waypoint list indexed by stageStart, and only then places the flag, because the flag placement
 * reads those waypoints. Stage and level arguments here are counted from 0, while the player's
 * record counts from 1, so calls that start from the record subtract 1 first. Clicks change the
 * player's current level and flag, and messages start the kernel controllers that animate the map.
 * The drawing passes live in MapDrawing.cpp and read the same fields.
 */
#include "game/screens/Map.h"

#include "engine/platform/CustomCursor.h"
#include "engine/platform/HtmlLog.h"
#include "engine/render/Sprite.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlAttributes.h"
#include "game/screens/CycleFinishing.h"
#include "game/screens/DestroyCountryProgress.h"
#include "game/screens/FlagMover.h"
#include "game/screens/MapLight.h"
#include "game/screens/MapTitleEmerge.h"
#include "game/screens/TipOutline.h"
#include "gui/TextResource.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/effects/EffectObserver.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/WidgetServices.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Default centre of the cycle caption; because these are static, the attributes of any one map
// element overwrite them for every map made after it.
int Map::cycleX = 400;
int Map::cycleY = 545;

namespace {

// The corner tip's animation frames; DrawArtefactTip plays indexes 0 to 10 forward and then back.
const int kTipFrameCount = 11;
// A waypoint counts as hit only when strictly closer than this many pixels.
const float kHitDistance = 10.0f;

// A picture of the map by "#id"; a missing one is logged and left undrawn.
Sprite* Picture(const std::string& id, bool smooth)
{
    // A null result is returned as is, so every drawing pass checks its picture before binding it.
    Sprite* picture = GetWidgetPicture(id);
    if (!picture)
        LogError("World map", "The picture " + id + " is not registered; the map goes on without it");
    else if (smooth)
        picture->linearFilter = true;
    return picture;
}

} // namespace

// The info defaults to the global game info, and the map keeps a reference to it, so that object
// must outlive the map.
Map::Map(const std::string& widgetName, const TiXmlElement* element, GameInfo& info)
    : Widget(widgetName)
    , _info(info)
{
    // One colour per country, picked through CountryColor, which clamps the stage to these seven
    // slots.
    countryColors[0] = Color(234, 240, 17);
    countryColors[1] = Color(74, 89, 222);
    countryColors[2] = Color(255, 255, 84);
    countryColors[3] = Color(83, 255, 255);
    countryColors[4] = Color(205, 51, 216);
    countryColors[5] = Color(71, 225, 68);
    countryColors[6] = Color(255, 132, 0);

    artefactTipText = FindTextResource("ArtefactTip");
    // Keys for the corner tip's scale, read by DrawArtefactTipText as it fades in and out.
    SetCurveKeys(tipPulse, {0.0f, 1.1f, 1.0f});
    waypointSheet = Picture("#WayPoints", false);
    // This must run before the "InitFlagPos" message at the end, because placing the flag looks up
    // the player's waypoint.
    BuildWaypoints();
    for (int i = 0; i < kTipFrameCount; ++i)
        tipFrames.push_back(Picture("#SHTUKA_" + IntToString(i), true));
    // Out of sight until the drawing puts it on the furthest waypoint.
    maxLevelEffect = maxLevelEffects.AddWithHandle("MapMaxLevel", -500.0f, 0.0f);
    flagPicture = Picture("#MapFlag", true);
    badges = Picture("#MapCountry", false);
    badgesOff = Picture("#MapCountryOff", false);
    artLight = Picture("#ArtLight", true);
    title = Picture("#VELMORA", true);
    seaName = Picture("#SEA_NAME", false);
    water = Picture("#MAP_WATER", true);
    earth = Picture("#MAP_EARTH", false);
    bonusIcons = Picture("#LITTLE_BONUS", false);
    wavePicture = Picture("#VOLNA", true);
    // Looked up with the others; the map draws nothing with it.
    squares = GetWidgetPicture("#squares_texture");
    tipOutline = {Point(41, 5), Point(59, 50), Point(36, 71), Point(7, 64), Point(0, 34)};
    // A null element keeps the defaults: no editor, and the shared caption position left
    // unchanged.
    if (element) {
        ReadBoolAttribute(element, "editor", editor);
        ReadIntAttribute(element, "cycleX", cycleX);
        ReadIntAttribute(element, "cycleY", cycleY);
    }

    // The whole screen; the map's own points are screen points.
    SetRect(0, 0, 800, 600);
    fixed = true;

    // MapLight advances the map's times; the destructor stops it together with every other
    // controller of this map.
    kernel.AddController(new MapLight(0.2f, this));
    std::vector<LevelMapStage> stages;
    for (int s = 0; s < _info.GetMapStageCount(); ++s)
        stages.push_back(_info.GetMapStage(s));
    // The level texts are matched to the stages of the level map, and their file also gives the
    // viewport used for the about text.
    LoadLevelTextsFile("levelTexts.xml", stages, levelTexts);
    textViewPort = levelTexts.viewPort;
    AcceptMessage(Message("InitFlagPos"));
}

Map::~Map()
{
    // The processes that write the map stop first.
    kernel.StopControllersOf(this);
}

void Map::BuildWaypoints()
{
    // Both tables are rebuilt from nothing, so calling this again does not duplicate entries.
    waypoints.clear();
    stageStart.clear();
    for (int s = 0; s < _info.GetMapStageCount(); ++s) {
        // For example, stages with 3 and 2 levels give stageStart {0, 3, 5}; the final 5 lets
        // LevelCount subtract neighbours without a special case for the last stage.
        stageStart.push_back(static_cast<int>(waypoints.size()));
        const LevelMapStage& stage = _info.GetMapStage(s);
        for (std::size_t l = 0; l < stage.levels.size(); ++l) {
            MapWaypoint waypoint;
            waypoint.point = Point(stage.levels[l].x, stage.levels[l].y);
            waypoint.stage = s;
            waypoint.level = static_cast<int>(l);
            waypoints.push_back(waypoint);
        }
    }
    stageStart.push_back(static_cast<int>(waypoints.size()));
    // The light walks one slot per waypoint and two more to close its round.
    const std::size_t slots = std::max<std::size_t>(kLightSlots, waypoints.size() + 2);
    lightSlots.assign(slots, 0.0f);
    lightStars.assign(std::max<std::size_t>(kStarFlags, slots), 0);
    // DrawWaypoints and DrawBadges index this by waypoint, so it must hold at least one entry per
    // waypoint.
    waypointAlpha.assign(std::max<std::size_t>(kWaypointAlphas, waypoints.size()), 0);
}

Player& Map::ActivePlayer() const
{
    return _info.GetPlayer(_info.getName());
}

int Map::LevelCount(int stage) const
{
    // An out-of-range stage reports zero levels, which WaypointIndex relies on to reject it.
    if (stage < 0 || stage >= StageCount())
        return 0;
    return stageStart[static_cast<std::size_t>(stage) + 1] - stageStart[static_cast<std::size_t>(stage)];
}

int Map::WaypointIndex(int stage, int level) const
{
    // LevelCount is 0 for a bad stage, so this check alone covers both a bad stage and a bad
    // level.
    if (level < 0 || level >= LevelCount(stage))
        return -1;
    return stageStart[static_cast<std::size_t>(stage)] + level;
}

bool Map::LevelPoint(int stage, int level, Point& point) const
{
    const int index = WaypointIndex(stage, level);
    if (index < 0)
        return false;
    point = waypoints[static_cast<std::size_t>(index)].point;
    return true;
}

bool Map::HitWaypoint(const Point& p, int& stage, int& level) const
{
    bool hit = false;
    // Every waypoint is tested without stopping at the first hit, so where two waypoints overlap
    // the later one in waypoint order is reported.
    for (const MapWaypoint& waypoint : waypoints) {
        const int dx = waypoint.point.x - p.x;
        const int dy = waypoint.point.y - p.y;
        const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
        if (distance < kHitDistance) {
            stage = waypoint.stage;
            level = waypoint.level;
            hit = true;
        }
    }
    return hit;
}

bool Map::IsReached(int stage, int level) const
{
    const Player& player = ActivePlayer();
    // For example, with maxStage 2 and maxLevel 3, every level of stage index 0 is reached, but
    // only levels 0 to 2 of stage index 1.
    return stage + 1 < player.maxStage || (stage + 1 == player.maxStage && level + 1 <= player.maxLevel);
}

const Color& Map::CountryColor(int stage) const
{
    // The stage is clamped to the table: -1 gives colour 0 and 9 gives colour 6.
    return countryColors[std::min(std::max(stage, 0), kCountryCount - 1)];
}

const TextBlock* Map::LevelText(int stage, int level) const
{
    return levelTexts.Find(stage, level);
}

ParticleEffect* Map::StartMapEffect(const std::string& name, float x, float y, const Color* colour)
{
    // Only a non-null effect is tinted, so an unknown name gives a null return and no tint.
    ParticleEffect* effect = AddEffect(name, x, y);
    if (effect && colour)
        TintEffect(*effect, *colour);
    return effect;
}

void Map::TintEffect(ParticleEffect& effect, const Color& colour)
{
    if (effect._systems.empty())
        return;
    // Only the first particle system takes the colour; byte channels become 0 to 1, so 255 becomes
    // 1.0.
    float* tint = effect._systems.front()._tint;
    tint[0] = static_cast<float>(colour.r) / 255.0f;
    tint[1] = static_cast<float>(colour.g) / 255.0f;
    tint[2] = static_cast<float>(colour.b) / 255.0f;
}

void Map::PlaceFlagOnPlayersLevel()
{
    const Player& player = ActivePlayer();
    Point point;
    // The player's 1-based record is turned into 0-based indexes; a level the map lacks leaves the
    // flag where it is.
    if (!LevelPoint(player.stage - 1, player.level - 1, point))
        return;
    flag.x = static_cast<float>(point.x);
    flag.y = static_cast<float>(point.y);
}

void Map::AdvanceArtefactTip(float dt)
{
    // The clock keeps running after 7 seconds; DrawArtefactTipText keeps the text up until 10.75.
    tipTime += dt;
    if (tipTime > 7.0f)
        ActivePlayer().needShowArtefactTip = false;
}

int Map::ArtefactTipWidth() const
{
    // A missing text resource still gives a box as wide as the margin.
    return (artefactTipText ? artefactTipText->width : 0) + kArtefactTipMargin;
}

bool Map::ArtefactTipCovers(const Point& level) const
{
    // The pulse grows the box by at most a tenth about its middle.
    const float halfWidth = 0.55f * static_cast<float>(ArtefactTipWidth());
    // 0.55 is half of the pulse's largest scale of 1.1. For example, a text 170 wide gives a box
    // 200 wide centred at x 315, which reaches x 205 to 425 and y 455.5 to 554.5 at its largest.
    const float halfHeight = 0.55f * static_cast<float>(kArtefactTipHeight);
    const float middleX = static_cast<float>(kArtefactTipLeft) + 0.5f * static_cast<float>(ArtefactTipWidth());
    const float middleY = static_cast<float>(kArtefactTipMiddle);
    // The level's symbol (32 x 32 about its point) and the flag on it (the
    // pole from 12 left of and below the point, the waving cloth up to 55
    // right of and 57 above it).
    const float left = static_cast<float>(level.x - 16), right = static_cast<float>(level.x + 56);
    const float bottom = static_cast<float>(level.y - 16), top = static_cast<float>(level.y + 58);
    // This is a strict overlap test; with that box, a level at (250, 480) spans x 234 to 306 and y
    // 464 to 538, so it is covered.
    return left < middleX + halfWidth && right > middleX - halfWidth && bottom < middleY + halfHeight &&
           top > middleY - halfHeight;
}

void Map::AcceptMessage(const Message& message)
{
    // The command name is carried in the message's publisher field.
    const std::string& command = message.publisher;
    Player& player = ActivePlayer();
    if (command == "ShowArtefactTip") {
        // The tip waits for a map where it hides neither the player's level
        // nor the flag on it: it would cover them for eight seconds.
        Point level;
        const bool covers = LevelPoint(player.stage - 1, player.level - 1, level) && ArtefactTipCovers(level);
        // The tip also needs the player to have reached at least the second stage and still need
        // the tip; otherwise the message does nothing.
        if (player.needShowArtefactTip && player.maxStage >= 2 && !covers) {
            tipVisible = true;
            tipTime = 0.0f;
        }
    } else if (command == "HideArtefactTip") {
        tipVisible = false;
    } else if (command == "VelmoraAscendant") {
        player.win = false;
        // Clearing win before the title animation starts means the next "VelmoraAscendant" message
        // starts the animation again only after something sets win again.
        kernel.AddController(new MapTitleEmerge(this));
    } else if (command == "DestroyCountryProgress") {
        kernel.AddController(new DestroyCountryProgress(this));
    } else if (command == "PauseLightPath") {
        lightPathPaused = true;
    } else if (command == "InitAboutText") {
        // Set replaces the queued texts, while "MoveFlag" below pushes the new text behind them
        // and scrolls instead of cross-fading.
        textQueue.Set(LevelText(player.stage - 1, player.level - 1));
    } else if (command == "MoveFlag") {
        textQueue.Push(LevelText(player.stage - 1, player.level - 1));
        textQueue.crossFade = false;
        Point target;
        if (!LevelPoint(player.stage - 1, player.level - 1, target))
            return;
        const Vector3 to(static_cast<float>(target.x), static_cast<float>(target.y), 0.0f);
        // A target within 5 pixels, counted as |dx| + |dy|, is snapped to at once instead of
        // starting a FlagMover for so short a move.
        if (std::fabs(flag.x - to.x) + std::fabs(flag.y - to.y) <= 5.0f) {
            flag.x = to.x;
            flag.y = to.y;
        } else {
            kernel.AddController(new FlagMover(flag, to, 1.0f, this));
        }
    } else if (command == "InitFlagPos") {
        PlaceFlagOnPlayersLevel();
    } else if (command == "EnableFlagMover") {
        flagMoverEnabled = true;
        flagTargetAlpha = 0;
    }
}

bool Map::MouseDown(const Point& p)
{
    // Any press stops the flag-mover display that "EnableFlagMover" started.
    flagMoverEnabled = false;
    if (tipHovered) {
        tipPressed = true;
        PlayWidgetSample("ButtonClick");
    }
    mouseHeld = true;
    int stage = 0, level = 0;
    if (!HitWaypoint(p, stage, level))
        return false;
    // In the editor a press picks the waypoint up for dragging, stored from 1, and never selects
    // the level.
    if (editor) {
        dragging = true;
        draggedStage = stage + 1;
        draggedLevel = level + 1;
        return false;
    }
    if (IsReached(stage, level))
        HandleWaypointClick(stage, level);
    // False in every case, so the widgets behind the map still get the press.
    return false;
}

void Map::HandleWaypointClick(int stage, int level)
{
    Player& player = ActivePlayer();
    // Choosing a different level clears the player's levelNotComp flag; clicking the current level
    // again leaves it as it was.
    if (level + 1 != player.level || stage + 1 != player.stage)
        player.levelNotComp = false;
    player.level = level + 1;
    player.stage = stage + 1;
    const TextBlock* text = LevelText(stage, level);
    // A text is queued only when it differs from the last one queued, so clicking the same level
    // twice does not stack copies of its text.
    if (text && (textQueue.Empty() || textQueue.Last() != text))
        textQueue.texts.push_back(text);
    textQueue.crossFade = true;
    AcceptMessage(Message("InitFlagPos"));
    // A level chosen under the corner tip sends the tip away; it comes back
    // on a later map until it has been read.
    Point point;
    if (tipVisible && LevelPoint(stage, level, point) && ArtefactTipCovers(point))
        tipVisible = false;
}

void Map::MouseUp(const Point&)
{
    if (editor)
        _info.SaveLevelMap();
    mouseHeld = false;
    if (tipPressed)
        PostMessage(Message("GoToArtefactScreen"));
    tipPressed = false;
    if (editor)
        dragging = false;
}

void Map::MouseMove(const Point& p)
{
    lastMouse = p;
    // A tip anchor at x 0 or less turns hit testing off.
    if (tipAnchor.x > 0) {
        std::vector<Point> outline;
        for (const Point& corner : tipOutline)
            outline.push_back(corner + tipAnchor);
        tipHovered = IsInsideOutline(outline, p);
        if (tipHovered && g_cursor)
            g_cursor->SetActive();
    } else {
        tipHovered = false;
    }
    // Moving off the tip while the button is held cancels the press, so the release then posts
    // nothing.
    tipPressed = tipHovered && mouseHeld;

    if (editor && dragging) {
        const int index = WaypointIndex(draggedStage - 1, draggedLevel - 1);
        if (index >= 0) {
            // GetMapLevel takes the level before the stage. The level map and the waypoint are
            // both changed, so the drag shows at once, and MouseUp saves it.
            LevelMapLevel& level = _info.GetMapLevel(draggedLevel - 1, draggedStage - 1);
            level.x = p.x;
            level.y = p.y;
            waypoints[static_cast<std::size_t>(index)].point = p;
        }
    }

    int stage = -1, level = -1;
    if (!HitWaypoint(p, stage, level)) {
        stage = -1;
        level = -1;
    }
    if (stage != hoveredStage || level != hoveredLevel)
        hoverTime = 0.0f;
    hoveredStage = stage;
    hoveredLevel = level;
    // An unreached waypoint is never hovered, so it shows no tip and no additive highlight.
    if (stage >= 0 && !IsReached(stage, level)) {
        hoveredStage = -1;
        hoveredLevel = -1;
    }
}

void Map::Draw()
{
    // The order is back to front: sea, land, waypoints and path, then badges and texts, with the
    // flag, the corner tip and the title on top.
    DrawSea();
    DrawLand();
    DrawWaypoints();
    DrawCountryPath();
    DrawLightGlows();
    DrawBadges();
    DrawAboutText();
    DrawCycleCaption();
    DrawFlag();
    DrawArtefactTip();
    DrawTitle();
}

// The tips come last, over the map's own effects and over the widgets that
// stand on the map (its buttons): a tip drawn with the map would be half
// hidden by a button near its waypoint.
void Map::DrawOverLayer()
{
    DrawWaypointTip();
    DrawArtefactTipText();
}

// The world map widget: clicks on waypoints, hover, its commands, the
// corner tip and the tables of a full level map.

#include "MapFixture.h"

#include "game/screens/MapLight.h"

using testing_support::WriteTextFile;

TEST_F(MapFixture, MadeForTheWholeScreenWithTheFlagOnThePlayersLevel)
{
    // Levels lie on the fixture's grid: stage 0 at x 100, 130 and 160 with y 100, and stage 1 at x
    // 100 and 130 with y 140.
    WriteLevelMap({3, 2});
    info.LoadLevelMap();
    info.AddNewPlayer("P");
    // Stage and level are counted from 1, so stage 2, level 2 is the point (130, 140) where the
    // flag must stand.
    PlayerRecord().stage = 2;
    PlayerRecord().level = 2;
    XmlElement xml("<Map name=\"Map\" editor=\"true\" cycleX=\"123\" cycleY=\"45\"/>");
    map = std::make_unique<Map>("Map", xml.get(), info);
    EXPECT_EQ(map->rect.w, 800);
    EXPECT_EQ(map->rect.h, 600);
    EXPECT_EQ(map->position, Point(0, 0));
    EXPECT_TRUE(map->editor);
    EXPECT_EQ(Map::cycleX, 123);
    EXPECT_EQ(Map::cycleY, 45);
    // cycleX and cycleY are statics read from the element. They are set to 400 and 545 here so the
    // 123 and 45 read above do not carry into later tests.
    Map::cycleX = 400;
    Map::cycleY = 545;
    EXPECT_FLOAT_EQ(map->flag.x, 130.0f);
    EXPECT_FLOAT_EQ(map->flag.y, 140.0f);
    // The map has 3 + 2 = 5 waypoints in 2 stages, and making it starts exactly one MapLight
    // controller.
    EXPECT_EQ(map->WaypointCount(), 5);
    EXPECT_EQ(map->StageCount(), 2);
    EXPECT_EQ(Controllers("MapLight"), 1);
    // Without levelTexts.xml every text is empty, and that is logged.
    EXPECT_EQ(map->LevelText(0, 0), nullptr);
    EXPECT_NE(LogText().find("levelTexts.xml"), std::string::npos);
}

TEST_F(MapFixture, AClickHitsAWaypointCloserThanTenPixels)
{
    WriteLevelMap({3});
    MakeMap();
    PlayerRecord().maxLevel = 3;
    // The second waypoint is at (130, 100).
    struct Case {
        Point click;
        int level; // the player's level afterwards
    } cases[] = {{Point(136, 108), 1}, {Point(136, 107), 2}, {Point(124, 93), 2},
                 {Point(130, 110), 1}, {Point(130, 109), 2}, {Point(145, 100), 1}};
    for (const Case& c : cases) {
        // The level is reset to 1 before each click, so a miss shows up as 1.
        PlayerRecord().level = 1;
        EXPECT_FALSE(map->MouseDown(c.click));
        map->MouseUp(c.click);
        EXPECT_EQ(PlayerRecord().level, c.level) << c.click.x << "," << c.click.y;
    }
}

TEST_F(MapFixture, OfTwoWaypointsWithinReachTheLaterOneWins)
{
    // The click (203, 202) is the square root of 13 from both (200, 200) and (206, 204). The later
    // waypoint, in stage 2, must win.
    WriteLevelMap({2, 1}, {{Point(200, 200), Point(300, 300)}, {Point(206, 204)}});
    MakeMap();
    // maxStage 2 with maxLevel 1 makes stage 2's single level reached, so it can be chosen.
    PlayerRecord().maxStage = 2;
    PlayerRecord().maxLevel = 1;
    EXPECT_FALSE(map->MouseDown(Point(203, 202)));
    EXPECT_EQ(PlayerRecord().stage, 2);
    EXPECT_EQ(PlayerRecord().level, 1);
}

TEST_F(MapFixture, LevelNotCompleteIsKeptOnlyForTheOwnWaypoint)
{
    WriteLevelMap({3});
    MakeMap();
    PlayerRecord().maxLevel = 2;
    PlayerRecord().level = 2;
    PlayerRecord().levelNotComp = true;
    // Clicking the player's own waypoint keeps the not-complete mark.
    map->MouseDown(Point(130, 100));
    EXPECT_TRUE(PlayerRecord().levelNotComp);
    // Beyond reach: nothing changes.
    map->MouseDown(Point(160, 100));
    EXPECT_EQ(PlayerRecord().level, 2);
    EXPECT_TRUE(PlayerRecord().levelNotComp);
    // Choosing another reached level clears the mark, moves the flag straight onto it and sets the
    // text queue to cross-fade.
    map->MouseDown(Point(100, 100));
    EXPECT_EQ(PlayerRecord().level, 1);
    EXPECT_FALSE(PlayerRecord().levelNotComp);
    EXPECT_FLOAT_EQ(map->flag.x, 100.0f);
    EXPECT_TRUE(map->textQueue.crossFade);
}

TEST_F(MapFixture, AClickQueuesTheLevelsTextOnce)
{
    WriteLevelMap({3});
    // The ids use "Land1", the stage name that WriteLevelMap writes for the first stage.
    WriteFile("levelTexts.xml", "<T><TextViewPort x=\"1\" y=\"2\" width=\"300\" height=\"140\"/>"
                                "<text id=\"Land1_1_1\"><string>one</string></text>"
                                "<text id=\"Land1_1_2\"><string>two</string></text></T>");
    MakeMap();
    PlayerRecord().maxLevel = 3;
    // The file's view port width is copied into the map.
    EXPECT_EQ(map->textViewPort.w, 300);
    // InitAboutText puts a first text in the queue, so the level texts queue behind it.
    map->AcceptMessage(Message("InitAboutText"));
    ASSERT_EQ(map->textQueue.texts.size(), 1u);
    map->MouseDown(Point(130, 100));
    // A second click on the same waypoint does not queue its text again.
    map->MouseDown(Point(130, 100));
    EXPECT_EQ(map->textQueue.texts.size(), 2u);
    // A level without a text queues nothing.
    map->MouseDown(Point(160, 100));
    EXPECT_EQ(map->textQueue.texts.size(), 2u);
}

TEST_F(MapFixture, HoverFindsReachedWaypointsOnly)
{
    WriteLevelMap({3});
    MakeMap();
    PlayerRecord().maxLevel = 2;
    map->hoverTime = 3.0f;
    // (131, 101) is within reach of the second waypoint. The indices are from 0, and a newly
    // hovered waypoint resets hoverTime.
    map->MouseMove(Point(131, 101));
    EXPECT_EQ(map->hoveredLevel, 1);
    EXPECT_EQ(map->hoveredStage, 0);
    EXPECT_FLOAT_EQ(map->hoverTime, 0.0f);
    map->hoverTime = 1.0f;
    // Moving while still on the same waypoint keeps the running hoverTime.
    map->MouseMove(Point(130, 100));
    EXPECT_FLOAT_EQ(map->hoverTime, 1.0f);
    // The third waypoint is not reached, so hovering it finds nothing.
    map->MouseMove(Point(160, 100));
    EXPECT_EQ(map->hoveredLevel, -1);
    EXPECT_EQ(map->hoveredStage, -1);
    map->MouseMove(Point(400, 400));
    EXPECT_EQ(map->hoveredLevel, -1);
}

TEST_F(MapFixture, TheWaypointsTipStaysWholeOnTheScreen)
{
    // Waypoints on the screen's edges and corners, and one whose level holds
    // twenty bonuses, which widen its tip to 540; the box (lower-left
    // corner, y upward) for the pointer on each: hung 16 below and 10 right
    // of it, moved left at the right edge and up at the bottom, and pushed
    // back into the screen where that is not enough.
    const struct {
        const char* where;
        Point waypoint;
        Rect box;
    } cases[] = {{"left edge", Point(3, 300), Rect(13, 234, 120, 50)},
                 {"right edge", Point(795, 300), Rect(680, 234, 120, 50)},
                 {"bottom edge", Point(400, 3), Rect(410, 7, 120, 50)},
                 {"top edge", Point(400, 597), Rect(410, 531, 120, 50)},
                 {"top right", Point(795, 597), Rect(680, 531, 120, 50)},
                 {"bottom left", Point(3, 3), Rect(13, 7, 120, 50)},
                 {"many bonuses", Point(420, 300), Rect(0, 234, 540, 50)}};
    std::vector<Point> points;
    for (const auto& c : cases)
        points.push_back(c.waypoint);
    WriteLevelMap({7}, {points});
    // "L1_7" is the name WriteLevelMap gives the seventh waypoint. The level's cell counts are
    // read after MakeMap.
    WriteFile("Level.xml", "<Levels><Level name=\"L1_7\"><Line>LLLLLLLLLLLLLLLLLLLL</Line></Level></Levels>");
    MakeMap();
    info.LoadLevelCellCounts();
    PlayerRecord().maxLevel = 7;
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(cases[i].where);
        map->MouseMove(cases[i].waypoint);
        // Each waypoint hovers its own index, counted from 0.
        ASSERT_EQ(map->hoveredLevel, static_cast<int>(i));
        const Rect box = map->WaypointTipBox();
        EXPECT_EQ(Point(box.x, box.y), Point(cases[i].box.x, cases[i].box.y));
        EXPECT_EQ(Point(box.w, box.h), Point(cases[i].box.w, cases[i].box.h));
    }
    // (200, 200) is near none of the seven waypoints, so nothing is hovered.
    map->MouseMove(Point(200, 200));
    EXPECT_EQ(map->WaypointTipBox().w, 0) << "no tip without a hovered waypoint";
}

TEST_F(MapFixture, MoveFlagWithinFivePixelsPutsTheFlagThere)
{
    WriteLevelMap({3});
    MakeMap();
    PlayerRecord().level = 2;
    map->flag = Vector3(127.0f, 102.0f, 0.0f); // 3 + 2 from (130, 100)
    map->AcceptMessage(Message("MoveFlag"));
    // Within five pixels the flag snaps to the level's point, and no FlagMover is started.
    EXPECT_EQ(Controllers("FlagMover"), 0);
    EXPECT_FLOAT_EQ(map->flag.x, 130.0f);
    EXPECT_FLOAT_EQ(map->flag.y, 100.0f);

    // Level 3 at (160, 100) is 30 pixels away. The flag moves by a FlagMover instead, with the
    // "MapWaypoint" sample.
    PlayerRecord().level = 3;
    map->flag = Vector3(130.0f, 100.0f, 0.0f);
    map->AcceptMessage(Message("MoveFlag"));
    EXPECT_EQ(Controllers("FlagMover"), 1);
    EXPECT_TRUE(map->flagMoverEnabled);
    EXPECT_EQ(services.samples, std::vector<std::string>{"MapWaypoint"});
}

TEST_F(MapFixture, InitFlagPosKeepsTheFlagsDepthAndSkipsALevelOffTheMap)
{
    WriteLevelMap({2});
    MakeMap();
    map->flag = Vector3(1.0f, 2.0f, 7.0f);
    PlayerRecord().level = 2;
    // InitFlagPos takes x and y from the level's point and leaves the depth z at 7.
    map->AcceptMessage(Message("InitFlagPos"));
    EXPECT_FLOAT_EQ(map->flag.x, 130.0f);
    EXPECT_FLOAT_EQ(map->flag.z, 7.0f);
    // The map has one stage, so stage 8 has no waypoint. InitFlagPos and MoveFlag then leave the
    // flag where it was.
    PlayerRecord().stage = 8;
    map->AcceptMessage(Message("InitFlagPos"));
    map->AcceptMessage(Message("MoveFlag"));
    EXPECT_FLOAT_EQ(map->flag.x, 130.0f);
    map->AcceptMessage(Message("EnableFlagMover"));
    EXPECT_TRUE(map->flagMoverEnabled);
    EXPECT_EQ(map->flagTargetAlpha, 0);
    map->AcceptMessage(Message("PauseLightPath"));
    EXPECT_TRUE(map->lightPathPaused);
    // An unknown command is only required to be accepted without failing.
    map->AcceptMessage(Message("NoSuchCommand"));
}

TEST_F(MapFixture, ArtefactTipShowsFromTheSecondCountryOn)
{
    WriteLevelMap({2, 2});
    MakeMap();
    map->AcceptMessage(Message("ShowArtefactTip"));
    // Before maxStage reaches 2, the tip stays hidden.
    EXPECT_FALSE(map->tipVisible);
    PlayerRecord().maxStage = 2;
    PlayerRecord().needShowArtefactTip = false;
    map->AcceptMessage(Message("ShowArtefactTip"));
    EXPECT_FALSE(map->tipVisible);
    PlayerRecord().needShowArtefactTip = true;
    // Showing the tip restarts its clock from 0.
    map->tipTime = 4.0f;
    map->AcceptMessage(Message("ShowArtefactTip"));
    EXPECT_TRUE(map->tipVisible);
    EXPECT_FLOAT_EQ(map->tipTime, 0.0f);
    map->AcceptMessage(Message("HideArtefactTip"));
    EXPECT_FALSE(map->tipVisible);
}

// The corner tip's text box (here 145 wide: from x 215, from y 460 to 550,
// a tenth larger at the top of its pulse) waits while it would hide the
// player's level or the flag standing on it.
TEST_F(MapFixture, TheArtefactTipWaitsWhileItWouldHideThePlayersLevel)
{
    struct Case {
        Point level;
        bool shows;
        const char* what;
    };
    const Case cases[] = {
        {Point(300, 452), false, "the level under the box"},
        {Point(366, 472), false, "the level's symbol at the box's right edge"},
        {Point(300, 398), false, "the flag's cloth reaching up into the box"},
        {Point(300, 396), true, "the flag's cloth just below the box"},
        {Point(384, 480), true, "the level's symbol just right of the box"},
        {Point(700, 480), true, "far off"},
    };
    std::vector<Point> points;
    for (const Case& c : cases)
        points.push_back(c.level);
    TextBlock text;
    Player& player = MapWithArtefactTip(points, text);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Levels are counted from 1, so level i + 1 is the case's waypoint.
        player.level = static_cast<int>(i) + 1;
        // Hiding first makes every show start from a hidden tip.
        map->AcceptMessage(Message("HideArtefactTip"));
        map->AcceptMessage(Message("ShowArtefactTip"));
        EXPECT_EQ(map->tipVisible, cases[i].shows);
        EXPECT_TRUE(player.needShowArtefactTip) << "it shows on a later map";
    }
    // text is a local of this test body, while the map lives until the fixture's destructor. The
    // pointer is cleared so the map does not outlive the text it points to.
    map->artefactTipText = nullptr;
}

// A level chosen under the shown tip sends it away; one clear of it keeps it.
TEST_F(MapFixture, ALevelChosenUnderTheArtefactTipSendsItAway)
{
    TextBlock text;
    // The player starts on the far level (700, 480), so the tip can show.
    Player& player = MapWithArtefactTip({Point(700, 480), Point(600, 300), Point(300, 452)}, text);
    map->AcceptMessage(Message("ShowArtefactTip"));
    ASSERT_TRUE(map->tipVisible);
    // Choosing the level at (600, 300), clear of the box, keeps the tip.
    map->MouseDown(Point(600, 300));
    map->MouseUp(Point(600, 300));
    EXPECT_TRUE(map->tipVisible);
    // Choosing the level at (300, 452), under the box, hides the tip. It stays due for a later
    // map.
    map->MouseDown(Point(300, 452));
    map->MouseUp(Point(300, 452));
    EXPECT_EQ(player.level, 3);
    EXPECT_FALSE(map->tipVisible);
    EXPECT_TRUE(player.needShowArtefactTip);
    map->artefactTipText = nullptr;
}

TEST_F(MapFixture, TheTipsTextClearsItsFlagAfterSevenSecondsOnTheMap)
{
    WriteLevelMap({2, 2});
    MakeMap();
    PlayerRecord().maxStage = 2;
    map->AcceptMessage(Message("ShowArtefactTip"));
    OnMapLayer(false);
    // Ten seconds on another layer leave the tip's clock at 0.
    Frames(10, 1.0f);
    EXPECT_FLOAT_EQ(map->tipTime, 0.0f) << "the tip's clock runs on the map's layer only";
    OnMapLayer(true);
    // After 7 seconds the tip is still due, and after 7.5 it is not. The limit lies between the
    // two.
    Frames(7, 1.0f);
    EXPECT_TRUE(PlayerRecord().needShowArtefactTip);
    Frames(1, 0.5f);
    EXPECT_FALSE(PlayerRecord().needShowArtefactTip);
}

TEST_F(MapFixture, ThePressedCornerTipLeadsToTheArtefactScreen)
{
    WriteLevelMap({2, 2});
    MakeMap();
    PlayerRecord().maxStage = 2;
    OnMapLayer(true);
    // One frame on the map's layer is needed before the tip's anchor gets its place.
    Frames(1, 0.01f);
    ASSERT_EQ(map->tipAnchor, Point(60, 470));
    // (90, 510) is the inside point of the TipOutline test.
    map->MouseMove(Point(90, 510));
    EXPECT_TRUE(map->tipHovered);
    map->MouseDown(Point(90, 510));
    EXPECT_TRUE(map->tipPressed);
    EXPECT_EQ(services.samples, std::vector<std::string>{"ButtonClick"});
    // The queue is emptied so that only what the release posts is checked.
    g_messageQueue.clear();
    map->MouseUp(Point(90, 510));
    EXPECT_EQ(TakePosted(), std::vector<std::string>{"GoToArtefactScreen//0"});
    EXPECT_FALSE(map->tipPressed);
    // Moving off while held lets go of it.
    map->MouseDown(Point(90, 510));
    map->MouseMove(Point(300, 300));
    EXPECT_FALSE(map->tipPressed);
    map->MouseUp(Point(300, 300));
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(MapFixture, InTheFirstCountryOfTheFirstCycleTheCornerTipIsAway)
{
    WriteLevelMap({2, 2});
    MakeMap();
    OnMapLayer(true);
    Frames(1, 0.01f);
    // In the first country of the first cycle, the anchor is parked off the screen at x -500, so
    // nothing can hover it.
    EXPECT_EQ(map->tipAnchor.x, -500);
    map->MouseMove(Point(90, 510));
    EXPECT_FALSE(map->tipHovered);
    PlayerRecord().cycle = 2;
    // From cycle 2 the next frame brings the anchor back to 60.
    Frames(1, 0.01f);
    EXPECT_EQ(map->tipAnchor.x, 60);
}

TEST_F(MapFixture, TheEditorDragsAWaypointAndSavesTheLevelMap)
{
    WriteLevelMap({2});
    MakeMap("<Map name=\"Map\" editor=\"true\"/>");
    // (131, 99) is about 1.4 pixels from the second waypoint at (130, 100).
    map->MouseDown(Point(131, 99));
    EXPECT_TRUE(map->dragging);
    EXPECT_EQ(PlayerRecord().level, 1) << "the editor does not choose levels";
    map->MouseMove(Point(250, 260));
    // GetMapLevel takes the level index first and LevelPoint takes the stage first. With only one
    // stage, both calls reach the dragged second waypoint.
    EXPECT_EQ(info.GetMapLevel(1, 0).x, 250);
    EXPECT_EQ(info.GetMapLevel(1, 0).y, 260);
    Point moved;
    ASSERT_TRUE(map->LevelPoint(0, 1, moved));
    EXPECT_EQ(moved, Point(250, 260));
    // Letting go ends the drag and writes the level map back to disk.
    map->MouseUp(Point(250, 260));
    EXPECT_FALSE(map->dragging);
    // The level map is written out (into the file of the same name in any case).
    EXPECT_NE(testing_support::ReadTextFile(_dir.File("LevelMap.xml")).find("x=\"250\" y=\"260\""), std::string::npos);
}

TEST_F(MapFixture, SevenCountriesOfFifteenLevelsFitTheLightsTables)
{
    WriteLevelMap({15, 15, 15, 15, 15, 15, 15});
    MakeMap();
    // The map has 7 * 15 = 105 waypoints.
    ASSERT_EQ(map->WaypointCount(), 105);
    EXPECT_GE(map->lightSlots.size(), 107u);
    EXPECT_GE(map->lightStars.size(), map->lightSlots.size());
    EXPECT_GE(map->waypointAlpha.size(), 150u);
    // WaypointIndex counts stages and levels from 0: 6 * 15 + 14 = 104. Past the last level or the
    // last stage it gives -1.
    EXPECT_EQ(map->WaypointIndex(6, 14), 104);
    EXPECT_EQ(map->WaypointIndex(6, 15), -1);
    EXPECT_EQ(map->WaypointIndex(7, 0), -1);
    // Whole walks of the light over the map, both kinds, at the last level.
    PlayerRecord().stage = 7;
    PlayerRecord().level = 15;
    PlayerRecord().maxStage = 7;
    PlayerRecord().maxLevel = 15;
    OnMapLayer(true);
    MapLight* light = nullptr;
    // Flushing moves the newly started MapLight into the active list, where the loop can find it.
    kernel.FlushPending();
    for (IController* c : kernel.Active())
        if (c && c->_name == "MapLight")
            light = static_cast<MapLight*>(c);
    ASSERT_NE(light, nullptr);
    for (int walk = 0; walk < 2; ++walk) {
        light->_state = walk == 0 ? MapLight::kWholeMap : MapLight::kOneCountry;
        light->_lightStage = 7;
        light->_lightLevel = 1;
        light->_rate = 0.2f;
        light->_time = 0.0f;
        // Each walk runs up to 300 frames of a sixtieth of a second, five seconds in all, and
        // stops once _time reaches 1.
        for (int i = 0; i < 300; ++i) {
            light->Update(1.0f / 60.0f);
            if (light->_time >= 1.0f)
                break;
        }
        EXPECT_GT(light->_time, 0.9f);
    }
}

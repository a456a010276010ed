// The screens around the voyage in the game folder that the build
// assembles: the media text over the opening splash, the title going on at
// a click or by itself, a profile made by Play and its story clicked
// through, a player chosen after Play setting out at once, the help going
// on with the voyage, the sail and the first country's scene, the gallery
// with its locked and unlocked scenes, the way from Troy's last level
// through the shield, the closing pages and the credits to the map of the
// next cycle, the credits from the help, the story's last "Next" during
// a fade, and the waypoints' tips on the map beside its buttons and edges. A picture of each screen is saved beside the test's output
// (voyage_screens/), with the run's log.htm.

#include "engine/script/ScriptHost.h"
#include "game/board/GameField.h"
#include "game/screens/BookState.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/History.h"
#include "game/screens/Map.h"
#include "game/screens/MediaText.h"
#include "game/screens/MultList.h"
#include "game/screens/Parus.h"
#include "game/screens/SplashWait.h"
#include "game/screens/TestWidget.h"
#include "game/state/GameInfo.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/scenes/LayerSet.h"
#include "gui/scenes/LayeredAnimation.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Credits.h"
#include "gui/widgets/ListBox.h"
#include "tests/e2e/GameFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace testing_support;

namespace {


// Points of the screens, y counted from the top.
const int kPlayX = 620, kPlayY = 260;
const int kGalleryX = 620, kGalleryY = 312;
const int kContinueX = 400, kContinueY = 562;
const int kMapMenuX = 690, kMapMenuY = 561;
const int kSetSailX = 690, kSetSailY = 506;
const int kHelpX = 620, kHelpY = 520;
const int kCreateX = 560, kCreateY = 498;
const int kGalleryBackX = 728, kGalleryBackY = 570;

Point GalleryItem(int item)
{
    return Point(148 + 72 * item + 36, 530);
}

class VoyageScreensTest : public GameFolderTest {
protected:
    VoyageScreensTest() : GameFolderTest("voyage_screens") {}

    // From the opening splash to the title, fully up.
    void ToTitle()
    {
        Frames(30);
        ASSERT_EQ(TopLayer(), "Splash");
        Click(400, 300);
        Frames(kFadeFrames);
        ASSERT_EQ(TopLayer(), "TitleSplash");
    }

    // Clicks until the book's page has arrived, then turns it.
    void ReadPage(PageBook& book, int page, const std::string& picture)
    {
        ASSERT_EQ(book._currentPage, page);
        Frames(90);
        EXPECT_FALSE(book.PageFinished()) << "its lines burn in one after another";
        Picture(picture + "_burning");
        Click(400, 300);
        EXPECT_TRUE(book.PageFinished());
        Frames(40);
        Picture(picture + "_click_to_continue");
        Click(400, 300);
    }

    // The caption of a screen's button ("" without the button).
    static std::string Caption(const char* layer, const char* button)
    {
        const Button* widget = WidgetOf<Button>(layer, button);
        return widget ? widget->text : "";
    }

    // The credits' roll at four moments of its pass: the game's title
    // rising through the arch, who made the game, what it is made with, and
    // the studio's mark at the end. Each time the roll has risen.
    void ReadTheCredits(const std::string& picture)
    {
        const Credits* roll = WidgetOf<Credits>("Credits", "1Roll");
        ASSERT_NE(roll, nullptr);
        int offset = roll->ScrollOffset();
        const struct {
            float seconds;
            const char* name;
        } moments[] = {{6.0f, "_title"}, {20.0f, "_makers"}, {32.0f, "_made_with"}, {43.0f, "_mark"}};
        for (const auto& moment : moments) {
            for (int frame = 0; frame < 60 * kFramesPerSecond && roll->RollClock() < moment.seconds; ++frame)
                FramesOfStep(1, 4);
            ASSERT_GE(roll->RollClock(), moment.seconds) << moment.name;
            EXPECT_GT(roll->ScrollOffset(), offset) << moment.name;
            offset = roll->ScrollOffset();
            Picture(picture + moment.name);
        }
    }

    // The share of near-black pixels inside the gallery's scene window
    // (within its frame).
    float BlackShareOfTheSceneWindow()
    {
        int w = 0, h = 0;
        const std::vector<std::uint8_t> pixels = ScreenPixels(w, h);
        int black = 0, all = 0;
        for (int y = 62; y < 458; ++y)
            for (int x = 164; x < 644; ++x, ++all) {
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
                if (p[0] + p[1] + p[2] < 24)
                    ++black;
            }
        return static_cast<float>(black) / static_cast<float>(all);
    }

    // Per item of the gallery's list, on the screen drawn now, down a
    // column through its plate's band and its window (rows from the top):
    // the sums of red, green and blue across the plate's top band, the first
    // row of its window's dark rim, and how many dark rows the rim shows
    // above the item's small picture.
    struct PlateColumn {
        std::vector<int> band;
        int rimRow = -1;
        int rimRows = 0;
    };
    std::vector<PlateColumn> GalleryPlateColumns()
    {
        int w = 0, h = 0;
        const std::vector<std::uint8_t> pixels = ScreenPixels(w, h);
        const auto sum = [&](int x, int y) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            return p[0] + p[1] + p[2];
        };
        std::vector<PlateColumn> columns;
        for (int item = 0; item < 7; ++item) {
            const int x = 148 + 72 * item + 10;
            PlateColumn column;
            for (int y = kPlateBandTop; y < kPlateBandTop + 10; ++y)
                column.band.push_back(sum(x, y));
            for (int y = kPlateBandTop + 4; y < kPlateBandTop + 24; ++y) {
                const bool dark = sum(x, y) <= 40;
                if (dark && column.rimRow < 0)
                    column.rimRow = y;
                if (column.rimRow >= 0) {
                    if (!dark)
                        break;
                    ++column.rimRows;
                }
            }
            columns.push_back(column);
        }
        return columns;
    }
    // The row from the top where the list's plates' bands begin.
    static constexpr int kPlateBandTop = 486;

    void ExpectACleanLog(const std::string& name)
    {
        Shutdown();
        const std::string log = LogText();
        WriteTextFile(_shots + "/" + name, log);
        EXPECT_EQ(log.find("Color = Red"), std::string::npos) << "the run's log has error lines";
    }
};

} // namespace

TEST_F(VoyageScreensTest, ANewProfilesFirstVoyageAndTheGallery)
{
    // The media text zooms in over the engine's splash picture.
    Frames(30);
    ASSERT_EQ(TopLayer(), "Splash");
    const TestWidget* media = WidgetOf<TestWidget>("Splash", "MediaText");
    ASSERT_NE(media, nullptr);
    ASSERT_NE(media->_media, nullptr);
    EXPECT_GT(media->_media->Alpha(), 200);
    EXPECT_GT(media->_media->ScaleX(), 1.0f);
    Picture("01_splash_media_text");

    // The title waits for nothing until its picture is up; then a click
    // goes on to the menu.
    Click(400, 300);
    Frames(20);
    ASSERT_EQ(TopLayer(), "Cross");
    SplashWait* wait = WidgetOf<SplashWait>("TitleSplash", "Wait");
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->_dismissable);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "TitleSplash");
    EXPECT_TRUE(wait->_dismissable);
    Picture("02_title");
    Click(400, 300);
    EXPECT_FALSE(wait->_dismissable);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");
    Picture("03_main_menu");

    // Play without a profile asks for one; the player made there goes on
    // to play: the story opens, three pages, each burning in.
    Click(kPlayX, kPlayY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Profiles");
    Type("Ann");
    Frames(2);
    Picture("03b_profiles_before_play");
    Click(kCreateX, kCreateY);
    EXPECT_EQ(gameInfo.getName(), "Ann");
    ASSERT_FALSE(gameInfo.getViewHistory());
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "History");
    History* story = WidgetOf<History>("History", "Book");
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(Books().booksShown);
    EXPECT_TRUE(Books().historyIsShown);
    ReadPage(*story, 0, "04_story_page_1");
    ReadPage(*story, 1, "05_story_page_2");
    ReadPage(*story, 2, "06_story_page_3");
    EXPECT_FALSE(Books().booksShown);
    EXPECT_TRUE(gameInfo.getViewHistory());

    // A profile's first voyage shows the help once; its button, captioned
    // so, goes on.
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Help");
    EXPECT_FALSE(gameInfo.getShowHelp());
    EXPECT_EQ(Caption("Help", "Back"), "Continue");
    Frames(60);
    Picture("06b_help");
    Click(400, 545);

    // Setting out for Phoenicia: the sail goes on by itself three seconds
    // after it is up (a fade takes a second, its last half showing it).
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Sail");
    ASSERT_NE(WidgetOf<Parus>("Sail", "Parus"), nullptr);
    Frames(60);
    Picture("07_sail");
    Frames(90);
    ASSERT_EQ(TopLayer(), "Sail");
    Frames(30 + kFadeFrames);
    ASSERT_EQ(TopLayer(), "CountryScene");

    // Phoenicia's scene plays: the profile's first.
    LayeredAnimation* window = WidgetOf<LayeredAnimation>("CountryScene", "1Scene");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->scene, nullptr);
    EXPECT_EQ(window->scene->name, "Phoenicia");
    EXPECT_TRUE(window->playing);
    EXPECT_FALSE(window->blackScreen);
    Frames(90);
    Picture("08_phoenicia_scene");
    Click(kContinueX, kContinueY);
    Frames(kFadeFrames);
    EXPECT_TRUE(gameInfo.GetPlayer("Ann").firstMultIsShow);
    EXPECT_FALSE(window->playing);
    // On to the world map; its Menu button leads back.
    ASSERT_EQ(TopLayer(), "Map");
    Click(kMapMenuX, kMapMenuY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    // The gallery: Phoenicia unlocked and playing, Egypt locked.
    Click(kGalleryX, kGalleryY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Gallery");
    MultList* list = WidgetOf<MultList>("Gallery", "2List");
    LayeredAnimation* galleryWindow = WidgetOf<LayeredAnimation>("Gallery", "1Scene");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(galleryWindow, nullptr);
    EXPECT_EQ(MultList::UnlockedCount(), 1);
    Picture("09_gallery");
    EXPECT_LT(BlackShareOfTheSceneWindow(), 0.05f) << "the gallery opens on its painting, not on a black window";
    Click(GalleryItem(0).x, GalleryItem(0).y);
    Frames(60);
    EXPECT_EQ(list->_selected, 0);
    ASSERT_NE(galleryWindow->scene, nullptr);
    EXPECT_EQ(galleryWindow->scene->name, "Phoenicia");
    EXPECT_TRUE(galleryWindow->playing);
    Picture("10_gallery_unlocked_scene_playing");
    Click(GalleryItem(2).x, GalleryItem(2).y);
    Frames(60);
    EXPECT_EQ(list->_selected, 2);
    EXPECT_FALSE(galleryWindow->playing) << "a locked scene keeps its picture";
    Picture("11_gallery_locked_scene");
    Click(kGalleryBackX, kGalleryBackY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");
    // Back again after a scene has played: the window shows the painting.
    Click(kGalleryX, kGalleryY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Gallery");
    EXPECT_EQ(galleryWindow->scene, nullptr);
    EXPECT_LT(BlackShareOfTheSceneWindow(), 0.05f);
    Click(kGalleryBackX, kGalleryBackY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    ExpectACleanLog("log_first_voyage.htm");
}

// Play without a player opens the players; the one chosen there sets out at
// once. Bo has read the story and seen his first scene: he lands on the map.
TEST_F(VoyageScreensTest, APlayerChosenAfterPlaySetsOutAtOnce)
{
    ASSERT_NE(NewProfileOnTheMenu("Ann"), nullptr) << TopLayer();
    ASSERT_TRUE(gameInfo.AddNewPlayer("Bo"));
    Player& bo = gameInfo.GetPlayer("Bo");
    bo.viewHistory = true;
    bo.firstMultIsShow = true;
    gameInfo.setActivePlayer("");

    ASSERT_TRUE(Press("MainMenu", "Play"));
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Profiles");
    // The list names Ann first, selected; Bo's row is the next one down.
    const ListBox* list = WidgetOf<ListBox>("Profiles", "ProfileList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items, (std::vector<std::string>{"Ann", "Bo"}));
    // With players listed and none playing, the line under the title asks
    // for one of them (or a new one).
    const Widget* note = WidgetOf("Profiles", "0StatusNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->visible);
    EXPECT_EQ(note->text, "Choose a player, or create a new one");
    Click(list->position.x, 600 - (list->position.y - list->step / 2));
    Picture("20_profiles_bo_chosen_after_play");
    ASSERT_TRUE(Press("Profiles", "Choose"));
    EXPECT_EQ(gameInfo.getName(), "Bo");
    Frames(kFadeFrames);
    EXPECT_EQ(TopLayer(), "Map");
    Picture("21_map_after_choosing");

    ExpectACleanLog("log_chosen_after_play.htm");
}

TEST_F(VoyageScreensTest, TheTitleGoesOnByItselfAndTroysLastLevelEndsTheCycle)
{
    // Up a quarter of a second: nearly three seconds more and it still waits.
    ToTitle();
    Frames(150);
    EXPECT_EQ(TopLayer(), "TitleSplash");
    Frames(30 + kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    // A profile on the last level of Troy sets sail for it from the map.
    ASSERT_TRUE(gameInfo.AddNewPlayer("Cyra"));
    Player& cyra = gameInfo.GetPlayer("Cyra");
    cyra.viewHistory = true;
    cyra.firstMultIsShow = true;
    const int troysLevels = static_cast<int>(gameInfo.GetMapStage(6).levels.size());
    cyra.stage = cyra.maxStage = 7;
    cyra.level = cyra.maxLevel = troysLevels;
    Click(kPlayX, kPlayY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Map");
    Click(kSetSailX, kSetSailY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "StageLayer_7");
    auto* board = WidgetOf<GameField>("StageLayer_7", "GameField");
    ASSERT_NE(board, nullptr);
    Frames(7 * kFramesPerSecond);
    for (int frame = 0; frame < 10 * kFramesPerSecond && (board->_isShowMessage || board->IsBusy()); ++frame) {
        if (board->_isShowMessage && frame % kFramesPerSecond == 0)
            Click(20, 20);
        Frames(1);
    }
    ASSERT_FALSE(board->IsBusy());

    // Won: the cycle is won and the profile is back in the first country.
    board->AcceptMessage(Message("FastCompleteLevel"));
    EXPECT_EQ(cyra.cycle, 2);
    EXPECT_TRUE(cyra.win);
    EXPECT_EQ(cyra.stage, 1);
    ASSERT_NO_FATAL_FAILURE(ThroughTheStatisticsPage());

    // Troy's artefact goes to the shield, which the player leaves for the map.
    for (int frame = 0; frame < 30 * kFramesPerSecond && TopLayer() != "Shield"; ++frame)
        Frames(1);
    ASSERT_EQ(TopLayer(), "Shield");
    FramesOfStep(2 * kFramesPerSecond, 4);
    Click(400, 300);
    Frames(kFramesPerSecond);
    Picture("12_shield_with_troys_artefact");
    ASSERT_TRUE(Press("Shield", "ToMap"));

    // On the way: the closing pages, moved by the story's controller.
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "CompleteScreen");
    CompleteScreen* closing = WidgetOf<CompleteScreen>("CompleteScreen", "Book");
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(Books().completeScreen, closing);
    EXPECT_FALSE(Books().historyIsShown);
    ReadPage(*closing, 0, "13_closing_page_1");
    ReadPage(*closing, 1, "14_closing_page_2");
    ReadPage(*closing, 2, "15_closing_page_3");

    // Then the credits roll from their start; their button carries on.
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Credits");
    auto* roll = WidgetOf<Credits>("Credits", "1Roll");
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(roll->_text, nullptr) << "the text \"Credits\"";
    EXPECT_LT(roll->RollClock(), 1.5f) << "the roll starts again when the credits are shown";
    EXPECT_EQ(Caption("Credits", "GoOn"), "Continue");
    ReadTheCredits("16_credits");
    ASSERT_TRUE(Press("Credits", "GoOn"));

    // The map of the next cycle: the island's title rises and the waypoints
    // of the won cycle go out; the profile starts again from Phoenicia.
    Frames(kFadeFrames + 3 * kFramesPerSecond);
    ASSERT_EQ(TopLayer(), "Map");
    EXPECT_FALSE(cyra.win);
    EXPECT_EQ(cyra.cycle, 2);
    EXPECT_EQ(cyra.stage, 1);
    EXPECT_EQ(cyra.level, 1);
    EXPECT_EQ(cyra.maxStage, 1);
    Picture("17_map_second_cycle");
    Click(kMapMenuX, kMapMenuY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    // Play again goes to the map without the ending.
    Click(kPlayX, kPlayY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Map");
    Click(kMapMenuX, kMapMenuY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    // In the second cycle every scene is unlocked.
    Click(kGalleryX, kGalleryY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Gallery");
    EXPECT_EQ(MultList::UnlockedCount(), 8);
    Frames(kFramesPerSecond);
    Picture("18a_gallery_second_cycle_list");
    // Every plate stands on the ledge at the same height, and every small
    // picture lies in its window under one row of the window's dark rim (the
    // first one, which the list lifts by a pixel, in a window as much
    // higher).
    const std::vector<PlateColumn> plates = GalleryPlateColumns();
    const PlateColumn& reference = plates[3];
    for (int item = 0; item < 7; ++item) {
        SCOPED_TRACE(item + 1);
        const PlateColumn& plate = plates[static_cast<std::size_t>(item)];
        for (std::size_t row = 0; row < reference.band.size(); ++row)
            EXPECT_NEAR(plate.band[row], reference.band[row], 20) << "row " << kPlateBandTop + static_cast<int>(row);
        EXPECT_EQ(plate.rimRow, reference.rimRow - (item == 0 ? 1 : 0));
        EXPECT_EQ(plate.rimRows, 1);
    }
    Click(GalleryItem(6).x, GalleryItem(6).y);
    Frames(60);
    LayeredAnimation* window = WidgetOf<LayeredAnimation>("Gallery", "1Scene");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->scene, nullptr);
    EXPECT_EQ(window->scene->name, "Troy");
    EXPECT_TRUE(window->playing);
    Picture("18_gallery_second_cycle");

    ExpectACleanLog("log_closing_pages.htm");
}

// The credits from the help screen: "Credits" rolls them from their start,
// their "Back" returns to the help, whose "Back" returns to the menu.
TEST_F(VoyageScreensTest, TheCreditsRollFromTheHelpScreen)
{
    PastTheSplashToTheMenu();
    ASSERT_EQ(TopLayer(), "MainMenu");
    Click(kHelpX, kHelpY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Help");
    EXPECT_EQ(Caption("Help", "Back"), "Back");
    EXPECT_EQ(Caption("Help", "Credits"), "Credits");
    Picture("20_help_with_credits");
    // Their screen is built when first shown: until then its fish and
    // rainbows take no time of any frame.
    EXPECT_EQ(GUI.getLayer("Credits"), nullptr);

    ASSERT_TRUE(Press("Help", "Credits"));
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Credits");
    EXPECT_EQ(Caption("Credits", "GoOn"), "Back");
    const Credits* roll = WidgetOf<Credits>("Credits", "1Roll");
    ASSERT_NE(roll, nullptr);
    EXPECT_LT(roll->RollClock(), 1.5f) << "the roll starts again when the credits are shown";
    ReadTheCredits("21_credits_from_the_help");
    // The roll ignores clicks; the button leads back.
    Click(400, 300);
    Frames(2);
    EXPECT_EQ(TopLayer(), "Credits");
    ASSERT_TRUE(Press("Credits", "GoOn"));
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Help");
    EXPECT_EQ(Caption("Help", "Back"), "Back");
    ASSERT_TRUE(Press("Help", "Back"));
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    // Shown again: the same screen, its roll from the start once more.
    Click(kHelpX, kHelpY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Help");
    ASSERT_TRUE(Press("Help", "Credits"));
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Credits");
    EXPECT_EQ(WidgetOf<Credits>("Credits", "1Roll"), roll);
    EXPECT_LT(roll->RollClock(), 1.5f);

    ExpectACleanLog("log_credits.htm");
}

// The veil of a fade takes every click, so the story's "Next" comes while
// no fade runs; one that reaches its handler during a fade all the same
// (sent to it here) turns pages but does not use up the way on, which
// could not start then: the next click after the fade goes on.
TEST_F(VoyageScreensTest, TheStorysLastNextDuringAFadeIsNotUsedUp)
{
    PastTheSplashToTheMenu();
    ASSERT_EQ(TopLayer(), "MainMenu");
    ASSERT_TRUE(gameInfo.AddNewPlayer("Dora"));
    ASSERT_FALSE(gameInfo.getViewHistory());
    Click(kPlayX, kPlayY);
    // Just past the fade's black: the story stands under the veil.
    Frames(kFramesPerSecond / 2 + 2);
    ASSERT_EQ(TopLayer(), "Cross");
    History* story = WidgetOf<History>("History", "Book");
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(Books().booksShown);
    ASSERT_TRUE(RunScriptString("for turn = 1, 3 do HistoryHandler(Message('Next', 'press')) end"));
    EXPECT_EQ(story->_currentPage, 2);
    EXPECT_FALSE(gameInfo.getViewHistory()) << "the story is not left during the fade";

    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "History");
    EXPECT_TRUE(Books().booksShown);
    Click(400, 300); // the page whole
    Click(400, 300); // the next
    EXPECT_TRUE(gameInfo.getViewHistory());
    Frames(kFadeFrames);
    EXPECT_EQ(TopLayer(), "Help");

    ExpectACleanLog("log_story_next_during_a_fade.htm");
}

// A waypoint's tip is read whole wherever the waypoint lies: beside each of
// the map's buttons and at each edge of the screen, nothing of the screen
// covers it and it stays on the screen.
TEST_F(VoyageScreensTest, AWaypointsTipIsReadWholeBesideTheButtonsAndTheEdges)
{
    Player* tia = NewProfileOnTheMenu("Tia");
    ASSERT_NE(tia, nullptr) << TopLayer();
    // Every level of the map reached.
    tia->maxStage = 7;
    tia->maxLevel = static_cast<int>(gameInfo.GetMapStage(6).levels.size());
    Click(kPlayX, kPlayY);
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "Map");
    Map* map = WidgetOf<Map>("Map", "Map");
    Layer* layer = GUI.getLayer("Map");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(layer, nullptr);

    // The waypoints nearest each of the other widgets, and those nearest
    // each edge.
    std::vector<Widget*> others;
    for (const auto& entry : layer->widgets)
        if (entry.second != map)
            others.push_back(entry.second);
    ASSERT_GE(others.size(), 2u) << "the map's buttons";
    struct Target {
        std::string name;
        std::size_t waypoint;
    };
    std::vector<Target> targets;
    for (const Widget* widget : others) {
        const Rect& r = widget->rect;
        std::size_t nearest = 0;
        int best = -1;
        for (std::size_t i = 0; i < map->waypoints.size(); ++i) {
            const Point& p = map->waypoints[i].point;
            const int dx = std::max({r.x - p.x, 0, p.x - (r.x + r.w)});
            const int dy = std::max({r.y - p.y, 0, p.y - (r.y + r.h)});
            if (best < 0 || dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                nearest = i;
            }
        }
        targets.push_back({"by_" + widget->name, nearest});
    }
    const auto extreme = [&](auto better) {
        std::size_t found = 0;
        for (std::size_t i = 1; i < map->waypoints.size(); ++i)
            if (better(map->waypoints[i].point, map->waypoints[found].point))
                found = i;
        return found;
    };
    targets.push_back({"left", extreme([](const Point& a, const Point& b) { return a.x < b.x; })});
    targets.push_back({"right", extreme([](const Point& a, const Point& b) { return a.x > b.x; })});
    targets.push_back({"bottom", extreme([](const Point& a, const Point& b) { return a.y < b.y; })});
    targets.push_back({"top", extreme([](const Point& a, const Point& b) { return a.y > b.y; })});

    for (const Target& target : targets) {
        const MapWaypoint& waypoint = map->waypoints[target.waypoint];
        SCOPED_TRACE(target.name + ": waypoint " + std::to_string(waypoint.stage + 1) + "_" +
                     std::to_string(waypoint.level + 1));
        MoveMouse(waypoint.point.x, 600 - waypoint.point.y);
        Frames(kFramesPerSecond);
        ASSERT_EQ(map->hoveredStage, waypoint.stage);
        ASSERT_EQ(map->hoveredLevel, waypoint.level);
        const Rect box = map->WaypointTipBox();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 800 && box.y + box.h <= 600)
            << box.x << ", " << box.y << " " << box.w << " x " << box.h;
        Picture("22_map_tip_" + target.name);
        // The screen as drawn, and drawn again with the other widgets put
        // out of sight: inside its frame the tip is the same.
        int w = 0, h = 0;
        const std::vector<std::uint8_t> shown = ScreenPixels(w, h);
        ASSERT_EQ(w, 800);
        ASSERT_EQ(h, 600);
        std::vector<Point> kept;
        for (Widget* widget : others) {
            kept.push_back(widget->position);
            widget->position = Point(5000, 5000);
        }
        const std::vector<std::uint8_t> alone = ScreenPixels(w, h);
        for (std::size_t i = 0; i < others.size(); ++i)
            others[i]->position = kept[i];
        // And drawn with the tip faded out: most of the inside of its frame
        // changes, so the tip was drawn there.
        const float hovered = map->hoverTime;
        map->hoverTime = 0.0f;
        const std::vector<std::uint8_t> bare = ScreenPixels(w, h);
        map->hoverTime = hovered;
        int covered = 0, inside = 0, tip = 0;
        for (int row = 600 - (box.y + box.h) + 12; row < 600 - box.y - 12; ++row)
            for (int column = box.x + 12; column < box.x + box.w - 12; ++column) {
                const std::size_t at = (static_cast<std::size_t>(row) * 800 + static_cast<std::size_t>(column)) * 4;
                const auto differs = [at](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
                    for (std::size_t c = 0; c < 3; ++c)
                        if (std::abs(a[at + c] - b[at + c]) > 2)
                            return true;
                    return false;
                };
                ++inside;
                covered += differs(shown, alone) ? 1 : 0;
                tip += differs(shown, bare) ? 1 : 0;
            }
        EXPECT_EQ(covered, 0) << "pixels of the tip covered by another widget";
        EXPECT_GT(tip, inside / 2) << "the tip is drawn";
    }

    ExpectACleanLog("log_map_tips.htm");
}

// Every screen and board moment drawn by two walks of the same tour, on the
// same fixed step and seeds, one in a child process started another way,
// compared pixel for pixel:
// - pictures at their own size against every picture padded to a
//   power-of-two texture, as a GL without textures of any size has them.
//   Texture coordinates that take the pictures' places from the sprites draw
//   the same pixels either way; one written for an assumed texture size draws
//   another part of its picture in one of the two.
// - the start's pictures uploaded at their first use (or between frames)
//   against all of them uploaded as the start reads the resource file: a
//   picture drawn before its upload, or uploaded from the wrong file, shows.
//
// The tour: the menu and its demo, a story page, the help, the sail, the
// map, the shield, the gallery, the first board of each country, and on the
// first board the time bar half run, a life breaking and flying off, the sun
// charged and rippling, pressed and fired, and the statistics page over the
// board; and the shield taking an artefact handed over. The pictures of both
// walks are saved beside the test's output (screen_walks/<comparison>/<walk>),
// with a picture of the differing pixels where two differ.

#include "engine/render/Sprite.h"
#include "engine/resources/ResourceManager.h"
#include "engine/script/ScriptHost.h"
#include "engine/util/Random.h"
#include "game/board/GameField.h"
#include "game/screens/GameStatistics.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/Message.h"
#include "gui/ScreenImpl.h"
#include "tests/e2e/GameFolderTest.h"
#include "tools/fontgen/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace testing_support;

namespace {

// With padded pictures a moment's pictures may differ where a texture
// coordinate rounds differently in its last bit: a channel by a step or two
// where a picture is filtered or blended, and a lone pixel where a bent or
// scaled quad meets the edge of a texel. A part of a picture taken from the
// wrong place differs in hundreds of pixels, and by far more.
constexpr int kPaddedChannelSlack = 2;
constexpr int kPaddedLonePixels = 16;

// A picture read back as RGBA rows from the top; empty when unreadable.
std::vector<std::uint8_t> ReadPicture(const std::string& path, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

class ScreenWalksTest : public GameFolderTest {
protected:
    ScreenWalksTest() : GameFolderTest("screen_walks") { FixClockSeed(7); }
    ~ScreenWalksTest() override
    {
        UnfixClockSeed();
        PadPicturesAtNextStart(false);
        DeferUploadsAtNextStart(true);
    }

    // Each walk starts its own program: the padded one in a child process.
    void SetUp() override { ASSERT_TRUE(PathExists(BuiltGameFolder() + "/data/start.lua")); }


    void Shot(const std::string& name)
    {
        int w = 0, h = 0;
        const std::vector<std::uint8_t> pixels = ScreenPixels(w, h);
        ASSERT_TRUE(WriteRgbaPng(_folder + "/" + name + ".png", w, h, pixels)) << name;
        _names.push_back(name);
    }

    // Through a fade to the screen a script function leads to.
    void GoTo(const std::string& call, const std::string& layer, int framesAfter)
    {
        ASSERT_TRUE(RunScriptString(call)) << call;
        Frames(kFadeFrames + framesAfter);
        ASSERT_EQ(TopLayer(), layer) << call;
    }

    GameField* Board(int country)
    {
        return WidgetOf<GameField>("StageLayer_" + std::to_string(country), "GameField");
    }

    void Walk()
    {
        SeedRandom(7);
        ASSERT_TRUE(StartIn(BuiltGameFolder()));
        // The first frame: what it draws of the start's pictures is uploaded
        // as it draws.
        Frames(1);
        Shot("00_first_frame");
        Player* const player = NewProfileOnTheMenu("Iris");
        ASSERT_NE(player, nullptr) << TopLayer();
        // The boards stand without tip boxes over them.
        player->ignoreShowHints = true;
        Shot("01_menu");
        // The menu's demo: a board playing itself under its own pointer,
        // until a press leads back to the menu.
        ASSERT_TRUE(RunScriptString("RunMenuDemo()"));
        Frames(kFadeFrames + 45);
        ASSERT_EQ(TopLayer().rfind("StageLayer_", 0), 0u) << TopLayer();
        Shot("01b_menu_demo");
        Click(400, 300);
        Frames(kFadeFrames);
        ASSERT_EQ(TopLayer(), "MainMenu");

        GoTo("ShowHistory()", "History", 20);
        Shot("02_story_page");
        GoTo("ShowHelp()", "Help", 30);
        Shot("03_help");
        GoTo("SetOutFor(1)", "Sail", 10);
        Shot("04_sail");
        GoTo("ShowMap()", "Map", 10);
        Shot("05_map");
        GoTo("ShowShieldFromMap()", "Shield", 10);
        Shot("06_shield");
        HandOver();
        GoTo("ShowGallery()", "Gallery", 10);
        Shot("07_gallery");

        // Each country's first board as it comes up, with the country's
        // backdrop around the sun.
        for (int country = 2; country <= 7; ++country) {
            player->stage = player->maxStage = country;
            player->level = player->maxLevel = 1;
            GoTo("StartStageLevel()", "StageLayer_" + std::to_string(country), 5);
            Shot("08_level" + std::to_string(country));
        }

        // The first country's board last: its moments, then the hand-over.
        player->stage = player->maxStage = 1;
        player->level = player->maxLevel = 1;
        player->sunEnergy = 0.0f;
        GoTo("StartStageLevel()", "StageLayer_1", 5);
        Shot("08_level1");
        GameField* board = Board(1);
        ASSERT_NE(board, nullptr);
        BoardMoments(*board);
    }

    void BoardMoments(GameField& board)
    {
        // The time bar half run, and near its end blinking on its second row.
        board._elapsed = board._levelTime / 2.0f;
        Frames(1);
        Shot("09_time_bar_half_run");
        const float elapsed = board._elapsed;
        const float clock = board._boardClock;
        const bool notComplete = ActivePlayer().levelNotComp;
        board._elapsed = 0.95f * board._levelTime;
        board._boardClock = std::floor(clock) + 0.7f;
        ActivePlayer().levelNotComp = true;
        Shot("10_time_bar_blinking");
        board._elapsed = elapsed;
        board._boardClock = clock;
        ActivePlayer().levelNotComp = notComplete;

        // A life breaks on the panel, then its halves fly off (while the
        // board comes up).
        board.StartDecLives();
        Frames(80);
        Shot("11_life_breaking");
        Frames(130);
        Shot("12_life_flying_off");

        // The sun charged: it pulses and the backdrop ripples around it.
        for (int run = 0; run < 100 && !board._sunComplete; ++run)
            board.AddSunEnergy(5);
        ASSERT_TRUE(board._sunComplete);
        Frames(20);
        Shot("13_sun_charged_rippling");
        // Once the board takes presses (a tip closed by a press beside it),
        // the sun pressed, held, and fired at its release.
        for (int frame = 0; frame < 6 * kFramesPerSecond && (board._isBlocked || board._isShowMessage); frame += 10) {
            if (board._isShowMessage)
                Click(20, 20);
            Frames(10);
        }
        ASSERT_FALSE(board._isBlocked);
        const int sunX = board._sunPosition.x + 50;
        const int sunY = 600 - (board._sunPosition.y + 50);
        MoveMouse(sunX, sunY);
        MouseButton(sunX, sunY, true);
        Frames(20);
        Shot("14_sun_pressed");
        MouseButton(sunX, sunY, false);
        Frames(2);
        EXPECT_TRUE(board._sunStrike) << "the sun fired";
        Frames(40);
        Shot("15_sun_fired");
        MoveMouse(400, 300);

        // The statistics page over the board.
        if (Widget* veil = WidgetOf("Fade", "Fade"))
            veil->SetColor(Color(0, 0, 0, 128));
        Screen.pushLayer(GUI.getLayer("Fade"));
        Screen.pushLayer(GUI.getLayer("Statistics"));
        auto* page = WidgetOf<GameStatistics>("Statistics", "GameStatistics");
        ASSERT_NE(page, nullptr);
        page->AcceptMessage(Message("Start"));
        Frames(30);
        Shot("16_statistics");
    }

    // The shield takes the first country's artefact as a won country hands
    // it over (the messages the board's hand-over sends): the artefact over
    // its gem, the gem lit under a ray, the parchment.
    void HandOver()
    {
        Widget* shield = WidgetOf("Shield", "Shield");
        ASSERT_NE(shield, nullptr);
        shield->AcceptMessage(Message("SetTakedArtefact", 0));
        Message accept("AcceptArtefact");
        accept.variables.setInt("ArtNumber", 0);
        accept.variables.setFloat("x", 60.0f);
        accept.variables.setFloat("y", 100.0f);
        shield->AcceptMessage(accept);
        Frames(kFramesPerSecond);
        Shot("06b_shield_takes_the_artefact");
    }

    // The walk's log beside its pictures; it holds no error line.
    void KeepTheLog()
    {
        const std::string log = LogText();
        WriteTextFile(_folder + "/log.htm", log);
        EXPECT_EQ(log.find("Color = Red"), std::string::npos) << "the walk's log has error lines: " << _folder;
    }

    // Walks the tour in a child process set up by childSetup (its pictures
    // in folder theirs) and here (in folder ours), then compares each moment:
    // at most lonePixels pixels may differ, each by more than channelSlack in
    // a channel.
    void CompareWalks(const std::string& comparison, const std::string& theirs, const std::string& ours,
                      void (*childSetup)(), int channelSlack, int lonePixels)
    {
        const std::string folder = _shots + "/" + comparison;
        const std::string theirFolder = folder + "/" + theirs;
        const std::string ourFolder = folder + "/" + ours;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(theirFolder);
        std::filesystem::create_directories(ourFolder);
        const char* home = std::getenv("XDG_DATA_HOME");
        ASSERT_NE(home, nullptr);

        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Its own data folder: the single-instance lock is taken there.
            const std::string childHome = std::string(home) + "/" + theirs;
            std::filesystem::create_directories(childHome);
            setenv("XDG_DATA_HOME", childHome.c_str(), 1);
            childSetup();
            _folder = theirFolder;
            Walk();
            Shutdown();
            KeepTheLog();
            std::fflush(nullptr);
            _exit(HasFailure() ? 1 : 0);
        }
        _folder = ourFolder;
        Walk();
        Shutdown();
        KeepTheLog();
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the " << theirs << " walk failed (status " << status << ")";
        ASSERT_FALSE(HasFatalFailure());

        ASSERT_FALSE(_names.empty());
        for (const std::string& name : _names) {
            int w = 0, h = 0, tw = 0, th = 0;
            const std::vector<std::uint8_t> mine = ReadPicture(ourFolder + "/" + name + ".png", w, h);
            const std::vector<std::uint8_t> other = ReadPicture(theirFolder + "/" + name + ".png", tw, th);
            ASSERT_FALSE(mine.empty()) << name;
            ASSERT_FALSE(other.empty()) << name;
            ASSERT_EQ(w, tw) << name;
            ASSERT_EQ(h, th) << name;
            // The differing pixels white on our picture dimmed.
            std::vector<std::uint8_t> marked(mine.size());
            int differing = 0;
            for (std::size_t i = 0; i < mine.size(); i += 4) {
                int most = 0;
                for (std::size_t c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(static_cast<int>(mine[i + c]) - static_cast<int>(other[i + c])));
                const bool same = most <= channelSlack;
                differing += same ? 0 : 1;
                for (std::size_t c = 0; c < 3; ++c)
                    marked[i + c] = same ? static_cast<std::uint8_t>(mine[i + c] / 4) : 255;
                marked[i + 3] = 255;
            }
            EXPECT_LE(differing, lonePixels) << name << ": see " << folder << "/" << name << "_differing.png";
            if (differing > 0)
                WriteRgbaPng(folder + "/" + name + "_differing.png", w, h, marked);
        }
    }

    std::string _folder;
    std::vector<std::string> _names;
};

} // namespace

TEST_F(ScreenWalksTest, EveryScreenAndMomentDrawsTheSamePixelsAsWithPaddedPictures)
{
    CompareWalks("padded_pictures", "padded", "own_size", [] { PadPicturesAtNextStart(true); }, kPaddedChannelSlack,
                 kPaddedLonePixels);
}

// No slack: the same pictures on the same textures draw the same pixels.
TEST_F(ScreenWalksTest, EveryScreenAndMomentDrawsTheSamePixelsAsWithEveryPictureUploadedAtTheStart)
{
    CompareWalks("deferred_uploads", "uploaded_at_the_start", "deferred", [] { DeferUploadsAtNextStart(false); }, 0, 0);
}

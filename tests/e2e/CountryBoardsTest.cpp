// The first board of each of the seven countries in the game folder that
// the build assembles, with the strict lookups on: its backdrop, frame and
// chips, its title on the panel's plate, the tip its level opens, the sun
// charged, a bonus chosen from the panel with its prompt beside the pointer,
// and the pause under the question before leaving, one country a test; Phoenicia's and Egypt's tests then open their tenth board with the
// pieces collected before. A picture of each is saved beside the test's
// output (country_boards/), with the run's log (log_c1.htm ..), which must
// hold no error line.

#include "engine/script/ScriptHost.h"
#include "engine/util/Random.h"
#include "game/board/GameField.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "tests/e2e/GameFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

constexpr int kCountries = 7;
// The face of the side panel's title plate, screen pixels from the top
// left, and the room a title keeps from its sides.
constexpr struct {
    int left, top, right, bottom;
} kTitlePlate{19, 17, 261, 65};
constexpr int kTitleRoom = 12;

class CountryBoardsTest : public GameFolderTest, public ::testing::WithParamInterface<int> {
protected:
    CountryBoardsTest() : GameFolderTest("country_boards") { FixClockSeed(7); }
    ~CountryBoardsTest() override { UnfixClockSeed(); }


    // The columns and rows where the level title's pixels lie: the screen
    // drawn with the title and without it, compared.
    void TitleExtent(GameField& board, const std::string& title, int& left, int& right, int& top, int& bottom)
    {
        const std::string kept = board._title;
        int w = 0, h = 0;
        board._title = title;
        const std::vector<std::uint8_t> with = ScreenPixels(w, h);
        board._title.clear();
        const std::vector<std::uint8_t> without = ScreenPixels(w, h);
        board._title = kept;
        left = w;
        right = -1;
        top = h;
        bottom = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                if (std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) + std::abs(with[i + 2] - without[i + 2]) <= 24)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }

    // How the text beside the pointer stands out from what lies under it:
    // the mean change of brightness (0 to 255) over the pixels it changes,
    // and how many it changes.
    float PointerTextContrast(GameField& board, int& changed)
    {
        const TextBlock* shown = board._tipSlot._titleShown;
        int w = 0, h = 0;
        const std::vector<std::uint8_t> with = ScreenPixels(w, h);
        board._tipSlot._titleShown = nullptr;
        const std::vector<std::uint8_t> without = ScreenPixels(w, h);
        board._tipSlot._titleShown = shown;
        const auto brightness = [](const std::uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; };
        changed = 0;
        float sum = 0.0f;
        for (std::size_t i = 0; i + 3 < with.size(); i += 4) {
            if (std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) + std::abs(with[i + 2] - without[i + 2]) <= 24)
                continue;
            ++changed;
            sum += std::abs(brightness(&with[i]) - brightness(&without[i]));
        }
        return changed > 0 ? sum / static_cast<float>(changed) : 0.0f;
    }
};

} // namespace

TEST_P(CountryBoardsTest, TheFirstBoardWithItsTipSunBonusAndPause)
{
    const int country = GetParam();
    Player* const newProfile = NewProfileOnTheMenu("Iris");
    ASSERT_NE(newProfile, nullptr) << TopLayer();
    Player& iris = *newProfile;

    const std::string prefix = "c" + std::to_string(country) + "_";
    const std::string stage = "StageLayer_" + std::to_string(country);
    iris.stage = iris.maxStage = country;
    iris.level = iris.maxLevel = 1;
    iris.bonusCount[kBombButton] = 2;
    // Each country's board starts with the profile's sun: empty here, so
    // that the sun stands still until this country's charge below.
    iris.sunEnergy = 0.0f;
    ASSERT_TRUE(CallScriptFunction("StartStageLevel"));
    Frames(kFadeFrames + 6 * kFramesPerSecond);
    ASSERT_EQ(TopLayer(), stage);
    auto* board = WidgetOf<GameField>(stage, "GameField");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->HasLevel());
    EXPECT_EQ(board->_stage, country);

    // The tip the level opens, if any, closed by a press beside it.
    if (board->_isShowMessage) {
        Frames(kFramesPerSecond);
        Picture(prefix + "1_tip");
        Click(20, 20);
        Frames(kFramesPerSecond);
    }
    ASSERT_FALSE(board->_isShowMessage);
    Picture(prefix + "2_board");

    // The title of the country's last level stays on the panel's title
    // plate, with room to spare on both sides.
    int left = 0, right = 0, top = 0, bottom = 0;
    TitleExtent(*board, board->_title + "5", left, right, top, bottom);
    ASSERT_GE(right, left) << "no title drawn";
    EXPECT_GE(left, kTitlePlate.left + kTitleRoom) << board->_title << "5";
    EXPECT_LE(right, kTitlePlate.right - kTitleRoom) << board->_title << "5";
    EXPECT_GE(top, kTitlePlate.top) << board->_title << "5";
    EXPECT_LE(bottom, kTitlePlate.bottom) << board->_title << "5";

    // The sun charged to the full.
    for (int run = 0; run < 100 && !board->_sunComplete; ++run)
        board->AddSunEnergy(5);
    EXPECT_TRUE(board->_sunComplete);
    Frames(kFramesPerSecond);
    Picture(prefix + "3_sun_charged");

    // The bomb chosen from the panel: its button lit, its tip up.
    const HoverRect& bomb = board->_bonusButtons[kBombButton];
    EXPECT_GT(bomb.count, 0);
    // (The buttons' places count y upward from the bottom.)
    Click(static_cast<int>(bomb.left) + bomb.size / 2, 600 - (static_cast<int>(bomb.top) + bomb.size / 2));
    Frames(kFramesPerSecond / 2);
    EXPECT_EQ(board->_selectedBonus, kBombButton);
    Picture(prefix + "4_bomb_chosen");

    // The bomb's prompt follows the pointer; it reads over the charged
    // sun, the panel's plates and sockets, the chips and the time bar:
    // light letters edged in dark stand out from light and dark alike.
    // (Points from the top left; the text starts under the pointer.)
    ASSERT_NE(board->_tipSlot._titleShown, nullptr) << "the bomb's prompt is up";
    const Point sun(board->_sunPosition.x + 50, 600 - (board->_sunPosition.y + 50));
    const struct {
        const char* what;
        Point at;
    } spots[] = {{"sun", Point(sun.x - 60, sun.y - 20)},
                 {"score_plate", Point(60, 345)},
                 {"socket", Point(20, 505)},
                 {"chips", Point(460, 280)},
                 {"time_bar", Point(420, 560)}};
    for (const auto& spot : spots) {
        MoveMouse(spot.at.x, spot.at.y);
        Frames(1);
        int changed = 0;
        const float contrast = PointerTextContrast(*board, changed);
        EXPECT_GT(changed, 1000) << spot.what << ": the prompt is drawn";
        EXPECT_GE(contrast, 72.0f) << spot.what << ": " << changed << " pixels changed";
        if (country == 3)
            Picture(prefix + "4_prompt_over_the_" + spot.what);
    }

    // Escape pauses the board under the question; Yes leads to the menu.
    Key(SDLK_ESCAPE);
    Frames(kFramesPerSecond / 2);
    const std::string question = TopLayer();
    ASSERT_TRUE(question == "ExitGame" || question == "ExitGameNoLostLife") << question;
    Picture(prefix + "5_paused");
    ASSERT_TRUE(Press(question, "Yes"));
    Frames(kFadeFrames);
    ASSERT_EQ(TopLayer(), "MainMenu");

    // The tenth boards of Phoenicia and Egypt: the pieces of the levels
    // before stand in the side panel, on the artefact engraved there.
    if (country == 1 || country == 3) {
        iris.lives = 3;
        iris.level = iris.maxLevel = 10;
        iris.sunEnergy = 0.0f;
        // The records of the levels played before, as playing them leaves.
        if (iris.levelInfos.size() < static_cast<std::size_t>(country))
            iris.levelInfos.resize(static_cast<std::size_t>(country));
        if (iris.levelInfos[static_cast<std::size_t>(country - 1)].size() < 10)
            iris.levelInfos[static_cast<std::size_t>(country - 1)].resize(10);
        ASSERT_TRUE(CallScriptFunction("StartStageLevel"));
        Frames(kFadeFrames + 6 * kFramesPerSecond);
        ASSERT_EQ(TopLayer(), stage);
        auto* tenth = WidgetOf<GameField>(stage, "GameField");
        ASSERT_NE(tenth, nullptr);
        EXPECT_FALSE(tenth->_artefactQueue.empty()) << "pieces of the levels before";
        if (tenth->_isShowMessage) {
            Frames(kFramesPerSecond);
            Click(20, 20);
            Frames(kFramesPerSecond);
        }
        Picture(prefix + "10_board");
        Key(SDLK_ESCAPE);
        Frames(kFramesPerSecond / 2);
        const std::string leave = TopLayer();
        ASSERT_TRUE(leave == "ExitGame" || leave == "ExitGameNoLostLife") << leave;
        ASSERT_TRUE(Press(leave, "Yes"));
        Frames(kFadeFrames);
        ASSERT_EQ(TopLayer(), "MainMenu");
    }

    Shutdown();
    const std::string log = LogText();
    WriteTextFile(_shots + "/log_c" + std::to_string(country) + ".htm", log);
    EXPECT_EQ(log.find("Color = Red"), std::string::npos) << "the run's log has error lines";
}

INSTANTIATE_TEST_SUITE_P(EachCountry, CountryBoardsTest, ::testing::Range(1, kCountries + 1));

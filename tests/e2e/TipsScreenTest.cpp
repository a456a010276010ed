// The board's teaching and help in the game folder that the build
// assembles: a new profile's first level opens a tip box over the board
// (its check box and button take presses, a press beside it closes it), an
// idle player's hint frames a move, a dead board reshuffles in a wave, and a
// won artefact grows under the veil and is handed to the shield. Pictures
// of each are saved beside the test's output (tips_screens/), with the
// run's log.htm.

#include "game/board/GameField.h"
#include "game/board/ShowMessage.h"
#include "game/screens/MessageBox.h"
#include "game/screens/Shield.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ScreenImpl.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/CheckBox.h"
#include "tests/e2e/GameFolderTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

class TipsScreenTest : public GameFolderTest {
protected:
    TipsScreenTest() : GameFolderTest("tips_screens") {}

    // From the splash to the first stage's board of a new profile, settled.
    GameField* FirstBoard()
    {
        Frames(30);
        Click(400, 300);
        Frames(kFadeFrames);
        Key(SDLK_SPACE);
        Frames(kFadeFrames);
        if (TopLayer() != "MainMenu" || !gameInfo.AddNewPlayer("Hanno"))
            return nullptr;
        gameInfo.setViewHistory(true);
        Click(620, 260);
        Frames(kFadeFrames);
        Click(690, 506);
        Frames(kFadeFrames);
        auto* board = WidgetOf<GameField>("StageLayer_1", "GameField");
        Frames(6 * kFramesPerSecond);
        return board;
    }

    // The first level's first lesson, up for a second.
    MessageBox* OpenFirstTip(GameField& board)
    {
        for (int frame = 0; frame < 10 * kFramesPerSecond && !board._isShowMessage; ++frame)
            Frames(1);
        Frames(kFramesPerSecond);
        return board._isShowMessage ? WidgetOf<MessageBox>("StageLayer_1", kTipBoxName) : nullptr;
    }
};

TEST_F(TipsScreenTest, ATipBoxAHintAReshuffleAndAnArtefactHandedToTheShield)
{
    GameField* board = FirstBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(TopLayer(), "StageLayer_1");

    // The first level opens its first lesson once the chips have landed.
    for (int frame = 0; frame < 10 * kFramesPerSecond && !board->_isShowMessage; ++frame)
        Frames(1);
    ASSERT_TRUE(board->_isShowMessage) << "a tip opens on the first level";
    Frames(kFramesPerSecond);
    Picture("01_tip_box_on_the_board");
    auto* box = WidgetOf<MessageBox>("StageLayer_1", kTipBoxName);
    ASSERT_NE(box, nullptr) << "the box lives in the board's layer";
    CheckBox* check = box->GetCheckBox();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(board->_tipBoxValue, check);

    // Its check box takes a press and the tip stays up.
    const Point onCheck = Middle(*check);
    Click(onCheck.x, onCheck.y);
    EXPECT_FALSE(check->state);
    EXPECT_TRUE(board->_isShowMessage);
    EXPECT_FALSE(board->_closeTip);
    Picture("02_tip_box_unticked");
    Click(onCheck.x, onCheck.y);
    EXPECT_TRUE(check->state);

    // A press beside the box closes it; the box leaves the layer.
    Click(20, 20);
    Frames(kFramesPerSecond);
    EXPECT_FALSE(board->_isShowMessage);
    EXPECT_EQ(WidgetOf("StageLayer_1", kTipBoxName), nullptr);
    EXPECT_EQ(board->_tipBoxValue, nullptr);

    // An idle player's hint frames a move.
    ActivePlayer().ShowHint("msg_1");
    board->ShowHint();
    Frames(kFramesPerSecond / 2);
    Picture("03_hint_frame");

    // A dead board's reshuffle: the wave runs out from the bottom-left cell.
    board->NoMoves("No moves! Reshuffle...");
    EXPECT_TRUE(board->_isBlocked);
    Frames(kFramesPerSecond * 2);
    Picture("04_reshuffle_wave");
    Frames(kFramesPerSecond * 2);
    EXPECT_FALSE(board->_reshuffleRunning);
    EXPECT_FALSE(board->_isBlocked);
    EXPECT_FALSE(board->FindMoves().empty());
    Picture("05_after_the_reshuffle");

    // The statistics page's "Ok" after a level that opened a new country:
    // the pages over the board go, the artefact grows under the veil, then
    // the shield's screen takes it.
    board->_stageIndex = 0;
    Screen.pushLayer(GUI.getLayer("Fade"));
    Screen.pushLayer(GUI.getLayer("Statistics"));
    ASSERT_EQ(TopLayer(), "Statistics");
    gameInfo.setNeedCollectArtefact(true);
    PostMessage(Message("Ok", "press"));
    Frames(2);
    EXPECT_EQ(TopLayer(), "StageLayer_1");
    // The board's message table starts the hand-over on "StartCollectArtefact".
    Frames(3 * kFramesPerSecond);
    EXPECT_TRUE(board->_veilOn);
    Picture("06_artefact_growing");
    for (int frame = 0; frame < 6 * kFramesPerSecond && board->_artefactProgress < 1.0f; ++frame)
        Frames(1);
    Picture("06b_artefact_grown");
    for (int frame = 0; frame < 6 * kFramesPerSecond && TopLayer() != "Shield"; ++frame)
        Frames(1);
    ASSERT_EQ(TopLayer(), "Shield");

    // The shield shows the artefact where it stood on the board and turns
    // its gem on under a ray, once: from the moment it opens, the gem never
    // dims and ends fully lit, no second veil darkens the gems and nothing
    // carries the artefact's slot off its place. The player's press sets
    // the artefact.
    auto* shield = WidgetOf<Shield>("Shield", "Shield");
    ASSERT_NE(shield, nullptr);
    const ShieldGem& gem = shield->gems[0];
    const ArtefactSlot& slot = shield->slots[0];
    int dimmings = 0;
    int veiledFrames = 0;
    int slotAwayFrames = 0;
    int lastAlpha = gem.alpha;
    for (int frame = 1; frame <= 11 * kFramesPerSecond; ++frame) {
        Frames(1);
        dimmings += gem.alpha < lastAlpha ? 1 : 0;
        lastAlpha = gem.alpha;
        veiledFrames += shield->overlayAlpha > 0 ? 1 : 0;
        slotAwayFrames += slot.position.x != slot.home.x || slot.position.y != slot.home.y ? 1 : 0;
        if (frame == kFramesPerSecond)
            Picture("07_shield_takes_the_artefact");
        if (frame == 3 * kFramesPerSecond)
            Picture("07b_shield_gem_under_its_ray");
    }
    EXPECT_EQ(dimmings, 0);
    EXPECT_EQ(gem.alpha, 255);
    EXPECT_EQ(veiledFrames, 0) << "no second veil over the gems";
    EXPECT_EQ(slotAwayFrames, 0);
    EXPECT_TRUE(shield->highlightEnabled);
    EXPECT_EQ(shield->takenSlot, 0) << "the artefact waits for the player's press";
    Click(400, 300);
    EXPECT_EQ(shield->takenSlot, -1);
    EXPECT_TRUE(slot.placed);
    Frames(kFramesPerSecond);
    Picture("07c_shield_artefact_set");

    // Back from the shield the player sets out for the country just opened:
    // the sail, its scene, then the map.
    ActivePlayer().stage = 2;
    ActivePlayer().level = 1;
    PostMessage(Message("ToMap", "press"));
    Frames(kFramesPerSecond * 2);
    EXPECT_EQ(TopLayer(), "Sail");
    Frames(kFramesPerSecond * 6);
    EXPECT_EQ(TopLayer(), "CountryScene");
    PostMessage(Message("Continue", "press"));
    Frames(kFramesPerSecond * 2);
    EXPECT_EQ(TopLayer(), "Map");
    Picture("08_map_in_the_new_country");

    Shutdown();
    const std::string log = LogText();
    WriteTextFile(_shots + "/log.htm", log);
    EXPECT_EQ(log.find("Color = Red"), std::string::npos) << "the run's log has error lines";
}

// The leave question over a tip: "Menu", then "No", gives the board back
// with its tip, whose button still closes it (and whose check box still
// ticks), by the player's clicks. Twice over, as a player may ask twice.
TEST_F(TipsScreenTest, ATipBoxAnswersItsButtonAfterTheLeaveQuestionIsRefused)
{
    GameField* board = FirstBoard();
    ASSERT_NE(board, nullptr);
    MessageBox* box = OpenFirstTip(*board);
    ASSERT_NE(box, nullptr) << "a tip opens on the first level";
    Button* button = box->GetButton();
    CheckBox* check = box->GetCheckBox();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(check, nullptr);

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Press("StageLayer_1", "Menu"));
        const std::string question = TopLayer();
        ASSERT_TRUE(question == "ExitGame" || question == "ExitGameNoLostLife") << question;
        Frames(kFramesPerSecond / 2);
        ASSERT_TRUE(Press(question, "No"));
        Frames(kFramesPerSecond / 2);
        ASSERT_EQ(TopLayer(), "StageLayer_1");
        ASSERT_TRUE(board->_isShowMessage) << "the tip is still up";
        ASSERT_FALSE(board->_closeTip);
    }
    Picture("09_tip_box_after_the_leave_question");

    // The check box answers a click, and so does the button.
    const Point onCheck = Middle(*check);
    Click(onCheck.x, onCheck.y);
    EXPECT_FALSE(check->state) << "the check box takes the click";
    Click(onCheck.x, onCheck.y);
    EXPECT_TRUE(check->state);
    EXPECT_FALSE(board->_closeTip) << "the check box does not close the tip";
    const Point onButton = Middle(*button);
    MoveMouse(onButton.x, onButton.y);
    Frames(2);
    EXPECT_TRUE(button->hovered);
    Click(onButton.x, onButton.y);
    Frames(2);
    EXPECT_TRUE(board->_closeTip) << "the button closes the tip";
    Frames(kFramesPerSecond);
    EXPECT_FALSE(board->_isShowMessage);
    EXPECT_EQ(WidgetOf("StageLayer_1", kTipBoxName), nullptr);

    Shutdown();
    const std::string log = LogText();
    EXPECT_EQ(log.find("Color = Red"), std::string::npos) << "the run's log has error lines";
}

} // namespace

// The tip window over the board, the tutorial tips, the idle hint and the
// dead board's reshuffle, on boards laid out cell by cell.

#include "PlayFixture.h"
#include "WidgetTestSupport.h"

#include "game/board/Reshuffle.h"
#include "game/board/ShowMessage.h"
#include "game/board/SquareFall.h"
#include "game/board/SquareLight.h"
#include "game/board/effects/SimpleFrame.h"
#include "game/screens/MessageBox.h"
#include "gui/InputMap.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/CheckBox.h"

#include <cmath>
#include <filesystem>

namespace {

// Every tip the tests ask for has a text; "noText" has none.
std::string MessagesXml()
{
    // Each tip's text is its own name, so an opened box can be matched to the tip that asked for
    // it. Any name not listed here, such as "noText", has no text.
    std::string text = "<Messages>";
    for (const char* name :
         {"msg_1", "msg_2", "msg_3", "msg_4", "locked_chip", "stone", "bonus_1", "bonus_7", "LifeBonus",
          "clickBonus_2", "thisIsTimer", "artefactSwap", "soYouCollectSun", "youTakeSun", "thisIsMusor"})
        text += std::string("<Message name=\"") + name + "\"><Text><string>" + name + "</string></Text></Message>";
    return text + "</Messages>";
}

// Every board gets the tip texts, a buttons file and pictures for the box's two buttons. The
// player is put on level 2, stage 1, with none of the 100 level seconds used, so tips are open
// unless a test changes that.
class BoardTipsTest : public PlayTest {
protected:
    BoardTipsTest()
    {
        WriteGameFile("Messages.xml", MessagesXml());
        // MessageBoxBtn1 has on/off states and MessageBoxBtn2 has normal/active/pressed states.
        // Without this file the box opens with no check box, as a later test shows.
        WriteGameFile("buttons.xml",
                      "<Buttons><MessageBoxBtn1><state on=\"#On\" off=\"#Off\"/></MessageBoxBtn1>"
                      "<MessageBoxBtn2><state normal=\"#Normal\" active=\"#Active\" pressed=\"#Pressed\"/>"
                      "</MessageBoxBtn2></Buttons>");
        // Picture sizes are registered with the fake services so that the box's widgets get real
        // sizes and the presses aimed at their centres land.
        _services.AddPicture("#On", 60, 32);
        _services.AddPicture("#Off", 60, 32);
        for (const char* id : {"#Normal", "#Active", "#Pressed"})
            _services.AddPicture(id, 80, 48);
        Player& player = ActivePlayer();
        // When levelTime reaches timeToLevel, the level's time is used up, and ShowTip and
        // ShowTipWindow refuse every tip.
        player.timeToLevel = 100.0f;
        player.levelTime = 0.0f;
        player.level = 2;
        player.stage = 1;
    }

    void TearDown() override
    {
        // The input map and message queue are global. They are cleared before the base tear-down
        // so that a box or press from one test cannot reach the next.
        g_inputWidgets.Clear();
        g_messageQueue.clear();
        PlayTest::TearDown();
    }

    // A laid-out board whose tips may open.
    WatchedField& TipBoard(const Layout& layout)
    {
        // Each board its own name: its controllers are its own.
        WatchedField& board = MakeLaidOutBoard(layout, "Field" + std::to_string(++_boards));
        // Tips are refused while this is false (see the refusal cases), so each test board starts
        // with it on.
        board._tipsAllowed = true;
        board._level = ActivePlayer().level;
        board._stage = ActivePlayer().stage;
        return board;
    }

    static ShowMessage* OpenWindow(const GameField& board)
    {
        // Returns the first ShowMessage controller on the board, or null when none is running.
        const std::vector<ShowMessage*> windows = Controllers<ShowMessage>(board, "ShowMessage");
        return windows.empty() ? nullptr : windows.front();
    }
    static std::string OpenTipName(const GameField& board)
    {
        const ShowMessage* window = OpenWindow(board);
        return window ? window->TipName() : "";
    }
    // The tip closes as the board's button handler closes it, and fades out.
    static void CloseTip(GameField& board)
    {
        // Half a second covers the box's fade-out. The first window test shows the window is gone
        // 0.4 s after _closeTip.
        board._closeTip = true;
        Frames(0.5f);
    }

    FakeWidgetServices _services;
    // Numbers the boards so that each one gets its own name and controller list.
    int _boards = 0;
};

// A plain board with moves, colours 0 to 4.
const PlayTest::Layout kPlain = {{0, 1, 2, 3, 4, 0},
                                 {1, 2, 3, 4, 0, 1},
                                 {0, 0, 4, 0, 1, 2},
                                 {2, 3, 0, 1, 2, 3}};

// ------------------------------------------------------------ placement

TEST(TipBoxPlacement, CentredOrNearThePointAndAsideAtTheScreenEdges)
{
    struct Case {
        const char* what;
        int x, y, w, h;
        bool near;
        int tipX;
        Point corner;
    };
    // Worked example for the first case: the box is centred on (400, 300), so its corner is (400 -
    // 320/2, 300 - 160/2) = (240, 220). At the right edge the box moves left of the point by 40:
    // 780 - 320 - 40 = 420. At the left edge it moves right by 40: 10 + 40 = 50.
    const Case cases[] = {
        {"centred on the point", 400, 300, 320, 160, false, 0, Point(240, 220)},
        {"above the point", 400, 200, 320, 160, true, 400, Point(240, 260)},
        {"right edge: to the left, 40 off", 780, 200, 320, 160, true, 780, Point(420, 260)},
        {"left edge: to the right, 40 off", 10, 200, 320, 160, true, 10, Point(50, 260)},
        {"near the top: below the point", 400, 500, 320, 160, true, 400, Point(240, 250)},
        {"no room: level with it", 400, 450, 320, 440, true, 400, Point(240, 230)},
        {"no room at the right edge: aside", 700, 450, 320, 440, true, 500, Point(340, 230)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowMessage::PlaceBox(c.x, c.y, c.w, c.h, c.near, c.tipX), c.corner) << c.what;
}

// ------------------------------------------------------------ tip window

TEST_F(BoardTipsTest, ATipWindowPutsItsBoxOverTheBoardAndFadesItInAndOut)
{
    SampleRecorder samples;
    WatchedField& board = TipBoard(kPlain);
    // The window opens with the pointer, and _tipWithPointer is set from that call.
    ASSERT_TRUE(board.ShowTipWindow("msg_2", Point(400, 300), false, true));
    EXPECT_TRUE(board._tipWithPointer);
    ASSERT_NE(OpenWindow(board), nullptr);
    MessageBox* box = OpenWindow(board)->Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, kTipBoxName);
    ASSERT_NE(box->GetCheckBox(), nullptr);
    EXPECT_EQ(box->GetCheckBox()->name, kTipBoxCheckName);
    // The board keeps a pointer to the box's check box, and it must be cleared when the box goes
    // (checked below).
    EXPECT_EQ(board._tipBoxValue, box->GetCheckBox());
    EXPECT_EQ(box->parent, &board);
    EXPECT_EQ(g_inputWidgets.Find(kTipBoxName), box);
    EXPECT_TRUE(board._isShowMessage);
    EXPECT_EQ(samples.Count("TipWindow"), 1);
    // Centred on the point.
    EXPECT_EQ(box->position, Point(400 - box->size.x / 2, 300 - box->size.y / 2));

    // A quarter second in, alpha is about half of 255, so the fade-in takes about half a second.
    // It is full by 0.75 s.
    Frames(0.25f);
    EXPECT_NEAR(box->color.a, 127, 10);
    Frames(0.5f);
    EXPECT_EQ(box->color.a, 255);

    board._closeTip = true;
    Frames(0.1f);
    EXPECT_LT(box->color.a, 255);
    // The box leaves the input map as soon as closing starts, even though it is still visible
    // while it fades.
    EXPECT_EQ(g_inputWidgets.Find(kTipBoxName), nullptr) << "a closing box takes no presses";
    Frames(0.3f);
    EXPECT_EQ(OpenWindow(board), nullptr);
    EXPECT_FALSE(board._isShowMessage);
    EXPECT_EQ(board._tipBoxValue, nullptr);
    EXPECT_TRUE(board.children.empty());
}

TEST_F(BoardTipsTest, ATipBoxWithoutItsButtonsFileOpensWithoutACheckBox)
{
    // With the buttons file removed, the box opens without a check box, and closing still clears
    // _isShowMessage.
    std::filesystem::remove(GameFile("buttons.xml"));
    WatchedField& board = TipBoard(kPlain);
    ASSERT_TRUE(board.ShowTipWindow("msg_2", Point(400, 300), true, false));
    EXPECT_EQ(board._tipBoxValue, nullptr);
    Frames(1.2f);
    board._closeTip = true;
    Frames(0.5f);
    EXPECT_FALSE(board._isShowMessage);
}

TEST_F(BoardTipsTest, ATipWindowIsRefusedWithoutLeavingATrace)
{
    struct Case {
        const char* what;
        std::function<void(GameField&)> set;
        const char* tip;
    };
    const Case cases[] = {
        {"hints off", [](GameField&) { ActivePlayer().hintsEnabled = false; }, "msg_2"},
        {"the level's time used up", [](GameField&) { ActivePlayer().levelTime = 100.0f; }, "msg_2"},
        {"tips not allowed yet", [](GameField& b) { b._tipsAllowed = false; }, "msg_2"},
        {"a bonus chosen", [](GameField& b) { b._selectedBonus = 1; }, "msg_2"},
        {"msg_3 blocked", [](GameField& b) { b._msg3Blocked = true; }, "msg_3"},
    };
    for (const Case& c : cases) {
        // The hints switch and level time are reset before each case, so only the case's own
        // change stands between the board and an open window.
        ActivePlayer().hintsEnabled = true;
        ActivePlayer().levelTime = 0.0f;
        WatchedField& board = TipBoard(kPlain);
        c.set(board);
        // A refused window must leave no flag, no child and no controller behind.
        EXPECT_FALSE(board.ShowTipWindow(c.tip, Point(400, 300), true, false)) << c.what;
        EXPECT_FALSE(board._isShowMessage) << c.what;
        EXPECT_TRUE(board.children.empty()) << c.what;
        EXPECT_EQ(OpenWindow(board), nullptr) << c.what;
    }
}

TEST_F(BoardTipsTest, ATipWithoutTextOpensItsBoxWithoutATextAndIsLoggedOnce)
{
    // An empty messages file leaves every tip without text.
    WriteGameFile("Messages.xml", "<Messages />");
    WatchedField& board = TipBoard({{0x10, 1, 2}, {0, 1, 3}});
    // Event 4 on a board holding a 0x10 square opens "locked_chip" and records it as shown.
    board.ShowTip(4, 0);
    ASSERT_EQ(OpenTipName(board), "locked_chip");
    EXPECT_TRUE(ActivePlayer().IsHintShow("locked_chip"));
    const MessageBox* box = board.OpenTipBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTextBlock(), nullptr);
    // Even without a text, the box keeps its button, so the player can close it.
    EXPECT_NE(box->GetButton(), nullptr) << "its button closes it";
    CloseTip(board);
    EXPECT_FALSE(board._isShowMessage);

    ASSERT_TRUE(board.ShowTipWindow("noText", Point(400, 300), true, false));
    CloseTip(board);
    // The same textless tip opened twice is logged only once. "locked_chip" also appears once,
    // which gives one log line per tip name.
    ASSERT_TRUE(board.ShowTipWindow("noText", Point(400, 300), true, false));
    CloseTip(board);
    // In the log the quotes around the name are written as &quot;, so the expected text carries
    // them that way.
    EXPECT_EQ(Count(LogText(), "The tip &quot;locked_chip&quot; has no text"), 1);
    EXPECT_EQ(Count(LogText(), "The tip &quot;noText&quot; has no text"), 1);
}

TEST_F(BoardTipsTest, AFallStandsStillUnderATipAndGoesOnWhenTheTipCloses)
{
    WatchedField& board = TipBoard(kPlain);
    Square* square = board.FindSquare(0, 3);
    ASSERT_NE(square, nullptr);
    const Vector3 end = square->position;
    // The square starts 200 points above its cell and falls toward its own position.
    board.AddController(new SquareFall(square, 0, 3, Vector3(end.x, end.y + 200.0f, end.z), end, &board, 0.0f,
                                       255.0f, 0.0f, -640.0f, false));
    // After a tenth of a second the square is between its start and its end, so a freeze can be
    // seen.
    Frames(0.1f);
    const float before = square->position.y;
    ASSERT_GT(before, end.y);

    ASSERT_TRUE(board.ShowTipWindow("msg_2", Point(400, 300), true, false));
    Frames(1.0f);
    // An exact comparison: the square did not move at all during the second under the tip.
    EXPECT_FLOAT_EQ(square->position.y, before) << "frozen mid-fall";

    board._closeTip = true;
    Frames(0.5f);
    EXPECT_LT(square->position.y, before) << "falling again once the box has gone";
    // Two more seconds are enough for the fall to end exactly on the cell.
    Frames(2.0f);
    EXPECT_FLOAT_EQ(square->position.y, end.y);
}

TEST_F(BoardTipsTest, TheTipBoxTakesPressesOnItsCheckBoxAndButtonWithoutTheBoardClosingIt)
{
    // As the box opened, and after a layer change over the board (a
    // question asked and refused) has rebuilt the input map from the
    // board's layer, box included.
    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "map rebuilt" : "as opened");
        g_inputWidgets.Clear();
        WatchedField& board = TipBoard(kPlain);
        // The board is in the input map, so a press outside the box reaches the board's handler,
        // which closes the tip.
        g_inputWidgets.Add(&board);
        ASSERT_TRUE(board.ShowTipWindow("msg_2", Point(400, 300), false, false));
        MessageBox* box = OpenWindow(board)->Box();
        CheckBox* check = box->GetCheckBox();
        // The check box starts ticked.
        ASSERT_TRUE(check->state);
        Frames(1.2f);
        if (rebuilt) {
            // The rebuilt map holds the box and the board again. Presses must still reach the
            // box's widgets and not close the tip.
            g_inputWidgets.Clear();
            g_inputWidgets.Add(box);
            g_inputWidgets.Add(&board);
        }

        // Unticking: the box takes the press, the tip stays open for its button.
        const Point onCheck(check->rect.x + check->size.x / 2, check->rect.y + check->size.y / 2);
        g_inputWidgets.SendMouseDown(onCheck);
        g_inputWidgets.SendMouseUp(onCheck);
        EXPECT_FALSE(check->state);
        EXPECT_FALSE(board._closeTip);
        // The check box reports its unticked state as "0".
        EXPECT_EQ(check->QueryState(Message("GetState")).data, "0");

        // The button lights under the pointer and posts its press under its
        // own name.
        Button* button = box->GetButton();
        const Point onButton(button->rect.x + button->size.x / 2, button->rect.y + button->size.y / 2);
        // The queue is emptied so that only messages from this press are searched.
        g_messageQueue.clear();
        g_inputWidgets.SendMouseMove(onButton);
        EXPECT_TRUE(button->hovered);
        g_inputWidgets.SendMouseDown(onButton);
        g_inputWidgets.SendMouseUp(onButton);
        // The button press does not close the tip by itself. It posts "MessageBoxBtn2"/"press" for
        // the board's message handling.
        EXPECT_FALSE(board._closeTip);
        bool pressed = false;
        for (const Message& message : g_messageQueue)
            pressed = pressed || message.is("MessageBoxBtn2", "press");
        EXPECT_TRUE(pressed);

        // A press beside the box closes the tip; the closing box takes no
        // more presses.
        g_inputWidgets.SendMouseDown(Point(5, 5));
        EXPECT_TRUE(board._closeTip);
        // 0.05 s into the close, the box is still fading and must ignore a press on its check box.
        Frames(0.05f);
        g_inputWidgets.SendMouseDown(onCheck);
        g_inputWidgets.SendMouseUp(onCheck);
        EXPECT_FALSE(check->state) << "the closing box's check box is left as it was";
        Frames(0.5f);
        EXPECT_FALSE(board._isShowMessage);
    }
}

TEST_F(BoardTipsTest, AResetTakesAnOpenTipBoxAway)
{
    WatchedField& board = TipBoard(kPlain);
    ASSERT_TRUE(board.ShowTipWindow("msg_2", Point(400, 300), true, false));
    Frames(0.2f);
    // The frames after Reset show that nothing closing or reopening puts the box back.
    board.Reset();
    Frames(0.1f);
    EXPECT_EQ(OpenWindow(board), nullptr);
    EXPECT_FALSE(board._isShowMessage);
    EXPECT_EQ(board._tipBoxValue, nullptr);
    EXPECT_TRUE(board.children.empty());
    EXPECT_EQ(g_inputWidgets.Find(kTipBoxName), nullptr);
}

// ------------------------------------------------------------ tutorial tips

TEST_F(BoardTipsTest, EachTipOpensOncePerProfile)
{
    // The first listed row is the top row, y 1, so the 0x10 square is at (0, 1).
    WatchedField& board = TipBoard({{0x10, 1, 2}, {0, 1, 3}});
    board.ShowTip(4, 0);
    EXPECT_EQ(OpenTipName(board), "locked_chip");
    EXPECT_TRUE(board._tipShown);
    EXPECT_TRUE(ActivePlayer().IsHintShow("locked_chip"));
    // Under the square's cell, near it.
    EXPECT_EQ(board._tipPosition, Point(board._originX + 20, board._originY + 2 * 40));
    CloseTip(board);

    // The new board shares the profile, whose shown list already holds "locked_chip".
    WatchedField& next = TipBoard({{0x10, 1, 2}, {0, 1, 3}});
    next.ShowTip(4, 0);
    EXPECT_EQ(OpenWindow(next), nullptr) << "a second level shows no tip seen on the first";
}

TEST_F(BoardTipsTest, TheSquareTipsNameTheFirstNewKindOfTheBoard)
{
    struct Case {
        int kind;
        const char* tip; // "" for none
        bool pointer;
    };
    const Case cases[] = {
        {0x4A, "bonus_7", false}, {0x4C, "LifeBonus", true}, {0x40, "bonus_1", true},
        {0x30, "stone", false},   {0xD0, "thisIsMusor", false},
        {0x45, "", false}, // a bonus without a tip ends the walk
        {0x55, "", false}, // artefact pieces are passed over
    };
    for (const Case& c : cases) {
        // Each case starts with no tips shown. The cleared list is then refilled only where the
        // case needs it.
        ActivePlayer().shownHints.clear();
        // Row 0 holds the kind under test, and the bottom row holds a lock. For the cases without
        // a tip, "locked_chip" is marked shown first, so the lock cannot supply a tip either. An
        // empty window then shows that the walk stopped or passed over the kind.
        WatchedField& board = TipBoard({{1, 2, c.kind}, {0, 1, 3}, {0x10, 4, 2}});
        if (std::string(c.tip).empty())
            ActivePlayer().ShowHint("locked_chip");
        board.ShowTip(4, 0);
        EXPECT_EQ(OpenTipName(board), c.tip) << std::hex << c.kind;
        // Only "LifeBonus" and "bonus_1" set the bonus pointer, and the window's pointer flag
        // follows it.
        EXPECT_EQ(board._bonusPointer, c.pointer) << std::hex << c.kind;
        EXPECT_EQ(board._tipWithPointer, c.pointer) << std::hex << c.kind;
        CloseTip(board);
    }
}

TEST_F(BoardTipsTest, APointerTipAtABonusCountsTheRowsItStillHasToFall)
{
    // The bonus stands on row 2 of a column whose lowest cell is missing.
    WatchedField& board = TipBoard({{1, 0x40, 2}, {0, 3, 3}, {4, kHole, 2}});
    board.ShowTip(4, 0);
    ASSERT_EQ(OpenTipName(board), "bonus_1");
    // The cell below the bonus is a hole, so the pointer has one row to fall.
    EXPECT_EQ(board._pointerRows, 1);
    EXPECT_EQ(board._pointerStep, 0);
    // The bonus is in column 1: 40 + 20 = 60 from the origin.
    const int px = board._originX + 60;
    const int py = board._originY + 40;
    EXPECT_EQ(board._tipPosition, Point(px, py));
    const MessageBox* box = OpenWindow(board)->Box();
    // Centred beside the spot: left of it past x 400, above or below by its y.
    const Point window(px > 400 ? px - 200 : px + 200, py > 200 ? py - 50 : py + 150);
    EXPECT_EQ(box->position, Point(window.x - box->size.x / 2, window.y - box->size.y / 2));
}

TEST_F(BoardTipsTest, NoTipOpensOnceTheLevelsTimeIsUsedWhateverTheEvent)
{
    // The time is used up before any event is tried.
    ActivePlayer().levelTime = ActivePlayer().timeToLevel;
    ActivePlayer().level = 4;
    WatchedField& board = TipBoard({{0x10, 0x4A, 2}, {0x55, 1, 3}});
    board._sunEnergy = 0.5f;
    board._sunComplete = true;
    // Every event from 1 to 9 is tried on a board that has a lock, a bonus, a piece, sun charge
    // and a complete sun. None opens a window, and none is recorded as shown.
    for (int event = 1; event <= 9; ++event)
        board.ShowTip(event, 1);
    EXPECT_EQ(OpenWindow(board), nullptr);
    EXPECT_TRUE(ActivePlayer().shownHints.empty());
}

TEST_F(BoardTipsTest, TheBonusButtonsTipsFollowTheirArgument)
{
    WatchedField& board = TipBoard(kPlain);
    // Event 5 takes a bonus button index. There is no button at index 4.
    board.ShowTip(5, 4);
    EXPECT_EQ(OpenWindow(board), nullptr) << "no fifth bonus";
    board.ShowTip(5, 1);
    EXPECT_EQ(OpenTipName(board), "clickBonus_2");
    const HoverRect& button = board._bonusButtons[1];
    // The tip sits 20 right of and 48 below the button's top-left corner.
    EXPECT_EQ(board._tipPosition, Point(static_cast<int>(button.left + 20.0f), static_cast<int>(button.top + 48.0f)));
}

TEST_F(BoardTipsTest, TheSunTipWaitsForTheFirstLevelToBeLeftAndCountsAsShownAtItsFirstChance)
{
    ActivePlayer().level = 1;
    WatchedField& first = TipBoard(kPlain);
    first._sunEnergy = 0.5f;
    // Event 8 is the sun tip. On level 1 it neither opens nor counts as shown.
    first.ShowTip(8, 0);
    EXPECT_EQ(OpenWindow(first), nullptr) << "not on the first level";
    EXPECT_FALSE(ActivePlayer().IsHintShow("soYouCollectSun"));

    ActivePlayer().level = 2;
    WatchedField& low = TipBoard(kPlain);
    low._sunEnergy = 0.01f;
    // With a charge of 0.01 the tip is not offered, so it is not recorded either.
    low.ShowTip(8, 0);
    EXPECT_EQ(OpenWindow(low), nullptr) << "too little charge";
    EXPECT_FALSE(ActivePlayer().IsHintShow("soYouCollectSun"));

    WatchedField& board = TipBoard(kPlain);
    board._sunEnergy = 0.5f;
    board.ShowTip(8, 0);
    EXPECT_EQ(OpenTipName(board), "soYouCollectSun");
    // Sun tips sit at the sun's position plus (50, 101).
    EXPECT_EQ(board._tipPosition, board._sunPosition + Point(50, 101));
    EXPECT_TRUE(ActivePlayer().IsHintShow("soYouCollectSun"));

    // A window refused at the first chance (a bonus chosen) is never offered
    // again: the tip joined the shown tips at once.
    ActivePlayer().shownHints.clear();
    WatchedField& busy = TipBoard(kPlain);
    busy._sunEnergy = 0.5f;
    // A chosen bonus makes the window refuse. The sun tip is recorded as shown anyway, so the
    // second call after deselecting opens nothing.
    busy._selectedBonus = 0;
    busy.ShowTip(8, 0);
    EXPECT_EQ(OpenWindow(busy), nullptr);
    EXPECT_FALSE(busy._tipShown);
    EXPECT_TRUE(ActivePlayer().IsHintShow("soYouCollectSun"));
    busy._selectedBonus = -1;
    busy.ShowTip(8, 0);
    EXPECT_EQ(OpenWindow(busy), nullptr);
}

TEST_F(BoardTipsTest, TheSunCompleteTipJoinsTheShownTipsOnlyWhenItsWindowOpens)
{
    ActivePlayer().level = 2;
    WatchedField& board = TipBoard(kPlain);
    board._sunComplete = true;
    board._selectedBonus = 0;
    // Event 9, the complete sun, is refused while a bonus is chosen. Unlike the charge tip, it is
    // recorded only once its window opens.
    board.ShowTip(9, 0);
    EXPECT_EQ(OpenWindow(board), nullptr);
    EXPECT_FALSE(ActivePlayer().IsHintShow("youTakeSun")) << "a refused tip stays unshown";
    board._selectedBonus = -1;
    board.ShowTip(9, 0);
    EXPECT_EQ(OpenTipName(board), "youTakeSun");
    EXPECT_EQ(board._tipPosition, board._sunPosition + Point(50, 101));
    EXPECT_TRUE(ActivePlayer().IsHintShow("youTakeSun"));
}

TEST_F(BoardTipsTest, TheFirstArtefactLessonPointsAtThePieceAfterTheFirstMatch)
{
    ActivePlayer().level = 1;
    WatchedField& board = TipBoard({{1, 0x50, 2}, {0, 3, 3}, {4, 1, 2}});
    // On level 1, after one move, event 1 opens "msg_2" pointing at the piece and starts one
    // flash. It also records "msg_1" as shown.
    board._moveCount = 1;
    board.ShowTip(1, 0);
    EXPECT_EQ(OpenTipName(board), "msg_2");
    EXPECT_TRUE(board._artefactPointer);
    EXPECT_EQ(board.Calls("StartArtefactFlash").size(), 1u);
    EXPECT_TRUE(ActivePlayer().IsHintShow("msg_2"));
    EXPECT_TRUE(ActivePlayer().IsHintShow("msg_1"));
}

TEST_F(BoardTipsTest, TheArtefactSwapTipFramesAMoveOfAPiece)
{
    ActivePlayer().level = 3;
    // The piece at (2, 2) moves right: a line of 0 forms on its row.
    WatchedField& board = TipBoard({{0, 0, 0x50, 0}, {1, 2, 3, 4}, {2, 3, 4, 1}});
    board.ShowTip(7, 0);
    ASSERT_EQ(OpenTipName(board), "artefactSwap");
    EXPECT_EQ(board._tipPosition, Point(board._originX + 120, board._originY + 3 * 40));
    // The move is marked with one frame controller.
    EXPECT_EQ(Controllers(board, "SimpleFrame").size(), 1u);

    ActivePlayer().shownHints.clear();
    // This player has swapped a piece before. The first board's tip is closed before the second
    // board is asked.
    ActivePlayer().isArtefactSwapped = true;
    WatchedField& swapped = TipBoard({{0, 0, 0x50, 0}, {1, 2, 3, 4}, {2, 3, 4, 1}});
    CloseTip(board);
    swapped.ShowTip(7, 0);
    EXPECT_EQ(OpenWindow(swapped), nullptr) << "a player who has swapped a piece needs no tip";
}

// ------------------------------------------------------------ hint

TEST_F(BoardTipsTest, TheHintPrefersAHorizontalMoveNearTheMiddle)
{
    SampleRecorder samples;
    // A vertical move in column 0 is listed first; the horizontal one in
    // the middle wins.
    WatchedField& board = TipBoard({{1, 2, 3, 1, 4, 2},
                                    {3, 1, 4, 2, 3, 4},
                                    {2, 4, 4, 1, 3, 2},
                                    {4, 1, 0, 0, 1, 0}});
    const std::list<MoveRecord> moves = board.FindMoves();
    ASSERT_FALSE(moves.empty());
    // Different y values mean the first listed move swaps two squares in the same column.
    ASSERT_NE(moves.front().y1, moves.front().y2) << "the first move listed is vertical";
    board.ShowHint();
    EXPECT_EQ(samples.Count("Hint"), 1);
    EXPECT_EQ(Controllers<SimpleFrame>(board, "SimpleFrame").size(), 1u);
    // The lit squares name the chosen move. Here it is the horizontal swap of (4, 0) and (5, 0) on
    // the bottom row.
    std::vector<Point> lit;
    for (const SquareLight* light : Controllers<SquareLight>(board, "SquareLight"))
        lit.push_back(Point(light->_square->x, light->_square->y));
    EXPECT_EQ(lit, (std::vector<Point>{Point(4, 0), Point(5, 0)}));
    // A shown hint starts the idle count again from zero.
    EXPECT_EQ(board._idleTime, 0.0f);
}

TEST_F(BoardTipsTest, TheHintKeepsOffArtefactSwapsUntilTheirTipHasTaughtThem)
{
    // A move of the piece at (2, 2), and one of two chips on the row below.
    WatchedField& board = TipBoard({{0, 0, 0x50, 0},
                                    {1, 2, 1, 1},
                                    {2, 3, 4, 2}});
    board.ShowHint();
    const std::vector<SquareLight*> lights = Controllers<SquareLight>(board, "SquareLight");
    // Two lights for the two swapped squares, and neither holds an artefact kind.
    ASSERT_EQ(lights.size(), 2u);
    for (const SquareLight* light : lights)
        EXPECT_TRUE(light->_square && !IsArtefactKind(light->_square->kind));
}

TEST_F(BoardTipsTest, TheFirstLevelsHintMarksItsTipShownWhateverTheWindowAnswers)
{
    struct Case {
        const char* what;
        bool hintsEnabled;
        int selectedBonus;
        bool opens;
    };
    // Each case starts on level 1 with an empty shown list. Only the hints switch or a chosen
    // bonus differs between the cases.
    for (const Case& c : {Case{"opens", true, -1, true}, Case{"hints off", false, -1, false},
                          Case{"a bonus chosen", true, 2, false}}) {
        ActivePlayer().shownHints.clear();
        ActivePlayer().level = 1;
        ActivePlayer().hintsEnabled = c.hintsEnabled;
        WatchedField& board = TipBoard(kPlain);
        board._selectedBonus = c.selectedBonus;
        board.ShowHint();
        // On level 1 the hint records "msg_1" as shown even when its window is refused, and the
        // move is still framed.
        EXPECT_TRUE(ActivePlayer().IsHintShow("msg_1")) << c.what;
        EXPECT_EQ(board._tipShown, c.opens) << c.what;
        EXPECT_EQ(OpenTipName(board), c.opens ? "msg_1" : "") << c.what;
        EXPECT_EQ(Controllers(board, "SimpleFrame").size(), 1u) << c.what << ": the move is framed all the same";
        CloseTip(board);
    }
}

TEST_F(BoardTipsTest, WithHintsOffTheFirstLevelWaitsForItsHintAfterTheFirstOne)
{
    // The first start of level 1-1 shows the hint at once; once it has been
    // offered, a start waits the level's idle time as any other level does.
    ActivePlayer().level = 1;
    ActivePlayer().hintsEnabled = false;
    WatchedField& board = TipBoard(kPlain);
    board.StartLevel(false);
    // The first start gives an idle time of 1000. After ShowHint has recorded the level's tip, a
    // start gives -10.
    EXPECT_EQ(board._idleTime, 1000.0f);
    board.ShowHint();
    board.StartLevel(false);
    EXPECT_EQ(board._idleTime, -10.0f);
}

TEST_F(BoardTipsTest, ADeadBoardsHintSaysSoInTheLogAndReshuffles)
{
    SampleRecorder samples;
    // A 2 x 2 board of four colours has no move.
    WatchedField& board = TipBoard({{0, 1}, {2, 3}});
    board._levelLoaded = true;
    board.ShowHint();
    EXPECT_NE(LogText().find("No moves. Reshuffle."), std::string::npos);
    EXPECT_EQ(board.Calls("LetterText Reshuffle!").size(), 1u);
    // The "Reshuffle!" text is placed at (537, 300).
    EXPECT_EQ(board.textPoints.back(), Point(537, 300));
    EXPECT_EQ(samples.Count("NoMoves"), 1);
    // A dead board plays the "NoMoves" sample instead of the hint's.
    EXPECT_EQ(samples.Count("Hint"), 0);
    EXPECT_EQ(Controllers(board, "Reshuffle").size(), 1u);
}

// ------------------------------------------------------------ reshuffle

// A board of six columns dealt anew by a reshuffle.
class ReshuffleTest : public BoardTipsTest {
protected:
    WatchedField& DealtBoard()
    {
        WatchedField& board = TipBoard(kPlain);
        board._levelLoaded = true;
        return board;
    }
};

TEST_F(ReshuffleTest, ASquareChangesItsKindOnceTheWaveHasReachedIt)
{
    WatchedField& board = DealtBoard();
    const Layout old = KindsOf(board);
    // The wave starts at (0, 0) with no delay.
    auto* wave = new Reshuffle(Reshuffle::kSpeed, 0, 0, &board, 0.0f);
    board.AddController(wave);
    EXPECT_EQ(KindsOf(board), old) << "every square shows its old kind first";
    EXPECT_TRUE(board._isBlocked);
    EXPECT_TRUE(board._reshuffleRunning);

    // Fade returns a negative lag. The lag at (5, 0) is at least 75 more than at (0, 0), and each
    // lag, once that offset is removed, lies in [0, 35).
    const float lag0 = -wave->Fade(0, 0);
    const float lag5 = -wave->Fade(5, 0) - 75.0f;
    ASSERT_GE(lag0, 0.0f);
    ASSERT_LT(lag0, 35.0f);
    ASSERT_GE(lag5, 0.0f);
    ASSERT_LT(lag5, 35.0f);
    Square* corner = board.FindSquare(0, 0);
    Square* five = board.FindSquare(5, 0);
    const int oldCorner = corner->kind;
    const int oldFive = five->kind;

    // The wave reaches a square after (64 + lag) / 180 seconds. With lag 0, the corner changes at
    // 64 / 180 ≈ 0.356 s, and (5, 0) at (64 + 75) / 180 ≈ 0.772 s.
    const float cornerAt = (64.0f + lag0) / 180.0f;
    const float fiveAt = (64.0f + 75.0f + lag5) / 180.0f;
    // Steps end 0.01 s before and 0.01 s after each moment, so the change is seen to happen within
    // that window.
    wave->Update(cornerAt - 0.01f);
    EXPECT_EQ(corner->kind, oldCorner);
    wave->Update(0.02f);
    EXPECT_EQ(corner->kind, wave->NewKind(0, 0));
    wave->Update(fiveAt - cornerAt - 0.02f);
    EXPECT_EQ(five->kind, oldFive);
    wave->Update(0.02f);
    EXPECT_EQ(five->kind, wave->NewKind(5, 0));
    // The board's fade for the cell is the wave's fade, truncated toward zero.
    EXPECT_EQ(board._cellFade[0][0], static_cast<int>(std::trunc(wave->Fade(0, 0))));

    Frames(3.0f);
    EXPECT_FALSE(board._isBlocked);
    EXPECT_FALSE(board._reshuffleRunning);
    // When the wave ends it looks for a move once, and the new deal has one.
    EXPECT_EQ(board.Calls("CheckNoMoves").size(), 1u) << "the end looks for a move again";
    EXPECT_FALSE(board.FindMoves().empty());
}

TEST_F(ReshuffleTest, TheWaveWaitsForItsDelayAndASecondStartIsRefused)
{
    WatchedField& board = DealtBoard();
    // The second NoMoves is refused: one wave and one letter text.
    board.NoMoves("No moves");
    board.NoMoves("No moves");
    EXPECT_EQ(Controllers(board, "Reshuffle").size(), 1u);
    EXPECT_EQ(board.Calls("LetterText").size(), 1u);
    const Layout shown = KindsOf(board);
    // 1.1 s of frames change no kind, because the wave is still inside its start delay.
    Frames(1.1f);
    EXPECT_EQ(KindsOf(board), shown);
    Frames(3.0f);
    EXPECT_FALSE(board._reshuffleRunning);
}

TEST_F(ReshuffleTest, CoversStonesAndPiecesStayWhereTheyAreAndOnlyColoursChange)
{
    // Rows are listed top first, so the first row is y 3. That puts 0x30 at (2, 3), 0x55 at (4,
    // 2), 0x41 at (1, 0), 0x12 at (0, 3) and 0xA3 at (5, 1).
    WatchedField& board = TipBoard({{0x12, 1, 0x30, 3, 4, 0},
                                    {1, 2, 3, 4, 0x55, 1},
                                    {0, 0, 4, 0, 1, 0xA3},
                                    {2, 0x41, 0, 1, 2, 3}});
    board._levelLoaded = true;
    auto* wave = new Reshuffle(Reshuffle::kSpeed, 0, 0, &board, 0.0f);
    board.AddController(wave);
    EXPECT_EQ(wave->NewKind(2, 3), 0x30);
    EXPECT_EQ(wave->NewKind(4, 2), 0x55);
    EXPECT_EQ(wave->NewKind(1, 0), 0x41);
    // For the 0x1? and 0xA? kinds, only the low digit is dealt again. The high digit stays.
    EXPECT_EQ(wave->NewKind(0, 3) & 0xF0, 0x10);
    EXPECT_EQ(wave->NewKind(5, 1) & 0xF0, 0xA0);
    // (3, 3) holds a plain colour, and its grid code is 1.
    EXPECT_EQ(board._levelGrid.At(3, 3), 1) << "the plain cells are cells again";
}

TEST_F(ReshuffleTest, ADealWithoutAMoveIsDealtAgainUntilTheLevelsTimeRunsOut)
{
    SampleRecorder samples;
    // A piece and two chips hold no move, however dealt.
    GameField& board = MakeLiveBoard({{0, kKindArtefact, 1}});
    board._levelLoaded = true;
    board._levelRunning = true;
    Player& player = ActivePlayer();
    // The level has 12 seconds. The 6 seconds of frames fall inside them, and the later 10 seconds
    // run past them.
    player.timeToLevel = 12.0f;
    player.levelTime = 0.0f;
    board._elapsed = 0.0f;
    board.NoMoves("No moves");
    // Within 6 seconds the dead deal is dealt again at least once: a second "NoMoves" sample
    // plays.
    Frames(6.0f);
    EXPECT_GE(samples.Count("NoMoves"), 2) << "the dead deal is dealt again";
    EXPECT_TRUE(board._reshuffleRunning);
    EXPECT_TRUE(Controllers(board, "EndLevelManager").empty());
    // The time runs out between two deals: the level ends, lost, and no
    // other deal follows.
    Frames(10.0f);
    EXPECT_FALSE(Controllers(board, "EndLevelManager").empty());
    EXPECT_FALSE(board._reshuffleRunning);
    EXPECT_TRUE(Controllers(board, "Reshuffle").empty());
    const int deals = samples.Count("NoMoves");
    Frames(5.0f);
    EXPECT_EQ(samples.Count("NoMoves"), deals);
}

TEST_F(ReshuffleTest, AResetOrARestartStopsTheReshuffleAndNoOldKindLandsLater)
{
    for (const bool reset : {true, false}) {
        WatchedField& board = DealtBoard();
        board.NoMoves("No moves");
        Frames(1.3f);
        // Both Reset and Restart are tried 1.3 s into a reshuffle.
        if (reset)
            board.Reset();
        else
            board.Restart();
        EXPECT_TRUE(Controllers(board, "Reshuffle").empty()) << reset;
        EXPECT_FALSE(board._reshuffleRunning) << reset;
        EXPECT_FALSE(board._isBlocked) << reset;
        // Once the reshuffle is stopped the board holds no squares. A fresh layout is then laid
        // and must keep its kinds through 2 seconds of frames.
        EXPECT_TRUE(board._squares.empty()) << reset;
        LayOut(board, kPlain);
        const Layout fresh = KindsOf(board);
        Frames(2.0f);
        EXPECT_EQ(KindsOf(board), fresh) << reset;
        // The stopped wave never reaches its end, so it never looks for a move.
        EXPECT_TRUE(board.Calls("CheckNoMoves").empty()) << reset;
    }
}

TEST_F(ReshuffleTest, AReshuffleDuringAHintsFrameFreesTheLitSquaresSafely)
{
    WatchedField& board = DealtBoard();
    board.ShowHint();
    ASSERT_FALSE(Controllers(board, "SquareLight").empty());
    Frames(0.2f);
    // A selection is set by hand so that the reshuffle can be seen to clear it.
    board._isSelected = true;
    board._selectedCell = Point(0, 0);
    board.NoMoves("No moves! Reshuffle...");
    // The reshuffle removes the hint's lights and frame before it starts dealing.
    EXPECT_TRUE(Controllers(board, "SquareLight").empty());
    EXPECT_TRUE(Controllers(board, "SimpleFrame").empty());
    EXPECT_FALSE(board._isSelected);
    Frames(4.0f);
    EXPECT_FALSE(board._reshuffleRunning);
}

} // namespace

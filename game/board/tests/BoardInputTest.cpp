// The mouse on the board: selecting, swapping by a second press or a drag,
// what a press may not take, the bonus buttons and a blocked board.

#include "PlayFixture.h"

#include "engine/platform/InputState.h"
#include "game/board/SquareKinds.h"
#include "game/board/SquareMover.h"
#include "game/state/GameInfo.h"

namespace {

// Five colours on the diagonals: no line and no move.
const PlayTest::Layout kDiagonals = {
    {0, 1, 2, 3, 4}, {1, 2, 3, 4, 0}, {2, 3, 4, 0, 1}, {3, 4, 0, 1, 2}, {4, 0, 1, 2, 3},
};

class BoardInputTest : public PlayTest {
protected:
    // A press at the button's lower left corner, inside it.
    static Point ButtonPoint(const GameField& board, int i)
    {
        // Five points in from the button's left and top edges.
        const HoverRect& button = board._bonusButtons[i];
        return Point(static_cast<int>(button.left) + 5, static_cast<int>(button.top) + 5);
    }
    // One of each bonus, so that every button can be chosen.
    static void StockEveryBonus(GameField& board)
    {
        for (HoverRect& button : board._bonusButtons)
            button.count = 1;
    }

    // Records the samples played during a test; Count and Played read it.
    SampleRecorder _samples;
};

// The right button as the window procedure records it, for one test.
struct RightButton {
    // Sets the flag for the object's scope only; the destructor clears it, so later presses see
    // the left button.
    RightButton() { g_input.rightButton = true; }
    ~RightButton() { g_input.rightButton = false; }
};

TEST_F(BoardInputTest, APressAndAReleaseSelectAChip)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    Square* chip = board.FindSquare(1, 1);
    // A press marks the chip and the press, but only the release turns it into the board's
    // selection.
    EXPECT_TRUE(board.MouseDown(CellPoint(board, 1, 1)));
    EXPECT_TRUE(board._isPressed);
    EXPECT_FALSE(board._isSelected);
    EXPECT_TRUE(chip->selected);
    EXPECT_EQ(_samples.Count("ChipSelect"), 1);

    board.MouseUp(CellPoint(board, 1, 1));
    EXPECT_FALSE(board._isPressed);
    EXPECT_TRUE(board._isSelected);
    EXPECT_EQ(board._selectedCell, Point(1, 1));
    // The trace log's last line records the press.
    EXPECT_NE(board._traceLog.Lines().back().find("MouseDown in GameField Field"), std::string::npos);
}

class PressNothing : public BoardInputTest, public testing::WithParamInterface<int> {};

TEST_P(PressNothing, OnLocksStonesIceNotFallingChipsEmptyCellsAndHoles)
{
    // Layout rows run top to bottom while y counts up from the bottom, so on this two-row board
    // cell 0,1 holds the parameter.
    GameField& board = MakeLaidOutBoard({{GetParam(), 1, 2}, {2, 0, 1}});
    EXPECT_TRUE(board.MouseDown(CellPoint(board, 0, 1)));
    EXPECT_FALSE(board._isPressed);
    board.MouseUp(CellPoint(board, 0, 1));
    EXPECT_FALSE(board._isSelected);
    EXPECT_EQ(_samples.Count("ChipSelect"), 0);

    // Nor does one of them end a swap: the selected chip stays where it is.
    Click(board, 0, 0);
    ASSERT_TRUE(board._isSelected);
    // A press on that neighbour ends the selection and starts no mover.
    Click(board, 0, 1);
    EXPECT_FALSE(board._isSelected);
    EXPECT_FALSE(board._isBlocked);
    EXPECT_TRUE(Controllers(board, "SquareMover").empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PressNothing, testing::Values(0x13, 0x23, 0x30, 0xA3, 0xB3, 0xC3, E, H),
                         [](const testing::TestParamInfo<int>& info) {
                             // E and H get readable test names; any other kind is named by its
                             // decimal value, so 0x13 becomes "Kind19".
                             return info.param == E ? std::string("EmptyCell")
                                    : info.param == H ? std::string("Hole")
                                                      : "Kind" + std::to_string(info.param);
                         });

TEST_F(BoardInputTest, MusorIsSelectedByAPressButNeverSwaps)
{
    GameField& board = MakeLaidOutBoard({{kKindMusor, 1, 2}, {2, 0, 1}});
    Square* musor = board.FindSquare(0, 1);
    Click(board, 0, 1);
    EXPECT_TRUE(board._isSelected);
    EXPECT_TRUE(musor->selected);
    EXPECT_EQ(_samples.Count("ChipSelect"), 1);

    // A press on a neighbour ends the selection: no swap.
    EXPECT_TRUE(board.MouseDown(CellPoint(board, 1, 1)));
    EXPECT_FALSE(board._isSelected);
    EXPECT_FALSE(musor->selected);
    board.MouseUp(CellPoint(board, 1, 1));

    // Nor does a chip selected beside it swap with it.
    Click(board, 0, 0);
    ASSERT_TRUE(board._isSelected);
    board.MouseDown(CellPoint(board, 0, 1));
    EXPECT_FALSE(board._isSelected);
    board.MouseUp(CellPoint(board, 0, 1));

    // Nor is it dragged onto a neighbour.
    board.MouseDown(CellPoint(board, 0, 1));
    ASSERT_TRUE(board._isPressed);
    board.MouseMove(CellPoint(board, 1, 1));
    EXPECT_FALSE(board._isPressed);
    EXPECT_FALSE(musor->selected);

    EXPECT_FALSE(board._isBlocked);
    EXPECT_FALSE(board._isPlayerMove);
    EXPECT_TRUE(Controllers(board, "SquareMover").empty());
    // The musor is still the same square in the same cell.
    EXPECT_EQ(board.FindSquare(0, 1), musor);
}

TEST_F(BoardInputTest, APressTwoCellsAwayOnlyClearsTheSelection)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    Click(board, 0, 0);
    ASSERT_TRUE(board._isSelected);
    // The press is taken, but two cells away it only clears the old selection and presses nothing.
    EXPECT_TRUE(board.MouseDown(CellPoint(board, 2, 0)));
    EXPECT_FALSE(board._isSelected);
    EXPECT_FALSE(board._isPressed);
    board.MouseUp(CellPoint(board, 2, 0));
    EXPECT_FALSE(board._isSelected);
    EXPECT_FALSE(board.FindSquare(0, 0)->selected);
    EXPECT_FALSE(board.FindSquare(2, 0)->selected);
    EXPECT_TRUE(Controllers(board, "SquareMover").empty());
}

TEST_F(BoardInputTest, TheTopRightCornerIsLeftToTheWidgetsBehind)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    const struct {
        Point p;
        bool taken;
    } cases[] = {{Point(701, 561), false}, {Point(799, 599), false}, {Point(700, 561), true}, {Point(701, 560), true}};
    for (const auto& c : cases)
        EXPECT_EQ(board.MouseDown(c.p), c.taken) << c.p.x << "," << c.p.y;
}

TEST_F(BoardInputTest, APressOnANeighbourSwapsAndTheMoversTakeTheirCells)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    Square* first = board.FindSquare(1, 1);
    Square* second = board.FindSquare(2, 1);
    Click(board, 1, 1);
    board.MouseDown(CellPoint(board, 2, 1));
    EXPECT_TRUE(board._isBlocked);
    EXPECT_TRUE(board._isPlayerMove);
    EXPECT_FALSE(board._isSelected);
    EXPECT_TRUE(board._msg3Blocked);
    // A swap makes one mover for each square and one match check.
    EXPECT_EQ(Controllers<SquareMover>(board, "SquareMover").size(), 2u);
    EXPECT_EQ(Controllers(board, "CheckMatchRunner").size(), 1u);
    // The selected chip is moved to the end of the square list.
    EXPECT_EQ(board._squares.back().get(), first) << "the selected chip is drawn on top";

    // A swap lasts 0.2 seconds: the movers end with the squares in their
    // new cells, then the check sends the fruitless swap back.
    Frames(0.2f + 2 * kFrameStep);
    EXPECT_EQ(board.FindSquare(2, 1), first);
    EXPECT_EQ(board.FindSquare(1, 1), second);
    EXPECT_TRUE(board._isBlocked);
    // RunUntilFree is true once the board is no longer blocked.
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_EQ(board.FindSquare(1, 1), first);
    EXPECT_EQ(board.FindSquare(2, 1), second);
    // Back in cell 1 of 40-point cells, so its x is 40 again.
    EXPECT_FLOAT_EQ(first->position.x, 40.0f);
    EXPECT_FALSE(board._msg3Blocked);
}

TEST_F(BoardInputTest, AnEmptyNeighbourIsNoSwap)
{
    GameField& board = MakeLaidOutBoard({{0, E, 1}, {2, 3, 4}});
    Click(board, 0, 1);
    ASSERT_TRUE(board._isSelected);
    // The neighbour at 1,1 is an empty cell: the selection ends with no swap.
    board.MouseDown(CellPoint(board, 1, 1));
    EXPECT_FALSE(board._isBlocked);
    EXPECT_FALSE(board._isSelected);
    EXPECT_TRUE(Controllers(board, "SquareMover").empty());

    // A swap asked for with no second square leaves the board unblocked.
    board.RunSwap(board.FindSquare(0, 0), nullptr);
    EXPECT_FALSE(board._isBlocked);
}

TEST_F(BoardInputTest, DragsWithinTheCellOutOfTheBoardAndOntoANeighbour)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    const Point centre = CellPoint(board, 1, 1);

    board.MouseDown(centre);
    // 15 points off the centre is still inside the chip's cell.
    board.MouseMove(Point(centre.x + 15, centre.y - 15));
    EXPECT_TRUE(board._isPressed) << "within the cell";
    // 30 points left of the board's origin is off the board: the press is dropped and the chip
    // unmarked.
    board.MouseMove(Point(board._originX - 30, centre.y));
    EXPECT_FALSE(board._isPressed) << "out of the board";
    EXPECT_FALSE(board.FindSquare(1, 1)->selected);
    board.MouseUp(Point(board._originX - 30, centre.y));
    EXPECT_FALSE(board._isSelected);
    EXPECT_FALSE(board._isBlocked);

    board.MouseDown(centre);
    // Dragging two cells away keeps the press; only a neighbour, here the cell above, starts the
    // swap.
    board.MouseMove(CellPoint(board, 3, 1));
    EXPECT_TRUE(board._isPressed) << "two cells away";
    board.MouseMove(CellPoint(board, 1, 2));
    EXPECT_FALSE(board._isPressed);
    EXPECT_TRUE(board._isPlayerMove);
    EXPECT_TRUE(board._isBlocked);
    EXPECT_EQ(Controllers(board, "SquareMover").size(), 2u);
}

TEST_F(BoardInputTest, TheRightButtonClearsTheSelectionAndTheChosenBonus)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    StockEveryBonus(board);
    Click(board, 3, 3);
    ASSERT_TRUE(board._isSelected);
    {
        RightButton right;
        // A right press on a cell is taken, clears the selection and starts no swap.
        EXPECT_TRUE(board.MouseDown(CellPoint(board, 3, 4)));
    }
    EXPECT_FALSE(board._isSelected);
    EXPECT_FALSE(board.FindSquare(3, 3)->selected);
    EXPECT_FALSE(board._isBlocked);

    board.MouseDown(ButtonPoint(board, 3));
    ASSERT_EQ(board._selectedBonus, 3);
    {
        RightButton right;
        // A right press also drops the chosen bonus and sets its button back to idle.
        board.MouseDown(CellPoint(board, 0, 0));
    }
    EXPECT_EQ(board._selectedBonus, -1);
    EXPECT_EQ(board._bonusButtons[3].state, HoverRect::kIdle);
}

TEST_F(BoardInputTest, WhileBlockedChipsTakeNoPressButTheButtonsButSwapStayLive)
{
    WatchedField& board = MakeLaidOutBoard(kDiagonals);
    StockEveryBonus(board);
    board.SetBlocked(true, "test");
    board.MouseDown(CellPoint(board, 1, 1));
    EXPECT_FALSE(board._isPressed);
    EXPECT_EQ(_samples.Count("ChipSelect"), 0);

    for (int i = 0; i < GameField::kBonusButtons; ++i) {
        // Each button is tried from an empty choice, so one case cannot leave a bonus chosen for
        // the next.
        board.ClearSelection();
        board.MouseDown(ButtonPoint(board, i));
        // Button 2 is the only one that cannot be chosen while the board is blocked.
        const bool live = i != 2;
        EXPECT_EQ(board._selectedBonus, live ? i : -1) << "button " << i;
        EXPECT_EQ(board._bonusButtons[i].state, live ? HoverRect::kChosen : HoverRect::kIdle) << "button " << i;
    }

    // The chosen bomb waits for the board to be free.
    board.ClearSelection();
    board.MouseDown(ButtonPoint(board, 3));
    // While the board is blocked, a press on a cell neither fires the bomb nor spends it.
    board.MouseDown(CellPoint(board, 2, 2));
    EXPECT_TRUE(board.Calls("DoBombBonus").empty());
    EXPECT_EQ(board._bonusButtons[3].count, 1);
    board.SetBlocked(false, "test");
    board.MouseDown(CellPoint(board, 2, 2));
    EXPECT_EQ(board.Calls("DoBombBonus"), std::vector<std::string>{"DoBombBonus 2,2"});
    EXPECT_EQ(board._bonusButtons[3].count, 0);
    // Spending it also lowers the active player's own count.
    EXPECT_EQ(ActivePlayer().bonusCount[3], 0);
    EXPECT_EQ(board._selectedBonus, -1);
}

TEST_F(BoardInputTest, AChosenBonusShowsItsTipOnceTheTimeBonusFiresOnRelease)
{
    WatchedField& board = MakeLaidOutBoard(kDiagonals);
    StockEveryBonus(board);
    // Button 0's tip is _bonusTips[3]: the tips are not held in button order.
    board.MouseDown(ButtonPoint(board, 0));
    EXPECT_EQ(board._tipSlot._titleShown, &board._bonusTips[3]);
    board.MouseUp(ButtonPoint(board, 0));
    // Marks the bomb's tip as seen, so choosing button 3 queues no tip.
    gameInfo.ShowHint("BombBonusTip");
    board.MouseDown(ButtonPoint(board, 3));
    EXPECT_EQ(board._selectedBonus, 3);
    EXPECT_EQ(board._tipSlot._titleNext, nullptr) << "a tip the profile has seen is not shown again";

    // Button 1 is chosen on the press; only the release fires the time bonus and ends the choice.
    board.MouseDown(ButtonPoint(board, 1));
    EXPECT_EQ(board._selectedBonus, 1);
    board.MouseUp(ButtonPoint(board, 1));
    EXPECT_EQ(board.Calls("AddTimeBonus").size(), 1u);
    EXPECT_EQ(board._selectedBonus, -1);
    EXPECT_EQ(board._bonusButtons[1].state, HoverRect::kIdle);
}

TEST_F(BoardInputTest, TheFlashBonusTakesOnlyAColourSquare)
{
    WatchedField& board = MakeLaidOutBoard({{0x30, 1, 2}, {2, 0, 1}});
    StockEveryBonus(board);
    board.MouseDown(ButtonPoint(board, 0));
    // The stone at 0,1 is refused, and the bonus stays chosen for the next press.
    board.MouseDown(CellPoint(board, 0, 1));
    EXPECT_TRUE(board.Calls("StartWonderBonus").empty());
    EXPECT_EQ(board._selectedBonus, 0);
    // The plain chip at 1,1 fires it and marks its tip as shown.
    board.MouseDown(CellPoint(board, 1, 1));
    EXPECT_EQ(board.Calls("StartWonderBonus"), std::vector<std::string>{"StartWonderBonus 1,1"});
    EXPECT_TRUE(gameInfo.IsHintShow("FlashBonusTip"));
    EXPECT_EQ(board._bonusButtons[0].count, 0);
}

TEST_F(BoardInputTest, TheSwapBonusTakesAPlainTileFirstAndEndsItsChoiceOnAnyOther)
{
    // An artefact piece, a stone and plain chips.
    struct Case {
        int x, y;
        bool taken;
    };
    // Each case builds a fresh board, so no choice or selection carries over.
    for (const Case& c : {Case{0, 1, false}, Case{1, 1, false}, Case{2, 1, true}}) {
        SCOPED_TRACE(c.x);
        WatchedField& board = MakeLaidOutBoard({{kKindArtefact, 0x30, 2}, {2, 0, 1}});
        StockEveryBonus(board);
        board.MouseDown(ButtonPoint(board, 2));
        ASSERT_EQ(board._selectedBonus, 2);
        // Only the samples played by this case's press and release are compared.
        const std::size_t before = _samples.Played().size();
        board.MouseDown(CellPoint(board, c.x, c.y));
        board.MouseUp(CellPoint(board, c.x, c.y));
        const std::vector<std::string> all = _samples.Played();
        const std::vector<std::string> played(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        // No case reaches the swap itself, so no score text appears.
        EXPECT_TRUE(board.Calls("ScoreText").empty());
        if (c.taken) {
            EXPECT_EQ(board._selectedBonus, 2);
            EXPECT_EQ(played, std::vector<std::string>{"ChipSelect"});
            EXPECT_TRUE(board._isSelected);
        } else if (c.x == 0) {
            // The piece is chosen as any press chooses it; the swap's choice
            // ends without a word.
            EXPECT_EQ(board._selectedBonus, -1);
            EXPECT_EQ(board._bonusButtons[2].state, HoverRect::kIdle);
            EXPECT_EQ(played, std::vector<std::string>{"ChipSelect"});
            EXPECT_TRUE(board._isSelected);
            EXPECT_EQ(board._selectedCell, Point(0, 1));
        } else {
            EXPECT_EQ(board._selectedBonus, 2) << "a stone is never pressed at all";
            EXPECT_TRUE(played.empty());
            EXPECT_FALSE(board._isSelected);
        }
        EXPECT_EQ(board._bonusButtons[2].count, 1) << "no swap was spent";
    }
}

TEST_F(BoardInputTest, TheHoverHighlightsTheChipUnderThePointer)
{
    GameField& board = MakeLaidOutBoard(kDiagonals);
    board.MouseMove(CellPoint(board, 2, 3));
    Square* chip = board.FindSquare(2, 3);
    EXPECT_EQ(board._highlightSquare, chip);
    EXPECT_TRUE(chip->highlighted);
    // Moving to 100,100 leaves no square highlighted.
    board.MouseMove(Point(100, 100));
    EXPECT_EQ(board._highlightSquare, nullptr);
}

} // namespace

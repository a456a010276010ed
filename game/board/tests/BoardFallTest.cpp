// The fall and the refill: squares over gaps and under not-falling chips,
// chains owed to the player, trash squares by cycle, the colours of new
// squares, squares leaving at the bottom, the knock of landing chips and the
// timing of falls that land together.

#include "PlayFixture.h"

#include "engine/util/Random.h"
#include "game/board/SquareFall.h"
#include "game/state/GameInfo.h"

#include <algorithm>
#include <cmath>

namespace {

class BoardFallTest : public PlayTest {
protected:
    // Layouts list rows from the top: in a layout of height h, row r is cell y = h - 1 - r, so
    // layout[5] of Empty(1, 6) is the bottom cell y = 0, as TrashTest's layout[5 - i][0] relies
    // on.
    static Layout Empty(int width, int height)
    {
        return Layout(static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width), E));
    }
    // The planned kinds in the order the refill draws them: column by
    // column, bottom to top.
    static std::vector<int> PlannedInDrawOrder(const GameField& board)
    {
        // x outside and y inside match the refill's draw order, so element x * height + y is cell
        // (x, y), and the last element is the top of the last column. The grid covers every cell,
        // so squares already on the board are counted along with new ones.
        std::vector<int> kinds;
        for (int x = 0; x < board._width; ++x)
            for (int y = 0; y < board._height; ++y)
                kinds.push_back(board._plannedKinds[x][y]);
        return kinds;
    }

    // Sounds are counted here by sample name, such as "Chain1", "FallenVisBonus" and "ChipKnock".
    SampleRecorder _samples;
};

TEST_F(BoardFallTest, NothingToFallChecksAtOnce)
{
    GameField& board = MakeLaidOutBoard({{0, 1}, {2, 3}});
    board.RunFalling(-80.0f, 0.02f, 0.02f);
    EXPECT_FALSE(board._isBlocked);
    const std::vector<std::string> lines(board._traceLog.Lines().begin(), board._traceLog.Lines().end());
    ASSERT_GE(lines.size(), 2u);
    // A full 2x2 board has nothing to fall, so the next-to-last trace line is expected to name
    // Point 2, not the Point 1 that a real fall leaves last.
    EXPECT_NE(lines[lines.size() - 2].find("Point 2"), std::string::npos);
}

TEST_F(BoardFallTest, NewSquaresWaitingAboveTheBoardStayOutOfTheKindGrid)
{
    // One column of the largest height: its new squares wait in rows 20 to
    // 39, which the kind grid does not have.
    GameField& board = MakeLaidOutBoard(Empty(1, LevelGrid::kSide));
    board.RunFalling(-80.0f, 0.02f, 0.02f);
    ASSERT_EQ(board._squares.size(), static_cast<std::size_t>(LevelGrid::kSide));
    // With kSide rows, the last new square waits at row 2 * kSide - 1, one whole board height
    // above the top row.
    EXPECT_EQ(board._squares.back()->y, 2 * LevelGrid::kSide - 1);
    // While every square waits above, rebuilding the kind map must leave each cell of the whole
    // grid, not just this column, at kNoSquare.
    board.UpdateKindMap();
    for (int x = 0; x < LevelGrid::kSide; ++x)
        for (int y = 0; y < LevelGrid::kSide; ++y)
            EXPECT_EQ(board._kinds[x][y], kNoSquare) << x << "," << y;
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_TRUE(IsSettledAndFull(board));
}

TEST_F(BoardFallTest, SquaresFallOverAHoleWhichStaysEmpty)
{
    // From the top the column reads 1, 2, hole, empty: 2 at y = 2 drops past the hole at y = 1 to
    // y = 0, 1 follows to y = 2, and a new square takes y = 3, while the hole cell stays empty.
    GameField& board = MakeLaidOutBoard({{1}, {2}, {H}, {E}});
    Square* two = board.FindSquare(0, 2);
    Square* one = board.FindSquare(0, 3);
    board.RunFalling(-80.0f, 0.02f, 0.02f);
    EXPECT_NE(board._traceLog.Lines().back().find("Point 1"), std::string::npos);
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_EQ(board.FindSquare(0, 0), two);
    EXPECT_EQ(board.FindSquare(0, 1), nullptr);
    EXPECT_EQ(board.FindSquare(0, 2), one);
    EXPECT_NE(board.FindSquare(0, 3), nullptr);
    EXPECT_FLOAT_EQ(two->position.y, 0.0f);
    // The new square has finished fading in by the time the board is free.
    EXPECT_FLOAT_EQ(board.FindSquare(0, 3)->alpha, 255.0f);
    EXPECT_TRUE(IsSettledAndFull(board));
}

TEST_F(BoardFallTest, ANotFallingChipStaysAndHoldsTheSquaresAbove)
{
    // From the top: 1 at y = 4, empty, 2 at y = 2, the held square at y = 1, empty at y = 0. The
    // held square stays, 2 rests on it, 1 drops one row to y = 3, a new square takes y = 4, and y
    // = 0 stays empty.
    GameField& board = MakeLaidOutBoard({{1}, {E}, {2}, {0xB3}, {E}});
    Square* locked = board.FindSquare(0, 1);
    Square* two = board.FindSquare(0, 2);
    Square* one = board.FindSquare(0, 4);
    board.RunFalling(-80.0f, 0.02f, 0.02f);
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_EQ(board.FindSquare(0, 1), locked);
    EXPECT_EQ(board.FindSquare(0, 2), two);
    EXPECT_EQ(board.FindSquare(0, 3), one);
    EXPECT_NE(board.FindSquare(0, 4), nullptr);
    EXPECT_EQ(board.FindSquare(0, 0), nullptr) << "nothing passes the not-falling chip";
}

TEST_F(BoardFallTest, FiveForcedRefillsCarryOneMoveToTheFifthPass)
{
    SeedRandom(5);
    WatchedField& board = MakeLaidOutBoard({
        {0, 1, 2, 3, 4}, {1, 2, 3, 4, 0}, {2, 3, 4, 0, 1}, {3, 4, 0, 1, 2}, {0, 0, 1, 2, 3},
    });
    // Five forced refills run one after another; by the end the count must have run down to zero.
    board._forcedRefills = 5;
    board._levelStartMaxStage = 2;
    const std::list<MoveRecord> moves = board.FindMoves();
    ASSERT_FALSE(moves.empty());
    const MoveRecord move = moves.front();
    // The swap is marked as the player's, and one Chain1 text and one Chain1 sound are expected
    // for it over all five passes.
    board._isPlayerMove = true;
    board.RunSwap(board.FindSquare(move.x1, move.y1), board.FindSquare(move.x2, move.y2));
    // The longer limit of 60 leaves room for the five refill passes.
    ASSERT_TRUE(RunUntilFree(board, 60.0f));
    EXPECT_EQ(board._forcedRefills, 0);
    EXPECT_EQ(board.Calls("ComboText #Chain1Tex").size(), 1u);
    EXPECT_EQ(_samples.Count("Chain1"), 1);
    EXPECT_TRUE(IsSettledAndFull(board));
}

// Trash squares need the game-play numbers: 3 on the board, 1 more a cycle,
// at most 4.
class TrashTest : public BoardFallTest {
protected:
    TrashTest() { UseTrashNumbers(3, 1, 4); }
    // The counts go back to zero so that tests run after this fixture do not load its numbers.
    ~TrashTest() override { UseTrashNumbers(0, 0, 0); }

    void UseTrashNumbers(int board, int perCycle, int most)
    {
        WriteGameFile("GameplayConst.xml", "<GameplayConst><LifeBonusScores scores=\"50000\" />"
                                           "<MaxTrashOnField count=\"" + std::to_string(board) + "\" />"
                                           "<AddMaxTrashOnCycle count=\"" + std::to_string(perCycle) + "\" />"
                                           "<AbsoluteMaxTrashOnField count=\"" + std::to_string(most) + "\" />"
                                           "</GameplayConst>");
        // The file is only read on reload, so without this call the numbers written above would go
        // unused.
        gameInfo.LoadGameState();
    }
};

TEST_F(TrashTest, NoMusorInTheFirstCycleLaterOneAnAttemptWithinTheAllowance)
{
    // The game's own refill, one column: two new squares running never take
    // the same colour, so its first attempt never makes a line and is the
    // one kept.
    const struct {
        int cycle;
        int onBoard;
        int planned; // musor on the planned board
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 2, 3}, {3, 3, 4}, {9, 4, 4}};
    for (const auto& c : cases) {
        ActivePlayer().cycle = c.cycle;
        Layout layout = Empty(1, 6);
        for (int i = 0; i < c.onBoard; ++i)
            layout[static_cast<std::size_t>(5 - i)][0] = 0xD0;
        GameField& board = MakeLaidOutBoard(layout, "Cycle" + std::to_string(c.cycle) + "_" + std::to_string(c.onBoard));
        ASSERT_FALSE(board._isHelpMode);
        board._musorStep = 1; // every new square would be musor
        // Placing musor is expected to set _musorStep to _qMusor. The 7 differs from the starting
        // 1, so the check at the end can tell whether an attempt placed any.
        board._qMusor = 7;
        board.PlanRefill(false);
        const std::vector<int> planned = PlannedInDrawOrder(board);
        EXPECT_EQ(std::count(planned.begin(), planned.end(), 0xD0), c.planned) << c.cycle << " " << c.onBoard;
        // No planned cell may be left negative: every cell gets a kind.
        EXPECT_TRUE(std::all_of(planned.begin(), planned.end(), [](int kind) { return kind >= 0; }))
            << c.cycle << " " << c.onBoard;
        EXPECT_EQ(board._musorStep, c.planned > c.onBoard ? 7 : 1) << c.cycle << " " << c.onBoard;
    }
}

TEST_F(TrashTest, AnAttemptDrawnAgainDoesNotGiveTheAllowanceBack)
{
    // One colour: every attempt makes a line and is drawn again. The one
    // musor the allowance leaves goes to the first attempt; the last has
    // none left.
    ActivePlayer().cycle = 2;
    Layout layout = Empty(6, 6);
    layout[5][0] = layout[5][1] = 0xD0;
    GameField& board = MakeLaidOutBoard(layout);
    // One colour makes every attempt form a line and be drawn again. Only the two musor squares on
    // the board should remain in the plan, since the first attempt's musor is not refunded and the
    // last attempt has none left to place.
    board._chipCount = 1;
    board._musorStep = 1;
    board._qMusor = 7;
    board.PlanRefill(false);
    const std::vector<int> planned = PlannedInDrawOrder(board);
    EXPECT_EQ(std::count(planned.begin(), planned.end(), 0xD0), 2) << "only the two on the board";
    EXPECT_EQ(board._musorStep, 1) << "the last attempt placed no musor";
}

TEST_F(BoardFallTest, NoTwoNewSquaresRunningTakeTheSameColour)
{
    SeedRandom(21);
    GameField& board = MakeLaidOutBoard(Empty(8, 8));
    std::vector<int> drawn;
    for (int refill = 0; refill < 3; ++refill) {
        board.PlanRefill(false);
        const std::vector<int> planned = PlannedInDrawOrder(board);
        drawn.insert(drawn.end(), planned.begin(), planned.end());
        // The last colour drawn is carried into the next refill. The run check below therefore
        // covers the seams between the three refills too, not only within each one.
        EXPECT_EQ(board._lastColourIndex, planned.back());
    }
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_NE(drawn[i], drawn[i - 1]) << i;
}

TEST_F(BoardFallTest, AOneColourRefillEnds)
{
    GameField& board = MakeLaidOutBoard(Empty(3, 3));
    // With one colour, 2, a line cannot be avoided, yet both refill calls must end and plan colour
    // 2 in every cell.
    board._chipCount = 1;
    board._chips[0] = 2;
    board.PlanRefill(false);
    board.PlanRefill(true);
    for (int kind : PlannedInDrawOrder(board))
        EXPECT_EQ(kind, 2);
}

TEST_F(BoardFallTest, TheHelpModeDealsItsListInOrderOrTheNormalDrawWithoutOne)
{
    GameField& listed = MakeLaidOutBoard(Empty(1, 3), "Listed");
    listed._isHelpMode = true;
    listed._helpRandoms = {4, 0x40};
    listed.RunFalling(-80.0f, 0.02f, 0.02f);
    EXPECT_EQ(KindsOf(listed), (Layout{{E}, {E}, {E}})) << "the new squares wait above the board";
    std::vector<int> kinds;
    for (const std::unique_ptr<Square>& square : listed._squares)
        kinds.push_back(square->kind);
    // The list {4, 0x40} is dealt in order and starts again when used up, so three new squares
    // take 4, 0x40, 4.
    EXPECT_EQ(kinds, (std::vector<int>{4, 0x40, 4}));

    GameField& unlisted = MakeLaidOutBoard(Empty(1, 3), "Unlisted");
    unlisted._isHelpMode = true;
    unlisted.RunFalling(-80.0f, 0.02f, 0.02f);
    ASSERT_EQ(unlisted._squares.size(), 3u);
    for (const std::unique_ptr<Square>& square : unlisted._squares)
        EXPECT_TRUE(square->kind >= 0 && square->kind < 5) << square->kind;
}

TEST_F(BoardFallTest, ABonusLandingInTheBottomCellLeavesAndTheBoardFallsAgain)
{
    // The square of kind 0x40 at the top left falls into the empty bottom cell (0, 0), where it
    // leaves the board and the column falls again.
    WatchedField& board = MakeLaidOutBoard({{0x40, 1}, {E, 2}});
    // The button starts at zero so that the count of 1 checked later comes from this landing
    // alone.
    board._bonusButtons[0].count = 0;
    board.RunFalling(-80.0f, 0.02f, 0.02f);
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_TRUE(IsSettledAndFull(board));
    for (const std::unique_ptr<Square>& square : board._squares)
        EXPECT_FALSE(IsBonusKind(square->kind));
    EXPECT_EQ(_samples.Count("FallenVisBonus"), 1);
    EXPECT_EQ(board._artInFly, 1) << "the bonus is flying to its button";

    // These frames let the flight end, after which the button and the player's bonus count each
    // read 1.
    Frames(3.0f);
    EXPECT_EQ(board._artInFly, 0);
    EXPECT_EQ(board._bonusButtons[0].count, 1);
    EXPECT_EQ(ActivePlayer().bonusCount[0], 1);
    // The bonus gone, the board's observer ran the dead-board check once.
    EXPECT_FALSE(board._checkMovesPending);
    EXPECT_EQ(board.Calls("CheckNoMoves").size(), 1u);
}

TEST_F(BoardFallTest, TheKnockSoundsAtMostOnceEveryPointSixSeconds)
{
    // Rows 0 and 1 are the top two, so every chip falls four rows onto the empty ones below.
    Layout layout = Empty(6, 6);
    layout[0] = {0, 1, 2, 3, 4, 0};
    layout[1] = {1, 2, 3, 4, 0, 1};
    GameField& board = MakeLaidOutBoard(layout);
    Frames(0.7f);
    board.RunFalling(-80.0f, 0.3f, 0.3f);
    std::vector<float> knocks;
    float now = 0.0f;
    int heard = 0;
    // The loop records the frame time of each new knock, stopping after 20 or once nothing is
    // blocked or falling.
    while (now < 20.0f && (board._isBlocked || board._fallCount > 0)) {
        Frames(kFrameStep);
        now += kFrameStep;
        if (_samples.Count("ChipKnock") > heard) {
            heard = _samples.Count("ChipKnock");
            knocks.push_back(now);
        }
    }
    // If two knocks sounded in one frame, the count heard would exceed the recorded times.
    EXPECT_EQ(heard, static_cast<int>(knocks.size())) << "one knock a frame at most";
    ASSERT_GE(knocks.size(), 2u);
    for (std::size_t i = 1; i < knocks.size(); ++i)
        EXPECT_GE(knocks[i] - knocks[i - 1], 0.6f - 0.001f) << i;
}

TEST_F(BoardFallTest, AFallWithNoHeightAndNoSpeedLandsAtOnce)
{
    GameField& board = MakeLaidOutBoard({{0}});
    Square* square = board.FindSquare(0, 0);
    const Vector3 place(0.0f, 0.0f, 0.0f);
    // Start and end are the same place and both trailing rates are zero, yet the landing time must
    // still come out finite.
    auto* fall = new SquareFall(square, 0, 0, place, place, &board, 255.0f, 255.0f, 0.0f, 0.0f, false);
    EXPECT_TRUE(std::isfinite(fall->_landing));
    board.AddController(fall);
    Frames(2 * kFrameStep);
    // Two frames are enough for the fall to land and leave the board's fall count at zero.
    EXPECT_EQ(board._fallCount, 0);
    EXPECT_FLOAT_EQ(square->position.y, 0.0f);
    EXPECT_FALSE(board._isBlocked);
}

TEST_F(BoardFallTest, FallsThatCannotLandWithTheLongestKeepTheirTiming)
{
    // After the fall the column holds 1 1 1: the falls are timed to land
    // together, but those still waiting then keep their own timing.
    GameField& board = MakeLaidOutBoard({{1}, {1}, {E}, {1}});
    board.RunFalling(-80.0f, 5.0f, 5.0f);
    const std::vector<SquareFall*> falls = Controllers<SquareFall>(board, "SquareFall");
    ASSERT_EQ(falls.size(), 3u);
    for (const SquareFall* fall : falls) {
        EXPECT_TRUE(fall->_handOver);
        EXPECT_TRUE(std::isfinite(fall->_rate));
        EXPECT_TRUE(std::isfinite(fall->_speed));
        // Falls whose _t is at or below -5 keep their own timing: speed 80 and no halved bounce.
        if (fall->_t <= -5.0f) {
            EXPECT_FLOAT_EQ(fall->_speed, 80.0f);
            EXPECT_FALSE(fall->_halveBounce);
        }
    }
    ASSERT_TRUE(RunUntilFree(board, 40.0f));
    EXPECT_TRUE(IsSettledAndFull(board));
}

} // namespace

// The frame built from the level's shape: its pieces at the grid corners,
// the hanging ornaments and how they swing, and the decoration points.

#include "PlayFixture.h"

#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

using Layout = PlayTest::Layout;

// Counts the built frame pieces of one type; a negative rotation, the default, counts every
// rotation.
int CountPieces(const GameField& board, int type, int rotation = -1)
{
    return static_cast<int>(std::count_if(board._framePieces.begin(), board._framePieces.end(),
                                          [type, rotation](const FramePiece& p) {
                                              return p.type == type && (rotation < 0 || p.rotation == rotation);
                                          }));
}

// The layout has height rows of width cells each, every cell E, so Filled(9, 8) is eight rows of
// nine.
Layout Filled(int width, int height)
{
    return Layout(static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width), E));
}

// Takes each frame piece as (x, y, rotation, type), with positions cut to int, so two builds can
// be compared with one ==.
std::vector<std::tuple<int, int, int, int>> PieceList(const GameField& board)
{
    std::vector<std::tuple<int, int, int, int>> pieces;
    for (const FramePiece& p : board._framePieces)
        pieces.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y), p.rotation, p.type);
    return pieces;
}

class BoardFrameTest : public PlayTest {};

// The expected count of each frame piece type for one layout.
struct ShapeCase {
    const char* name;
    Layout layout;
    int outer;
    int inner;
    int straight;
};

TEST_F(BoardFrameTest, PiecesFollowTheShape)
{
    // Each side of n cells has n + 1 grid corners, two of them outer corners: 8 cells leave 7
    // straight pieces a side, 4 x 7 = 28; 10 cells give 4 x 9 = 36; one cell leaves no straight
    // piece.
    const ShapeCase cases[] = {
        {"8 x 8", Filled(8, 8), 4, 0, 28},
        {"10 x 10", Filled(10, 10), 4, 0, 36},
        {"one cell", {{E}}, 4, 0, 0},
        // An L: one notch gives one inner corner and two more outer ones.
        {"L", {{E, H}, {E, E}}, 5, 1, 2},
    };
    for (const ShapeCase& c : cases) {
        GameField& board = MakeLaidOutBoard(c.layout);
        board.BuildBoardFrame();
        EXPECT_EQ(CountPieces(board, FramePiece::kOuterCorner), c.outer) << c.name;
        EXPECT_EQ(CountPieces(board, FramePiece::kInnerCorner), c.inner) << c.name;
        EXPECT_EQ(CountPieces(board, FramePiece::kStraight), c.straight) << c.name;
        // A freshly built frame has every piece fully transparent.
        for (const FramePiece& p : board._framePieces)
            EXPECT_EQ(p.alpha, 0) << c.name;
    }
}

TEST_F(BoardFrameTest, EdgesTurnWithTheirSide)
{
    GameField& board = MakeLaidOutBoard(Filled(8, 8));
    board.BuildBoardFrame();
    // Bottom 0, left 1, top 2, right 3: seven straight pieces each.
    for (int rotation = 0; rotation < 4; ++rotation)
        EXPECT_EQ(CountPieces(board, FramePiece::kStraight, rotation), 7) << rotation;
    // A piece lies on its grid corner less half a cell.
    const FramePiece& first = board._framePieces.front();
    // The first piece is the one at grid corner 0,0, so both coordinates are 0 less half of a
    // 40-point cell.
    EXPECT_FLOAT_EQ(first.x, -20.0f);
    EXPECT_FLOAT_EQ(first.y, -20.0f);
}

TEST_F(BoardFrameTest, CellsTouchingAtACornerGiveBothInnerPieces)
{
    struct Case {
        const char* name;
        Layout layout;
        int rotations[2];
    };
    // Layout rows run top to bottom; the two filled cells meet only at the middle grid corner.
    const Case cases[] = {
        // Upper right and lower left (code 6): rotations 0 and 2.
        {"rising", {{H, E}, {E, H}}, {0, 2}},
        // Upper left and lower right (code 9): rotations 3 and 1.
        {"falling", {{E, H}, {H, E}}, {3, 1}},
    };
    for (const Case& c : cases) {
        GameField& board = MakeLaidOutBoard(c.layout);
        board.BuildBoardFrame();
        std::vector<int> found;
        for (const FramePiece& p : board._framePieces)
            if (p.type == FramePiece::kInnerCorner) {
                // That middle corner is grid point 1,1: 40 less half a cell gives 20 on both axes.
                EXPECT_FLOAT_EQ(p.x, 20.0f) << c.name;
                EXPECT_FLOAT_EQ(p.y, 20.0f) << c.name;
                found.push_back(p.rotation);
            }
        // The rotations must come in build order, not just as a set.
        EXPECT_EQ(found, std::vector<int>(std::begin(c.rotations), std::end(c.rotations))) << c.name;
    }
}

TEST_F(BoardFrameTest, OrnamentsHangAtTheLowerOuterCorners)
{
    GameField& board = MakeLaidOutBoard(Filled(8, 8));
    // With a known origin, the ornament positions below can be checked as absolute numbers.
    board.SetOrigin(377, 140);
    board.BuildBoardFrame();
    // Six above the bar, one by the sun, one at each lower outer corner.
    ASSERT_EQ(board._swingPieces.size(), 9u);
    EXPECT_EQ(board._swingPieces[0].x, 369);
    EXPECT_EQ(board._swingPieces[5].x, 699);
    EXPECT_EQ(board._swingPieces[6].x, 141);
    // The lower left corner (turned once), then the lower right one.
    EXPECT_EQ(board._swingPieces[7].kind, 2);
    // Origin 377, less half a cell, then the offsets the corner piece adds for this ornament.
    EXPECT_EQ(board._swingPieces[7].x, 377 - 20 + 6 + 10);
    EXPECT_EQ(board._swingPieces[7].y, 140 - 20 - 7 + 23);
    // The lower right corner is 8 cells of 40, that is 320, past the origin, and takes 16 where
    // the left one takes 10.
    EXPECT_EQ(board._swingPieces[8].x, 377 + 320 - 20 + 6 + 16);
}

TEST_F(BoardFrameTest, AnOrnamentSwungPastFiftyStopsDead)
{
    struct Case {
        float angle;
        float speed;
        bool stops;
    };
    // By the single step checked below, where speed 1 over 0.1 s turns the piece by 2, angle 49 at
    // speed 100 goes far past 50 in one step, and so does -49 the other way; 10 at speed 1 and a
    // still piece stay inside.
    const Case cases[] = {{49.0f, 100.0f, true}, {-49.0f, -100.0f, true}, {10.0f, 1.0f, false}, {0.0f, 0.0f, false}};
    GameField& board = MakeLaidOutBoard(Filled(3, 3));
    for (const Case& c : cases) {
        // Each case starts from one fresh ornament, so no angle or speed carries over from the
        // case before.
        board._swingPieces.assign(1, SwingPiece(400, 80, 1));
        board._swingPieces[0].angle = c.angle;
        board._swingPieces[0].speed = c.speed;
        board.UpdateSwingPieces(0.1f);
        const SwingPiece& piece = board._swingPieces[0];
        if (c.stops) {
            EXPECT_EQ(piece.angle, 0.0f) << c.angle;
            EXPECT_EQ(piece.speed, 0.0f) << c.angle;
        } else {
            EXPECT_LE(std::fabs(piece.angle), 50.0f) << c.angle;
        }
    }
    // One step by the rules: angle, damping, pull back.
    board._swingPieces.assign(1, SwingPiece(400, 80, 1));
    board._swingPieces[0].speed = 1.0f;
    board.UpdateSwingPieces(0.1f);
    EXPECT_FLOAT_EQ(board._swingPieces[0].angle, 2.0f);
    // From angle 0 the angle rises to 2, and the speed loses 0.2 to damping and another 0.2 to the
    // pull back.
    EXPECT_FLOAT_EQ(board._swingPieces[0].speed, 1.0f - 0.2f - 0.2f);
}

TEST_F(BoardFrameTest, DripPointsChangeBetweenLoadsFramePiecesDoNot)
{
    GameField& board = MakeLaidOutBoard(Filled(9, 8));
    board.SetOrigin(357, 140);
    std::set<std::vector<std::pair<int, int>>> dripSets;
    // A first build records the frame pieces that every seeded build must repeat.
    board.BuildBoardFrame();
    const auto pieces = PieceList(board);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Each pass fixes a different seed before building again.
        FixClockSeed(seed);
        board.BuildBoardFrame();
        EXPECT_EQ(PieceList(board), pieces);
        std::vector<std::pair<int, int>> drips;
        for (const Point& p : board._dripPoints)
            drips.emplace_back(p.x, p.y);
        EXPECT_FALSE(drips.empty());
        // The set keeps one copy of each distinct drip layout, so its size counts how many
        // different layouts the seeds gave.
        dripSets.insert(drips);
    }
    // At least two of the twelve seeds must give different drip points.
    EXPECT_GT(dripSets.size(), 1u);
}

TEST_F(BoardFrameTest, DripPointsComeFromTheBoardsSeedSource)
{
    GameField& board = MakeLaidOutBoard(Filled(9, 8));
    FixClockSeed(7);
    board.BuildBoardFrame();
    const std::vector<Point> first = board._dripPoints;
    // The board is built again with no new seed in between, and the drip x values must repeat
    // exactly.
    board.BuildBoardFrame();
    ASSERT_EQ(board._dripPoints.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(board._dripPoints[i].x, first[i].x);
}

TEST_F(BoardFrameTest, FootPointsStandUnderTheOuterColumns)
{
    struct Case {
        const char* name;
        Layout layout;
        std::vector<Point> points;
        std::vector<bool> mirrored;
    };
    const Case cases[] = {
        // The outer columns of a rectangle: the right one by the first rule,
        // the left one by the second (drawn mirrored).
        {"8 x 8", Filled(8, 8), {Point(400 - 26, 200 - 31), Point(400 + 280 - 2, 200 - 31)}, {true, false}},
        // A column that ends on a cell of its neighbour's has no foot.
        {"notch", {{E, E}, {E, H}}, {}, {}},
    };
    for (const Case& c : cases) {
        GameField& board = MakeLaidOutBoard(c.layout);
        board.SetOrigin(400, 200);
        board.BuildBoardFrame();
        // Checking the size first keeps the indexing below within both lists.
        ASSERT_EQ(board._footPoints.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(board._footPoints[i].x, c.points[i].x) << c.name;
            EXPECT_EQ(board._footPoints[i].y, c.points[i].y) << c.name;
            // _footPointMirrored runs parallel to _footPoints, one flag for each point.
            EXPECT_EQ(board._footPointMirrored[i], c.mirrored[i]) << c.name;
        }
    }
}

} // namespace

namespace {

class BoardHudTest : public PlayTest {};

TEST_F(BoardHudTest, TheShownScoreClimbsAndComesDownNeverPastTheScore)
{
    struct Case {
        int shown;
        int score;
        int next;
    };
    // The cases fit a step of a tenth of the gap, rounded down and never less than 1: 0 to 1000
    // moves 100, 995 to 1000 and 990 to 1000 move 1, 1000 to 0 moves 100, and 1 toward 0 lands on
    // 0 without passing it.
    const Case cases[] = {
        {0, 1000, 100}, {995, 1000, 996}, {990, 1000, 991}, {1000, 1000, 1000},
        {1000, 0, 900}, {15, 0, 14},      {5, 0, 4},        {1, 0, 0},
    };
    // One cell is enough, because only the two score fields are set and stepped.
    GameField& board = MakeLaidOutBoard({{kEmpty}});
    for (const Case& c : cases) {
        board._shownScore = c.shown;
        board._score = c.score;
        board.StepShownScore();
        EXPECT_EQ(board._shownScore, c.next) << c.shown << " -> " << c.score;
    }
}

TEST_F(BoardHudTest, BonusSquaresTakeTheirButtonsAndTheOthersIconsOfTheirOwn)
{
    struct Case {
        int kind;
        int button;
        int cell;
    };
    // The buttons' pictures: 0, 3, 2, 1.
    const Case cases[] = {{0x40, 0, 12}, {0x41, 1, 15}, {0x43, 3, 13}, {0x44, 0, 12},
                          {0x47, 3, 13}, {0x48, 0, 24}, {0x49, 1, 25}, {0x4A, 2, 26}};
    GameField& board = MakeLaidOutBoard({{kEmpty}});
    for (const Case& c : cases) {
        EXPECT_EQ(GameField::BonusSquareButton(c.kind), c.button) << c.kind;
        EXPECT_EQ(board.BonusIconCell(c.kind), c.cell) << c.kind;
    }
}

} // namespace

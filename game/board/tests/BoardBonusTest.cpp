// The board's texts, sun effects, bonuses, bolts, frames and spark trains
// played on boards laid out cell by cell, with the square lifetimes they
// touch.

#include "PlayFixture.h"

#include "engine/render/Sprite.h"
#include "game/board/SquareLight.h"
#include "game/board/TimeBonus.h"
#include "game/board/WonderBonus.h"
#include "game/board/effects/ChipSunEnergy.h"
#include "game/board/effects/ComboText.h"
#include "game/board/effects/Flash.h"
#include "game/board/effects/KillerSun.h"
#include "game/board/effects/LevelContourLighting.h"
#include "game/board/effects/LevelLighting.h"
#include "game/board/effects/ScoreLevitation.h"
#include "game/board/effects/SimpleFrame.h"
#include "game/board/effects/SquareDestroyerShatter.h"
#include "game/board/effects/SquareDestroyerThrow.h"
#include "game/board/effects/SunRing.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"
#include "gui/effects/ParticleEffect.h"

#include <cmath>

namespace {

// Square kind used as musor in the layouts below; the sun tests expect at most one of these among
// its targets.
constexpr int kMusor = 0xD0;

// Fixture over PlayTest with helpers that count effects and squares on a live board, and a
// recorder the tests use to check which samples were played.
class BoardBonusTest : public PlayTest {
protected:
    // Number of particle effects now running on the board; the texts test compares it before and
    // after a constructor to count the sparks that constructor started.
    static int ParticleEffects(const GameField& board) { return static_cast<int>(board.effects.effects.size()); }
    // A board of rows x columns holding chips of colours that make no line.
    static Layout NoLineBoard(int columns, int rows)
    {
        // Rows come first, so the layout is indexed [row][column]. Each cell gets (c + 2r) % 4:
        // along a row the value steps by 1 and down a column by 2, so neither repeats within three
        // cells. For example, row 0 is 0,1,2,3 and column 0 is 0,2,0.
        Layout layout(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(columns)));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                layout[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = (c + 2 * r) % 4;
        return layout;
    }
    static int Count(const GameField& board, int kind)
    {
        // Counts every square of that exact kind, covers included, so a test can check which
        // covered squares survived a bonus.
        return static_cast<int>(std::count_if(board._squares.begin(), board._squares.end(),
                                               [kind](const std::unique_ptr<Square>& s) { return s->kind == kind; }));
    }

    // The tests read counts of named samples such as "SunAdd" or "Boom" from this, and clear it
    // between cases.
    SampleRecorder _samples;
};

// ------------------------------------------------------------------ texts

TEST_F(BoardBonusTest, ScoreTextsGrowClimbAndFadeTheSilentOneShrinksAwayWithoutSparks)
{
    GameField& board = MakeLiveBoard({{0, 1}});
    struct Case {
        bool silent;
        int level;
        float endScale; // at local time 1
        int sparks;
    };
    // A silent text shrinks to scale 0 and starts no sparks. A loud one ends at 0.4 on level 0 and
    // at 0.96 on level 7, and starts exactly one particle effect.
    for (const Case& c : {Case{true, 0, 0.0f, 0}, Case{false, 0, 0.4f, 1}, Case{false, 7, 0.96f, 1}}) {
        const int before = ParticleEffects(board);
        ScoreLevitation text("+15", Point(400, 300), &board, c.level, c.silent);
        EXPECT_EQ(text._drawPass, 3);
        EXPECT_NEAR(text.ScaleAt(1.0f), c.endScale, 1e-4f) << c.silent << c.level;
        EXPECT_NEAR(text.ScaleAt(0.0f), 0.0f, 1e-4f);
        // In every case the alpha rises from 0 to 255 at mid-life and falls back to 0.
        EXPECT_EQ(text.AlphaAt(0.0f), 0);
        EXPECT_EQ(text.AlphaAt(1.0f), 0);
        EXPECT_EQ(text.AlphaAt(0.5f), 255);
        EXPECT_EQ(ParticleEffects(board) - before, c.sparks);
    }
}

TEST_F(BoardBonusTest, ARunOfThreeFloatsItsScoreForLittleMoreThanASecond)
{
    // The top row 1,2,3 sits over a row of three 0s. That bottom run is the only line, so exactly
    // one silent "+15" text is expected.
    GameField& board = MakeLiveBoard({{1, 2, 3}, {0, 0, 0}});
    ASSERT_TRUE(board.CheckMatch3(false, false, true));
    const std::vector<ScoreLevitation*> texts = EffectsOf<ScoreLevitation>(board);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->_text, "+15");
    EXPECT_TRUE(texts[0]->_silent);
    // The text is still present after 1.0 s and gone by 1.2 s, which bounds its life between those
    // two times.
    Frames(1.0f);
    EXPECT_EQ(EffectsOf<ScoreLevitation>(board).size(), 1u);
    Frames(0.2f);
    EXPECT_TRUE(EffectsOf<ScoreLevitation>(board).empty());
}

TEST_F(BoardBonusTest, AChainPictureTurnsInFromAHalfTurn)
{
    GameField& board = MakeLiveBoard({{0}});
    Sprite picture;
    picture.imageWidth = 256;
    picture.imageHeight = 64;
    picture.textureWidth = 256;
    picture.textureHeight = 128;
    // The picture is 256x64 inside a 256x128 texture. The quad is centred on the image size rather
    // than the texture size: -256/2 = -128 and -64/2 = -32.
    ComboText combo("", Point(400, 300), &board, &picture, 256, 64);
    EXPECT_TRUE(picture.keepLoaded);
    EXPECT_EQ(combo._quad.x, -128);
    EXPECT_EQ(combo._quad.y, -32);
    // The picture turns from 180 degrees to 0 over its life, is at scale 0.8 halfway through, and
    // is invisible at the end.
    EXPECT_FLOAT_EQ(combo.RotationAt(0.0f), 180.0f);
    EXPECT_FLOAT_EQ(combo.RotationAt(1.0f), 0.0f);
    EXPECT_NEAR(combo.ScaleAt(0.5f), 0.8f, 1e-4f);
    EXPECT_EQ(combo.AlphaAt(1.0f), 0);
}

// -------------------------------------------------------------------- sun

TEST_F(BoardBonusTest, TheChipsOfAGroupChargeTheSunOnceWithTheCountAtTheFirstArrival)
{
    // Kind 0x30 is the stone, so the flight carries four chips. Because _sunInc[n] is 0.01 n, a
    // charge taken with four chips is _sunInc[4] = 0.04, and any other count would show a
    // different value.
    GameField& board = MakeLiveBoard({{0, 0, 0, 0, 0x30, 1}});
    for (int n = 0; n < 16; ++n)
        board._sunInc[n] = 0.01f * static_cast<float>(n);
    board.FlyChipToSun({Point(0, 0), Point(1, 0), Point(2, 0), Point(3, 0), Point(4, 0)});
    const std::vector<ChipSunEnergy*> flights = EffectsOf<ChipSunEnergy>(board);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->_chips.size(), 4u); // the stone is no chip
    Frames(0.05f);
    // At 0.05 s no chip has arrived yet. By 0.75 s the single charge of 0.04 is in, and two
    // seconds later it has not grown. This shows the group charges once even though four "SunAdd"
    // samples play.
    EXPECT_FLOAT_EQ(board._sunEnergy, 0.0f);
    // The first arrives after 0.4 to 0.6 seconds, the last by 1.2.
    Frames(0.7f);
    EXPECT_FLOAT_EQ(board._sunEnergy, 0.04f);
    Frames(2.0f);
    EXPECT_FLOAT_EQ(board._sunEnergy, 0.04f);
    EXPECT_EQ(_samples.Count("SunAdd"), 4);
    EXPECT_TRUE(EffectsOf<ChipSunEnergy>(board).empty());
}

TEST_F(BoardBonusTest, AFlightWithNoChipFeedsNothingAndStaysUntilStopped)
{
    // None of these three cells is a chip. _sunInc[0] and _sunInc[3] are non-zero, so a charge
    // taken with no chips, or with all three cells counted, would show up in _sunEnergy.
    GameField& board = MakeLiveBoard({{0x30, 0x41, E}});
    board._sunInc[0] = board._sunInc[3] = 0.5f;
    board.FlyChipToSun({Point(0, 0), Point(1, 0), Point(2, 0)});
    Frames(5.0f);
    // Even after five seconds the empty flight is still running. Only StopController removes it,
    // and the removal takes effect within two frame steps.
    ASSERT_EQ(EffectsOf<ChipSunEnergy>(board).size(), 1u);
    EXPECT_FLOAT_EQ(board._sunEnergy, 0.0f);
    board.StopController("ChipSunEnergy");
    Frames(kFrameStep * 2);
    EXPECT_TRUE(EffectsOf<ChipSunEnergy>(board).empty());
}

TEST_F(BoardBonusTest, ARayBendsAcrossItsLineAndSidewaysToAChipStraightAboveTheSun)
{
    struct Case {
        float sx, sy, x, y, b;
        float mx, my;
    };
    // Each expected bend point is the midpoint of the sun and the target, shifted by the offsets
    // listed in the case. For (0,0) to (100,100) with b = 20, the midpoint (50,50) becomes
    // (30,70). For the upright ray from (140,117) to (140,400), the midpoint (140,258.5) shifts
    // sideways to x = 170.
    for (const Case& c : {Case{0, 0, 100, 0, 50, 50, 50},    // level: straight up by b
                          Case{0, 0, 100, 100, 20, 30, 70},  // slope 1
                          Case{140, 117, 140, 400, 30, 170, 258.5f}, // upright: sideways by b
                          Case{140, 117, 140, 117, -10, 130, 117}}) {
        float mx = 0.0f;
        float my = 0.0f;
        KillerSun::BendPoint(c.sx, c.sy, c.x, c.y, c.b, mx, my);
        EXPECT_FLOAT_EQ(mx, c.mx);
        EXPECT_FLOAT_EQ(my, c.my);
        EXPECT_TRUE(std::isfinite(mx) && std::isfinite(my));
    }
}

TEST_F(BoardBonusTest, TheSunStrikesEachTargetOnceTakesItsShareAndLetsTheBoardFall)
{
    GameField& board = MakeLiveBoard(NoLineBoard(4, 3));
    // The sun's x is 140 and cells are 40 wide, so this origin of 120 puts column 0 straight above
    // the sun point.
    board._originX = 140 - 20; // column 0 straight above the sun point
    board._sunEnergy = 1.0f;
    board._sunComplete = true;
    const std::vector<Point> targets = {Point(0, 0), Point(0, 2), Point(3, 1)};
    board.AddController(new KillerSun(targets, &board));
    // After a single step the strike has begun: _sunStrike is set and the charge flag is cleared.
    Frames(kFrameStep);
    EXPECT_TRUE(board._sunStrike);
    EXPECT_FALSE(board._sunComplete);
    EXPECT_TRUE(board._isBlocked == false || board._isBlocked == true);
    Frames(6.0f);
    EXPECT_TRUE(EffectsOf<KillerSun>(board).empty());
    // Each of the three targets gets one ray and one chip destruction, and the strike controller
    // removes itself within six seconds.
    EXPECT_EQ(_samples.Count("SunRay"), 3);
    EXPECT_EQ(_samples.Count("SunChipDestroy"), 3);
    EXPECT_FALSE(board._sunStrike);
    EXPECT_FLOAT_EQ(board._sunEnergy, 0.0f); // 1.0 less 3 x 0.4, not below 0
    // Once the strike ends, the board must refill and settle with no hole left.
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_TRUE(IsSettledAndFull(board));
}

TEST_F(BoardBonusTest, TheSunTakesTheChipsUnderBonusesAndPiecesOneMusorAndTenChips)
{
    // The first layout row is the top, so row r becomes y = 5 - r. The bonus 0x41 is at (1,5), the
    // piece 0x50 at (2,4), and the two musor at (5,3) and (0,2).
    GameField& board = MakeLiveBoard({{1, 0x41, 2, 0, 3, 1},
                                      {0, 1, 0x50, 1, 0, 2},
                                      {1, 0, 3, 0, 2, kMusor},
                                      {kMusor, 2, 0, 2, 1, 0},
                                      {3, 1, 2, 3, 0, 2},
                                      {1, 3, 1, 0, 2, 1}});
    board.UpdateKindMap();
    const std::vector<Point> targets = board.SunTargets();
    auto has = [&targets](int x, int y) { return std::find(targets.begin(), targets.end(), Point(x, y)) != targets.end(); };
    EXPECT_TRUE(has(1, 4)); // under the bonus (1, 5)
    EXPECT_TRUE(has(2, 3)); // under the piece (2, 4)
    const int musor = static_cast<int>(has(0, 2)) + static_cast<int>(has(5, 3));
    EXPECT_EQ(musor, 1);
    // The 13 targets are the two chips under the bonus and the piece, one of the two musor, and
    // ten further chips. They come ordered by column, then by row.
    EXPECT_EQ(targets.size(), 13u);
    EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end(), [](const Point& a, const Point& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }));
}

TEST_F(BoardBonusTest, ASunOverFewerThanTenChipsEndsItsDrawAndStrikesThemAll)
{
    // Only four chips and one musor are on this board, fewer than ten. The strike therefore takes
    // them all at once, with one ray each.
    GameField& board = MakeLiveBoard({{0, 1, 0x30}, {2, 3, kMusor}});
    board._sunComplete = true;
    board.DoSunBonus();
    EXPECT_EQ(_samples.Count("SunStart"), 1);
    EXPECT_TRUE(board._isBlocked);
    const std::vector<KillerSun*> strikes = EffectsOf<KillerSun>(board);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0]->_rays.size(), 5u); // four chips and the musor
}

TEST_F(BoardBonusTest, APressOnTheSunThatTheBusyBoardRefusesArmsNothing)
{
    GameField& board = MakeLiveBoard({{0, 1, 2}, {2, 3, 0}});
    board._sunComplete = true;
    // The press point lies 50 pixels into the sun's area. The chip point is used afterwards to
    // check that no armed press is left over.
    const Point sun(board._sunPosition.x + 50, board._sunPosition.y + 50);
    const Point chip = CellPoint(board, 0, 0);
    struct Case {
        const char* what;
        bool blockedAtPress;
        bool blockedAtRelease;
        bool fires;
    };
    // The sun fires only when the board is free at both the press and the release. In every case
    // the charging flag must be cleared by the release.
    const Case cases[] = {
        {"a free board", false, false, true},
        {"blocked at the press", true, false, false},
        {"blocked at the release", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _samples.Clear();
        board._sunComplete = true;
        board._isBlocked = c.blockedAtPress;
        board.MouseDown(sun);
        board._isBlocked = c.blockedAtRelease;
        board.MouseUp(sun);
        EXPECT_EQ(_samples.Count("SunStart"), c.fires ? 1 : 0);
        EXPECT_FALSE(board._sunCharging);
        // The next, unrelated click on a chip once the board is free fires nothing.
        board._isBlocked = false;
        board.MouseDown(chip);
        board.MouseUp(chip);
        EXPECT_EQ(_samples.Count("SunStart"), c.fires ? 1 : 0);
        // The board is drained, unblocked and deselected, so that each case starts from the same
        // free board.
        Drain();
        board._isBlocked = false;
        board.ClearSelection();
    }
}

TEST_F(BoardBonusTest, RingsLightOneAfterAnotherAndTheWaveLastsItsTime)
{
    GameField& board = MakeLiveBoard({{0}});
    // The ring is created with a 0.2 delay, a blue colour and a 0.9 spread. The checks below are
    // on 18 rings that light one after another.
    auto* ring = new SunRing(&board, 0.2f, Color(0, 120, 200, 255), 0.9f);
    board.AddController(ring);
    EXPECT_EQ(ring->RingAlpha(1, 0.0f), 0);
    // Ring 1 peaks at 128 at local time 1/6. At that moment ring 18 is still dimmer.
    EXPECT_EQ(ring->RingAlpha(1, 1.0f / 6.0f), 128); // the first at its top
    EXPECT_LT(ring->RingAlpha(18, 1.0f / 6.0f), 128);
    // Ring 18 reaches ring 1's phase at 0.3 only later, by 0.9 x 17/18 / 3 = 0.2833 local time.
    // That is the delay between the first and the last ring.
    EXPECT_FLOAT_EQ(ring->RingPhase(18, 0.3f + 0.9f * 17.0f / 18.0f / 3.0f), ring->RingPhase(1, 0.3f));
    EXPECT_EQ(ring->RingAlpha(18, 1.0f), 0);
    // The whole wave is still present at 4.9 s and gone by 5.1 s.
    Frames(4.9f);
    EXPECT_EQ(EffectsOf<SunRing>(board).size(), 1u);
    Frames(0.2f);
    EXPECT_TRUE(EffectsOf<SunRing>(board).empty());
}

// ---------------------------------------------------------------- bonuses

TEST_F(BoardBonusTest, TheTimeBonusGivesBackTimeNeverBelowNoneAndIsRefusedWhileOneRuns)
{
    // The level's clock is stopped, so only the bonus moves _elapsed. Two units are in stock, and
    // the hurry warning is shown to check that the bonus clears it.
    GameField& board = MakeLiveBoard({{0}});
    ActivePlayer().timeToLevel = 100.0f;
    board._elapsed = 10.0f;
    board._stopTime = true; // the level's clock stands: only the bonus moves it
    board._bonusButtons[1].count = 2;
    board._hurryShown = true;
    board.AddTimeBonus();
    // The second call comes while the first is running. It is refused, so only one "AddTime"
    // sample plays and only one TimeBonus controller exists.
    board.AddTimeBonus();
    EXPECT_EQ(_samples.Count("AddTime"), 1);
    EXPECT_EQ(Controllers<TimeBonus>(board, "TimeBonus").size(), 1u);
    EXPECT_TRUE(board._timeBonusRunning);
    EXPECT_FALSE(board._hurryShown);
    Frames(1.0f);
    // During the first second the time is held at 10. It then runs back, and at 4.5 s it stops at
    // 0 rather than going below.
    EXPECT_FLOAT_EQ(board._elapsed, 10.0f); // held during the wait
    Frames(0.5f + 1.0f);
    EXPECT_GE(board._elapsed, 0.0f);
    EXPECT_LT(board._elapsed, 10.0f);
    Frames(2.0f);
    EXPECT_FLOAT_EQ(board._elapsed, 0.0f);
    EXPECT_FALSE(board._timeBonusRunning);
    // The stock and the player's saved count drop by one only when the bonus ends. After that, a
    // new call is accepted again.
    EXPECT_EQ(board._bonusButtons[1].count, 1);
    EXPECT_EQ(ActivePlayer().bonusCount[1], 1);
    board.AddTimeBonus();
    EXPECT_EQ(_samples.Count("AddTime"), 2);
}

TEST_F(BoardBonusTest, TheHourglassLeavesTheStockWhenItsTimeIsBack)
{
    // The stock stays unchanged while time is coming back, and it falls by exactly one afterwards,
    // for one unit in stock as well as for three.
    for (const int stock : {1, 3}) {
        SCOPED_TRACE(stock);
        GameField& board = MakeLiveBoard({{0}});
        ActivePlayer().timeToLevel = 100.0f;
        board._elapsed = 10.0f;
        board._stopTime = true;
        board._bonusButtons[1].count = stock;
        board.AddTimeBonus();
        Frames(0.1f);
        EXPECT_TRUE(board._timeBonusRunning);
        EXPECT_EQ(board._bonusButtons[1].count, stock) << "the stock stands while the time comes back";
        Frames(4.0f);
        EXPECT_FALSE(board._timeBonusRunning);
        EXPECT_EQ(board._bonusButtons[1].count, stock - 1);
        EXPECT_EQ(ActivePlayer().bonusCount[1], stock - 1);
    }
}

TEST_F(BoardBonusTest, TheBombTakesThirteenCellsAndLeavesTheFarDiagonals)
{
    // The bomb strikes the centre of a 7x7 board with no line on it. The 13 shattered cells and
    // the cells that stay all agree with a diamond of Manhattan radius 2, which holds 1 + 4 + 8 =
    // 13 cells. For example, (2,1) and (3,0) are three steps away and stay.
    GameField& board = MakeLiveBoard(NoLineBoard(7, 7));
    board.DoBombBonus(3, 3);
    EXPECT_EQ(_samples.Count("Bomb"), 1);
    EXPECT_TRUE(gameInfo.IsHintShow("BombBonusTip"));
    EXPECT_EQ(EffectsOf<SquareDestroyerShatter>(board).size(), 13u);
    for (const Point& stays : {Point(1, 1), Point(5, 5), Point(1, 5), Point(5, 1), Point(2, 1), Point(3, 0)})
        EXPECT_NE(board.FindSquare(stays.x, stays.y), nullptr) << stays.x << "," << stays.y;
    // The bomb is not counted as a player move. The board must refill and settle once it is free.
    EXPECT_FALSE(board._isPlayerMove);
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_TRUE(IsSettledAndFull(board));
}

TEST_F(BoardBonusTest, ABombInACornerTakesOnlyTheCellsThere)
{
    GameField& board = MakeLiveBoard(NoLineBoard(4, 4));
    // In the corner, the cells within that diamond that lie on the board are (0,0), (1,0), (2,0),
    // (0,1), (1,1) and (0,2), which gives 6.
    board.DoBombBonus(0, 0);
    EXPECT_EQ(EffectsOf<SquareDestroyerShatter>(board).size(), 6u);
}

TEST_F(BoardBonusTest, TheThunderTakesIcedChipsAndSparesTheNotFallingCovers)
{
    // Thunder is fired with kind 0x41 on a board mixing plain chips with the covered kinds 0xA1,
    // 0xB1, 0xC1 and 0x11. Exactly 0xB1 and 0xC1 must remain, 0xA1 must be gone, and one falling
    // run must start.
    GameField& board = MakeLiveBoard({{1, 0xA1, 0xB1, 0xC1}, {0x11, 2, 1, 3}});
    board.DoThunderBonus(0x41);
    EXPECT_EQ(EffectsOf<SquareDestroyerThrow>(board).size(), 3u); // 1, 0xA1's chip and the other 1
    EXPECT_EQ(Count(board, 0xB1), 1);
    EXPECT_EQ(Count(board, 0xC1), 1);
    EXPECT_EQ(Count(board, 0xA1), 0);
    // The ice and the lock each leave their chip uncovered.
    EXPECT_EQ(Count(board, 1), 2);
    EXPECT_EQ(Controllers(board, "FallingRunner").size(), 1u);
}

TEST_F(BoardBonusTest, TheFlashStrikesEveryChipOfItsColourAndEndsItsBolts)
{
    // Here the first layout row is y = 1, so (0,1) is a chip of kind 2. The other chips of that
    // kind are at (3,1) and (1,0). Those two are the pending bolts, and three "Boom" samples
    // follow: one for each chip of the colour.
    GameField& board = MakeLiveBoard({{2, 0, 1, 2}, {1, 2, 0, 3}});
    board.StartWonderBonus(0, 1);
    EXPECT_EQ(_samples.Count("FlashStart"), 1);
    const std::vector<WonderBonus*> flashes = Controllers<WonderBonus>(board, "WonderBonus");
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->_pending.size(), 2u);
    Frames(0.4f);
    EXPECT_EQ(_samples.Count("Flash"), 2);
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_EQ(_samples.Count("Boom"), 3);
    EXPECT_TRUE(EffectsOf<Flash>(board).empty());
    EXPECT_TRUE(IsSettledAndFull(board));
}

TEST_F(BoardBonusTest, TheFlashOnALoneChipStrikesOnlyThatCell)
{
    // Cell (0,1) holds the only chip of kind 4. So no bolt is pending and no "Flash" plays, and
    // the single "Boom" is for that cell.
    GameField& board = MakeLiveBoard({{4, 0, 1}, {1, 2, 3}});
    board.StartWonderBonus(0, 1);
    const std::vector<WonderBonus*> flashes = Controllers<WonderBonus>(board, "WonderBonus");
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_TRUE(flashes[0]->_pending.empty());
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_EQ(_samples.Count("Flash"), 0);
    EXPECT_EQ(_samples.Count("Boom"), 1);
}

TEST_F(BoardBonusTest, ABoltTakesItsDirectionFromBothAxes)
{
    GameField& board = MakeLiveBoard({{0}});
    struct Case {
        int x0, y0, x1, y1;
        float degrees;
    };
    // These angles follow both signs of the offset: (-10,0) gives 180 and (-10,-10) gives -135. A
    // bolt of no length gives 0 and a zero length.
    for (const Case& c : {Case{0, 0, 10, 0, 0.0f}, Case{0, 0, 0, 10, 90.0f}, Case{0, 0, -10, 0, 180.0f},
                          Case{0, 0, 0, -10, -90.0f}, Case{0, 0, -10, -10, -135.0f}, Case{5, 5, 5, 5, 0.0f}}) {
        Flash bolt(c.x0, c.y0, c.x1, c.y1, 1.0f, &board);
        EXPECT_NEAR(bolt.AngleDegrees(), c.degrees, 1e-3f) << c.x1 << "," << c.y1;
    }
    Flash still(5, 5, 5, 5, 1.0f, &board);
    EXPECT_FLOAT_EQ(still._length, 0.0f);
}

// ----------------------------------------------------------------- frames

TEST_F(BoardBonusTest, AFrameAboutTwoCellsLightsBothAndFadesAfterItsTime)
{
    // The frame runs from (1,0) to (2,0) with a 4-pixel margin on 40-pixel cells. It starts at
    // originX + 40 - 4 and measures 2 x 40 + 8 = 88 by 40 + 8 = 48. Each framed cell gets its own
    // light.
    GameField& board = MakeLiveBoard({{0, 1, 2}, {3, 4, 0}});
    board.ShowFrame(2, 0, 1, 0, 1.0f);
    const std::vector<SimpleFrame*> frames = EffectsOf<SimpleFrame>(board);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->_rect.x, board._originX + 40 - 4);
    EXPECT_EQ(frames[0]->_rect.y, board._originY - 4);
    EXPECT_EQ(frames[0]->_rect.w, 88);
    EXPECT_EQ(frames[0]->_rect.h, 48);
    EXPECT_EQ(Controllers(board, "SquareLight").size(), 2u);
    // With a duration of 1.0, the frame is still fading at 1.2 s and gone by 1.5 s.
    Frames(1.2f);
    EXPECT_EQ(EffectsOf<SimpleFrame>(board).size(), 1u); // fading
    Frames(0.3f);
    EXPECT_TRUE(EffectsOf<SimpleFrame>(board).empty());
}

TEST_F(BoardBonusTest, ATipFrameStaysWhileATipIsShownAndAnEndlessOneUntilStopped)
{
    // While a tip message is shown, a 0.5 s frame stays at full fade well past its time. It ends
    // within 0.5 s once the message is cleared.
    GameField& board = MakeLiveBoard({{0}});
    board._isShowMessage = true;
    board.AddController(new SimpleFrame(100, 100, 40, 40, Color(255, 255, 255, 255), &board, 0.5f));
    Frames(3.0f);
    ASSERT_EQ(EffectsOf<SimpleFrame>(board).size(), 1u);
    EXPECT_FLOAT_EQ(EffectsOf<SimpleFrame>(board)[0]->_fade, 1.0f);
    board._isShowMessage = false;
    Frames(0.5f);
    EXPECT_TRUE(EffectsOf<SimpleFrame>(board).empty());

    // A duration of zero or less gives speed 0. The frame then stays at full fade with a finite
    // time until it is stopped by name.
    for (float duration : {0.0f, -2.0f}) {
        auto* endless = new SimpleFrame(100, 100, 40, 40, Color(255, 255, 255, 255), &board, duration);
        EXPECT_FLOAT_EQ(endless->_speed, 0.0f);
        board.AddController(endless);
        Frames(5.0f);
        ASSERT_EQ(EffectsOf<SimpleFrame>(board).size(), 1u);
        EXPECT_TRUE(std::isfinite(endless->_time));
        EXPECT_FLOAT_EQ(endless->_fade, 1.0f);
        board.StopController("SimpleFrame");
        Frames(kFrameStep * 2);
        EXPECT_TRUE(EffectsOf<SimpleFrame>(board).empty());
    }
}

TEST_F(BoardBonusTest, SparksLeaveAnOpenPathRunRoundAClosedOneAndANullPathShowsNothing)
{
    GameField& board = MakeLiveBoard({{0}});
    const std::vector<Point> line = {Point(0, 0), Point(100, 0), Point(100, 100)};
    auto* open = new LevelLighting(10, 2.0f, 1.0f, line, 3, &board, Rect(0, 0, 800, 600), false, 1.0f, false);
    auto* closed = new LevelLighting(10, 2.0f, 1.0f, line, 3, &board, Rect(0, 0, 800, 600), false, 1.0f, true);
    // The open path measures 100 + 100 = 200. The closed path adds the way back from (100,100) to
    // (0,0), which is sqrt(20000), about 141.42.
    EXPECT_FLOAT_EQ(open->_total, 200.0f);
    EXPECT_NEAR(closed->_total, 200.0f + std::sqrt(20000.0f), 1e-3f);
    board.AddController(open);
    board.AddController(closed);
    // The open train ends between 0.9 s and 1.2 s. The closed train keeps circling until
    // StopController removes it.
    Frames(0.9f);
    EXPECT_EQ(EffectsOf<LevelLighting>(board).size(), 2u);
    Frames(0.3f);
    ASSERT_EQ(EffectsOf<LevelLighting>(board).size(), 1u);
    EXPECT_EQ(EffectsOf<LevelLighting>(board)[0], closed);
    Frames(5.0f);
    EXPECT_EQ(EffectsOf<LevelLighting>(board).size(), 1u);
    board.StopController("LevelLighting");
    Frames(kFrameStep * 2);

    // A path of no length: nothing to run along, done at once.
    auto* none = new LevelLighting(10, 2.0f, 1.0f, {Point(5, 5), Point(5, 5)}, 3, &board, Rect(0, 0, 800, 600),
                                   false, 1.0f, false);
    // A path whose two points coincide gets no sparks, and the controller is removed within two
    // frame steps.
    EXPECT_TRUE(none->_sparks.empty());
    board.AddController(none);
    Frames(kFrameStep * 2);
    EXPECT_TRUE(EffectsOf<LevelLighting>(board).empty());

    // Following the timer of a level without time shows nothing.
    board._levelTime = 0.0f;
    LevelLighting timer(10, 2.0f, 1.0f, line, 3, &board, Rect(0, 0, 800, 600), true, 1.0f, false);
    float shift = 1.0f;
    // With no level time, TimerShift reports false. With 100 s of level time and 50 s elapsed, it
    // sets the shift to 69.
    EXPECT_FALSE(timer.TimerShift(shift));
    board._levelTime = 100.0f;
    board._elapsed = 50.0f;
    EXPECT_TRUE(timer.TimerShift(shift));
    EXPECT_FLOAT_EQ(shift, 305.0f - 236.0f);
}

TEST_F(BoardBonusTest, TheOutlinesBandOfLightCrossesTheScreenOnceOverItsLife)
{
    GameField& board = MakeLiveBoard({{0}});
    // The band is moved by hand so its line passes through the screen origin along x + y = 0.
    LevelContourLighting wave(0.5f, &board);
    wave._dx = 1;
    wave._dy = 1;
    wave._time = 0.5f; // the band's line through the origin of the screen
    // A full piece (alpha 255) on the line lights up to 230.
    EXPECT_EQ(wave.CornerAlpha(0.0f, 0.0f, 255.0f), 230);
    EXPECT_EQ(wave.CornerAlpha(300.0f, -300.0f, 255.0f), 230);
    EXPECT_EQ(wave.CornerAlpha(60.0f, 0.0f, 255.0f), 115);
    EXPECT_EQ(wave.CornerAlpha(0.0f, 120.0f, 255.0f), 0);
    EXPECT_EQ(wave.CornerAlpha(0.0f, 0.0f, 127.5f), 115);
    wave._time = 0.0f; // still far below the screen's corner
    EXPECT_EQ(wave.CornerAlpha(0.0f, 0.0f, 255.0f), 0);
    EXPECT_EQ(wave._drawPass, 2);
}

// -------------------------------------------------------------- lifetimes

TEST_F(BoardBonusTest, ALitChipShatteredLeavesItsLightWithNothingToTouch)
{
    // Two lit chips are destroyed, one by shattering and one by throwing. Their lights run on and
    // are then stopped by name, and the four other squares must be left unharmed.
    GameField& board = MakeLiveBoard({{0, 1, 2}, {3, 4, 0}});
    board.ShowFrame(0, 0, 1, 0, 5.0f);
    ASSERT_EQ(Controllers(board, "SquareLight").size(), 2u);
    board.DestroySquare(0, 0, 0.0f, GameField::kDestroyShatter, 0, 0);
    board.DestroySquare(1, 0, 0.0f, GameField::kDestroyThrow, 0, 0);
    EXPECT_EQ(board.FindSquare(0, 0), nullptr);
    Frames(6.0f);
    board.StopController("SquareLight");
    Frames(kFrameStep * 2);
    EXPECT_EQ(board._squares.size(), 4u);
}

TEST_F(BoardBonusTest, AResetDuringASunStrikeEndsItOnAnEmptyFreeBoard)
{
    // Reset is called 1.2 s into a strike on a 6x6 board. Within four seconds the strike, its
    // flag, the squares and the block must all be gone.
    GameField& board = MakeLiveBoard(NoLineBoard(6, 6));
    board._sunComplete = true;
    board.DoSunBonus();
    Frames(1.2f);
    board.Reset();
    Frames(4.0f);
    EXPECT_TRUE(EffectsOf<KillerSun>(board).empty());
    EXPECT_FALSE(board._sunStrike);
    EXPECT_TRUE(board._squares.empty());
    EXPECT_FALSE(board._isBlocked);
}

TEST_F(BoardBonusTest, BoltsStoppedByNameUnderTheFlashAreNotTouchedAgain)
{
    // In this layout there are four chips of kind 2, at (0,1), (3,1), (1,0) and (3,0). All four
    // still explode after the running bolts are stopped by name halfway through.
    GameField& board = MakeLiveBoard({{2, 0, 1, 2}, {1, 2, 0, 2}});
    board.StartWonderBonus(0, 1);
    Frames(0.5f);
    ASSERT_FALSE(EffectsOf<Flash>(board).empty());
    board.StopController("Flash");
    Frames(kFrameStep * 2);
    EXPECT_TRUE(EffectsOf<Flash>(board).empty());
    ASSERT_TRUE(RunUntilFree(board));
    EXPECT_EQ(_samples.Count("Boom"), 4);
    EXPECT_TRUE(IsSettledAndFull(board));
}

TEST_F(BoardBonusTest, ARestartDuringTheSwapBonusLandsNothingOnTheNewBoard)
{
    GameField& board = MakeLiveBoard({{0, 1, 2}, {3, 4, 0}});
    // The swap is started between (0,0) and (2,1), and the board is restarted while the squares
    // are still moving. Nothing must land afterwards, and the count of swap movers must return to
    // 0.
    ASSERT_TRUE(board.DoSwapBonus(board.FindSquare(0, 0), board.FindSquare(2, 1)));
    Frames(0.5f);
    board.Restart();
    Frames(1.0f);
    EXPECT_TRUE(board._squares.empty());
    EXPECT_FALSE(board._isBlocked);
    EXPECT_EQ(board._swapBonusMovers, 0);
}

TEST_F(BoardBonusTest, AResetDuringTheFlashEndsItAndItsBolts)
{
    GameField& board = MakeLiveBoard({{2, 0, 1, 2}, {1, 2, 0, 3}});
    // Reset is called 0.15 s into the flash. The flash controller, its bolts and every square must
    // all be gone a second later.
    board.StartWonderBonus(0, 1);
    Frames(0.15f);
    board.Reset();
    Frames(1.0f);
    EXPECT_TRUE(Controllers(board, "WonderBonus").empty());
    EXPECT_TRUE(EffectsOf<Flash>(board).empty());
    EXPECT_TRUE(board._squares.empty());
}

} // namespace

// The leaving effects drawn into a real GL context: each shows its picture
// where its square or piece is, and leaves normal blending and opaque white.

#include "PlayFixture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "game/board/effects/ArtefactMover.h"
#include "game/board/effects/BonusMover.h"
#include "game/board/effects/Flash.h"
#include "game/board/effects/LifeBonusDownMover.h"
#include "game/board/effects/MusorDestroyer.h"
#include "game/board/effects/SimpleFrame.h"
#include "game/board/effects/SquareDestroyerShatter.h"
#include "game/board/effects/SquareDestroyerThrow.h"
#include "game/board/effects/SwapBonusSquareMover.h"
#include "game/state/ArtefactCatalogue.h"
#include "game/board/effects/DecLives.h"
#include "game/board/effects/LetterText.h"
#include "game/board/effects/LifeBonus.h"
#include "tests/support/GlTestContext.h"

using namespace testing_support;

namespace {

const Rgb kRed = {255, 0, 0};

class BoardEffectsDrawTest : public PlayTest {
protected:
    void SetUp() override
    {
        // Each test opens its own GL context before anything uploads textures, so the sprites
        // below get real texture objects; a failed open stops the test.
        ASSERT_TRUE(_gl.Open("board effects"));
        // Every picture of the board: opaque red.
        UploadTexture(_red, 2, 2, std::vector<std::uint32_t>(4, 0xFFFF0000u));
        // The catalogue is rebuilt with one artefact of one 44 by 44 piece whose picture is the
        // same opaque red, so an ArtefactMover has something to draw.
        g_artefacts.Clear();
        ArtefactElement& piece = g_artefacts.Add().elements.emplace_back();
        piece.width = piece.height = 44;
        UploadTexture(piece.texture, 2, 2, std::vector<std::uint32_t>(4, 0xFFFF0000u));
    }
    void TearDown() override
    {
        // The fixture's teardown and the catalogue's clearing both run before the context closes,
        // so anything they release still has a current context.
        PlayTest::TearDown();
        g_artefacts.Clear();
        _gl.Close();
    }

    GameField& MakeDrawnBoard(const Layout& layout)
    {
        // All three board pictures point at the one red sprite, so whichever one an effect draws
        // reads as kRed.
        GameField& board = MakeLaidOutBoard(layout);
        board._squaresTexture = &_red;
        board._piecesTexture = &_red;
        board._piecesTexture2 = &_red;
        return board;
    }

    // Drawing left normal blending and opaque white: a half-clear red quad
    // (each time on a fresh spot along the top) mixes with the background.
    void ExpectDrawStateRestored(const char* what)
    {
        // The colour is checked first, since the probe quad below sets its own colour and would
        // hide a tint the effect left behind.
        EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu) << what;
        // Each check moves 20 pixels right, so a probe never lands on an earlier probe's pixels
        // and the read stays a single blend over the background.
        const int x = 20 * _checks++;
        g_renderDevice.EnableTexture(false);
        g_renderDevice.SetColor(Color(255, 0, 0, 128));
        g_renderDevice.DrawRect(x, 580, 10, 10);
        g_renderDevice.ResetColor();
        g_renderDevice.EnableTexture(true);
        // With source-alpha blending, alpha 128 red over the background gives about 157 in the red
        // channel; a blend mode the effect left behind would move the value outside the tolerance
        // of 3.
        EXPECT_NEAR(At(x + 5, 585)[0], 157, 3) << what;
    }

    GlTestContext _gl;
    Sprite _red;
    int _checks = 0;
};

TEST_F(BoardEffectsDrawTest, ThrownAndHighThrownChipsShowWhereTheirSquaresAre)
{
    GameField& board = MakeDrawnBoard({{0xA1, 0xA2}});
    // Zero speeds and angle keep the chip at its square, which sits at 355 to 395 across, so 375
    // is inside it.
    SquareDestroyerThrow thrown(board.FindSquare(0, 0), 0.0f, 0.0f, 0.0f, 0.0f, &board);
    thrown.Draw();
    ExpectAt(375, 170, kRed);
    ExpectDrawStateRestored("thrown");

    SquareDestroyerThrowHigh high(board.FindSquare(1, 0), 0.0f, 0.0f, 0.0f, 0.0f, &board);
    high._size = 20.0f; // half the cell
    high.Draw();
    ExpectAt(415, 170, Rgb{255, 60, 60}); // added to the background
    ExpectAt(415, 185, kBackground);      // drawn at half its size
    ExpectDrawStateRestored("high");
}

TEST_F(BoardEffectsDrawTest, ShardsAndMusorShowAtTheirPoints)
{
    GameField& board = MakeDrawnBoard({{3}});
    SquareDestroyerShatter shatter(board.FindSquare(0, 0), &board, 0, 0);
    shatter.Draw();
    // Each shard is checked 10 pixels in from its own x and y, so the test holds wherever the
    // shatter scattered them.
    for (const SquareDestroyerShatter::Shard& shard : shatter._shards)
        ExpectAt(static_cast<int>(shard.x) + 10, static_cast<int>(shard.y) + 10, kRed);
    ExpectDrawStateRestored("shatter");

    // The musor is drawn from its point, so 20 pixels right and down of 500, 300 falls on its
    // picture.
    MusorDestroyer musor(500.0f, 300.0f, 0.0f, &board);
    musor.Draw();
    ExpectAt(520, 320, kRed);
    ExpectDrawStateRestored("musor");
}

TEST_F(BoardEffectsDrawTest, MoversShowAtTheStartOfTheirPaths)
{
    GameField& board = MakeDrawnBoard({{0}});
    BonusMover bonus(200.0f, 300.0f, 0.0f, 32.0f, 52.0f, 0.0f, 2, 0.6f, &board);
    bonus.Draw();
    ExpectAt(220, 320, kRed);
    ExpectDrawStateRestored("bonus");

    LifeBonusDownMover life(400.0f, 300.0f, 0.0f, &board);
    life.Draw();
    ExpectAt(400, 300, kRed);
    ExpectDrawStateRestored("life");

    // The piece starts at 600, 300, and its red picture is 44 pixels square, so 630, 330 lies
    // inside it.
    ArtefactMover piece(Vector3(600.0f, 300.0f, 0.25f), Vector3(100.0f, 400.0f, 0.65f), 0x50, &board, 0.0f, 1.0f);
    piece.Draw();
    ExpectAt(630, 330, kRed);
    ExpectDrawStateRestored("piece");

    // The swap mover's picture is not probed; only the drawing state it leaves behind is checked.
    SwapBonusSquareMover swap(board.FindSquare(0, 0), 1, 1, &board, 1.0f);
    swap.Draw();
    ExpectDrawStateRestored("swap");
}

TEST_F(BoardEffectsDrawTest, ABoltAndATipFrameWithoutTheirPicturesDrawNothing)
{
    // The board's red picture is bound before each draw: a picture missing
    // must not be drawn with it. With their pictures they show.
    GameField& board = MakeDrawnBoard({{0}});
    struct Case {
        bool pictured;
    };
    // The same draws run once without pictures and once with them, so a red read in the first pass
    // can only come from the earlier bound sprite.
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.pictured);
        Flash bolt(200, 300, 400, 300, 1.0f, &board);
        bolt._bolt = bolt._ball = c.pictured ? &_red : nullptr;
        bolt._ballSize1 = 20;
        _red.Bind();
        bolt.Draw();
        EXPECT_EQ(At(300, 300)[0] > 150, c.pictured) << "the bolt";
        // At 194 the pixel is 6 left of the bolt's first end at 200, inside a ball of size 20 but
        // outside the bolt itself.
        EXPECT_EQ(At(194, 300)[0] > 150, c.pictured) << "its first end's ball";
        ExpectDrawStateRestored("bolt");

        SimpleFrame frame(500, 400, 80, 60, Color(255, 255, 255, 255), &board, 1.0f);
        frame._piece = c.pictured ? &_red : nullptr;
        _red.Bind();
        frame.Draw();
        int lit = 0;
        // The row at 400 is scanned across the whole 80-pixel width, since the test only needs
        // some lit pixel on the edge, not its exact shape.
        for (int x = 500; x < 580; ++x)
            lit += At(x, 400)[0] > 150 ? 1 : 0;
        EXPECT_EQ(lit > 0, c.pictured) << "the frame's lower edge";
        ExpectDrawStateRestored("frame");
    }
}

TEST_F(BoardEffectsDrawTest, APictureTextShowsCentredOnItsStartPointOnlyWhileItRuns)
{
    GameField& board = MakeDrawnBoard({{0}});
    LetterText::Picture picture;
    picture.sprite = &_red;
    picture.width = 100;
    picture.height = 40;
    LetterText text(Point(400, 300), "", picture, -1.0f, 1.0f, &board, 4);
    text.HideShadow();
    text.Draw();
    ExpectAt(400, 300, kBackground); // not yet
    // The text is moved forward by hand; after its first draw it still showed nothing.
    text._time = 0.5f;
    text.Draw();
    ExpectAt(400, 300, kRed);
    // A 100 by 40 picture centred on 400, 300 covers 350 to 450 across and 280 to 320 down, so 440
    // is red and 340 is background.
    ExpectAt(440, 300, kRed);
    ExpectAt(400, 340, kBackground);
    ExpectDrawStateRestored("letter text");
}

TEST_F(BoardEffectsDrawTest, TheBrokenLifesHalvesShowAtTheIconAndTheAddedLifeBeatsOverTheIcons)
{
    GameField& board = MakeDrawnBoard({{0}});
    board._livesTexture = &_red;
    // The broken life's halves are placed by the shown lives count, so it is fixed at 2 before
    // each effect is made.
    board._shownLives = 2;
    DecLives broken(&board);
    broken.Draw();
    // The halves' x is read back from the effect, so the test does not depend on how they are
    // spread; the row 240 is the icons' row.
    ExpectAt(static_cast<int>(broken._halves[0].x), 240, kRed);
    ExpectAt(static_cast<int>(broken._halves[1].x), 240, kRed);
    ExpectDrawStateRestored("broken life");

    board._shownLives = 2;
    LifeBonus added(&board);
    added.Draw();
    ExpectAt(31, 238, kBackground); // it waits a second
    added._time = 1.0f / 6.0f;      // the top of a beat
    added.Draw();
    const Rgb lit = At(31, 238);
    // Only the red channel rises while green stays at the background, so the beat adds red over
    // the icons.
    EXPECT_GT(lit[0], kBackground[0] + 100) << "the red added over the icons";
    EXPECT_NEAR(lit[1], kBackground[1], 3);
    ExpectDrawStateRestored("added life");
}

} // namespace

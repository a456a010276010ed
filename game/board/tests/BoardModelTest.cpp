// The board's shared data: kinds, cells under a point, atlas cells, turned
// cells, angles, the pointer's tip text, the bonus buttons and the square's
// highlight.

#include "BoardFixture.h"

#include "engine/render/Sprite.h"
#include "game/board/BoardMath.h"
#include "game/board/HoverRect.h"
#include "game/board/Square.h"
#include "game/board/SquareKinds.h"
#include "game/board/ValueSlot.h"

#include <cmath>

namespace {

struct KindCase {
    int kind;
    bool matchable;
};

class KindPredicate : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindPredicate, MatchableKindsAreTheColourSquares)
{
    EXPECT_EQ(IsSquareKind(GetParam().kind), GetParam().matchable) << GetParam().kind;
}

// The cases sit on both sides of each edge: 0 to 47 and 160 to 207 are accepted, and -1, 48, 159
// and 208, one step outside, are not.
INSTANTIATE_TEST_SUITE_P(Edges, KindPredicate,
                         ::testing::Values(KindCase{-1, false}, KindCase{0, true}, KindCase{47, true},
                                           KindCase{48, false}, KindCase{159, false}, KindCase{160, true},
                                           KindCase{207, true}, KindCase{208, false}));

TEST(SquareKinds, FixedArtefactAndBonusKinds)
{
    // Fixed kinds are checked at the ends of their runs, such as 0x10 and 0x2F, while the bonus
    // kind 0x40, the artefact kinds 0x50 and 0x9F, and 0xD1 just past musor are not fixed.
    for (int kind : {0x10, 0x2F, 0x30, 0xA3, 0xB0, 0xCF, 0xD0})
        EXPECT_TRUE(IsFixedKind(kind)) << kind;
    for (int kind : {-1, 0x0F, 0x40, 0x50, 0x9F, 0xD1})
        EXPECT_FALSE(IsFixedKind(kind)) << kind;
    // A press takes musor, never a covered group.
    for (int kind : {0x10, 0x2F, 0x30, 0xA3, 0xB0, 0xCF})
        EXPECT_TRUE(IsCoveredGroup(kind)) << kind;
    for (int kind : {-1, 0x0F, 0x40, 0x9F, 0xD0})
        EXPECT_FALSE(IsCoveredGroup(kind)) << kind;
    EXPECT_FALSE(IsArtefactKind(0x4F));
    EXPECT_TRUE(IsArtefactKind(0x50));
    EXPECT_TRUE(IsArtefactKind(0x9F));
    EXPECT_FALSE(IsArtefactKind(0xA0));
    // In the cases shown, a stock bonus's number is its kind minus 0x40, so 0x43 gives 3; the
    // other kinds give -1.
    EXPECT_EQ(BonusNumber(0x40), 0);
    EXPECT_EQ(BonusNumber(0x43), 3);
    EXPECT_EQ(BonusNumber(0x48), -1); // bonus 5 is not a stock bonus
    EXPECT_EQ(BonusNumber(0x4C), -1);
    EXPECT_EQ(BonusNumber(0x03), -1);
}

class PointToCellTest : public BoardTest {};

// With 40-pixel cells the board reaches 220 across and 180 up, but the origin's lines and those
// far edges are outside: (219, 101) gives column (219 - 100) / 40 = 2, the last one, and 220 would
// give 3, past the width.
TEST_F(PointToCellTest, BorderLinesAreOutsideAndTheLastColumnInside)
{
    GameField& board = MakeBoard();
    board.SetOrigin(100, 100);
    board._width = 3;
    board._height = 2;
    struct Case {
        int x, y;
        bool inside;
        int cellX, cellY;
    };
    const Case cases[] = {
        {100, 150, false, 0, 0}, // the left border line
        {150, 100, false, 0, 0}, // the bottom border line
        {101, 101, true, 0, 0},   {219, 101, true, 2, 0}, // the last column
        {220, 101, false, 0, 0},  {101, 179, true, 0, 1}, {101, 180, false, 0, 0},
    };
    for (const Case& c : cases) {
        Point cell;
        EXPECT_EQ(board.PointToCell(c.x, c.y, cell), c.inside) << c.x << ", " << c.y;
        if (c.inside) {
            EXPECT_EQ(cell.x, c.cellX) << c.x << ", " << c.y;
            EXPECT_EQ(cell.y, c.cellY) << c.x << ", " << c.y;
        }
    }
}

TEST(BoardMath, AtlasCellsRunSixARowFromTheTexturesTop)
{
    // The cells are shares of the power-of-two texture the atlas is padded
    // into: the atlas at 512, a smaller one padded into 512, and the same
    // one at its own size all give the same pixels of that texture (for
    // the smaller one, counted from the picture's lower-left corner).
    struct Picture {
        int imageSide, textureSide;
    };
    struct Case {
        int index;
        float left, bottom; // pixels of the 512-pixel texture, y up
    };
    for (const Picture& p : {Picture{512, 512}, Picture{480, 512}, Picture{480, 480}}) {
        SCOPED_TRACE(p.textureSide);
        Sprite atlas;
        atlas.imageWidth = atlas.imageHeight = p.imageSide;
        atlas.textureWidth = atlas.textureHeight = p.textureSide;
        const float texture = static_cast<float>(p.textureSide);
        // Cells are 80 pixels, six to a row from the texture's top: index i is column i % 6 and
        // row i / 6, so 7 gives left 80 and bottom 512 - 2 · 80 = 352.
        for (const Case& c : {Case{0, 0.0f, 432.0f}, Case{5, 400.0f, 432.0f}, Case{7, 80.0f, 352.0f},
                              Case{12, 0.0f, 272.0f}, Case{35, 400.0f, 32.0f}}) {
            const TextureWindow cell = AtlasCell(atlas, c.index);
            EXPECT_FLOAT_EQ(cell.uLeft, c.left / texture) << c.index;
            EXPECT_FLOAT_EQ(cell.uRight, (c.left + 80.0f) / texture) << c.index;
            EXPECT_FLOAT_EQ(cell.vBottom, c.bottom / texture) << c.index;
            EXPECT_FLOAT_EQ(cell.vTop, (c.bottom + 80.0f) / texture) << c.index;
            // An inset of 1/128 moves the left edge right and the top edge down by 4 pixels, which
            // is 1/128 of 512.
            const TextureWindow inset = AtlasCell(atlas, c.index, 1.0f / 128.0f);
            EXPECT_FLOAT_EQ(inset.uLeft, (c.left + 4.0f) / texture) << c.index;
            EXPECT_FLOAT_EQ(inset.vTop, (c.bottom + 76.0f) / texture) << c.index;
        }
        // Glow cells are 128 pixels along the texture's top, so index 2 spans 256 to 384 across
        // and 384 to 512 up.
        const TextureWindow glow = AtlasGlow(atlas, 2);
        EXPECT_FLOAT_EQ(glow.uLeft, 256.0f / texture);
        EXPECT_FLOAT_EQ(glow.uRight, 384.0f / texture);
        EXPECT_FLOAT_EQ(glow.vBottom, 384.0f / texture);
        EXPECT_FLOAT_EQ(glow.vTop, 512.0f / texture);
        const TextureWindow frame = FrameCell(atlas, 1, true);
        EXPECT_FLOAT_EQ(frame.uLeft, 192.0f / texture);
        EXPECT_FLOAT_EQ(frame.uRight, 352.0f / texture);
        EXPECT_FLOAT_EQ(frame.vBottom, 160.0f / texture);
        EXPECT_FLOAT_EQ(frame.vTop, 320.0f / texture);
    }
    // The numbers the board was drawn with for the 512-pixel atlas.
    Sprite atlas;
    atlas.imageWidth = atlas.imageHeight = atlas.textureWidth = atlas.textureHeight = 512;
    EXPECT_EQ(AtlasCell(atlas, 7).uLeft, 0.15625f);
    EXPECT_EQ(AtlasCell(atlas, 7).vBottom, 0.6875f);
    EXPECT_EQ(AtlasCell(atlas, 35).vBottom, 0.0625f);
    EXPECT_EQ(AtlasCell(atlas, 29, 1.0f / 128.0f).uRight, 0.9375f - 1.0f / 128.0f);
    EXPECT_EQ(AtlasGlow(atlas, 3).uLeft, 0.75f);
}

TEST(BoardMath, QuarterTurnsOfACell)
{
    // Each quarter turn takes (x, y) to (y, -x - 1): (2, 5) goes to (5, -3), (-3, -6) and (-6, 2),
    // and the rule applied once more gives back (2, 5).
    EXPECT_EQ(RotateCell(2, 5, 0), Point(2, 5));
    EXPECT_EQ(RotateCell(2, 5, 1), Point(5, -3));
    EXPECT_EQ(RotateCell(2, 5, 2), Point(-3, -6));
    EXPECT_EQ(RotateCell(2, 5, 3), Point(-6, 2));
}

TEST(BoardMath, AngleAndFalloffAtNoHorizontalDistance)
{
    // With no horizontal distance the angle is 1.570795 signed by y, with y = 0 taking the
    // negative value; straight left gives 3.14159.
    EXPECT_FLOAT_EQ(Angle(0.0f, 3.0f), 1.570795f);
    EXPECT_FLOAT_EQ(Angle(0.0f, -3.0f), -1.570795f);
    EXPECT_FLOAT_EQ(Angle(0.0f, 0.0f), -1.570795f);
    EXPECT_FLOAT_EQ(Angle(-1.0f, 0.0f), 3.14159f);
    EXPECT_FLOAT_EQ(Angle(1.0f, 1.0f), std::atan(1.0f));

    // The fourth argument against the fifth sets the falloff: 5 of 10 gives cos(0.5 · 1.570795), 0
    // gives 1 and 10 gives 0.
    EXPECT_FLOAT_EQ(Falloff(4.0f, 0.0f, 4.0f, 5.0f, 10.0f), std::cos(0.5f * 1.570795f));
    EXPECT_FLOAT_EQ(Falloff(4.0f, 0.0f, 4.0f, 0.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(Falloff(4.0f, 0.0f, 4.0f, 10.0f, 10.0f), 0.0f);
}

TEST(ValueSlot, APushedTextWaitsForTheShownOneToFadeOutThenFadesIn)
{
    TextBlock first, second;
    ValueSlot slot;
    slot.Push(&first); // an empty slot shows it at once
    EXPECT_EQ(slot._titleShown, &first);
    EXPECT_TRUE(slot._titleFading);
    // Alpha rises at 1024 per second: 0.1 s gives 102.4, and the next 0.2 s would reach 307.2 but
    // stops at 255.
    slot.Step(0.1f);
    EXPECT_FLOAT_EQ(slot._titleAlpha, 102.4f);
    slot.Step(0.2f);
    EXPECT_FLOAT_EQ(slot._titleAlpha, 255.0f);

    // The shown text first fades out at the same rate, 255 - 0.2 · 1024 = 50.2 after 0.2 s, before
    // the pushed one appears.
    slot.Push(&second);
    EXPECT_EQ(slot._titleShown, &first);
    slot.Step(0.2f);
    EXPECT_EQ(slot._titleShown, &first);
    EXPECT_NEAR(slot._titleAlpha, 50.2f, 0.01f);
    slot.Step(0.05f); // past 255 / 1024 s
    // When the alpha would drop below zero the waiting text takes over at exactly 0, the overshoot
    // not carried over, and fades in.
    EXPECT_EQ(slot._titleShown, &second);
    EXPECT_FLOAT_EQ(slot._titleAlpha, 0.0f);
    EXPECT_TRUE(slot._titleFading);
    slot.Step(0.25f);
    EXPECT_FLOAT_EQ(slot._titleAlpha, 255.0f);

    slot.Clear(); // fades out and ends empty
    // 0.3 s is 307.2 of alpha, more than the 255 needed to fade out, so the slot ends empty.
    slot.Step(0.3f);
    EXPECT_EQ(slot._titleShown, nullptr);
}

TEST(HoverRect, AButtonWithoutStockIsNeverHit)
{
    // The box covers x from 200 up to but not including 240, and y from 50 up to but not including
    // 90.
    HoverRect button;
    button.left = 200.0f;
    button.top = 50.0f;
    button.size = 40;
    button.state = HoverRect::kHovered;
    button.count = 0;
    // With no stock even an inside point misses, and a miss leaves the state as it was rather than
    // resetting it.
    EXPECT_FALSE(button.Test(Point(210, 60)));
    EXPECT_EQ(button.state, HoverRect::kHovered);

    button.count = 1;
    EXPECT_FALSE(button.Test(Point(240, 60))); // the right edge is outside
    EXPECT_FALSE(button.Test(Point(210, 90)));
    EXPECT_EQ(button.state, HoverRect::kHovered);
    EXPECT_TRUE(button.Test(Point(200, 50)));
    EXPECT_EQ(button.state, HoverRect::kChosen);
}

class SquareTest : public BoardTest {};

TEST_F(SquareTest, HighlightPlaysOnlyOnAnUnselectedPlainSquareNotYetHighlighted)
{
    struct Case {
        const char* what;
        int kind;
        bool selected;
        bool highlighted;
        bool plays;
    };
    // The locked kind 0x13 plays like a plain square, while the bonus kind 0x40, a selected square
    // and an already highlighted one do not.
    for (const Case& c : {Case{"plain", 3, false, false, true}, Case{"selected", 3, true, false, false},
                          Case{"bonus", 0x40, false, false, false}, Case{"highlighted", 3, false, true, false},
                          Case{"locked", 0x13, false, false, true}}) {
        Square square(0, 0, 0.0f, 0.0f, c.kind);
        // With 72 frames the highlight takes the second half, frames 36 through 71.
        square.anim.frameCount = 72;
        square.selected = c.selected;
        square.highlighted = c.highlighted;
        const int firstBefore = square.anim.first;
        const bool playingBefore = square.anim.playing;
        Square::PlayHighlight(&square);
        EXPECT_EQ(square.highlighted, c.plays || c.highlighted) << c.what;
        if (c.plays) {
            EXPECT_EQ(square.anim.first, 36) << c.what;
            EXPECT_EQ(square.anim.last, 71) << c.what;
            EXPECT_TRUE(square.anim.playing) << c.what;
        } else {
            EXPECT_EQ(square.anim.first, firstBefore) << c.what;
            EXPECT_EQ(square.anim.playing, playingBefore) << c.what;
        }
    }
    // Each static helper is called with a null square; the test passes as long as none of them
    // crashes.
    Square::PlayHighlight(nullptr);
    Square::Select(nullptr);
    Square::Deselect(nullptr);
    Square::RestoreFrame(nullptr);
}

TEST_F(SquareTest, ABouncingSquareSettlesOnItsRestingHeight)
{
    Square square(1, 2, 40.0f, 80.0f, 2);
    square.SetBounce(-100.0f, 0.25f, 800.0f, 80.0f);
    square.StartBounce();
    square.Update(0.1f);
    // After 0.1 s the height is 80 + 0.1 · 100 - 800 · 0.1² / 2 = 86: a first argument of -100
    // makes the square move up at 100 per second against a pull of 800.
    EXPECT_FLOAT_EQ(square.position.y, 80.0f + 0.1f * 100.0f - 800.0f * 0.01f / 2.0f);
    square.Update(0.2f);
    // Past the 0.25 s given to SetBounce the bounce is over and the square rests at exactly 80.
    EXPECT_FALSE(square.IsBouncing());
    EXPECT_FLOAT_EQ(square.position.y, 80.0f);
}

} // namespace

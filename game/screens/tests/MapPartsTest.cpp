// The world map's small parts: the tip's outline test, the symbol sheet,
// the flag's cloth, the text queue, the level texts file, the statistics'
// time text and the message box's size.

#include "engine/render/Sprite.h"
#include "game/screens/FlagCloth.h"
#include "game/screens/GameStatistics.h"
#include "game/screens/LevelTextsFile.h"
#include "game/screens/MapTextQueue.h"
#include "game/screens/MessageBox.h"
#include "game/screens/TipOutline.h"
#include "game/screens/WaypointSheet.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testing_support;

namespace {

// The corner tip's outline, placed at its anchor (60, 470).
std::vector<Point> TipOutlineAtAnchor()
{
    std::vector<Point> outline;
    for (const Point& corner : {Point(41, 5), Point(59, 50), Point(36, 71), Point(7, 64), Point(0, 34)})
        outline.push_back(corner + Point(60, 470));
    return outline;
}

} // namespace

// The anchor (60, 470) is corner offset (0, 0). That lies outside because the five corners run
// from (0, 34) to (41, 5) and never reach that corner of their box. The point (90, 510), offset
// (30, 40), lies well inside.
TEST(TipOutline, InsideOutsideAndOnTheEdges)
{
    const std::vector<Point> outline = TipOutlineAtAnchor();
    EXPECT_TRUE(IsInsideOutline(outline, Point(90, 510)));
    EXPECT_FALSE(IsInsideOutline(outline, Point(60, 470)));  // the anchor lies outside
    // Offset (65, 70) from the anchor is past the widest corner at x 59, so it lies outside.
    EXPECT_FALSE(IsInsideOutline(outline, Point(125, 540)));
    // Corners and points on edges count as inside; no NaN loses them.
    for (const Point& corner : outline)
        EXPECT_TRUE(IsInsideOutline(outline, corner));
}

TEST(TipOutline, FlatTrianglesHaveNoArea)
{
    // Collinear corners: the product under the root rounds to a little
    // above or below 0; the area stays a small number, never a NaN.
    for (int n = 1; n < 200; ++n) {
        // The three corners all lie on the line y = 3x, so the true area is 0. Only rounding may
        // leave a trace, so the bound of 5 is loose on purpose.
        const float area = TriangleArea(Point(0, 0), Point(n, 3 * n), Point(2 * n, 6 * n));
        EXPECT_FALSE(std::isnan(area)) << n;
        EXPECT_LT(area, 5.0f) << n;
    }
    // A right triangle with legs 4 and 3: half of 4 * 3 is 6.
    EXPECT_FLOAT_EQ(TriangleArea(Point(0, 0), Point(4, 0), Point(0, 3)), 6.0f);
}

TEST(TipOutline, FewerThanThreeCornersHoldNothing)
{
    // Neither an empty list nor a two-corner line can enclose a point, even one lying on the line.
    EXPECT_FALSE(IsInsideOutline({}, Point(0, 0)));
    EXPECT_FALSE(IsInsideOutline({Point(0, 0), Point(10, 10)}, Point(5, 5)));
}

TEST(WaypointSheet, CellsOfTheSheetAndTheBadges)
{
    Sprite sheet;
    sheet.imageWidth = sheet.textureWidth = 128;
    sheet.imageHeight = sheet.textureHeight = 256;
    // On a 128 by 256 sheet a cell is 32 by 32 pixels: a quarter of the width and an eighth of the
    // height. Stage 0 takes the top-left cell.
    const TextureWindow first = StageCell(sheet, 0, true);
    EXPECT_FLOAT_EQ(first.uLeft, 0.0f);
    EXPECT_FLOAT_EQ(first.uRight, 0.25f);
    EXPECT_FLOAT_EQ(first.vBottom, 0.875f);
    EXPECT_FLOAT_EQ(first.vTop, 1.0f);
    // Stage 6 with false lands one column right, in the seventh row from the top. Its v runs from
    // 1 - 6/8 = 0.25 down to 0.125.
    const TextureWindow other = StageCell(sheet, 6, false);
    EXPECT_FLOAT_EQ(other.uLeft, 0.25f);
    EXPECT_FLOAT_EQ(other.uRight, 0.5f);
    EXPECT_FLOAT_EQ(other.vBottom, 0.125f);
    EXPECT_FLOAT_EQ(other.vTop, 0.25f);
    // A ninth stage starts the second column.
    EXPECT_FLOAT_EQ(StageCell(sheet, 8, true).uLeft, 0.5f);
    EXPECT_FLOAT_EQ(StageCell(sheet, 8, true).vBottom, 0.875f);

    // The fixed symbols sit in the cells right of the stage columns. These expectations pin each
    // one's column by u and its row by v, counted in eighths down from the top.
    EXPECT_FLOAT_EQ(CurrentCell(sheet, false).uLeft, 0.75f);
    EXPECT_FLOAT_EQ(CurrentCell(sheet, true).vBottom, 0.875f);
    EXPECT_FLOAT_EQ(LockedCell(sheet, true).uLeft, 0.5f);
    EXPECT_FLOAT_EQ(LockedCell(sheet, true).vBottom, 0.75f);
    EXPECT_FLOAT_EQ(GlowCell(sheet).uRight, 0.75f);
    EXPECT_FLOAT_EQ(GlowCell(sheet).vBottom, 0.625f);
    // Badge row 2 is the third row from the top, from 1 - 3/8 = 0.625 to 1 - 2/8 = 0.75.
    EXPECT_FLOAT_EQ(BadgeRow(sheet, 2).vBottom, 0.625f);
    EXPECT_FLOAT_EQ(BadgeRow(sheet, 2).vTop, 0.75f);

    // A sheet padded into a larger texture keeps its cells on its pixels.
    Sprite padded;
    padded.imageWidth = 120;
    padded.imageHeight = 250;
    padded.textureWidth = 128;
    padded.textureHeight = 256;
    const TextureWindow top = StageCell(padded, 0, false);
    // Cells stay 32 pixels even though the image is only 120 wide, so column 1 still starts at
    // pixel 32.
    EXPECT_FLOAT_EQ(top.uLeft, 32.0f / 128.0f);
    // Rows are counted down from the image's top at pixel 250, not from the texture's top at 256.
    // Row 0 therefore runs from 250 to 250 - 32 = 218.
    EXPECT_FLOAT_EQ(top.vBottom, 218.0f / 256.0f);
    EXPECT_FLOAT_EQ(top.vTop, 250.0f / 256.0f);
    // A badge row spans the image's full 120 pixels, not the texture's 128.
    EXPECT_FLOAT_EQ(BadgeRow(padded, 0).uRight, 120.0f / 128.0f);
}

TEST(FlagCloth, HeldAtThePoleAndShadedBySwing)
{
    // Several swing times check that the pole's edge and the colour rule hold whatever the time.
    for (float t : {0.0f, 1.3f, 7.9f}) {
        const FlagClothEdges edges = ComputeFlagCloth(t, false);
        // The first edge is the pole's side: it does not move.
        EXPECT_FLOAT_EQ(edges[0].lower.x, 14.0f);
        EXPECT_FLOAT_EQ(edges[0].lower.y, 32.0f);
        EXPECT_FLOAT_EQ(edges[0].upper.y, 64.0f);
        // At the pole, red 192 and green 63 add up to 255, as the loop below asserts for every
        // edge.
        EXPECT_EQ(edges[0].colour, Color(192, 63, 192, 255));
        EXPECT_FLOAT_EQ(edges[16].column, 62.0f);
        for (const ClothEdge& edge : edges) {
            // Red never drops below 129, and green is its complement.
            EXPECT_GE(edge.colour.r, 129);
            EXPECT_EQ(edge.colour.g, 255 - edge.colour.r);
        }
    }
    // With true, every edge is a flat half-transparent grey whatever the swing time.
    for (const ClothEdge& edge : ComputeFlagCloth(2.0f, true))
        EXPECT_EQ(edge.colour, Color(128, 128, 128, 128));
}

TEST(MapTextQueue, OneTextStaysAndTheSameTextIsQueuedOnce)
{
    TextBlock a, b;
    MapTextQueue queue;
    queue.Set(&a);
    // Pushing the text already set leaves one entry: the same pointer is not queued twice.
    queue.Push(&a);
    EXPECT_EQ(queue.texts.size(), 1u);
    // A single text has nothing to scroll to.
    queue.Update(0.1f);
    EXPECT_FALSE(queue.scrolling);
    // Null texts are ignored by both Push and Set.
    queue.Push(nullptr);
    queue.Set(nullptr);
    EXPECT_EQ(queue.texts.size(), 1u);

    // A second text scrolls in over 2.5 seconds and the first goes.
    queue.Push(&b);
    // The first update after a push starts the scroll without advancing it, so the transition is
    // still 0.
    queue.Update(0.1f);
    EXPECT_TRUE(queue.scrolling);
    EXPECT_FLOAT_EQ(queue.transition, 0.0f);
    queue.Update(1.25f);
    // Halfway through the 2.5 seconds the offset is 70.
    EXPECT_NEAR(queue.scrollOffset, 70.0f, 0.01f);
    // The second 1.25 seconds end the scroll. The offset returns to 0, and only the pushed text
    // remains.
    queue.Update(1.25f);
    EXPECT_FALSE(queue.scrolling);
    EXPECT_FLOAT_EQ(queue.scrollOffset, 0.0f);
    ASSERT_EQ(queue.texts.size(), 1u);
    EXPECT_EQ(queue.texts[0], &b);
}

TEST(MapTextQueue, SettingATextDuringAScrollShowsItInItsPlace)
{
    TextBlock a, b, c;
    MapTextQueue queue;
    queue.Set(&a);
    queue.Push(&b);
    // Update(0.0f) starts the scroll; the one-second update then moves it partway.
    queue.Update(0.0f);
    queue.Update(1.0f);
    ASSERT_GT(queue.scrollOffset, 0.0f);
    // Set during a scroll cancels it at once and leaves only the new text.
    queue.Set(&c);
    EXPECT_FALSE(queue.scrolling);
    EXPECT_FLOAT_EQ(queue.scrollOffset, 0.0f);
    ASSERT_EQ(queue.texts.size(), 1u);
    EXPECT_EQ(queue.Last(), &c);
}

TEST(MapTextQueue, ACrossFadeTakesHalfASecond)
{
    TextBlock a, b;
    MapTextQueue queue;
    queue.Set(&a);
    queue.Push(&b);
    // With crossFade set, the change takes 0.5 seconds instead of the 2.5-second scroll, checked
    // at 0.25 and 0.5.
    queue.crossFade = true;
    queue.Update(0.0f);
    queue.Update(0.25f);
    EXPECT_TRUE(queue.scrolling);
    queue.Update(0.25f);
    EXPECT_FALSE(queue.scrolling);
    EXPECT_EQ(queue.Last(), &b);
}

TEST(LevelTextsFile, TextsByStageNameAndNumbersAndTheViewPort)
{
    TempDir dir;
    ScopedLogFile log;
    const std::string file = dir.File("levelTexts.xml");
    // Ids are the stage name, the stage number from 1 and the level number from 1. "Sea_2_1" is
    // therefore stage 1, level 0, and "Land_1_2" is stage 0, level 1. "Sea_2_1" appears twice.
    WriteTextFile(file, "<T><TextViewPort x=\"10\" y=\"20\" width=\"300\" height=\"140\"/>"
                        "<text id=\"Sea_2_1\"><string>first</string></text>"
                        "<text id=\"Sea_2_1\"><string>second</string></text>"
                        "<text id=\"Land_1_2\"><string>a</string><string>b</string></text></T>");
    std::vector<LevelMapStage> stages(2);
    stages[0].name = "Land";
    stages[0].levels.resize(2);
    stages[1].name = "Sea";
    stages[1].levels.resize(1);
    LevelTexts texts;
    ASSERT_TRUE(LoadLevelTextsFile(file, stages, texts));
    EXPECT_EQ(texts.viewPort.x, 10);
    EXPECT_EQ(texts.viewPort.h, 140);
    // There is no "Land_1_1" entry, so the first level of the first stage has no text.
    EXPECT_EQ(texts.Find(0, 0), nullptr);
    ASSERT_NE(texts.Find(0, 1), nullptr);
    EXPECT_EQ(texts.Find(0, 1)->lines.size(), 2u);
    ASSERT_NE(texts.Find(1, 0), nullptr);
    // Of the two "Sea_2_1" entries, the first in the file is the one kept.
    EXPECT_EQ(texts.Find(1, 0)->lines[0].text, "first");
    // Outside the map: nothing, never an overrun.
    EXPECT_EQ(texts.Find(1, 1), nullptr);
    EXPECT_EQ(texts.Find(7, 0), nullptr);
    EXPECT_EQ(texts.Find(-1, 0), nullptr);
    EXPECT_EQ(LevelTextId("X", 2, 5), "X_2_5");
}

TEST(LevelTextsFile, AFileThatDoesNotLoadLeavesEveryTextEmpty)
{
    TempDir dir;
    ScopedLogFile log;
    std::vector<LevelMapStage> stages(1);
    stages[0].levels.resize(3);
    // The three inputs are an empty file, a file cut off inside an attribute, and a file with a
    // mismatched closing tag.
    for (const char* text : {"", "<T><text id=\"", "<T></U>"}) {
        WriteTextFile(dir.File("bad.xml"), text);
        LevelTexts texts;
        EXPECT_FALSE(LoadLevelTextsFile(dir.File("bad.xml"), stages, texts));
        // On failure the view port stays zero-sized and no stage gets a text.
        EXPECT_EQ(texts.viewPort.w, 0);
        EXPECT_EQ(texts.Find(0, 2), nullptr);
    }
    EXPECT_NE(log.Text().find("Can't load the texts"), std::string::npos);
}

TEST(StatisticsTime, MinutesAndSeconds)
{
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{75.4f, " 01:15"}, {600.0f, " 10:00"}, {59.99f, " 00:59"}, {0.0f, " 00:00"},
                 {3599.0f, " 59:59"}, {-3.0f, " 00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatLevelTime(c.seconds), c.text) << c.seconds;
}

TEST(MessageBoxLayout, WidthFromTheWiderOfTextAndButtonRow)
{
    // 80 + 180 + 10 = 270 is more than 200 + 39: W = int(270 * 0.025 + 2) * 40.
    MessageBoxLayout layout = ComputeMessageBoxLayout(200, 50, 60, 32, 80, 48);
    EXPECT_EQ(layout.labelSpan, 180);
    EXPECT_EQ(layout.width, 320);
    EXPECT_EQ(layout.rowHeight, 40);
    EXPECT_EQ(layout.height, 160);
    // A wide text decides; no buttons count 0.
    layout = ComputeMessageBoxLayout(400, 0, 0, 0, 0, 0);
    EXPECT_EQ(layout.width, 480);
    EXPECT_EQ(layout.rowHeight, 0);
    // Without a button row the height is 80, against 160 with the 40-high row above.
    EXPECT_EQ(layout.height, 80);
}

// The pictures of the level screens as the build draws them: each country's
// backdrop and side panel, and the country ornaments the board lays over
// them, checked where they meet what the board draws.

#include "tools/tests/PngPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

PngPicture LoadPicture(const std::string& relative)
{
    PngPicture picture;
    const char* dir = std::getenv("VELMORA_GAME_DIR");
    EXPECT_TRUE(ReadPng(std::string(dir ? dir : "") + "/" + relative, picture)) << relative;
    return picture;
}

// The mean colour of a region of a picture.
struct Mean {
    double r = 0.0, g = 0.0, b = 0.0;
    double Luma() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
    double DistanceTo(const Mean& o) const { return std::fabs(r - o.r) + std::fabs(g - o.g) + std::fabs(b - o.b); }
};

Mean MeanOf(const PngPicture& p, int left, int top, int right, int bottom)
{
    Mean m;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            m.r += p.At(x, y)[0];
            m.g += p.At(x, y)[1];
            m.b += p.At(x, y)[2];
        }
    const double n = static_cast<double>((right - left) * (bottom - top));
    m.r /= n;
    m.g /= n;
    m.b /= n;
    return m;
}

// How far apart two pictures look in a region: the mean colour distance of
// their blocks, a grid of 6 x 6 over the region.
double BlockDistance(const PngPicture& a, const PngPicture& b, int left, int top, int right, int bottom)
{
    double sum = 0.0;
    const int n = 6;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int x0 = left + (right - left) * i / n, x1 = left + (right - left) * (i + 1) / n;
            const int y0 = top + (bottom - top) * j / n, y1 = top + (bottom - top) * (j + 1) / n;
            sum += MeanOf(a, x0, y0, x1, y1).DistanceTo(MeanOf(b, x0, y0, x1, y1));
        }
    return sum / (n * n);
}

TEST(GeneratedLevelScreens, EachCountryHasItsOwnSceneAndPanelWithADarkPlateUnderTheTitle)
{
    std::vector<PngPicture> countries;
    for (int stage = 1; stage <= 7; ++stage) {
        SCOPED_TRACE(stage);
        countries.push_back(LoadPicture("data/textures/board/country" + std::to_string(stage) + ".png"));
        const PngPicture& p = countries.back();
        ASSERT_EQ(p.width, 800);
        ASSERT_EQ(p.height, 600);
        for (std::size_t i = 3; i < p.rgba.size(); i += 4)
            ASSERT_EQ(p.rgba[i], 255) << "opaque";
        // The level's title is drawn in white on the plate at the panel's head.
        EXPECT_LT(MeanOf(p, 24, 20, 256, 62).Luma(), 90.0);
        // The scene is painted, not a flat colour: its rows differ.
        EXPECT_GT(MeanOf(p, 280, 0, 800, 60).DistanceTo(MeanOf(p, 280, 540, 800, 600)), 30.0);
    }
    // No two countries look alike, in their scenes or their panels.
    for (std::size_t a = 0; a < countries.size(); ++a)
        for (std::size_t b = a + 1; b < countries.size(); ++b) {
            SCOPED_TRACE(std::to_string(a + 1) + " and " + std::to_string(b + 1));
            EXPECT_GT(BlockDistance(countries[a], countries[b], 280, 0, 800, 600), 30.0) << "the scenes";
            EXPECT_GT(BlockDistance(countries[a], countries[b], 4, 4, 270, 596), 30.0) << "the panels";
        }
}

TEST(GeneratedLevelScreens, BabylonsBraziersLeaveTheTimeBarsEndsFree)
{
    // The board draws the picture from 24 to 88 points up the screen, row 0
    // at the top; the time bar's frame reaches 30 points up. Rows 56 and
    // below (32 points and lower) stay clear, the braziers stand above.
    const PngPicture torches = LoadPicture("data/textures/board/babylon_torches.png");
    ASSERT_EQ(torches.height, 64);
    int lit = 0;
    for (int y = 0; y < torches.height; ++y)
        for (int x = 0; x < torches.width; ++x) {
            if (y >= 56)
                ASSERT_EQ(torches.At(x, y)[3], 0) << x << ", " << y;
            else if (torches.At(x, y)[3] > 200)
                ++lit;
        }
    EXPECT_GT(lit, 400) << "the braziers are there";
    // Under the flames' points (31 and 484 across, 10 down) stand the bowls.
    for (int x : {31, 484})
        EXPECT_EQ(torches.At(x, 16)[3], 255) << x;
}

// Opaque pixels of a region, rows counted from the top.
int Opaque(const PngPicture& p, int left, int top, int right, int bottom, int above = 8)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += p.At(x, y)[3] > above ? 1 : 0;
    return n;
}

TEST(GeneratedLevelScreens, CarthagesOrnamentsHangWholeInTheirWindowsWithoutStrayBars)
{
    // The board cuts the wall ornament from x 324-480, rows 40-320, hung
    // from (396, 92), and the small one from rows 320-496, hung from
    // (400, 340); both windows share their columns with the frame's pieces,
    // whose shadow row (192-352) and outer half (460-512) show on every
    // board.
    const PngPicture frame = LoadPicture("data/textures/board/scope4.png");
    ASSERT_EQ(frame.width, 512);
    // The wall ornament: nothing cut at its window's top, its ring at the
    // point, its sign below, nothing of it (or of a shadow bar) low in the
    // window.
    EXPECT_EQ(Opaque(frame, 324, 40, 480, 84), 0);
    EXPECT_GT(Opaque(frame, 388, 92, 404, 106, 200), 0) << "the ring";
    EXPECT_GT(Opaque(frame, 356, 125, 436, 190, 200), 2500) << "the sign";
    EXPECT_EQ(Opaque(frame, 324, 200, 480, 352), 0);
    // The small ornament: nothing above its ring, a cord from the ring down
    // to the bar in every row, a boss on the bar, and under the bar only the
    // bar's soft shade.
    EXPECT_EQ(Opaque(frame, 324, 320, 480, 352), 0);
    for (int y = 354; y < 424; ++y)
        EXPECT_GT(Opaque(frame, 388, y, 412, y + 1, 200), 0) << y;
    EXPECT_GT(Opaque(frame, 324, 430, 480, 454, 250), 150 * 20) << "the bar";
    EXPECT_EQ(Opaque(frame, 324, 470, 480, 496, 96), 0);
}

TEST(GeneratedLevelScreens, GreecesBranchesKeepToThePartsOfTheirWindowsBesideTheBoard)
{
    // Column 0 (x 0-40): three climbing branches, rows 0-80, 80-160 and
    // 160-240, laid 21 points beside the board's edges, their near side
    // toward it: the stem climbs the whole window by its near side, and
    // nothing passes x 20, where a column beyond a one-column gap would
    // begin. Columns 1-4: the hanging branches, rows 0-120, whose top 42
    // rows lie over the cells: they hang from row 42 down.
    const PngPicture branches = LoadPicture("data/textures/board/greece_branches.png");
    ASSERT_EQ(branches.width, 256);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        for (int y = 80 * r; y < 80 * r + 80; ++y)
            EXPECT_GT(Opaque(branches, 1, y, 7, y + 1, 200), 0) << "the stem at row " << y;
        EXPECT_EQ(Opaque(branches, 20, 80 * r, 40, 80 * r + 80), 0);
        EXPECT_GT(Opaque(branches, 7, 80 * r, 20, 80 * r + 80, 200), 200) << "the leaves";
    }
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Opaque(branches, 40 * (m + 1), 0, 40 * (m + 2), 42), 0);
        EXPECT_GT(Opaque(branches, 40 * (m + 1), 42, 40 * (m + 2), 62), 40);
        EXPECT_GT(Opaque(branches, 40 * (m + 1), 100, 40 * (m + 2), 120), 10);
        EXPECT_EQ(Opaque(branches, 40 * (m + 1), 120, 40 * (m + 2), 256), 0);
    }
}

TEST(GeneratedLevelScreens, RomesColumnBaseStandsUnderTheCellItIsSetBelow)
{
    // The board sets the base's foot 31 points below a column's lowest
    // cell: the picture's top 17 rows would lie on the cell.
    const PngPicture base = LoadPicture("data/textures/board/rome_foot.png");
    ASSERT_EQ(base.height, 48);
    EXPECT_EQ(Opaque(base, 0, 0, base.width, 17), 0);
    EXPECT_GT(Opaque(base, 0, 17, base.width, 48, 200), 400);
}

TEST(GeneratedLevelScreens, TroysWheelTurnsAboutItsHub)
{
    // The board draws columns 4-252 mirrored over 252 points, turning about
    // the point 124 points from the quad's left and lower edges: the
    // picture's pixel (130, 130) from its top left. The wheel's rim is
    // round about it.
    const PngPicture wheel = LoadPicture("data/textures/board/koleso_troy.png");
    ASSERT_EQ(wheel.width, 256);
    int left = 256, right = -1, top = 256, bottom = -1;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (wheel.At(x, y)[3] > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR((left + right) / 2.0, 130.0, 1.0);
    EXPECT_NEAR((top + bottom) / 2.0, 130.0, 1.0);
    EXPECT_GE(left, 4);
    EXPECT_LE(right, 251);
    EXPECT_EQ(wheel.At(130, 130)[3], 255) << "the hub";
}

} // namespace

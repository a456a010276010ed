// Where a texture's texels show, measured from small pictures.

#include "engine/render/TextureCoverage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A picture from rows of characters, first row first: '.' transparent,
// 'k' opaque black, 'h' half-transparent red, 'o' opaque white, 's' black
// with a little alpha.
std::vector<std::uint8_t> BgraRows(const std::vector<std::string>& rows)
{
    // Each character becomes four bytes B, G, R, A. A '.' still carries colour bytes, so only its
    // alpha of 0 can make it count as transparent.
    std::vector<std::uint8_t> pixels;
    for (const std::string& row : rows)
        for (char c : row) {
            switch (c) {
            case 'k': pixels.insert(pixels.end(), {0, 0, 0, 255}); break;
            case 'h': pixels.insert(pixels.end(), {0, 0, 255, 128}); break;
            case 'o': pixels.insert(pixels.end(), {255, 255, 255, 255}); break;
            case 's': pixels.insert(pixels.end(), {0, 0, 0, 3}); break;
            default: pixels.insert(pixels.end(), {90, 60, 30, 0}); break;
            }
        }
    return pixels;
}

// One picture with its expected shown and lit rectangles and its two opacity flags.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    // Judging by the cases, a rectangle is left, first row, right, last row, with the right and
    // last ends exclusive: the 2 x 2 middle of a 4 x 4 picture is {1, 1, 3, 3}.
    TexelRect shown;
    TexelRect lit;
    bool opaqueShown;
    bool opaque;
};

} // namespace

TEST(TextureCoverage, RectanglesAndOpacityOfSmallPictures)
{
    // The cases show that shown covers every texel with alpha above 0, even the faint 's' at alpha
    // 3. lit leaves out black texels, as in "opaque" where only the white row is lit. opaqueShown
    // asks whether the shown rectangle is fully opaque, and opaque asks the same of the whole
    // picture.
    const Case cases[] = {
        {"opaque", {"oo", "kk"}, {0, 0, 2, 2}, {0, 0, 2, 1}, true, true},
        {"framed", {"....", ".oh.", ".oo.", "...."}, {1, 1, 3, 3}, {1, 1, 3, 3}, false, false},
        {"opaque inside padding", {"oko.", "ooo.", "...."}, {0, 0, 3, 2}, {0, 0, 3, 2}, true, false},
        {"black frame", {"kkkk", "kook", "kkkk"}, {0, 0, 4, 3}, {1, 1, 3, 2}, true, true},
        {"faint black and colour apart", {"s...", "....", "...h"}, {0, 0, 4, 3}, {3, 2, 4, 3}, false, false},
        {"one texel", {"...", "..o"}, {2, 1, 3, 2}, {2, 1, 3, 2}, true, false},
        {"empty", {"...", "..."}, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        const auto pixels = BgraRows(c.rows);
        // The last argument says the pixels have alpha.
        const TextureCoverage coverage = MeasureCoverage(pixels.data(), w, h, true);
        EXPECT_TRUE(coverage.measured) << c.name;
        // Empty rectangles are compared only for being empty, since their coordinates are not
        // fixed.
        EXPECT_EQ(coverage.shown.Empty(), c.shown.Empty()) << c.name;
        if (!c.shown.Empty()) {
            EXPECT_TRUE(coverage.shown == c.shown) << c.name;
        }
        EXPECT_EQ(coverage.lit.Empty(), c.lit.Empty()) << c.name;
        if (!c.lit.Empty()) {
            EXPECT_TRUE(coverage.lit == c.lit) << c.name;
        }
        EXPECT_EQ(coverage.opaqueShown, c.opaqueShown) << c.name;
        EXPECT_EQ(coverage.opaque, c.opaque) << c.name;
    }
}

TEST(TextureCoverage, APictureWithoutAlphaIsOpaqueWhateverItsAlphaBytesSay)
{
    const auto pixels = BgraRows({"..", ".."});
    // Without alpha, the zero alpha bytes are ignored, so the whole 2 x 2 picture is shown and
    // opaque.
    const TextureCoverage coverage = MeasureCoverage(pixels.data(), 2, 2, false);
    EXPECT_TRUE(coverage.opaque);
    EXPECT_TRUE(coverage.shown == (TexelRect{0, 0, 2, 2}));
}

TEST(TextureCoverage, NoPixelsMeasureNothing)
{
    // Both null pixels and a zero width leave measured false.
    EXPECT_FALSE(MeasureCoverage(nullptr, 4, 4, true).measured);
    const auto pixels = BgraRows({"o"});
    EXPECT_FALSE(MeasureCoverage(pixels.data(), 0, 1, true).measured);
}

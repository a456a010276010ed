// The books' "Click to continue" is drawn twice at the same place: first in
// "TitleLight", its light, then in "Title" blinking over it (PageBook). Both
// fonts come from the built game folder, registered as resources.xml declares
// them, and are laid out and drawn by the render device: every letter of the
// prompt, and of any text, stands at the same pen position in both, and the
// light's letters lie exactly under the blinking ones.

#include "engine/render/RenderDevice.h"
#include "gui/StringTable.h"
#include "tests/support/GameFolderFonts.h"
#include "tests/support/GameFolderTexts.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

const char* const kTitle = "Title";
const char* const kLight = "TitleLight";

// The text ids the game draws in both fonts, one copy over the other: the
// prompt under the story's and the closing pages.
const char* const kTextsInBothFonts[] = {"ClickToContinue"};

class BookPromptFontsGlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_gl.Open("book prompt fonts test"));
        ASSERT_TRUE(AddGameFolderFonts({kTitle, kLight}));
        ASSERT_TRUE(_texts.Loaded());
    }

    void TearDown() override { _gl.Close(); }

    // The pen position after each letter of text, laid out in the font.
    static std::vector<int> PenPositions(const std::string& text, const char* font)
    {
        g_renderDevice.SelectFont(font);
        std::vector<int> pens;
        for (std::size_t letters = 1; letters <= text.size(); ++letters) {
            g_renderDevice.LayoutText(text.substr(0, letters));
            pens.push_back(g_renderDevice.LaidOutWidth());
        }
        return pens;
    }

    // The screen's pixels inside the box (y from the bottom) for which
    // `inked` holds, as a mask row by row.
    template <typename Inked>
    static std::vector<bool> Mask(int x, int y, int w, int h, Inked inked)
    {
        g_renderDevice.Gl().Flush();
        const auto pixels = g_renderDevice.Gl().ReadPixels(x, y, w, h);
        std::vector<bool> mask(static_cast<std::size_t>(w * h));
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = inked(pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2]);
        return mask;
    }

    static void Clear()
    {
        g_renderDevice.Gl().Clear(0xFF000000u, 1.0f);
    }

    GlTestContext _gl;
    const GameFolderTexts _texts;
};

} // namespace

TEST_F(BookPromptFontsGlTest, EveryLetterOfATextInBothFontsStandsAtTheSamePen)
{
    for (const char* id : kTextsInBothFonts) {
        const std::string text = GetText(id);
        ASSERT_GT(text.size(), 3u) << id << " is in the game's texts";
        EXPECT_EQ(PenPositions(text, kLight), PenPositions(text, kTitle)) << id << ": \"" << text << "\"";
    }
    // Any other text too: each character advances the same in both, and the
    // two are as high (the space's width and a vertically centred line's
    // place follow the height).
    for (int code = 32; code <= 255; ++code) {
        const std::string letter(1, static_cast<char>(code));
        EXPECT_EQ(PenPositions(letter, kLight), PenPositions(letter, kTitle)) << "character " << code;
    }
    ASSERT_NE(g_renderDevice.FindFont(kLight), nullptr);
    EXPECT_EQ(g_renderDevice.FindFont(kLight)->height, g_renderDevice.FindFont(kTitle)->height);
    EXPECT_EQ(g_renderDevice.FindFont(kLight)->xOffset, g_renderDevice.FindFont(kTitle)->xOffset);
    EXPECT_EQ(g_renderDevice.FindFont(kLight)->track, g_renderDevice.FindFont(kTitle)->track);
}

TEST_F(BookPromptFontsGlTest, TheLightsLettersLieUnderTheBlinkingOnes)
{
    // Each copy drawn as the book draws it (added to the screen, centred at
    // the same point), on its own: every pixel "Title" inks (more than half
    // covered) shows the light's fill (its red, rising from the dark edge's
    // 30 to the fill's 255, past the middle), and the fill reaches no
    // further than the letters' rims.
    const std::string text = GetText("ClickToContinue");
    constexpr int kX = 400, kY = 50;
    constexpr int kLeft = 150, kBottom = 20, kWidth = 500, kHeight = 90;
    const auto drawn = [&](const char* font, int threshold) {
        Clear();
        g_renderDevice.SetBlendMode(kBlendAdditive);
        g_renderDevice.ResetColor();
        g_renderDevice.SelectFont(font);
        g_renderDevice.DrawString(kX, kY, text, 1.0f, 2, false);
        g_renderDevice.SetBlendMode(kBlendNormal);
        return Mask(kLeft, kBottom, kWidth, kHeight, [threshold](int r, int, int) { return r > threshold; });
    };
    const std::vector<bool> letters = drawn(kTitle, 128);
    const std::vector<bool> lit = drawn(kLight, (30 + 255) / 2);
    const std::vector<bool> light = drawn(kLight, 0);

    int inked = 0, unlit = 0, stray = 0, edge = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        inked += letters[i];
        unlit += letters[i] && !lit[i];
        stray += lit[i] && !letters[i];
        edge += light[i] && !letters[i];
    }
    ASSERT_GT(inked, 1000) << "the prompt is drawn inside the box";
    EXPECT_LE(unlit, inked / 50) << inked << " pixels inked";
    EXPECT_LE(stray, inked / 10) << inked << " pixels inked";
    EXPECT_GT(edge, inked / 2) << "the light's edge shows around the letters";
}

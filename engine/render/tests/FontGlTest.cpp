// Text in the game's generated fonts, drawn into a real GL context and read
// back, and the layout and measuring rules on a real font table.

#include "engine/platform/DamagedFiles.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/platform/Settings.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

// The edges start past any real pixel, so the first bright pixel sets all four; right stays below
// zero only when no pixel was bright.
struct InkBox {
    int left = 100000, right = -1, bottom = 100000, top = -1;
    bool Empty() const { return right < 0; }
};

// Each test runs from the game's data directory with a GL context open and the fonts "Title" and
// "TitleLight" added to the render device. The members are destroyed in reverse order: the
// context, then the directory change, then the log file that the tests read back.
class FontGlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a test never runs without
        // the game's files.
        const char* game = std::getenv("VELMORA_GAME_DIR");
        ASSERT_NE(game, nullptr);
        // Held through a pointer because the directory is only known once the variable has been
        // read.
        cwd = std::make_unique<ScopedCurrentDir>(std::string(game) + "/data");
        g_settings.useJpegPairs = false;
        ASSERT_TRUE(gl.Open("font test"));
        for (const char* name : {"Title", "TitleLight"}) {
            auto font = std::make_unique<Font>(name, 1.0f);
            ASSERT_TRUE(font->IsLoaded()) << name;
            // A track of 2 is the "+ 2" in the glyph step checked in LayoutAndMeasureQuirks.
            font->track = 2.0f;
            g_renderDevice.AddFont(std::move(font));
        }
    }

    void TearDown() override
    {
        gl.Close();
    }

    // Bright pixels (the white text on the grey clear) inside a rectangle,
    // y counted from the bottom.
    InkBox Ink(int x, int y, int w, int h)
    {
        // Flushed first so that the drawing is in the framebuffer before it is read.
        g_renderDevice.Gl().Flush();
        const auto pixels = g_renderDevice.Gl().ReadPixels(x, y, w, h);
        InkBox box;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                if (pixels[static_cast<std::size_t>((row * w + col) * 4)] > 150) {
                    box.left = std::min(box.left, x + col);
                    box.right = std::max(box.right, x + col);
                    box.bottom = std::min(box.bottom, y + row);
                    box.top = std::max(box.top, y + row);
                }
        return box;
    }

    ScopedLogFile logFile;
    std::unique_ptr<ScopedCurrentDir> cwd;
    GlTestContext gl;
};

TEST_F(FontGlTest, InkLandsInsideTheLaidOutLine)
{
    g_renderDevice.SelectFont("Title");
    const RenderFont* font = g_renderDevice.CurrentFont();
    ASSERT_NE(font, nullptr);
    const int height = static_cast<int>(font->height);
    // Align 0 draws from x. The other tests use 2 to centre on x and 1 to end at x.
    g_renderDevice.DrawString(100, 300, "HELLO", 1.0f, 0, false);
    const int width = g_renderDevice.LaidOutWidth();
    ASSERT_GT(width, 40);

    // Rows 200 to 499 take in the baseline at 300 and the whole line height above it.
    const InkBox ink = Ink(0, 200, 800, 300);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 100);
    // The left edge may lie a few pixels in, by the first glyph's bearing.
    EXPECT_LE(ink.left, 110);
    EXPECT_LE(ink.right, 100 + width);
    // The right edge may fall short of the laid-out width, because the last advance and track are
    // blank.
    EXPECT_GE(ink.right, 100 + width - 15);
    // Capitals stand on the baseline, the descent above the quad's bottom.
    EXPECT_GE(ink.bottom, 300);
    EXPECT_LE(ink.top, 300 + height);
    // More than a third of the height inked shows that letters were drawn, not a stray pixel.
    EXPECT_GT(ink.top - ink.bottom, height / 3);
}

TEST_F(FontGlTest, CentredAndScaledTextSitsOnItsCentre)
{
    g_renderDevice.SelectFont("TitleLight");
    // Scale 2, centred on x = 400, baseline at y = 100.
    g_renderDevice.DrawString(400, 100, "MMMM", 2.0f, 2, false);
    const int width = g_renderDevice.LaidOutWidth();
    const InkBox ink = Ink(0, 0, 800, 300);
    ASSERT_FALSE(ink.Empty());
    // The ink's midpoint, for example (300 + 500) / 2 = 400, must be within 6 pixels of x.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 400.0, 6.0);
    // Twice the laid-out width, less the cells' empty edges.
    EXPECT_GT(ink.right - ink.left, 2 * width - 24);
    EXPECT_LE(ink.right - ink.left, 2 * width);

    // Right aligned: the text ends at x.
    g_renderDevice.DrawString(700, 400, "MMMM", 1.0f, 1, false);
    // Rows 380 to 479 hold only the right-aligned line drawn at y = 400.
    const InkBox right = Ink(0, 380, 800, 100);
    EXPECT_LE(right.right, 700);
    EXPECT_GE(right.right, 690);
}

TEST_F(FontGlTest, TextRunsGoDownLineByLine)
{
    // The third field lowers each line from the one before: 300 - 20 = 280 for the first, 280 - 30
    // = 250 for the second.
    const std::vector<TextLine> lines = {{"H", "Title", 20, 1.0f, 0xFFFFFFFFu}, {"H", "Title", 30, 1.0f, 0xFFFFFFFFu}};
    g_renderDevice.DrawTextRuns(Point(400, 300), lines);
    g_renderDevice.SelectFont("Title");
    const int descent = 6; // the generated fonts keep a few rows below the baseline
    const InkBox ink = Ink(300, 150, 200, 250);
    ASSERT_FALSE(ink.Empty());
    // The lines stand at y = 280 and y = 250.
    EXPECT_NEAR(ink.bottom, 250 + descent, descent);
    // Rows 291 to 300 hold the top of the first line's capital, which shows that it stands higher.
    EXPECT_FALSE(Ink(300, 285 + descent, 200, 10).Empty());
    // Drawing the runs leaves the device's colour at white.
    EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu);
    // An empty list of lines is also accepted.
    g_renderDevice.DrawTextRuns(Point(400, 300), {});
}

TEST_F(FontGlTest, LayoutAndMeasureQuirks)
{
    g_renderDevice.SelectFont("Title");
    const RenderFont& font = *g_renderDevice.CurrentFont();

    // Spaces draw nothing but advance.
    g_renderDevice.LayoutText("   ");
    EXPECT_EQ(g_renderDevice.GlyphCount(), 0);
    // Three spaces give no glyphs but three advances of the space's width plus track, truncated to
    // int.
    EXPECT_EQ(g_renderDevice.LaidOutWidth(), static_cast<int>(3 * (static_cast<float>(font.B[32]) + font.track)));
    // An empty text keeps the last width.
    g_renderDevice.LayoutText("");
    EXPECT_EQ(g_renderDevice.GlyphCount(), 0);
    EXPECT_EQ(g_renderDevice.LaidOutWidth(), static_cast<int>(3 * (static_cast<float>(font.B[32]) + font.track)));

    // The measure counts the space's -xOffset that the layout leaves out.
    g_renderDevice.LayoutText("A B");
    // The measured width is the laid-out width less the font's xOffset.
    EXPECT_EQ(g_renderDevice.TextWidth("A B"), g_renderDevice.LaidOutWidth() - font.xOffset);
    EXPECT_EQ(g_renderDevice.TextWidthInFont("A B", "Title"), g_renderDevice.TextWidth("A B"));

    // Long strings grow the glyph array.
    const std::string longText(250, 'W');
    // 250 glyphs is more than the array held before, and every glyph takes 6 vertices: 250 x 6 =
    // 1500.
    g_renderDevice.DrawString(0, 0, longText, 1.0f, 0, false);
    EXPECT_EQ(g_renderDevice.GlyphCount(), 250);
    EXPECT_EQ(g_renderDevice.GlyphVertices().size(), 1500u);

    std::vector<GlyphBox> boxes;
    // The space makes no box, so "A A" gives two.
    TextGlyphBoxes("A A", "Title", boxes);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].left, static_cast<float>(font.A['A'] - font.xOffset));
    EXPECT_FLOAT_EQ(boxes[1].left - boxes[0].left,
                    static_cast<float>(font.A['A'] - font.xOffset + font.C['A'] + font.B['A'] + 2 + font.B[32]));
    EXPECT_FLOAT_EQ(boxes[0].height, static_cast<float>(font.height));
}

TEST_F(FontGlTest, UnknownFontsDrawNothingMeasureZeroAndAreLoggedOnce)
{
    // Selecting an unknown name leaves no current font. Drawing, each measure and the glyph boxes
    // then all fall back to nothing.
    g_renderDevice.SelectFont("Nowhere");
    EXPECT_EQ(g_renderDevice.CurrentFont(), nullptr);
    g_renderDevice.DrawString(100, 300, "HELLO", 1.0f, 0, false);
    EXPECT_TRUE(Ink(0, 0, 800, 600).Empty());
    EXPECT_EQ(g_renderDevice.TextWidth("HELLO"), 0);
    EXPECT_EQ(g_renderDevice.TextWidthInFont("HELLO", "Nowhere"), 0);
    std::vector<GlyphBox> boxes;
    TextGlyphBoxes("HELLO", "Nowhere", boxes);
    EXPECT_TRUE(boxes.empty());
    const std::string log = logFile.Text();
    const auto first = log.find("Nowhere");
    ASSERT_NE(first, std::string::npos);
    // No second "Nowhere" after the first, though the name was asked for four times.
    EXPECT_EQ(log.find("Nowhere", first + 1), std::string::npos);
}

TEST_F(FontGlTest, ASecondFontOfANameKeepsTheFirst)
{
    auto scaled = std::make_unique<Font>("Title", 2.0f);
    ASSERT_TRUE(scaled->IsLoaded());
    const int before = g_renderDevice.TextWidthInFont("HELLO", "Title");
    // Added under a name already held, so the device keeps the font of scale 1 and the width is
    // unchanged.
    g_renderDevice.AddFont(std::move(scaled));
    EXPECT_EQ(g_renderDevice.TextWidthInFont("HELLO", "Title"), before);
}

TEST_F(FontGlTest, GarbledOrMissingFontsAreSkippedWithALogLine)
{
    TempDir dir;
    ScopedCurrentDir here(dir.Path());
    // A header whose descent is no number. The path is relative to the temporary directory, which
    // is now current.
    WriteTextFile(dir.File("font/Bad.txt"), "ascent = 1\r\ndescent = oops\r\n");
    Font bad("Bad", 1.0f);
    EXPECT_FALSE(bad.IsLoaded());
    Font missing("Missing", 1.0f);
    EXPECT_FALSE(missing.IsLoaded());
    const std::string log = logFile.Text();
    // The log escapes quotes as &quot;.
    EXPECT_NE(log.find("Font &quot;Bad&quot; skipped"), std::string::npos);
    EXPECT_NE(log.find("Font &quot;Missing&quot; skipped"), std::string::npos);
}

TEST_F(FontGlTest, AFontWhoseMetricsEndALineShortStillDraws)
{
    // The game's "Title" font with the last glyph line of its metrics cut off.
    const std::string data = std::string(std::getenv("VELMORA_GAME_DIR")) + "/data/";
    std::string metrics = ReadTextFile(data + "font/Title.txt");
    // Trailing line ends are stripped so that rfind finds the break before the last glyph line;
    // erasing after it cuts that line.
    while (!metrics.empty() && (metrics.back() == '\n' || metrics.back() == '\r'))
        metrics.pop_back();
    const auto lastLine = metrics.rfind('\n');
    ASSERT_NE(lastLine, std::string::npos);
    metrics.erase(lastLine + 1);
    TempDir dir;
    WriteTextFile(dir.File("font/Short.txt"), metrics);
    // Copies whichever picture files exist, under the new font name.
    for (const char* extension : {".png", ".tga"})
        if (PathExists(data + "font/Title" + extension))
            std::filesystem::copy_file(data + "font/Title" + extension, dir.File(std::string("font/Short") + extension));
    ScopedCurrentDir here(dir.Path());
    // Messages are cleared and damaged files gathered before the load, so that any report about
    // this font would show below.
    ForgetPlayerMessages();
    GatherDamagedGameFiles();
    auto font = std::make_unique<Font>("Short", 1.0f);
    ASSERT_TRUE(font->IsLoaded());
    // Nothing is reported.
    EXPECT_TRUE(TellOfDamagedGameFiles());
    EXPECT_TRUE(PlayerMessagesShown().empty());
    EXPECT_EQ(logFile.Text().find("Short"), std::string::npos) << logFile.Text();
    font->track = 2.0f;
    g_renderDevice.AddFont(std::move(font));

    g_renderDevice.SelectFont("Short");
    g_renderDevice.DrawString(100, 300, "HELLO", 1.0f, 0, false);
    // Laid out as wide as "HELLO" in the whole font, so the cut glyph changes nothing here.
    EXPECT_EQ(g_renderDevice.LaidOutWidth(), g_renderDevice.TextWidthInFont("HELLO", "Title"));
    EXPECT_FALSE(Ink(0, 200, 800, 300).Empty());
}

} // namespace

TEST_F(FontGlTest, ASpoiltFontFileIsToldToThePlayerOnlyWhenItsTextsCannotShow)
{
    // Each case spoils one copied file and gives what the load and the player's message should
    // then be.
    struct Case {
        const char* spoilt;
        bool cutInHalf; // else deleted
        bool loads;     // added, with the glyphs it has
        const char* told; // nothing when null
    };
    // A halved picture still loads but is told, a halved metrics file loads silently, and a
    // deleted metrics file fails and is told.
    const Case cases[] = {
        {"Title.png", true, true, "font\\Title.png does not load"},
        {"Title.txt", true, true, nullptr},
        {"Title.txt", false, false, "font\\Title.txt is missing"},
    };
    for (const Case& c : cases) {
        TempDir copy;
        for (const char* file : {"Title.png", "Title.txt"})
            WriteTextFile(copy.File(std::string("font/") + file), ReadTextFile(std::string("font/") + file));
        const std::string spoilt = copy.File(std::string("font/") + c.spoilt);
        if (c.cutInHalf) {
            const std::string whole = ReadTextFile(spoilt);
            // Keeps the first half of the bytes.
            WriteTextFile(spoilt, whole.substr(0, whole.size() / 2));
        } else {
            std::filesystem::remove(spoilt);
        }
        ScopedCurrentDir inCopy(copy.Path());
        ForgetPlayerMessages();
        GatherDamagedGameFiles();
        // Loaded after the directory switch and the gathering, so that it reads the spoilt copy.
        const Font font("Title", 1.0f);
        SCOPED_TRACE(std::string(c.spoilt) + (c.cutInHalf ? " cut in half" : " deleted"));
        EXPECT_EQ(font.IsLoaded(), c.loads);
        EXPECT_TRUE(TellOfDamagedGameFiles());
        if (!c.told) {
            EXPECT_TRUE(PlayerMessagesShown().empty());
            continue;
        }
        ASSERT_EQ(PlayerMessagesShown().size(), 1u);
        const std::string text = PlayerMessagesShown().front().text;
        EXPECT_NE(text.find("The game goes on"), std::string::npos) << text;
        // A message must both say that the game goes on and name the spoilt file with its
        // backslash path.
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
    }
    // Clears the messages so that later tests start without them.
    ForgetPlayerMessages();
}

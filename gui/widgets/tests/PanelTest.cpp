/*
 * Checks Panel widgets built from XML by CreatePanel against fake services. It tests which
 * attributes and child elements set the panel's fields, when a mouse press is posted and when it
 * is taken, and how an input mask read from a PNG file shapes the hit area. Press tests read the
 * posts through TakePosted. The child-button case routes events through g_inputWidgets, which it
 * clears before and after. The mask tests write their pictures into a temporary folder with
 * GreyPng and WriteBinary.
 */
#include "WidgetTestSupport.h"

#include "ImageFixtures.h"

#include "engine/platform/Settings.h"
#include "engine/render/ImageBuffers.h"
#include "gui/InputMap.h"
#include "gui/widgets/Panel.h"
#include "tests/support/TestEnvironment.h"
#include "gui/widgets/WidgetCreators.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>

namespace {

class PanelTest : public ::testing::Test {
protected:
    std::unique_ptr<Panel> Make(const std::string& attributes, const std::string& children)
    {
        XmlElement element("<Panel name=\"Back\" " + attributes + ">" + children + "</Panel>");
        return std::unique_ptr<Panel>(static_cast<Panel*>(CreatePanel(element)));
    }

    FakeWidgetServices services;
};

TEST_F(PanelTest, ReadsItsElement)
{
    Sprite* picture = services.AddPicture("#Back", 256, 128);
    // freeze sets fixed, static sets ignoresMouse, and the picture's 256 x 128 becomes the size;
    // activeCursor stays off.
    auto panel = Make("freeze=\"true\" static=\"1\" scaleTextureToScreen=\"true\"",
                      "<position x=\"10\" y=\"300\"/><texture name=\"#Back\"/>");
    EXPECT_EQ(picture, panel->picture);
    EXPECT_EQ(Point(10, 300), panel->position);
    EXPECT_EQ(Point(256, 128), panel->size);
    EXPECT_TRUE(panel->fixed);
    EXPECT_TRUE(panel->ignoresMouse);
    EXPECT_TRUE(panel->scaleTextureToScreen);
    EXPECT_FALSE(panel->activeCursor);
}

TEST_F(PanelTest, AnUnregisteredPictureKeepsTheOldSize)
{
    services.AddPicture("#Back", 64, 32);
    // The second texture names no registered picture, so picture ends up null, but the size taken
    // from the first one stays.
    auto panel = Make("", "<texture name=\"#Back\"/><texture name=\"#Missing\"/>");
    EXPECT_EQ(nullptr, panel->picture);
    EXPECT_EQ(Point(64, 32), panel->size);
}

TEST_F(PanelTest, EveryPressPostsPressButOnlyAHitIsTaken)
{
    services.AddPicture("#Back", 100, 100);
    auto panel = Make("", "<position x=\"0\" y=\"600\"/><texture name=\"#Back\"/>");
    // The press at (400, 400) misses the 100 x 100 picture yet still posts "Back/press/0"; only
    // the hit returns true and sets pressed.
    EXPECT_FALSE(panel->MouseDown(Point(400, 400)));
    EXPECT_EQ((std::vector<std::string>{"Back/press/0"}), TakePosted());
    EXPECT_TRUE(panel->MouseDown(Point(50, 50)));
    EXPECT_TRUE(panel->pressed);
    EXPECT_EQ((std::vector<std::string>{"Back/press/0"}), TakePosted());
}

TEST_F(PanelTest, AStaticPanelPostsButNeverTakesThePress)
{
    services.AddPicture("#Back", 100, 100);
    auto panel = Make("static=\"true\"", "<position x=\"0\" y=\"600\"/><texture name=\"#Back\"/>");
    // Even a hit is not taken by a static panel, though the press is still posted.
    EXPECT_FALSE(panel->MouseDown(Point(50, 50)));
    EXPECT_FALSE(panel->pressed);
    EXPECT_EQ((std::vector<std::string>{"Back/press/0"}), TakePosted());
}

// A page as the statistics page holds it: a static panel without a picture
// whose child is its "Ok" button. A click on the button is the button's
// alone; a click anywhere else is the panel's "press".
TEST_F(PanelTest, APanelPostsPressOnlyForAClickItsButtonDoesNotTake)
{
    auto page = Make("static=\"true\"", "<position x=\"320\" y=\"540\"/>");
    XmlElement okElement("<Button name=\"Ok\"><position x=\"300\" y=\"540\"/>"
                         "<rectangle width=\"100\" height=\"40\"/></Button>");
    std::unique_ptr<Widget> ok(CreateButton(okElement));
    // Linked as the layer links a child: its offset from its parent.
    ok->parent = page.get();
    // Ok's offset works out to (-20, 0), its position less the page's (320, 540).
    ok->offset = Point(ok->position.x - page->position.x, ok->position.y - page->position.y);
    page->children.push_back(ok.get());
    g_inputWidgets.Clear();
    g_inputWidgets.Add(page.get());
    g_inputWidgets.Add(ok.get());

    struct Case {
        const char* what;
        Point at;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"on Ok", Point(350, 80), {"Ok/down/0", "Ok/press/0"}},
        {"beside it", Point(600, 300), {"Back/press/0"}},
    };
    // Each case sends move, down and up in that order and compares everything posted in between.
    for (const Case& c : cases) {
        g_inputWidgets.SendMouseMove(c.at);
        g_inputWidgets.SendMouseDown(c.at);
        g_inputWidgets.SendMouseUp(c.at);
        EXPECT_EQ(c.posted, TakePosted()) << c.what;
    }
    // Cleared so the input list holds none of this test's widgets once they are destroyed.
    g_inputWidgets.Clear();
}

} // namespace

namespace {

// An RGB picture of width x height, each pixel grey value(x, y), y from the top.
std::string GreyPng(int width, int height, int (*value)(int, int))
{
    fixtures::PngSpec layout;
    layout.width = width;
    layout.height = height;
    layout.colorType = PNG_COLOR_TYPE_RGB;
    // Each grey value is written three times, once per RGB channel, row by row from the top.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                layout.rows.push_back(static_cast<std::uint8_t>(value(x, y)));
    return fixtures::MakePng(layout);
}

void WriteBinary(const std::string& path, const std::string& bytes)
{
    // Opened in binary mode so the PNG bytes are written unchanged.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST_F(PanelTest, AMaskKeepsItsOwnPixelsAndShapesTheHitArea)
{
    AllocateImageBuffers();
    g_settings.useJpegPairs = false;
    testing_support::TempDir dir;
    // Left half open (255), right half closed (0).
    WriteBinary(dir.File("mask.png"), GreyPng(8, 4, [](int x, int) { return x < 4 ? 255 : 0; }));
    WriteBinary(dir.File("other.png"), GreyPng(16, 16, [](int, int) { return 255; }));
    // The registered #Door picture is 8 x 4 like the mask, so the mask's columns line up with the
    // panel's.
    services.AddPicture("#Door", 8, 4);
    auto panel = Make("", "<position x=\"0\" y=\"600\"/><input_mask><texture name=\"" + dir.File("mask.png") +
                              "\"/></input_mask><texture name=\"#Door\"/>");
    ASSERT_NE(nullptr, panel->mask);
    // ownsPixels shows the mask keeps pixels of its own; decoding other.png next must leave the
    // mask's answers as they were.
    EXPECT_TRUE(panel->mask->ownsPixels);
    // Another picture decoded afterwards leaves the mask as it was.
    ImageData other;
    other.Load(dir.File("other.png"));
    // Columns 0 to 3 are the open half and hit; columns 4 to 7 are closed and miss, in any row.
    EXPECT_TRUE(panel->HitTest(Point(1, 1)));
    EXPECT_TRUE(panel->HitTest(Point(3, 3)));
    EXPECT_FALSE(panel->HitTest(Point(5, 1)));
    EXPECT_FALSE(panel->HitTest(Point(7, 3)));
    // A press in the closed half is not taken; one in the open half is.
    EXPECT_FALSE(panel->MouseDown(Point(6, 2)));
    EXPECT_TRUE(panel->MouseDown(Point(2, 2)));
}

TEST_F(PanelTest, AMaskElementWithoutTextureChangesNothing)
{
    // An empty input_mask and one whose child is not a texture both leave the mask unset.
    auto panel = Make("", "<input_mask/><input_mask><other name=\"x.png\"/></input_mask>");
    EXPECT_EQ(nullptr, panel->mask);
}

} // namespace

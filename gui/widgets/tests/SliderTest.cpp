/*
 * Checks Slider widgets made by CreateSlider: the track and manipulator sizes read from their
 * pictures, and how a click or a drag sets value. It also checks how value maps to the percentage
 * posted and to the one GetPos returns. value counts pixels from the track's start, so on the
 * 200-pixel track 50 means 25 percent. Posts are read back with TakePosted; SetPos sets value
 * without posting.
 */
#include "WidgetTestSupport.h"

#include "gui/widgets/Slider.h"
#include "gui/widgets/WidgetCreators.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SliderTest : public ::testing::Test {
protected:
    // A 200-pixel track starting at (110, 105), a 10 x 20 manipulator.
    std::unique_ptr<Slider> Make()
    {
        // The track length and the manipulator size come from these registered pictures.
        services.AddPicture("#track", 200, 20);
        services.AddPicture("#fill", 200, 20);
        services.AddPicture("#knob", 10, 20);
        XmlElement element("<Slider name=\"Volume\"><position x=\"100\" y=\"500\"/>"
                           "<manipulatorOffset><at x=\"10\" y=\"5\"/></manipulatorOffset>"
                           "<state inactive=\"#track\" active=\"#fill\" manipulator=\"#knob\"/></Slider>");
        return std::unique_ptr<Slider>(static_cast<Slider*>(CreateSlider(element)));
    }

    FakeWidgetServices services;
};

TEST_F(SliderTest, ReadsItsElement)
{
    auto slider = Make();
    EXPECT_EQ(200, slider->trackLength);
    EXPECT_EQ(Point(10, 20), slider->manipulatorSize);
    EXPECT_EQ(Point(10, 5), slider->manipulatorOffset);
    EXPECT_EQ(Point(0, 0), slider->size);
}

TEST_F(SliderTest, AClickOnTheTrackJumpsAndPostsThePercentage)
{
    auto slider = Make();
    // x 160 is 50 pixels along the track, so value becomes 50 and 25 percent is posted; a click on
    // the track is not a drag, so pressed stays false.
    EXPECT_TRUE(slider->MouseDown(Point(160, 110)));
    EXPECT_EQ(50, slider->value);
    EXPECT_FALSE(slider->pressed);
    EXPECT_EQ((std::vector<std::string>{"Volume//25"}), TakePosted());
    EXPECT_EQ("25", slider->QueryState(Message("GetPos")).data);
    // y 130 is outside the track's 20 rows from y 105, and x 311 is past its end at 310.
    EXPECT_FALSE(slider->MouseDown(Point(160, 130)));
    EXPECT_FALSE(slider->MouseDown(Point(311, 110)));
}

TEST_F(SliderTest, PostedPercentTruncatesAndQueryRounds)
{
    auto slider = Make();
    struct Case {
        int value;
        int posted;
        std::string queried;
    };
    // Posting truncates and GetPos rounds: 199 pixels are 99.5 percent, posted as 99 and queried
    // as 100.
    const Case cases[] = {{199, 99, "100"}, {150, 75, "75"}, {0, 0, "0"}, {200, 100, "100"}};
    for (const Case& c : cases) {
        slider->value = c.value;
        EXPECT_EQ(c.posted, slider->PostedPercent()) << c.value;
        EXPECT_EQ(c.queried, slider->QueryState(Message("GetPos")).data) << c.value;
    }
}

TEST_F(SliderTest, DragFollowsTheMouseWithinTheTrack)
{
    auto slider = Make();
    // SetPos takes a percentage: 50 percent of 200 pixels is 100, and nothing is posted.
    slider->AcceptMessage(Message("SetPos", "50"));
    ASSERT_EQ(100, slider->value);
    EXPECT_TRUE(TakePosted().empty());

    // With value 100 the manipulator starts at x 210 and is 10 wide, so x 215 grabs it and starts
    // a drag.
    EXPECT_TRUE(slider->MouseDown(Point(215, 110)));
    EXPECT_TRUE(slider->pressed);
    slider->MouseMove(Point(235, 110));
    EXPECT_EQ(120, slider->value);
    // A move to the same place still posts, so "Volume//60" appears twice; moves past either end
    // hold value at 200 or 0.
    slider->MouseMove(Point(235, 110));
    slider->MouseMove(Point(500, 110));
    EXPECT_EQ(200, slider->value);
    slider->MouseMove(Point(80, 110)); // 30 pixels left of the track start
    EXPECT_EQ(0, slider->value);
    EXPECT_EQ((std::vector<std::string>{"Volume//60", "Volume//60", "Volume//100", "Volume//0"}), TakePosted());
    slider->MouseUp(Point(80, 110));
    EXPECT_FALSE(slider->pressed);
    // Once released, moves no longer change value.
    slider->MouseMove(Point(300, 110));
    EXPECT_EQ(0, slider->value);
}

TEST_F(SliderTest, SetPosIsNotKeptOnTheTrackAndReadsJunkAsZero)
{
    auto slider = Make();
    struct Case {
        std::string data;
        int value;
        std::string queried;
    };
    const Case cases[] = {
        {"50", 100, "50"},
        {"150", 300, "150"},
        {"-20", -39, "-19"}, // -20 x 0.01 x 200 in single precision, truncated
        {"33", 66, "33"},
        {"loud", 0, "0"},
        // Far out, and not held while the place fits an int.
        {"20000", 40000, "20000"},
        {"-20000", -40000, "-19999"}, // the query's + 0.5 truncates toward zero
        // Held at an int's ends only where the place would not fit one.
        {"2147483647", 2147483647, "1073741824"},
        {"-2147483648", std::numeric_limits<int>::min(), "-1073741824"},
    };
    // Every case is applied to the same slider. SetPos multiplies the percent by 0.01 and by the
    // 200-pixel track and truncates; GetPos divides back and adds 0.5 before truncating.
    for (const Case& c : cases) {
        slider->AcceptMessage(Message("SetPos", c.data));
        EXPECT_EQ(c.value, slider->value) << c.data;
        EXPECT_EQ(c.queried, slider->QueryState(Message("GetPos")).data) << c.data;
        // A press left of the track tests the manipulator's far place too.
        EXPECT_FALSE(slider->MouseDown(Point(5, 110))) << c.data;
    }
    // No SetPos case posts anything.
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(SliderTest, AManipulatorOffTheTrackComesBackWithTheNextDragOrClick)
{
    auto slider = Make();
    // 150 % of the 200-pixel track: the manipulator stands at x 110 + 300.
    slider->AcceptMessage(Message("SetPos", "150"));
    // The manipulator now starts at x 410, beyond the track's end at 310.
    ASSERT_EQ(300, slider->value);
    EXPECT_FALSE(slider->MouseDown(Point(315, 110))) << "the track ends at x 310";
    EXPECT_TRUE(slider->MouseDown(Point(415, 110)));
    ASSERT_TRUE(slider->pressed);
    // The drag brings value back onto the track at 200 and posts 100.
    slider->MouseMove(Point(410, 110));
    EXPECT_EQ(200, slider->value);
    EXPECT_EQ((std::vector<std::string>{"Volume//100"}), TakePosted());
    slider->MouseUp(Point(410, 110));

    // Left of the track: a click on the track puts it there.
    slider->AcceptMessage(Message("SetPos", "-20"));
    // At -39 the manipulator is left of the track; a click on the track at x 160 sets value to 50
    // without a drag.
    ASSERT_EQ(-39, slider->value);
    EXPECT_TRUE(slider->MouseDown(Point(160, 110)));
    EXPECT_FALSE(slider->pressed);
    EXPECT_EQ(50, slider->value);
    EXPECT_EQ((std::vector<std::string>{"Volume//25"}), TakePosted());
}

TEST(SliderWithoutTrack, PercentagesAreZero)
{
    FakeWidgetServices services;
    // No state pictures are given, so there is no track length; percentages and SetPos then give 0
    // whatever value holds.
    XmlElement element("<Slider name=\"Empty\"/>");
    std::unique_ptr<Slider> slider(static_cast<Slider*>(CreateSlider(element)));
    slider->value = 5;
    EXPECT_EQ(0, slider->PostedPercent());
    EXPECT_EQ("0", slider->QueryState(Message("GetPos")).data);
    slider->AcceptMessage(Message("SetPos", "50"));
    EXPECT_EQ(0, slider->value);
}

} // namespace

// The menu's small widget kinds: the profile greeting, the screenshot slide
// show, the screensaver tip's look and the particle test; and their
// registration with the widget factory.

#include "game/screens/MenuWidgetKinds.h"
#include "game/screens/ParticleTest.h"
#include "game/screens/ParticleTestController.h"
#include "game/screens/ProfileButton.h"
#include "game/screens/SSView.h"
#include "game/screens/SSViewSlideshow.h"
#include "game/screens/SaverTooltip.h"
#include "game/screens/tests/MenuTestSupport.h"
#include "gui/WidgetKindHooks.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace menu_testing;

namespace {

// Flattens a Rect into x, y, w, h so that EXPECT_EQ compares whole rectangles and prints all four
// numbers when they differ.
std::vector<int> Corners(const Rect& r)
{
    return {r.x, r.y, r.w, r.h};
}

// The fixture installs its FixedMetrics as the font metrics source for each test and removes it in
// the destructor, so no later test measures text with a member of a destroyed fixture.
class ProfileButtonTest : public ::testing::Test {
protected:
    ProfileButtonTest() { SetFontMetricsSource(&metrics); }
    ~ProfileButtonTest() override { SetFontMetricsSource(nullptr); }

    // Registers the three pictures the button looks up, then builds it from XML through the
    // factory function; the cast relies on CreateProfileButton returning a ProfileButton, and the
    // unique_ptr owns the result.
    std::unique_ptr<ProfileButton> Make()
    {
        // The welcome picture's width of 100 is the first term of every width checked below.
        services.AddPicture("#Welcome", 100, 30);
        services.AddPicture("#ChangeUser", 120, 24);
        services.AddPicture("#ChangeUserGlow", 120, 24);
        XmlElement element("<ProfileButton name=\"Profile\" profileOffsetX=\"6\" profileOffsetY=\"4\" "
                           "changeUserOffset=\"-40\"><position x=\"600\" y=\"150\"/></ProfileButton>");
        return std::unique_ptr<ProfileButton>(static_cast<ProfileButton*>(CreateProfileButton(element)));
    }

    FakeWidgetServices services;
    FixedMetrics metrics;
};

} // namespace

TEST(MenuWidgetKinds, EveryMenuKindHasItsCreator)
{
    // Creators must be installed before any lookup; streaming the kind names the one that is
    // missing when a check fails.
    InstallMenuWidgetCreators();
    for (const char* kind : {"MenuEffect", "ProfileButton", "SSView", "SaverTooltip", "QTVLogo", "ParticleTest"})
        EXPECT_NE(FindOutsideWidgetCreator(kind), nullptr) << kind;
}

TEST_F(ProfileButtonTest, TheGreetingIsCentredOnItsPointAndFollowsTheName)
{
    auto button = Make();
    // The written y of 150 ends up as a centre y of 450, while x stays at 600.
    EXPECT_EQ(button->centre, Point(600, 450));
    EXPECT_TRUE(button->fixed);
    // Before any SetProfile message the greeting uses the name "Player".
    EXPECT_EQ(button->playerName, "Player");
    button->AcceptMessage(Message("SetProfile", "Ann"));
    button->Draw();
    // Welcome 100, plus the name "Ann" measuring 30 with these metrics, plus profileOffsetX 6,
    // gives 136; "Player" measures 60, which is 10 per character.
    EXPECT_EQ(button->totalWidth, 100 + 30 + 6);
    // The rect is centred on the point: half of 136 is 68, so x is 532. Its height of 60 puts the
    // top at 450 - 30 = 420.
    EXPECT_EQ(Corners(button->rect), (std::vector<int>{600 - 68, 420, 136, 60}));
    // An empty name still leaves the welcome picture and the offset.
    button->AcceptMessage(Message("SetProfile", ""));
    button->Draw();
    // With no name the width is 100 + 0 + 6 = 106, and half of that is 53.
    EXPECT_EQ(Corners(button->rect), (std::vector<int>{600 - 53, 420, 106, 60}));
    // A message of another name does not take its text as the name, so "Bo" is ignored.
    button->AcceptMessage(Message("Other", "Bo"));
    EXPECT_EQ(button->playerName, "");
}

TEST_F(ProfileButtonTest, APressAndReleaseOverItPostsPressWithTheClick)
{
    auto button = Make();
    button->AcceptMessage(Message("SetProfile", "Ann"));
    button->Draw();
    // A press outside the rect returns false and plays no sound.
    EXPECT_FALSE(button->MouseDown(Point(100, 100)));
    EXPECT_TRUE(services.samples.empty());
    // The mouse is moved over the button first; the press after it returns true and plays
    // ButtonClick.
    button->MouseMove(Point(600, 440));
    EXPECT_TRUE(button->MouseDown(Point(600, 440)));
    EXPECT_EQ(services.samples, std::vector<std::string>{"ButtonClick"});
    button->MouseUp(Point(600, 440));
    // The posted string is the widget's name, the event and 0.
    EXPECT_EQ(TakePosted(), std::vector<std::string>{"Profile/press/0"});
    // Pressed, moved away and released elsewhere: nothing.
    button->MouseDown(Point(600, 440));
    button->MouseMove(Point(100, 100));
    button->MouseUp(Point(100, 100));
    EXPECT_TRUE(TakePosted().empty());
}

// Hiding it changes nothing: it greets and takes presses as a shown one.
TEST_F(ProfileButtonTest, AHiddenButtonIsStillDrawnAndPressed)
{
    auto button = Make();
    button->setVisible(false);
    button->Draw();
    // "Player" until a profile is set: 100 + 60 + 6 wide.
    EXPECT_EQ(Corners(button->rect), (std::vector<int>{600 - 83, 420, 166, 60}));
    button->MouseMove(Point(600, 440));
    EXPECT_TRUE(button->MouseDown(Point(600, 440)));
    button->MouseUp(Point(600, 440));
    EXPECT_EQ(TakePosted(), std::vector<std::string>{"Profile/press/0"});
}

TEST(SSView, EachSlideTurnsFromGreyToColourAndBack)
{
    FakeWidgetServices services;
    for (int n = 0; n < 4; ++n) {
        // There are four slides, each with a grey picture and a colour picture, named by index.
        services.AddPicture("#SS_SHOTBW_" + std::to_string(n), 192, 144);
        services.AddPicture("#SS_SHOTCOLOR_" + std::to_string(n), 192, 144);
    }
    XmlElement element("<SSView name=\"Shots\"><position x=\"300\" y=\"450\"/></SSView>");
    std::unique_ptr<SSView> view(static_cast<SSView*>(CreateSSView(element)));
    EXPECT_EQ(view->corner, Point(300, 450)); // as written
    // Setting current and next directly lets each shot be matched to a known sprite.
    view->current = 2;
    view->next = 3;
    const Sprite* bw = view->blackAndWhite[2];
    const Sprite* colour = view->colour[2];
    const Sprite* nextBw = view->blackAndWhite[3];
    using Shots = std::vector<std::pair<const Sprite*, int>>;
    // Reduces the shots to (picture, alpha) pairs in drawing order.
    auto shots = [&](float t) {
        Shots out;
        for (const SSView::Shot& shot : view->ShotsAt(t))
            out.push_back({shot.picture, shot.alpha});
        return out;
    };
    EXPECT_EQ(shots(0.1f), (Shots{{bw, 255}}));
    // 170 and 85 below are two thirds and one third of 255. The grey fades off the colour early in
    // the slide and back onto it late in the slide.
    EXPECT_EQ(shots(0.2f), (Shots{{colour, 255}, {bw, 170}}));
    EXPECT_EQ(shots(0.5f), (Shots{{colour, 255}}));
    EXPECT_EQ(shots(0.75f), (Shots{{colour, 255}, {bw, 85}}));
    // Near the slide's end the next slide's grey grows over the current grey, from 84 at 0.9 to
    // 253 at 0.999.
    EXPECT_EQ(shots(0.9f), (Shots{{bw, 255}, {nextBw, 84}}));
    EXPECT_EQ(shots(0.999f), (Shots{{bw, 255}, {nextBw, 253}}));
    // The widget's alpha scales every picture.
    view->color.a = 128;
    // 255 scaled by 128/255 is 128, and 170 scaled the same way is 85.
    EXPECT_EQ(shots(0.2f), (Shots{{colour, 128}, {bw, 85}}));
}

TEST(SSView, TheSlideshowMovesOnEveryFiveSecondsAndResetStartsAgain)
{
    FakeWidgetServices services;
    XmlElement element("<SSView name=\"Shots\"/>");
    std::unique_ptr<SSView> view(static_cast<SSView*>(CreateSSView(element)));
    // Flushes the kernel's pending work so that the Updates below drive the view's slideshow.
    kernel.FlushPending();
    ASSERT_NE(view->slideshow, nullptr);
    // Steps of 1.25 s move the slide time by a quarter.
    for (int i = 0; i < 3; ++i)
        kernel.Update(1.25f);
    EXPECT_EQ(view->current, 0);
    EXPECT_FLOAT_EQ(view->SlideTime(), 0.75f);
    // The fourth step completes 5 s, so slide 1 starts at time 0 with slide 2 next.
    kernel.Update(1.25f);
    EXPECT_EQ(view->current, 1);
    EXPECT_EQ(view->next, 2);
    EXPECT_FLOAT_EQ(view->SlideTime(), 0.0f);
    // Fifteen more steps are 3.75 slides: 1 + 3.75 wraps past 4 to slide 0 at time 0.75. The next
    // four steps give slide 1 at 0.75.
    for (int i = 0; i < 15; ++i)
        kernel.Update(1.25f);
    EXPECT_EQ(view->current, 0); // round the four and back
    EXPECT_EQ(view->next, 1);
    for (int i = 0; i < 4; ++i)
        kernel.Update(1.25f);
    EXPECT_EQ(view->current, 1);
    EXPECT_FLOAT_EQ(view->SlideTime(), 0.75f);
    // Reset goes back to slide 0 at time 0, where only slide 0's grey picture is shown.
    view->AcceptMessage(Message("Reset"));
    EXPECT_EQ(view->current, 0);
    EXPECT_EQ(view->next, 1);
    EXPECT_FLOAT_EQ(view->SlideTime(), 0.0f);
    ASSERT_EQ(view->ShotsAt(view->SlideTime()).size(), 1u);
    EXPECT_EQ(view->ShotsAt(view->SlideTime())[0].picture, view->blackAndWhite[0]);
    // The view goes: its slideshow stops touching it and is swept out.
    SSViewSlideshow* slideshow = view->slideshow;
    // Stopping the view's controllers clears view->slideshow and finishes it. After the view is
    // destroyed, one Update removes the controller from the active list.
    kernel.StopControllersOf(view.get());
    EXPECT_EQ(view->slideshow, nullptr);
    EXPECT_TRUE(slideshow->IsFinished());
    view.reset();
    kernel.Update(0.1f);
    for (const IController* c : kernel.Active())
        EXPECT_NE(c, slideshow);
}

TEST(SaverTooltip, ItPopsUpAfterASecondAndFadesOutFromTenAndAHalf)
{
    MenuScene scene;
    // Look reads the idle time T through this controller built on the scene.
    const MenuIdleController controller(scene);
    struct Case {
        float T;
        int alpha;
        float scale;
    };
    // The look is invisible at 0.1 scale at 1 s. At 1.25 s it is half alpha, overshooting to 1.1.
    // It is full at 1.5 s until 10.5 s, half again at 10.75 s, and gone by 11 s.
    const Case cases[] = {
        {1.0f, 0, 0.1f}, {1.25f, 127, 1.1f}, {1.5f, 255, 1.0f}, {5.0f, 255, 1.0f},
        {10.5f, 255, 1.0f}, {10.75f, 128, 1.1f}, {11.0f, 0, 0.1f},
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, so a Look that leaves either one unset fails the check.
        int alpha = -1;
        float scale = -1.0f;
        SaverTooltip::Look(controller, c.T, alpha, scale);
        EXPECT_EQ(alpha, c.alpha) << c.T;
        EXPECT_NEAR(scale, c.scale, 1e-5f) << c.T;
    }
}

TEST(ParticleTest, APressSparklesWhereItIsAndGoesOn)
{
    ParticleTestController controller;
    XmlElement element("<ParticleTest name=\"Sparkles\"/>");
    ParticleTest test("Sparkles", controller);
    // The effect is placed at the press point minus the widget's position: (110, 220) - (10, 20) =
    // (100, 200).
    test.position = Point(10, 20);
    // MouseDown returns false even though it starts an effect.
    EXPECT_FALSE(test.MouseDown(Point(110, 220)));
    ASSERT_EQ(test.effects.effects.size(), 1u);
    const ParticleEffect* effect = test.effects.effects.front();
    EXPECT_FLOAT_EQ(effect->posX, 100.0f);
    EXPECT_FLOAT_EQ(effect->posY, 200.0f);
    EXPECT_FALSE(effect->IsFinished());
    // A second press adds another effect and does not replace the running one.
    EXPECT_FALSE(test.MouseDown(Point(0, 0)));
    EXPECT_EQ(test.effects.effects.size(), 2u);
}

TEST(ParticleTest, ItsControllerJoinsOnceLivesOnAndForgetsAWidgetThatGoes)
{
    ParticleTestController controller;
    // Both widgets share one controller; the one built last, second, becomes its widget.
    auto first = std::make_unique<ParticleTest>("A", controller);
    ParticleTest second("B", controller);
    EXPECT_EQ(controller.widget, &second);
    kernel.FlushPending();
    int listed = 0;
    // After the flush the shared controller is listed exactly once, however many widgets joined
    // it.
    for (const IController* c : kernel.Active())
        listed += c == &controller ? 1 : 0;
    EXPECT_EQ(listed, 1);
    // Stopping the controllers of a widget the controller no longer points at leaves its widget
    // alone; only stopping second clears it.
    kernel.StopControllersOf(first.get());
    EXPECT_EQ(controller.widget, &second);
    kernel.StopControllersOf(&second);
    EXPECT_EQ(controller.widget, nullptr);
    // Stopped by name it leaves the lists, and is not deleted (it is on the stack).
    kernel.RemoveController("noname");
    // The Update after RemoveController is what takes the controller out of the kernel's lists.
    kernel.Update(0.0f);
    EXPECT_FALSE(kernel.IsListed(&controller));
}

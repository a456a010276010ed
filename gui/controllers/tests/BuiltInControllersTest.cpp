// The controller factory and the built-in controllers, run by the global
// controller manager frame by frame as the main loop runs them.

#include "gui/InputMap.h"
#include "engine/script/ScriptHost.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ResourceAccess.h"
#include "gui/ScreenImpl.h"
#include "gui/Widget.h"
#include "gui/WidgetFactory.h"
#include "engine/render/FrameSequence.h"
#include "engine/render/Sprite.h"
#include "gui/controllers/AnimationPlayer.h"
#include "gui/controllers/ControllerFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/controllers/Fader.h"
#include "gui/controllers/WaterPhase.h"
#include "gui/controllers/WidgetMover.h"
#include "gui/tests/TestBox.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Shared by scripts and the group service, so one list shows the order of layer swaps and handler
// calls.
std::vector<std::string> g_journal;

// note(text) from scripts; "top" notes the current layer's name.
int Note(lua_State* L)
{
    const std::string text = lua_tostring(L, 1);
    // Reads the top layer at call time; this is how a test learns whether a pop came before a
    // handler.
    g_journal.push_back(text == "top" ? "top " + Screen.GetTopLayerName() : text);
    return 0;
}

// Records uploads and releases instead of loading anything, so cross-fades can be checked by the
// order of their group calls.
class RecordingGroups : public ResourceGroupService {
public:
    void UploadGroup(const std::string& group) override { g_journal.push_back("upload " + group); }
    void ReleaseGroup(const std::string& group) override { g_journal.push_back("release " + group); }
};

class BuiltInControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_journal.clear();
        // One script state serves every test; note is registered again on it each time.
        if (!g_luaState)
            OpenScriptState();
        lua_register(g_luaState, "note", Note);
        RegisterControllerKinds();
        g_widgetFactory.Register("Box", CreateWidgetOfKind<TestBox>); // a plain box
        GuiResources::SetGroupService(&_groups);
        const std::string file = _dir.File("layers.xml");
        // Layer Cross holds the black screen that cross-fades use as their veil. Page nests inner
        // inside panel, so child colours and offsets can be checked.
        WriteTextFile(file, "<Gui>"
                            "<Layer name='Cross'><Controls><Box name='BlackScreen' width='800' height='600'/>"
                            "</Controls></Layer>"
                            "<Layer name='NoVeil'/>"
                            "<Layer name='Old'><Controls><Box name='button' width='10' height='10'/></Controls>"
                            "</Layer><Layer name='L1'/><Layer name='L2'/><Layer name='L3'/>"
                            "<Layer name='Page'><Controls>"
                            "<Box name='panel' x='100' y='100' width='50' height='50'><Controls>"
                            "<Box name='inner' x='10' y='0' width='5' height='5'/></Controls></Box>"
                            "</Controls></Layer>"
                            "</Gui>");
        GUI.LoadLayers(file);
    }

    void TearDown() override
    {
        // Whatever is still running ends before the next test.
        for (int i = 0; i < 20 && !(kernel.Active().empty() && kernel.Pending().empty()); ++i) {
            // Flushing first activates anything added in the last pass, so it too gets updated and
            // can finish.
            kernel.FlushPending();
            kernel.Update(1.0f);
        }
        // Controllers are gone by now, so clearing layers leaves no controller pointing at a
        // widget.
        Screen.ClearLayers();
        // The recording service dies with the fixture, so it must not stay registered.
        GuiResources::SetGroupService(nullptr);
    }

    // One frame of the main loop's controller steps.
    static void Frame(float dt)
    {
        // Flushing before the update gives new controllers their activation Update(0) ahead of
        // this frame's pass.
        if (kernel.HasPending())
            kernel.FlushPending();
        kernel.Update(dt);
        // Controllers added during the pass are activated in the same frame rather than waiting
        // for the next one.
        if (kernel.HasPending())
            kernel.FlushPending();
    }

    static Widget* WidgetOf(const char* layer, const char* widget) { return GUI.getLayer(layer)->getWidget(widget); }

    TempDir _dir;
    ScopedLogFile _log;
    RecordingGroups _groups;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(BuiltInControllersTest, ScriptFaderTakesHalfASecondAndLeavesTheInputToTheNextLayerChange)
{
    Screen.pushLayer(GUI.getLayer("Page"));
    Widget* panel = WidgetOf("Page", "panel");
    Widget* inner = WidgetOf("Page", "inner");
    panel->color = Color(200, 100, 0, 255);
    VariableSet args;
    args.setWidget("Widget", panel);
    args.setColor("To", Color(0, 0, 0, 0));
    IController* fader = controlFactory.Create("Fader", args);
    ASSERT_NE(fader, nullptr);
    // CreateFader has already emptied the input map, before the fader runs at all.
    EXPECT_TRUE(g_inputWidgets.Empty());
    kernel.AddController(fader);

    // Activation runs Update(0), which paints the colour for time 0, the starting colour.
    kernel.FlushPending();
    EXPECT_EQ(panel->color, Color(200, 100, 0, 255));
    EXPECT_EQ(inner->color, Color(200, 100, 0, 255));
    // This Update paints time 0 again and then moves the time on to 0.5, so the colour lags one
    // step behind.
    Frame(0.25f);
    EXPECT_EQ(panel->color, Color(200, 100, 0, 255));
    Frame(0.25f);
    // Alpha, for example, goes 255 + trunc(-255 x 0.5) = 255 - 127 = 128.
    EXPECT_EQ(panel->color, Color(100, 50, 0, 128)); // a + trunc((b - a) x t)
    EXPECT_EQ(kernel.Active().size(), 1u);
    // IsFinished sees a time of 1.0 and sets the target exactly. Inner follows because the fade
    // covers the widget's direct children.
    Frame(0.25f);
    EXPECT_EQ(panel->color, Color(0, 0, 0, 0));
    EXPECT_EQ(inner->color, Color(0, 0, 0, 0));
    EXPECT_TRUE(kernel.Active().empty());
    // The fade's end gives no input back: the next layer change does.
    EXPECT_TRUE(g_inputWidgets.Empty());
    // Pushing and popping is a layer change, which rebuilds the map from the Page layer: panel and
    // inner.
    Screen.pushLayer(nullptr);
    Screen.popLayer();
    EXPECT_EQ(g_inputWidgets.Size(), 2u);
}

TEST_F(BuiltInControllersTest, CodeFaderLeavesTheInputAlone)
{
    Screen.pushLayer(GUI.getLayer("Page"));
    ASSERT_EQ(g_inputWidgets.Size(), 2u);
    // The constructor path never touches the input map, unlike CreateFader.
    kernel.AddController(new Fader(WidgetOf("Page", "panel"), Color(0, 0, 0, 0), false, 2.0f));
    for (int i = 0; i < 4; ++i) {
        Frame(0.25f);
        EXPECT_EQ(g_inputWidgets.Size(), 2u) << "frame " << i;
    }
    EXPECT_TRUE(kernel.Active().empty());
}

TEST_F(BuiltInControllersTest, FaderPopsTheLayerBeforeItsEndHandlerRuns)
{
    RunScriptString("function FadeDone() note('top') end");
    Screen.pushLayer(GUI.getLayer("Old"));
    Screen.pushLayer(GUI.getLayer("Page"));
    VariableSet args;
    args.setWidget("Widget", WidgetOf("Page", "panel"));
    args.setColor("To", Color(0, 0, 0, 0));
    args.setBool("PopLayer", true);
    args.setString("EndHandler", "FadeDone");
    kernel.AddController(controlFactory.Create("Fader", args));
    for (int i = 0; i < 4; ++i)
        Frame(0.25f);
    // The handler saw Old on top, so the pop ran before it.
    EXPECT_EQ(g_journal, (Names{"top Old"}));
    EXPECT_EQ(Screen.GetTopLayerName(), "Old");
    // The pointer re-send reaches the input map that the pop rebuilt from Old.
    EXPECT_NE(g_inputWidgets.Find("button"), nullptr);
}

// No layer is pushed here; the panel still exists, so the fade runs its course.
TEST_F(BuiltInControllersTest, FaderWithAMissingEndHandlerLogsOnceAndFinishes)
{
    VariableSet args;
    args.setWidget("Widget", WidgetOf("Page", "panel"));
    args.setColor("To", Color(1, 2, 3, 4));
    args.setString("EndHandler", "NoSuchHandler");
    kernel.AddController(controlFactory.Create("Fader", args));
    // Five frames give one to spare: IsFinished already returned true, so the handler is not tried
    // again.
    for (int i = 0; i < 5; ++i)
        Frame(0.25f);
    EXPECT_TRUE(kernel.Active().empty());
    const std::string log = _log.Text();
    const std::string title = "LUA Error calling [NoSuchHandler]";
    const auto first = log.find(title);
    ASSERT_NE(first, std::string::npos);
    // A second search from just past the first match must find nothing, so the error is logged
    // once.
    EXPECT_EQ(log.find(title, first + 1), std::string::npos);
    // A failing handler does not stop the target colour from being set.
    EXPECT_EQ(WidgetOf("Page", "panel")->color, Color(1, 2, 3, 4));
}

// The getters throw boost::bad_get both for a missing argument and for one of another kind.
TEST_F(BuiltInControllersTest, ArgumentsMissingOrOfAnotherKindFailWithTheGettersTypeError)
{
    struct Case {
        const char* kind;
        std::function<void(VariableSet&)> fill;
    };
    Widget* panel = WidgetOf("Page", "panel");
    // Each case breaks one argument, so the throw comes from that getter alone.
    const Case cases[] = {
        // Required arguments missing or of another kind.
        {"Fader", [&](VariableSet& v) { v.setColor("To", Color()); }},
        {"Fader", [&](VariableSet& v) { v.setString("Widget", "panel"); v.setColor("To", Color()); }},
        {"Fader", [&](VariableSet& v) { v.setWidget("Widget", panel); }},
        {"WidgetMover", [&](VariableSet& v) { v.setWidget("Widget", panel); v.setColor("To", Color()); }},
        {"WidgetMover", [&](VariableSet& v) { v.setPoint("To", Point()); }},
        // Optional arguments of another kind.
        {"Fader", [&](VariableSet& v) { v.setWidget("Widget", panel); v.setColor("To", Color()); v.setInt("PopLayer", 1); }},
        {"Fader",
         [&](VariableSet& v) { v.setWidget("Widget", panel); v.setColor("To", Color()); v.setBool("EndHandler", true); }},
        {"WidgetMover",
         [&](VariableSet& v) { v.setWidget("Widget", panel); v.setPoint("To", Point()); v.setString("PopLayer", "yes"); }},
        {"CrossFade", [&](VariableSet& v) { v.setInt("Layer1", 3); }},
        {"CrossFade", [&](VariableSet& v) { v.setString("Layer1", "L1"); v.setPoint("Layer2", Point()); }},
        {"CrossFade", [&](VariableSet& v) { v.setString("Layer1", "L1"); v.setInt("CrossHandler", 0); }},
    };
    for (const Case& c : cases) {
        VariableSet args;
        c.fill(args);
        // Every argument is read before anything is made or pushed, so a throw leaves nothing
        // behind.
        EXPECT_THROW(controlFactory.Create(c.kind, args), boost::bad_get) << c.kind;
    }
    // Nothing reached the manager and nothing was logged: the throw came before any check that
    // logs.
    EXPECT_TRUE(kernel.Pending().empty());
    EXPECT_EQ(_log.Text().find("Controller error"), std::string::npos);
    EXPECT_TRUE(Screen.GetStack().empty());
    // CrossFade pushes its veil only after its arguments are read.
    EXPECT_EQ(Screen.GetCurrent(), nullptr) << "no cross-fade pushed its veil";
}

TEST_F(BuiltInControllersTest, ArgumentsThatNameNothingAreLoggedAndMakeNothing)
{
    struct Case {
        const char* kind;
        std::function<void(VariableSet&)> fill;
    };
    // These arguments have the right kinds but name nothing: a null widget, no Layer1, or a layer
    // that was never loaded.
    const Case cases[] = {
        {"Fader", [&](VariableSet& v) { v.setWidget("Widget", nullptr); v.setColor("To", Color()); }},
        {"WidgetMover", [&](VariableSet& v) { v.setWidget("Widget", nullptr); v.setPoint("To", Point()); }},
        {"CrossFade", [&](VariableSet& v) { v.setString("Layer2", "L2"); }},
        {"CrossFade", [&](VariableSet& v) { v.setString("Layer1", "NotLoaded"); }},
    };
    for (const Case& c : cases) {
        VariableSet args;
        c.fill(args);
        // CrossFade without Layer1 gives null rather than a throw, so Layer1 is read optionally.
        EXPECT_EQ(controlFactory.Create(c.kind, args), nullptr) << c.kind;
    }
    EXPECT_NE(_log.Text().find("Controller error"), std::string::npos);
    EXPECT_TRUE(Screen.GetStack().empty());
    EXPECT_EQ(Screen.GetCurrent(), nullptr);

    VariableSet none;
    // An unregistered kind gives null from the factory's lookup, with no creator called.
    EXPECT_EQ(controlFactory.Create("NoSuchKind", none), nullptr);
}

TEST_F(BuiltInControllersTest, CrossFadeNeedsTheVeilLayerAndItsBlackScreen)
{
    // The layer "Cross" is there, but without its black screen.
    Widget* veil = WidgetOf("Cross", "BlackScreen");
    ASSERT_NE(veil, nullptr);
    Layer* cross = GUI.getLayer("Cross");
    // The widget is only taken out of the map and put back at the end, so later tests still find
    // it.
    cross->widgets.erase("BlackScreen");
    VariableSet args;
    args.setString("Layer1", "L1");
    EXPECT_EQ(controlFactory.Create("CrossFade", args), nullptr);
    cross->widgets.emplace("BlackScreen", veil);

    // No layer "Cross" at all.
    auto taken = std::move(GUI.layers.at("Cross"));
    GUI.layers.erase("Cross");
    EXPECT_EQ(controlFactory.Create("CrossFade", args), nullptr);
    GUI.layers.emplace("Cross", std::move(taken));
    // Neither failed attempt pushed the veil.
    EXPECT_EQ(Screen.GetCurrent(), nullptr);
}

TEST_F(BuiltInControllersTest, CrossFadeToOneLayerSwapsAtFullBlackAndEndsAFrameLater)
{
    RunScriptString("function OnCross() note('cross ' .. 'handler') end function OnEnd() note('end') end");
    Screen.pushLayer(GUI.getLayer("Old"));
    VariableSet args;
    args.setString("Layer1", "L1");
    args.setString("CrossHandler", "OnCross");
    args.setString("EndHandler", "OnEnd");
    IController* crossFade = controlFactory.Create("CrossFade", args);
    ASSERT_NE(crossFade, nullptr);
    EXPECT_EQ(Screen.GetTopLayerName(), "Cross");
    kernel.AddController(crossFade);
    Widget* veil = WidgetOf("Cross", "BlackScreen");

    kernel.FlushPending();
    // The veil starts fully transparent, and the top layer is already Cross.
    EXPECT_EQ(veil->color, Color(0, 0, 0, 0));
    Frame(0.25f);
    // Half way to full black after a quarter second.
    EXPECT_EQ(veil->color.a, 127);
    EXPECT_TRUE(g_journal.empty());
    Frame(0.25f);
    // At full black the old layer is released, the new one is uploaded, and only then does the
    // cross handler run.
    EXPECT_EQ(g_journal, (Names{"release Old", "upload L1", "cross handler"}));
    EXPECT_EQ(veil->color.a, 255);
    // The veil stays on top while it fades back out.
    EXPECT_EQ(Screen.GetTopLayerName(), "Cross");
    Frame(0.25f);
    EXPECT_EQ(veil->color.a, 128);
    Frame(0.25f);
    // The veil is popped and L1 is now current, with nothing under it: Old is gone from the stack.
    EXPECT_EQ(Screen.GetTopLayerName(), "L1");
    EXPECT_TRUE(Screen.GetStack().empty());
    // Nothing new was noted while fading out.
    EXPECT_EQ(g_journal.size(), 3u);
    // The end handler runs one frame after the veil is gone.
    Frame(0.25f);
    EXPECT_EQ(g_journal.back(), "end");
    EXPECT_TRUE(kernel.Active().empty());
}

TEST_F(BuiltInControllersTest, CrossFadeToThreeLayersStacksThemInOrder)
{
    Screen.pushLayer(GUI.getLayer("Old"));
    VariableSet args;
    args.setString("Layer1", "L1");
    args.setString("Layer2", "L2");
    args.setString("Layer3", "L3");
    kernel.AddController(controlFactory.Create("CrossFade", args));
    // Six frames cover the fade in, the swap and the fade out at a quarter second each.
    for (int i = 0; i < 6; ++i)
        Frame(0.25f);
    EXPECT_EQ(Screen.GetTopLayerName(), "L3");
    ASSERT_EQ(Screen.GetStack().size(), 2u);
    // Layer1 ends up at the bottom and Layer3 current, so the layers stack in argument order.
    EXPECT_EQ(Screen.GetStack().front()->name, "L1");
    EXPECT_EQ(Screen.GetStack().back()->name, "L2");
    EXPECT_EQ(g_journal, (Names{"release Old", "upload L1", "upload L2", "upload L3"}));
}

TEST_F(BuiltInControllersTest, MoverStepsAlongAndItsChildrenKeepTheirOffsets)
{
    Widget* panel = WidgetOf("Page", "panel");
    Widget* inner = WidgetOf("Page", "inner");
    // Given y 100 from the far edge, so position.y reads 500 throughout.
    panel->SetPosition(Point(100, 100));
    const Point innerOffset = inner->offset;
    VariableSet args;
    args.setWidget("Widget", panel);
    args.setPoint("To", Point(300, 100));
    kernel.AddController(controlFactory.Create("WidgetMover", args));

    std::vector<int> xs;
    // Activation gives Update(0), which places the panel at its starting x.
    kernel.FlushPending();
    xs.push_back(panel->position.x);
    for (int i = 0; i < 5; ++i) {
        Frame(0.25f);
        xs.push_back(panel->position.x);
        // Only x changes, because both ends have the same y.
        EXPECT_EQ(panel->position.y, 500);
        // Inner moves with its parent and keeps the same offset.
        EXPECT_EQ(inner->position, panel->position + innerOffset);
    }
    // The second 100 is the one-step lag; the final 300 is set exactly by IsFinished.
    EXPECT_EQ(xs, (std::vector<int>{100, 100, 150, 200, 250, 300}));
    EXPECT_TRUE(kernel.Active().empty());
}

TEST_F(BuiltInControllersTest, MoverWithPopLayerPopsWhenItArrives)
{
    Screen.pushLayer(GUI.getLayer("Old"));
    Screen.pushLayer(GUI.getLayer("Page"));
    VariableSet args;
    args.setWidget("Widget", WidgetOf("Page", "panel"));
    args.setPoint("To", Point(0, 0));
    args.setBool("PopLayer", true);
    kernel.AddController(controlFactory.Create("WidgetMover", args));
    for (int i = 0; i < 4; ++i)
        Frame(0.5f);
    EXPECT_EQ(Screen.GetTopLayerName(), "Old");
    // A target y of 0 from the far edge reads as 600 in position.
    EXPECT_EQ(WidgetOf("Page", "panel")->position, Point(0, 600));
}

TEST_F(BuiltInControllersTest, WaterPhaseWrapsNeverEndsAndLeavesTheManagerWithItsWidget)
{
    {
        // It lives on the stack; the manager must not delete it.
        WaterPhase phase;
        kernel.AddController(&phase);
        Frame(25.0f);
        EXPECT_FLOAT_EQ(phase._phase, 0.5f);
        Frame(30.0f);
        // After 55 seconds in all, the phase has wrapped back to about 0.1.
        EXPECT_NEAR(phase._phase, 0.1f, 1e-5f);
        EXPECT_FALSE(phase.IsFinished());
        EXPECT_EQ(kernel.Active().size(), 1u);
    }
    // Its destruction took it out of the manager's list.
    EXPECT_TRUE(kernel.Active().empty());
    // A frame after it is gone runs without touching it.
    Frame(1.0f);
}

TEST_F(BuiltInControllersTest, AnimationPlayerKeepsTheLastFrameAndEndsTheFrameAfter)
{
    FrameSequence sequence("anim\\", "fish", "png", 3, 0, 1);
    Widget widget("animation");
    Sprite* picture = nullptr;
    // Each frame is shown for 0.1 seconds, with no looping.
    kernel.AddController(new AnimationPlayer(&widget, &picture, &sequence, 0.1f, false));
    std::vector<Sprite*> shown;
    kernel.FlushPending();
    shown.push_back(picture);
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
        shown.push_back(picture);
    }
    const auto frame = [&](int i) { return sequence.frames[static_cast<std::size_t>(i)].get(); };
    // The first step lags like the other controllers, and the last frame stays for one more step.
    EXPECT_EQ(shown, (std::vector<Sprite*>{frame(0), frame(0), frame(1), frame(2), frame(2)}));
    EXPECT_EQ(kernel.Active().size(), 1u);
    // The frame after the last step ends it; the picture keeps the last frame.
    Frame(0.1f);
    EXPECT_TRUE(kernel.Active().empty());
    EXPECT_EQ(picture, frame(2));
}

TEST_F(BuiltInControllersTest, AnimationPlayerEdgeCasesNeitherDivideNorIndexPastTheEnd)
{
    FrameSequence none("anim\\", "fish", "png", 0, 0, 1);
    FrameSequence two("anim\\", "fish", "png", 2, 0, 1);
    Widget widget("animation");
    Sprite* picture = nullptr;

    AnimationPlayer empty(&widget, &picture, &none, 0.1f, false);
    // An empty sequence finishes at once and leaves the picture untouched.
    empty.Update(0.0f);
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_EQ(picture, nullptr);

    AnimationPlayer instant(&widget, &picture, &two, 0.0f, false);
    // With a zero frame time it jumps to the last frame and finishes.
    instant.Update(0.0f);
    EXPECT_TRUE(instant.IsFinished());
    EXPECT_EQ(picture, two.frames[1].get());

    AnimationPlayer looping(&widget, &picture, &two, 0.5f, true);
    for (int i = 0; i < 10; ++i)
        looping.Update(0.5f);
    EXPECT_FALSE(looping.IsFinished());
}

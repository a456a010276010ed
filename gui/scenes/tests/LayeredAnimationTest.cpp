// The scene widget's messages and its controller, without a device or
// scripts.

#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/scenes/LayerSet.h"
#include "gui/scenes/LayeredAnimation.h"
#include "gui/scenes/SceneController.h"
#include "gui/scenes/SceneFile.h"
#include "gui/scenes/WaterLayerObject.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>

using namespace testing_support;

namespace {

// Two sets share the name Sea and differ only in water speed, 1 and 2. SetUp registers the first
// one, while Load builds from the file and gets the last one, so a speed of 2 identifies a loaded
// set.
const char* const kLayeredScenes = "<Mults>"
                            " <LayerSet name='Sea'><Layer name='Back'>"
                            "  <Water name='water' speed='1'/>"
                            " </Layer></LayerSet>"
                            " <LayerSet name='Sea'><Layer name='Back'>"
                            "  <Water name='water' speed='2'/>"
                            " </Layer></LayerSet>"
                            "</Mults>";

// Each test gets a widget built from XML and the file's first Sea registered in g_layerSets.
// _registered points at that set so tests can tell it apart from sets that Load builds.
class LayeredAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteTextFile(_dir.File("mults.xml"), kLayeredScenes);
        auto sets = ReadSceneFile(_dir.File("mults.xml"));
        // Taken before the move, which hands ownership of the set to g_layerSets.
        _registered = sets[0].get();
        g_layerSets.Insert(std::move(sets[0]));
        TiXmlDocument document;
        document.Parse("<LayeredAnimation name='scene'><position x='20' y='580'/>"
                       "<textPosition x='255' y='-440'/></LayeredAnimation>");
        _widget.reset(static_cast<LayeredAnimation*>(CreateLayeredAnimation(document.RootElement())));
    }
    void TearDown() override
    {
        // Resetting the widget leaves its controller finished. Flushing the pending list and one
        // zero-length update then let the manager remove it, as the last test checks, before the
        // sets it used are cleared.
        _widget.reset();
        kernel.FlushPending();
        kernel.Update(0.0f);
        g_layerSets.Clear();
    }

    // In these scenes the first object of the first layer is the single Water object. Its phase
    // grows by speed times elapsed time: 0.25 s at speed 1 gives 0.25.
    static float WaterPhase(const LayerSet* set)
    {
        return static_cast<WaterLayerObject*>(set->layers[0]->objects[0].get())->phase;
    }

    TempDir _dir;
    ScopedLogFile _log;
    LayerSet* _registered = nullptr;
    std::unique_ptr<LayeredAnimation> _widget;
};

} // namespace

// Position and offset both start at the XML position. The controller is made together with the
// widget and sits in the manager's pending list, not the active one, until a flush.
TEST_F(LayeredAnimationTest, StartsBlackShownAndIdleWithItsPlaces)
{
    EXPECT_EQ(_widget->name, "scene");
    EXPECT_EQ(_widget->position, Point(20, 580));
    EXPECT_EQ(_widget->offset, Point(20, 580));
    EXPECT_EQ(_widget->textPosition, Point(255, -440));
    EXPECT_TRUE(_widget->blackScreen);
    EXPECT_TRUE(_widget->shown);
    EXPECT_FALSE(_widget->playing);
    EXPECT_EQ(_widget->scene, nullptr);
    // Its controller waits in the manager.
    const auto& pending = kernel.Pending();
    EXPECT_NE(std::find(pending.begin(), pending.end(), _widget->controller), pending.end());
    EXPECT_EQ(_widget->controller->GetName(), "noname");
}

TEST_F(LayeredAnimationTest, FlagMessagesFollowTheirParameter)
{
    struct Case {
        const char* message;
        int param;
        bool LayeredAnimation::*flag;
        bool expected;
    };
    // The cases run in order on one widget, and each sets its flag from its parameter. Visible
    // with -3 ends false, while BlackScreen with 2 ends true.
    const Case cases[] = {
        {"Visible", 0, &LayeredAnimation::shown, false},      {"Visible", 1, &LayeredAnimation::shown, true},
        {"Visible", -3, &LayeredAnimation::shown, false},     {"Active", 1, &LayeredAnimation::playing, true},
        {"Active", 0, &LayeredAnimation::playing, false},     {"BlackScreen", 0, &LayeredAnimation::blackScreen, false},
        {"BlackScreen", 2, &LayeredAnimation::blackScreen, true},
    };
    for (const Case& c : cases) {
        _widget->AcceptMessage(Message(c.message, c.param));
        EXPECT_EQ((*_widget).*c.flag, c.expected) << c.message << " " << c.param;
    }
    // Other publishers, matched exactly, change nothing.
    _widget->AcceptMessage(Message("visible", 1));
    _widget->AcceptMessage(Message("Play ", "Sea"));
    // shown is still false from the -3 case, so the lowercase "visible" with 1 was ignored. The
    // trailing space likewise keeps "Play " from choosing Sea.
    EXPECT_FALSE(_widget->shown);
    EXPECT_EQ(_widget->scene, nullptr);
}

TEST_F(LayeredAnimationTest, PlayChoosesARegisteredSceneOrNone)
{
    _widget->AcceptMessage(Message("Play", "Sea"));
    EXPECT_EQ(_widget->scene, _registered);
    // An unknown name clears the scene rather than keeping the previous one, unlike Load below.
    _widget->AcceptMessage(Message("Play", "Lagoon"));
    EXPECT_EQ(_widget->scene, nullptr);
    // Uploading without a scene does nothing.
    _widget->AcceptMessage(Message("UploadResources"));
    _widget->AcceptMessage(Message("ReleaseResources"));
}

TEST_F(LayeredAnimationTest, ControllerStepsOnlyAPlayingScene)
{
    SceneController& controller = *_widget->controller;
    _widget->AcceptMessage(Message("Active", 1));
    controller.Update(0.25f); // playing without a scene: nothing to move
    _widget->AcceptMessage(Message("Play", "Sea"));
    _widget->AcceptMessage(Message("Active", 0));
    controller.Update(0.25f);
    EXPECT_FLOAT_EQ(WaterPhase(_registered), 0.0f);
    _widget->AcceptMessage(Message("Active", 1));
    controller.Update(0.25f);
    // The same 0.25 s at speed 1 moves the phase only once playing is on again.
    EXPECT_FLOAT_EQ(WaterPhase(_registered), 0.25f);
    EXPECT_FALSE(controller.IsFinished());
}

TEST_F(LayeredAnimationTest, LoadBuildsAFreshSetEachTimeAndKeepsTheOldOne)
{
    // Load works relative to the current directory, which is set here to the temporary folder
    // holding mults.xml.
    ScopedCurrentDir here(_dir.Path());
    _widget->AcceptMessage(Message("Load", "Sea"));
    LayerSet* first = _widget->scene;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, _registered);
    // The last set of the name in the file.
    EXPECT_EQ(first->layers[0]->objects.size(), 1u);
    _widget->AcceptMessage(Message("Active", 1));
    _widget->controller->Update(0.1f);
    // 0.1 s giving 0.2 means speed 2, so the loaded set is the file's second Sea.
    EXPECT_FLOAT_EQ(WaterPhase(first), 0.2f);
    // A second load replaces it as the scene; the library keeps the first
    // (and frees it with the others when it is cleared: the leak check of
    // this test run would report it otherwise).
    _widget->AcceptMessage(Message("Load", "Sea"));
    ASSERT_NE(_widget->scene, nullptr);
    EXPECT_NE(_widget->scene, first);
    EXPECT_FLOAT_EQ(WaterPhase(_widget->scene), 0.0f);
    EXPECT_FLOAT_EQ(WaterPhase(first), 0.2f);
    // Loading leaves the registered entry alone: Find still returns the set that SetUp inserted.
    EXPECT_EQ(g_layerSets.Find("Sea"), _registered);
    // A name the file lacks keeps the scene.
    LayerSet* kept = _widget->scene;
    _widget->AcceptMessage(Message("Load", "Lagoon"));
    EXPECT_EQ(_widget->scene, kept);
    // The widget going away leaves the sets it loaded to the library.
    _widget.reset();
    EXPECT_FLOAT_EQ(WaterPhase(first), 0.2f);
    EXPECT_FLOAT_EQ(WaterPhase(kept), 0.0f);
}

TEST_F(LayeredAnimationTest, DeletedWidgetLeavesItsControllerFinished)
{
    // Flushed first so the controller is in the active list, where the check after the update
    // looks for it.
    kernel.FlushPending();
    SceneController* controller = _widget->controller;
    _widget.reset();
    EXPECT_TRUE(controller->IsFinished());
    kernel.Update(0.1f); // removes and deletes it
    const auto& active = kernel.Active();
    EXPECT_EQ(std::find(active.begin(), active.end(), controller), active.end());
}

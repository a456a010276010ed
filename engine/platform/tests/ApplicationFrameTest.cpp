/*
 * Drives Application::Frame through a recording FrameServices double and a Timer that reads a tick
 * counter the test moves by hand. Advancing `now` between calls sets the elapsed time exactly.
 * Each test can therefore check the order of the frame's calls and the step passed to
 * UpdateControllers. Tests also cover pausing, a lost device, closing from inside message
 * draining, and the splash globals.
 */
#include "engine/platform/Application.h"

#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every call of the frame, in order.
class RecordingFrame : public FrameServices {
public:
    // Call names in the order they happened. DrawScreen writes its paused flag into the name, so
    // the veil can be asserted.
    std::vector<std::string> calls;
    std::vector<float> steps;
    // Runs inside DrainMessages, so a test can act partway through the frame, before any update or
    // draw call.
    std::function<void()> onDrain;
    // Returned by DeviceReady. False makes Frame stop after that first call.
    bool ready = true;

    bool DeviceReady() override { calls.push_back("DeviceReady"); return ready; }
    void ResetCursorImage() override { calls.push_back("ResetCursorImage"); }
    void DrainMessages() override
    {
        calls.push_back("DrainMessages");
        if (onDrain)
            onDrain();
    }
    void ResendMousePosition() override { calls.push_back("ResendMousePosition"); }
    void ActivatePendingControllers() override { calls.push_back("ActivatePendingControllers"); }
    void UpdateControllers(float step) override
    {
        calls.push_back("UpdateControllers");
        steps.push_back(step);
    }
    void UpdateSound(float) override { calls.push_back("UpdateSound"); }
    void UpdateLogo(float) override { calls.push_back("UpdateLogo"); }
    void BeginFrame() override { calls.push_back("BeginFrame"); }
    void DrawSplash() override { calls.push_back("DrawSplash"); }
    void DrawScreen(bool paused) override { calls.push_back(paused ? "DrawScreen(paused)" : "DrawScreen"); }
    void DrawCursor() override { calls.push_back("DrawCursor"); }
    void DrawFrameRate(int) override { calls.push_back("DrawFrameRate"); }
    void EndFrame() override { calls.push_back("EndFrame"); }
};

struct Fixture {
    // Read by the timer's lambda at 1000 ticks per second, so one tick is a millisecond:
    // StepAfter(16) gives 0.016.
    std::int64_t now = 0;
    RecordingFrame* frame = nullptr;
    std::unique_ptr<Application> app;

    Fixture()
    {
        auto recording = std::make_unique<RecordingFrame>();
        // The fixture keeps a raw pointer after the Application takes ownership. The timer lambda
        // captures `this`, so a Fixture must stay where it was built.
        frame = recording.get();
        app = std::make_unique<Application>(false, std::move(recording), Timer([this] { return now; }, 1000));
        app->running = true;
        // Makes the current `now` the reference, so the first StepAfter measures only its own
        // ticks.
        app->timer.Restart();
    }
    float StepAfter(std::int64_t ticks)
    {
        now += ticks;
        frame->steps.clear();
        app->Frame();
        // -99 marks a frame that never reached UpdateControllers, so a skipped frame cannot pass
        // as a zero step.
        return frame->steps.empty() ? -99.0f : frame->steps.front();
    }
};

} // namespace

TEST(ApplicationFrame, OrderOfOneFrame)
{
    Fixture f;
    f.app->Frame();
    // ActivatePendingControllers comes three times: before the updates, between sound and logo,
    // and after EndFrame.
    const std::vector<std::string> expected = {
        "DeviceReady", "ResetCursorImage", "DrainMessages", "ResendMousePosition", "ActivatePendingControllers",
        "UpdateControllers", "UpdateSound", "ActivatePendingControllers", "UpdateLogo", "BeginFrame", "DrawSplash",
        "DrawScreen", "DrawCursor", "DrawFrameRate", "EndFrame", "ActivatePendingControllers"};
    EXPECT_EQ(f.frame->calls, expected);
}

TEST(ApplicationFrame, PausedScreenIsDrawnWithTheVeil)
{
    Fixture f;
    f.app->paused = true;
    f.app->Frame();
    EXPECT_NE(std::find(f.frame->calls.begin(), f.frame->calls.end(), "DrawScreen(paused)"), f.frame->calls.end());
}

TEST(ApplicationFrame, StepRules)
{
    Fixture f;
    EXPECT_FLOAT_EQ(f.StepAfter(16), 0.016f);
    // Steps are capped at 0.02: 2000 ticks and 800 ticks both give 0.02, and -50 ticks gives 0
    // rather than a backward step.
    EXPECT_FLOAT_EQ(f.StepAfter(2000), 0.02f); // a 2-second stall
    EXPECT_FLOAT_EQ(f.StepAfter(800), 0.02f);
    EXPECT_FLOAT_EQ(f.StepAfter(-50), 0.0f);   // a counter that goes backwards
    // Time inside a paused section is left out.
    f.app->timer.Pause();
    f.now += 500;
    f.app->timer.Resume();
    EXPECT_FLOAT_EQ(f.StepAfter(10), 0.01f);
}

TEST(ApplicationFrame, FrameRateCountsFramesOfTheLastSecond)
{
    Fixture f;
    // At 100 ticks a frame, the tenth step reaches 1000 ticks. The nine frames counted before it
    // are shown, and the count restarts with the tenth frame.
    for (int i = 0; i < 10; ++i)
        f.StepAfter(100);
    // The tenth step completes the first second: nine frames were drawn before it.
    EXPECT_EQ(f.app->frameRateShown, 9);
    EXPECT_EQ(f.app->framesDrawn, 1);
}

TEST(ApplicationFrame, LostDeviceSkipsTheFrame)
{
    Fixture f;
    f.frame->ready = false;
    f.app->Frame();
    // Nothing is drained, updated or drawn once the device is not ready.
    EXPECT_EQ(f.frame->calls, std::vector<std::string>{"DeviceReady"});
}

TEST(ApplicationFrame, ClosingFromAScriptEndsTheFrameBeforeDrawing)
{
    Fixture f;
    // CloseApplication is called mid-frame, during draining; no update or draw call may follow it.
    f.frame->onDrain = [] { CloseApplication(); };
    f.app->Frame();
    EXPECT_FALSE(f.app->running);
    EXPECT_EQ(f.frame->calls.back(), "DrainMessages");
    // Pump returns false once running is cleared, which ends the main loop.
    EXPECT_FALSE(f.app->Pump()); // the loop ends
}

TEST(ApplicationFrame, ResetSplashStopsTheSplashFlag)
{
    // g_drawSplash is global, so it is put back to true for the tests that follow.
    g_drawSplash = true;
    ResetSplash();
    EXPECT_FALSE(g_drawSplash);
    g_drawSplash = true;
}

TEST(ApplicationFrame, ResetSplashReleasesTheSplashPicture)
{
    g_splashSprite = new Sprite();
    g_splashSprite->imageWidth = g_splashSprite->textureWidth = 800;
    ResetSplash();
    EXPECT_EQ(g_splashSprite, nullptr);
    // A second call on a null sprite must be harmless and leave it null.
    ResetSplash(); // once more: nothing left to release
    EXPECT_EQ(g_splashSprite, nullptr);
    g_drawSplash = true;
}

TEST(ApplicationFrame, ActivationRestartsTheClock)
{
    Fixture f;
    f.app->OnDeactivated();
    EXPECT_TRUE(f.app->paused);
    // Without the restart on activation, these 60000 ticks would give a capped 0.02 step instead
    // of 0.005 from 5 ticks.
    f.now += 60000; // a long absence
    f.app->OnActivated();
    EXPECT_FALSE(f.app->paused);
    EXPECT_FLOAT_EQ(f.StepAfter(5), 0.005f);
}

// No frame runs while paused: the screen is drawn once with the veil when
// the pause begins, and again whenever the window is exposed, without
// running the game.
TEST(ApplicationFrame, ThePauseDrawsTheVeiledScreenWithoutRunningTheGame)
{
    Fixture f;
    // The veiled draw has no input, controller, sound or logo calls: only the device check and the
    // drawing calls.
    const std::vector<std::string> veiled = {"DeviceReady", "BeginFrame", "DrawSplash", "DrawScreen(paused)",
                                             "EndFrame"};
    f.app->OnDeactivated();
    EXPECT_EQ(f.frame->calls, veiled);
    f.frame->calls.clear();
    f.app->Repaint(); // exposed
    EXPECT_EQ(f.frame->calls, veiled);

    // Without a device to draw on, nothing is drawn.
    f.frame->calls.clear();
    f.frame->ready = false;
    f.app->OnDeactivated();
    EXPECT_EQ(f.frame->calls, std::vector<std::string>{"DeviceReady"});
}

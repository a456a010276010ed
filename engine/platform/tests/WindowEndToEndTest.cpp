// The real program's window through its library: created from settings.ini,
// switched by scripts, paused by focus events pushed through the main loop.
// Runs under the offscreen driver and, through CTest, under Xvfb.

#include "engine/backend/MessageBox.h"
#include "engine/platform/Application.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/InputState.h"
#include "engine/platform/MainWindow.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StartUp.h"
#include "tests/support/RecordingWidget.h"
#include "engine/script/ScriptHost.h"
#include "tests/support/EmptyScreen.h"
#include "tests/support/EndToEndGame.h"
#include "tests/support/NullFrameServices.h"
#include "tests/support/ProgramParts.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

namespace {

bool EventsWaiting()
{
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

// Lets the window system settle and hands what it sent to the main loop.
void Settle(Application& app)
{
    for (int i = 0; i < 20; ++i) {
        SDL_Delay(10);
        for (int n = 0; n < 1000 && EventsWaiting() && !app.paused && app.running; ++n)
            app.Pump();
    }
}

void PushWindowEvent(SDL_WindowEventID id, Uint32 windowId)
{
    SDL_Event event = WindowEvent(id, windowId);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// A game folder of settings.ini and start.lua made current, its log open,
// and the program's application over it with a clock the test moves.
struct WindowGame {
    WindowGame(const std::string& title, const std::string& startScript)
        : inGame(Prepare(game, title, startScript)),
          app(false, std::make_unique<NullFrameServices>(true), Timer([this] { return now += 10; }, 1000),
              &ProgramStartParts())
    {
    }
    ~WindowGame() { g_log.Close(); }

    static std::string Prepare(const TempDir& game, const std::string& title, const std::string& startScript)
    {
        WriteTextFile(game.File("settings.ini"), WindowedGameSettings(title));
        WriteEmptyScreen(game.Path());
        WriteTextFile(game.File("start.lua"), startScript);
        g_settings = ReadSettingsFile(game.File("settings.ini"));
        g_windowTitle = g_settings.windowTitle;
        OpenLogFile(game.File("log.htm"), true);
        return game.Path();
    }

    TempDir game;
    ScopedCurrentDir inGame;
    std::int64_t now = 0;
    Application app;
};

} // namespace

TEST(WindowEndToEnd, OpensSwitchesModesAndPausesOnFocusLoss)
{
    WindowGame g("Window Test Title", std::string(kEmptyScreenLines) + "ShowWindowIfNoSplashes()\n");
    Application& app = g.app;
    app.Start();
    ASSERT_NE(app.mainWindow, nullptr);
    ASSERT_TRUE(app.mainWindow->IsCreated());
    SDL_Window* window = app.mainWindow->Platform().Handle();
    app.running = true; // as the main loop sets it
    Settle(app);

    // Windowed, 800 x 600, titled from line 13, shown by the start script.
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Window Test Title");
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(g_windowed, 1);
    EXPECT_FALSE(app.mainWindow->Platform().IsFullscreen());
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);

    const std::string log = ReadTextFile(g.game.File("log.htm"));
    EXPECT_NE(log.find("System information"), std::string::npos);
    EXPECT_NE(log.find("OS: "), std::string::npos);
    EXPECT_NE(log.find("K total, "), std::string::npos);
    EXPECT_NE(log.find("K free"), std::string::npos);

    // Full screen from a script, with the switch left out of the clock.
    const std::int64_t pausedBefore = app.timer.pausedTicks;
    ASSERT_TRUE(RunScriptString("SetFullscreenMode()"));
    EXPECT_EQ(app.timer.pausedTicks - pausedBefore, 10);
    Settle(app);
    EXPECT_EQ(g_windowed, 0);
    EXPECT_TRUE(app.fullscreen);
    EXPECT_TRUE(app.mainWindow->Platform().IsFullscreen());

    // The pointer maps back to the 800 x 600 screen.
    SDL_GetWindowSize(window, &w, &h);
    WindowProc(MotionEvent(w / 2, h / 2));
    EXPECT_NEAR(g_input.x, 400, 1);
    EXPECT_NEAR(g_input.y, 300, 1);

    // A second request for the same mode changes nothing.
    ASSERT_TRUE(RunScriptString("SetFullscreenMode()"));
    EXPECT_EQ(g_windowed, 0);

    ASSERT_TRUE(RunScriptString("SetWindowedMode()"));
    Settle(app);
    EXPECT_EQ(g_windowed, 1);
    EXPECT_FALSE(app.fullscreen);
    EXPECT_FALSE(app.mainWindow->Platform().IsFullscreen());
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);

    // Focus events through the main loop's pump.
    Settle(app);
    g_input.buttonDown = true;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, SDL_GetWindowID(window));
    while (EventsWaiting() && !app.paused)
        EXPECT_TRUE(app.Pump());
    EXPECT_TRUE(app.paused);
    EXPECT_FALSE(g_input.buttonDown);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, SDL_GetWindowID(window));
    g.now = 100000;
    while (EventsWaiting())
        EXPECT_TRUE(app.Pump()); // while paused the loop waits for events
    EXPECT_FALSE(app.paused);
    EXPECT_EQ(app.timer.pausedTicks, 0);
    EXPECT_GE(app.timer.start, 100000);

}

// Without splash images the window is shown by the start script's call and
// by nothing else: a start script that does not ask leaves it hidden.
TEST(WindowEndToEnd, WithoutSplashesOnlyTheScriptShowsTheWindow)
{
    WindowGame g("Hidden Window Test", kEmptyScreenLines);
    Application& app = g.app;
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.mainWindow, nullptr);
    ASSERT_TRUE(app.mainWindow->IsCreated());
    SDL_Window* window = app.mainWindow->Platform().Handle();
    app.running = true;
    Settle(app);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);

    ASSERT_TRUE(RunScriptString("ShowWindowIfNoSplashes()"));
    Settle(app);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
}

// A start script that fails before it asks for the window: the window is
// shown all the same, or a game that runs without one could not even be
// closed; the player is told which file failed.
TEST(WindowEndToEnd, AFailingStartScriptStillShowsTheWindow)
{
    WindowGame g("Failing Start Test", "this is not lua\n");
    std::string told;
    backend::SetMessageBoxShower([&told](const std::string&, const std::string& text) { told += text; });
    Application& app = g.app;
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(app.mainWindow && app.mainWindow->IsCreated());
    SDL_Window* window = app.mainWindow->Platform().Handle();
    app.running = true;
    Settle(app);
    backend::SetMessageBoxShower(nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    EXPECT_NE(told.find("start.lua"), std::string::npos) << told;
}

// After a change of mode the pointer stands at another place of the picture
// without moving: the game's cursor follows it at once. Needs a real
// display, whose pointer the window system keeps.
TEST(WindowEndToEnd, TheCursorFollowsThePointerThroughAChangeOfMode)
{
    WindowGame g("Pointer Test", std::string(kEmptyScreenLines) + "ShowWindowIfNoSplashes()\n");
    Application& app = g.app;
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(app.mainWindow && app.mainWindow->IsCreated());
    if (!backend::RealDisplay()) {
        GTEST_SKIP() << "needs a real display (the CTest test window_end_to_end_under_xvfb_*)";
    }
    SDL_Window* window = app.mainWindow->Platform().Handle();
    app.running = true;
    Settle(app);
    SDL_WarpMouseInWindow(window, 100, 100);
    Settle(app);
    ASSERT_EQ(g_input.x, 100);
    ASSERT_EQ(g_input.y, 100);

    // Where the pointer lies on the picture, as the window stands now.
    auto pointerOnPicture = [&](int& x, int& y) {
        int globalX = 0, globalY = 0, left = 0, top = 0, w = 0, h = 0;
        SDL_GetGlobalMouseState(&globalX, &globalY);
        SDL_GetWindowPosition(window, &left, &top);
        SDL_GetWindowSize(window, &w, &h);
        MainWindow::MapToLogical(w, h, globalX - left, globalY - top, x, y);
    };
    for (const char* mode : {"SetFullscreenMode()", "SetWindowedMode()"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(RunScriptString(mode));
        Settle(app);
        app.Frame();
        int x = 0, y = 0;
        pointerOnPicture(x, y);
        EXPECT_NEAR(g_input.x, x, 1);
        EXPECT_NEAR(g_input.y, y, 1);
    }
    EXPECT_EQ(g_windowed, 1);
}

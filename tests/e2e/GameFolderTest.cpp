/*
 * Runs the real game in-process from its assembled folder. The folder comes from an environment
 * variable, and the application runs on a timer that reads a shared tick counter, so game time
 * moves only when the test calls Frames. Input helpers build SDL events, map 800 x 600 screen
 * points to window pixels, push the events and run frames to handle them. Pictures draw one frame
 * and read its pixels back. TearDown shuts the program down before it restores the current
 * directory and turns strict lookups off.
 */
#include "tests/e2e/GameFolderTest.h"

#include "app/GameFrameServices.h"
#include "app/GameRun.h"
#include "engine/backend/Window.h"
#include "engine/platform/MainWindow.h"
#include "engine/platform/StartUp.h"
#include "engine/platform/StrictLookups.h"
#include "engine/render/RenderDevice.h"
#include "game/state/GameInfo.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ScreenImpl.h"
#include "gui/Widget.h"
#include "tests/support/SdlEvents.h"
#include "tools/fontgen/PngWriter.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace testing_support {

namespace {

// A frame of one sixtieth is 100 ticks, so FramesOfStep(n, 3) adds 300 ticks a frame, a twentieth
// of a second.
constexpr std::int64_t kTicksPerSecond = 6000;
constexpr std::int64_t kTicksPerFrame = kTicksPerSecond / 60;

std::string GameFolder()
{
    // An unset variable gives an empty string rather than a null pointer.
    const char* game = std::getenv("VELMORA_GAME_DIR");
    return game ? game : "";
}

} // namespace

// Made absolute here, while the current directory is still the test's own, so StartIn's change
// into data/ does not move the pictures.
GameFolderTest::GameFolderTest(const std::string& shotsFolder)
    : _shots(std::filesystem::current_path().string() + "/" + shotsFolder)
{
}

void GameFolderTest::SetUp()
{
    // A failed ASSERT returns from SetUp at once, so StartIn never runs and _app stays empty.
    ASSERT_TRUE(PathExists(GameFolder() + "/data/start.lua")) << "the build assembles the game folder";
    ASSERT_TRUE(StartIn(GameFolder()));
}

std::string GameFolderTest::BuiltGameFolder()
{
    return GameFolder();
}

bool GameFolderTest::StartIn(const std::string& gameFolder)
{
    // Every walk through the game runs with the strict lookups: a name the
    // data forgot writes an error line into the run's log.
    SetStrictLookups(true);
    std::filesystem::create_directories(_shots);
    // The data/ folder stays current until TearDown resets _inGame.
    _inGame = std::make_unique<ScopedCurrentDir>(gameFolder + "/data");
    _appData = PrepareAppDataFolder();
    if (_appData.empty() || !PrepareGame(_appData))
        return false;
    // The timer's lambda holds its own copy of the shared pointer, so its clock stays valid for as
    // long as the application keeps the timer. It starts at tick 0.
    auto ticks = std::make_shared<std::int64_t>(0);
    _ticks = ticks;
    _app = MakeGameApplication(Timer([ticks] { return *ticks; }, kTicksPerSecond));
    // On failure _app is kept, so TearDown still shuts it down.
    if (!_app->Start() || !_app->mainWindow || !_app->mainWindow->IsCreated())
        return false;
    _app->BeginLoop();
    return true;
}

void GameFolderTest::PastTheSplashToTheMenu()
{
    Frames(30);
    Click(400, 300);
    Frames(kFadeFrames);
    Key(SDLK_SPACE);
    Frames(kFadeFrames);
}

void GameFolderTest::TearDown()
{
    // Shutdown runs while data/ is still current; only after it is the directory restored.
    Shutdown();
    _inGame.reset();
    SetStrictLookups(false);
}

void GameFolderTest::Shutdown()
{
    // A second call does nothing. This covers TearDown after a test that already called Shutdown
    // or reset _app.
    if (!_app)
        return;
    ShutdownApplication();
    _app.reset();
}

void GameFolderTest::Frames(int count)
{
    FramesOfStep(count, 1);
}

void GameFolderTest::FramesOfStep(int count, int sixtieths)
{
    // The loop stops early once the application stops running, so frames asked for after Quit are
    // skipped.
    for (int i = 0; i < count && _app && _app->running; ++i) {
        SDL_PumpEvents();
        // Waiting events are pumped without moving the clock. Only then does the clock advance one
        // step before the final Pump.
        while (_app->running && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            _app->Pump();
            SDL_PumpEvents();
        }
        *_ticks += kTicksPerFrame * sixtieths;
        _app->Pump();
    }
}

std::string GameFolderTest::TopLayer() const
{
    return Screen.GetTopLayerName();
}

Widget* GameFolderTest::FindWidget(const std::string& layer, const std::string& widget)
{
    Layer* found = GUI.getLayer(layer);
    return found ? found->getWidget(widget) : nullptr;
}

void GameFolderTest::ToWindow(int x, int y, int& windowX, int& windowY) const
{
    // The defaults stand if Size leaves the values unchanged.
    int w = 800, h = 600;
    _app->mainWindow->Platform().Size(w, h);
    windowX = 0;
    windowY = 0;
    int lx = 0, ly = 0;
    // Finds the first window pixel whose logical x reaches the target, scanning along row 0; y is
    // found separately along column 0. If no pixel reaches it, the result is w or h.
    for (windowX = 0; windowX < w; ++windowX) {
        MainWindow::MapToLogical(w, h, windowX, 0, lx, ly);
        if (lx >= x)
            break;
    }
    for (windowY = 0; windowY < h; ++windowY) {
        MainWindow::MapToLogical(w, h, 0, windowY, lx, ly);
        if (ly >= y)
            break;
    }
}

void GameFolderTest::MoveMouse(int x, int y)
{
    // The 0, 0 position is overwritten by ToWindow below.
    SDL_Event event = MotionEvent(0, 0);
    event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ToWindow(x, y, event.motion.x, event.motion.y);
    SDL_PushEvent(&event);
    Frames(2);
}

void GameFolderTest::MouseButton(int x, int y, bool down)
{
    SDL_Event event = ButtonEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
    event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ToWindow(x, y, event.button.x, event.button.y);
    // No frames run here; Click runs them between press and release.
    SDL_PushEvent(&event);
}

void GameFolderTest::Click(int x, int y)
{
    MoveMouse(x, y);
    MouseButton(x, y, true);
    Frames(1);
    MouseButton(x, y, false);
    Frames(2);
}

Point GameFolderTest::Middle(const Widget& widget)
{
    // The widget's rect counts y upward. A rect with y 100 and h 40 gives 600 − 120 = 480 from the
    // top.
    return Point(widget.rect.x + widget.rect.w / 2, 600 - (widget.rect.y + widget.rect.h / 2));
}

::testing::AssertionResult GameFolderTest::Press(const std::string& layer, const std::string& widget)
{
    const Widget* button = WidgetOf(layer, widget);
    if (!button)
        return ::testing::AssertionFailure() << "the layer " << layer << " has no widget " << widget;
    const Point middle = Middle(*button);
    Click(middle.x, middle.y);
    return ::testing::AssertionSuccess();
}

void GameFolderTest::ThroughTheStatisticsPage()
{
    Frames(kFramesPerSecond);
    Click(300, 300);
    // A failed ASSERT returns only from this helper, so the caller carries on unless it checks for
    // fatal failures.
    ASSERT_EQ(TopLayer(), "Statistics");
    Frames(2 * kFramesPerSecond);
    Click(400, 300);
    Frames(kFramesPerSecond);
    ASSERT_TRUE(Press("Statistics", "Ok"));
}

void GameFolderTest::Key(SDL_Keycode key)
{
    SDL_Event event = KeyEvent(SDL_KEYDOWN, key);
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    // The same event is reused for the release, and both are queued before the frames run.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    Frames(2);
}

void GameFolderTest::Type(const std::string& text)
{
    SDL_Event event = TextEvent(text.c_str());
    event.text.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&event);
    Frames(2);
}

std::vector<std::uint8_t> GameFolderTest::ScreenPixels(int& width, int& height)
{
    GameFrameServices frame;
    frame.BeginFrame();
    frame.DrawSplash();
    frame.DrawScreen(false);
    width = 800;
    height = 600;
    // The size stays 800 x 600 unless DrawableSize overwrites it. The pixels are read before
    // EndFrame, so they are the frame just drawn.
    _app->mainWindow->Platform().DrawableSize(width, height);
    std::vector<std::uint8_t> picture = g_renderDevice.Gl().ReadPicture(width, height);
    frame.EndFrame();
    return picture;
}

void GameFolderTest::Picture(const std::string& name)
{
    int w = 0, h = 0;
    const std::vector<std::uint8_t> pixels = ScreenPixels(w, h);
    EXPECT_TRUE(WriteRgbaPng(_shots + "/" + name + ".png", w, h, pixels)) << name;
}

Player* GameFolderTest::NewProfileOnTheMenu(const std::string& name)
{
    PastTheSplashToTheMenu();
    // Returns nullptr when the menu was not reached or AddNewPlayer refuses the name.
    if (TopLayer() != "MainMenu" || !gameInfo.AddNewPlayer(name))
        return nullptr;
    Player& player = gameInfo.GetPlayer(name);
    player.viewHistory = true;
    player.firstMultIsShow = true;
    return &player;
}

std::string GameFolderTest::LogText() const
{
    return ReadTextFile(_appData + "/log.htm");
}

} // namespace testing_support

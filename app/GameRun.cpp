#include "app/GameRun.h"

#include "app/GameFrameServices.h"
#include "app/GameParts.h"
#include "engine/backend/MessageBox.h"
#include "engine/backend/Process.h"
#include "engine/backend/Window.h"
#include "engine/backend/ProcessMemory.h"
#include "engine/backend/StandardStreams.h"
#include "engine/backend/QuitRequest.h"
#include "engine/backend/XDisplayProbe.h"
#include "engine/backend/XErrorHandlers.h"
#include "engine/platform/Application.h"
#include "engine/platform/CrashHandler.h"
#include "engine/platform/GameInfoSetup.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/MainWindow.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/platform/RendererCheck.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StartUp.h"
#include "engine/util/FileSystem.h"
#include "game/state/GameInfo.h"
#include "gui/scenes/SceneLibrary.h"

#include <SDL2/SDL.h>
#include <tinyxml.h>

#include <chrono>
#include <new>
#include <unistd.h>
#include <string>

bool PrepareGame(const std::string& appDataFolder)
{
    backend::ReturnLargeBlocksToTheSystem();

    // 3. settings.ini, whose first line may change the folder.
    const std::string startFolder = CurrentFolder();
    g_settings = ReadSettingsFile("settings.ini");
    gameInfo._useScreensaver = g_settings.useScreensaver;
    gameInfo._useExternalScreensaver = g_settings.useExternalScreensaver;
    g_exitTarget = g_settings.exitTarget;
    g_windowTitle = g_settings.windowTitle;

    // 4. Splash images.
    if (g_settings.countSplashes)
        gameInfo._numOfSplashes = CountSplashes();

    // 5. Application-data folder.
    g_appDataFolder = appDataFolder;

    // 6. First-start step.
    if (g_settings.runFirstStart && !g_appDataFolder.empty())
        RunFirstStartStep(g_appDataFolder);

    // 7. The log.
    const std::string logPath = g_settings.logInGameFolder || g_appDataFolder.empty()
                                    ? ResolvePath("log.htm")
                                    : g_appDataFolder + "/log.htm";
    OpenLogFile(logPath, g_settings.truncateLog);
    SetCrashReportPath(logPath.c_str());
    g_log.Write("*******************************************************", "Black");
    g_log.Write("Application start!", "Magenta");
    for (const std::string& note : g_settings.notes)
        LogError("settings.ini", note);
    // Not the game folder: the player learns where the game looked and how
    // to start it, and nothing of the save is touched.
    if (!CheckGameFolder(startFolder, g_settings))
        return false;

    // 8. A usable GameInfo.xml, then 9. the game state.
    {
        // The save is parsed once: the state reads the document the start
        // checked.
        TiXmlDocument live;
        const bool kept = PrepareLiveGameInfo(GameInfoPath(), "GameInfo.xml", g_settings.requiredGameInfoVersion,
                                              &live) == GameInfoSetupResult::KeptLive;
        gameInfo.LoadGameState(kept ? &live : nullptr);
    }
    // The save's parsed document is gone: a large save's left the process
    // holding gigabytes of freed pages for the whole run.
    backend::ReturnFreeMemoryToTheSystem();

    // 10. The renderer.
    return CheckRenderer();
}

namespace {

// What the player is told when an allocation of the game's fails (a low
// "ulimit -v"): the game ends with a failure status, where the exception
// left uncaught had ended it with an abort and nothing said. The texts are
// fixed, so that telling them needs no memory.
constexpr char kStartRanOutOfMemory[] = "The game cannot start: not enough memory.";
constexpr char kRunRanOutOfMemory[] = "The game must end: not enough memory.";
constexpr char kSaveRanOutOfMemory[] =
    "Your progress could not be saved: not enough memory. The previous save is kept.";

void TellTheGameRanOutOfMemory(const char* text) noexcept
{
    TellPlayerOutOfMemory("Error!", text);
}

// Whether the main loop has begun: the words for a failure no step of its
// own catches, and whether the run has progress to save.
bool g_mainLoopBegun = false;
// Whether a stop has been asked for and the main loop has ended on it (a
// quit request, the window's close, a script's Quit).
bool g_mainLoopEnded = false;
// What the way out's save came to: a display lost in the shut-down that
// follows it asks for no second one, and the words say what it came to.
enum class WayOutSave { NotYet, Saved, Failed };
WayOutSave g_wayOutSave = WayOutSave::NotYet;
// Whether the shut-down's last line is in the log.
bool g_shutDownLogged = false;
// The single-instance lock this run holds, while it does.
const backend::InstanceLock* g_heldLock = nullptr;

// How long the look at a display that closed the game's connection waits
// for it to take a new one.
constexpr std::chrono::milliseconds kDisplayStillThereWait{2000};

// The save of the run's progress on the way out; false when it failed.
bool SaveOnTheWayOut()
{
    // The save writes a new file beside the old one: one that fails for
    // want of memory leaves the old one as it was.
    bool saved = false;
    try {
        saved = gameInfo.SaveGameState();
    } catch (const std::bad_alloc&) {
        TellTheGameRanOutOfMemory(kSaveRanOutOfMemory);
    }
    g_wayOutSave = saved ? WayOutSave::Saved : WayOutSave::Failed;
    return saved;
}

// The status the run ends with when a stop asked for ends it: a run whose
// start failed ends with a failure, one that played with success.
int StatusOfTheStopAsked()
{
    return g_mainLoopBegun ? 0 : 1;
}

// The connection to the display is lost (its server ended, the connection
// to a forwarded one, or the server closed this one, as xkill asks it to):
// nothing more can be shown, and the X library would end the process with
// no save. This runs inside the X library, in the middle of whatever asked
// the display: the save (a file written beside the old one and renamed over
// it) and the log touch no display, and the process then ends without its
// shut-down, which would. A stop asked for (a signal, the window's close)
// with a display that ends with it (Ctrl-C reaches the X server the game
// was started with; a desktop session ends every program) is that stop: it
// ends as asked, with no words of an error. The status the process ends
// with.
int EndAsTheDisplayWentAway(const std::string& display)
{
    try {
        const bool stopAsked = g_mainLoopEnded || backend::QuitRequestSignal() != 0;
        if (g_mainLoopBegun && g_wayOutSave == WayOutSave::NotYet)
            SaveOnTheWayOut();
        const bool saved = g_wayOutSave == WayOutSave::Saved;
        const std::string named = display.empty() ? std::string("The display") : "The display \"" + display + "\"";
        if (stopAsked) {
            g_log.Write(named + " ended as the game was ending as asked" +
                            (saved ? "; the progress is saved" : std::string()),
                        "DarkBlue");
            if (!g_shutDownLogged)
                g_log.Write("Application shutdown!", "DarkBlue");
            g_log.Close();
            return StatusOfTheStopAsked();
        }
        // A display that takes a new connection has closed the game's own.
        std::string failure;
        const bool stillThere =
            !display.empty() && backend::ProbeXDisplay(display, kDisplayStillThereWait, &failure) ==
                                    backend::DisplayAnswer::Answered && failure.empty();
        TellPlayer("Error!", named +
                                 (stillThere ? " closed the game's connection to it (as xkill asks it to), and "
                                               "runs on. "
                                             : " went away: the connection to it was lost. ") +
                                 (saved ? "Your progress is saved; the game ends." : "The game ends."));
        g_log.Close();
    } catch (...) {
        // Nothing may go back through the X library: the process ends all
        // the same.
    }
    return 1;
}

// A request to the display failed (a window manager's frame gone by the
// time the windowing library asked about it): the game goes on.
void LogXError(const std::string& text)
{
    try {
        LogError("X display", text);
    } catch (...) {
        // Nothing may go back through the X library.
    }
}

} // namespace

void ShutdownApplication()
{
    g_mainLoopEnded = true;
    if (g_heldLock)
        backend::MarkClosing(*g_heldLock, g_productTitle);
    SaveOnTheWayOut();
    try {
        // The controllers still running are not deleted: they stay listed in
        // the manager, which is never destroyed, and run no more. Every GPU
        // object goes while the window's context still lives.
        ReleaseSceneTextures();
        ReleaseEngineResources();
        g_log.Write("Application shutdown!", "DarkBlue");
        g_shutDownLogged = true;
    } catch (const std::bad_alloc&) {
        // What is left goes with the process.
    }
    SDL_ShowCursor(SDL_ENABLE);
}

std::unique_ptr<Application> MakeGameApplication(Timer timer)
{
    static GameParts parts;
    auto application = std::make_unique<Application>(gameInfo.getFullscreen(), std::make_unique<GameFrameServices>(),
                                                      std::move(timer), &parts);
    application->customCursorOption = gameInfo.getCustomCursor();
    application->splashCount = gameInfo.getNumOfSplashes();
    return application;
}

int RunApplication(Timer timer)
{
    const std::unique_ptr<Application> application = MakeGameApplication(std::move(timer));
    bool started = false;
    bool outOfMemory = false;
    try {
        started = application->Start();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        TellTheGameRanOutOfMemory(kStartRanOutOfMemory);
    }
    // Without a window of OpenGL 2.1 (the player has been told) the run ends
    // here as when the renderer check fails: nothing is saved or shut down.
    if (!application->mainWindow || !application->mainWindow->IsCreated())
        return 1;
    if (started) {
        // The progress of the run is saved all the same on the way out.
        g_mainLoopBegun = true;
        try {
            application->Run();
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            TellTheGameRanOutOfMemory(kRunRanOutOfMemory);
        }
    }
    ShutdownApplication();
    // A run cut short for want of memory asks for nothing more.
    if (outOfMemory)
        return 1;
    // 12. The exit action.
    CarryOutExitAction(gameInfo._useExternalScreensaver);
    // A start that failed ends with a failure status.
    return started ? 0 : 1;
}

namespace {

void TellBeforeTheStart(const std::string& text)
{
    backend::WriteStandardErrorLine(text);
    if (backend::InitVideo())
        backend::ShowMessageBox(g_productTitle, text);
}

// Another program holds the lock file: it is not asked to do anything (the
// request to come to the front would end it), and the player learns which
// program it is. This start writes nothing and ends with a failure.
int ReportForeignLockHolder(const std::string& lockFile, int holder)
{
    const std::string name = backend::ProcessName(holder);
    TellBeforeTheStart("The lock file " + lockFile + " is held by another program (process " +
                       std::to_string(holder) + (name.empty() ? "" : ", \"" + name + "\"") + "), not by " +
                       g_productTitle + ". The game cannot start while that program holds it.");
    return 1;
}

// Another copy of the game holds the lock, from a program file of another
// build: whether it takes the request to come to the front cannot be told
// (the request ends a program that does not), so it is asked nothing, and
// the player learns which copy runs and how to end it. This start writes
// nothing and ends with a failure.
int ReportOtherCopyRunning(int holder)
{
    const std::string program = backend::ExecutableOf(holder);
    const std::string pid = std::to_string(holder);
    TellBeforeTheStart("Another copy of " + g_productTitle + " is running (process " + pid +
                       (program.empty() ? std::string() : ", program " + program) +
                       "), a different build from this one, which cannot be asked to come to the front. Close that "
                       "copy (or end it with \"kill " +
                       pid + "\") and start the game again.");
    return 1;
}

// A second start finds the game running: the running game's window comes to
// the front, or, where it cannot be asked to, the player is told. Either
// way this copy writes nothing and ends. A game still opening its display
// has no window to bring forward, and may never have one (its display may
// never answer): this start says so, and ends with a failure.
int ReportRunningCopy(int holder, bool starting, bool closing)
{
    const std::string pid = std::to_string(holder);
    if (closing) {
        TellBeforeTheStart("Another start of " + g_productTitle + " (process " + pid +
                           ") is closing, and has no window to bring to the front. Start the game again once it "
                           "has ended.");
        return 1;
    }
    if (starting) {
        TellBeforeTheStart("Another start of " + g_productTitle + " (process " + pid +
                           ") is still opening its display, and has no window yet. If no window comes up, end that "
                           "start (\"kill " +
                           pid + "\") and start the game again.");
        return 1;
    }
    if (backend::AskToComeToFront(holder)) {
        backend::WriteStandardErrorLine(g_productTitle + " is already running (process " + pid +
                                        "): its window is brought to the front.");
        return 0;
    }
    TellBeforeTheStart(g_productTitle + " is already running. Close it before starting it again.");
    return 0;
}

// The lock this run holds, known to the shut-down while it is held.
class HeldLock {
public:
    explicit HeldLock(const backend::InstanceLock& lock) { g_heldLock = &lock; }
    ~HeldLock() { g_heldLock = nullptr; }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
};

// How long a start waits for a game that is closing: 50 looks, 0.1 s apart.
constexpr int kClosingWaits = 50;
constexpr useconds_t kClosingWaitStepMicroseconds = 100000;

int RunGameSteps()
{
    // Before any file is opened: one would otherwise take a closed standard
    // descriptor's number, and the lock file opened as the standard output
    // had its owner's line overwritten by a script's print.
    backend::KeepStandardStreamsOpen();
    // X errors are the game's to handle from the moment video starts.
    backend::SetXErrorReceivers({LogXError, EndAsTheDisplayWentAway});

    // 1. One running instance: a second copy brings the running one's window
    // to the front and leaves at once, writing nothing. A folder that cannot
    // be used is not a second copy: the player is told what failed and where.
    SaveFolderFailure failure;
    const std::string appDataFolder = PrepareAppDataFolder(&failure);
    if (appDataFolder.empty())
        return ReportSaveFolderFailure(failure);
    backend::ListenForFrontRequests();
    // The display is tried before the lock is taken (the renderer's check
    // tells the player when it did not answer): a start that waited for a
    // display that never answers held the lock all that while, and a later
    // start took it for a running copy.
    backend::DisplayAnswers();
    const std::string lockFile = appDataFolder + "/instance.lock";
    backend::InstanceLock lock = backend::AcquireInstanceLock(lockFile, g_productTitle);
    // A game on its way out (saving, its window gone) is waited for a
    // while: this start then runs.
    for (int wait = 0; lock.state == backend::InstanceLock::State::HeldElsewhere && lock.holderClosing &&
                       wait < kClosingWaits;
         ++wait) {
        ::usleep(kClosingWaitStepMicroseconds);
        lock = backend::AcquireInstanceLock(lockFile, g_productTitle);
    }
    // A start whose own display did not answer has no window to show
    // either: whoever holds the lock, it says so, and no more. Asked first:
    // the holder may be another start on that display, on its way out, whose
    // program can no longer be read, and was taken for another build.
    if (lock.state == backend::InstanceLock::State::HeldElsewhere && !DisplayAnswered())
        return 1;
    if (lock.state == backend::InstanceLock::State::HeldElsewhere && lock.holderIsOtherBuild)
        return ReportOtherCopyRunning(lock.holder);
    if (lock.state == backend::InstanceLock::State::HeldElsewhere && lock.holder > 0 && !lock.holderIsOwner)
        return ReportForeignLockHolder(lockFile, lock.holder);
    if (lock.state == backend::InstanceLock::State::HeldElsewhere)
        return ReportRunningCopy(lock.holder, lock.holderStarting, lock.holderClosing);
    if (lock.state == backend::InstanceLock::State::Failed)
        return ReportSaveFolderFailure(SaveFolderFailure{lockFile, lock.error});

    const HeldLock held(lock);

    // 2. Crash handler.
    InstallCrashHandler();
    ReserveFileHandlesForMessages();
    ReserveMemoryForMessages();

    // 3. to 10.
    // A start that fails ends with a failure status, never with success.
    try {
        if (!PrepareGame(appDataFolder))
            return 1;
        // The display is open: a later start may bring this one's window
        // to the front.
        backend::MarkDisplayOpened(lock, g_productTitle);
    } catch (const std::bad_alloc&) {
        // The game state may be half read: nothing is saved.
        TellTheGameRanOutOfMemory(kStartRanOutOfMemory);
        return 1;
    }

    // 11. The application, then 12. the exit action.
    const int status = RunApplication(Timer());
    backend::UnloadGlLibrary();
    SDL_Quit();
    return status;
}

} // namespace

int RunGame()
{
    // Nothing written to the standard streams may hold the game.
    backend::KeepStandardStreamsFromBlocking();
    try {
        return RunGameSteps();
    } catch (const std::bad_alloc&) {
        // Out of memory where no step of its own catches it (the lock, the
        // exit action): the player is told all the same.
        TellTheGameRanOutOfMemory(g_mainLoopBegun ? kRunRanOutOfMemory : kStartRanOutOfMemory);
        return 1;
    }
}

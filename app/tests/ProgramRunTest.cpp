// Runs the real program in a scratch game folder, headless.
#include "engine/backend/MessageBoxLayout.h"
#include "engine/backend/Window.h"
#include "engine/util/StringUtils.h"
#include "engine/render/tests/ImageFixtures.h"
#include "tests/support/ClosingDisplay.h"
#include "tests/support/EmptyScreen.h"
#include "tests/support/FileModesBind.h"
#include "tests/support/LockHolder.h"
#include "tests/support/ProcessEnded.h"
#include "tests/support/SilentDisplay.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VirtualXServer.h"
#include "tests/support/XTestClient.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <fstream>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

// A start script that puts a screen up (an empty layer) and shows the window.
const std::string kShowsAScreen = std::string(kEmptyScreenLines) + "ShowWindowIfNoSplashes()\n";

// A player's save of one profile.
const std::string kPlayersSave = "<GameInfo version=\"1\"><Profiles><Player name=\"Ann\" /></Profiles>"
                                 "<ActivePlayer name=\"Ann\" /></GameInfo>\n";

class ProgramRunTest : public ::testing::Test {
protected:
    TempDir game;
    std::string appData = DataHome() + "/Tovarin Entertainment/Velmora Ascendant";
    // The program runs under the offscreen driver whatever the tests run under.
    bool offscreen = false;
    // Variables taken out of the program's environment.
    std::vector<std::string> unsetVariables;
    // Standard descriptors the program starts with closed.
    std::vector<int> closedDescriptors;
    // The program file started.
    std::string program = VELMORA_BINARY;
    // Done in the program's process just before the program runs, when set:
    // false fails the start (status 94).
    std::function<bool()> beforeTheProgram;

    void SetUp() override
    {
        WriteTextFile(game.File("data/settings.ini"), "path = .\n");
        WriteTextFile(game.File("data/GameInfo.xml"),
                      "<GameInfo version=\"1\"><Profiles /><ActivePlayer name=\"\" />"
                      "<Options fullscreen=\"false\" sound=\"75\" music=\"75\" customCursor=\"0\" /><HiScores />"
                      "</GameInfo>");
        WriteTextFile(game.File("data/KeyMap.xml"), "<KeyMap />\n");
        WriteEmptyScreen(game.File("data"));
        // The game's data files, so that the game state loads without errors.
        for (const char* name : {"LevelMap.xml", "Music.xml", "GameplayConst.xml", "Level.xml"})
            WriteTextFile(game.File(std::string("data/") + name), ReadTextFile(SourceDir() + "/data/" + name));
        // An artefact catalogue without artefacts, whose pictures this folder lacks.
        WriteTextFile(game.File("data/Artefact.xml"), "<Artefacts />\n");
        // The custom cursor's pictures, as the default settings read them:
        // JPEG pairs of colour and alpha.
        std::filesystem::create_directories(game.File("data/textures"));
        for (const char* name : {"cur_normal", "cur_active", "cur_press"}) {
            const std::string base = game.File(std::string("data/textures/") + name);
            std::ofstream(base + "_base.jpg", std::ios::binary)
                << fixtures::MakeJpeg(8, 8, 3, std::vector<std::uint8_t>(8 * 8 * 3, 220));
            std::ofstream(base + "_alpha.jpg", std::ios::binary)
                << fixtures::MakeJpeg(8, 8, 1, std::vector<std::uint8_t>(8 * 8, 255));
        }
    }

    // Standard error goes to errors, when given; folder is the game's data
    // folder (the scratch one when empty).
    // environment: NAME=value pairs set in the program's environment.
    // streams: descriptors put in the places of the program's own (from, to).
    pid_t Start(const std::string& errors = std::string(), const std::string& folder = std::string(),
                const std::vector<std::pair<std::string, std::string>>& environment = {},
                const std::vector<std::pair<int, int>>& streams = {})
    {
        const pid_t pid = fork();
        if (pid == 0) {
            for (const auto& [from, to] : streams)
                if (dup2(from, to) < 0)
                    _exit(95);
            if (chdir(folder.empty() ? game.File("data").c_str() : folder.c_str()) != 0)
                _exit(97);
            if (offscreen)
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
            for (const auto& [name, value] : environment)
                setenv(name.c_str(), value.c_str(), 1);
            for (const std::string& name : unsetVariables)
                unsetenv(name.c_str());
            if (!errors.empty()) {
                const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0 || dup2(fd, 2) < 0)
                    _exit(96);
            }
            for (const int fd : closedDescriptors)
                close(fd);
            if (beforeTheProgram && !beforeTheProgram())
                _exit(94);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(98);
        }
        return pid;
    }

    // Waits until the log shows the main loop running; false after a minute.
    // Whether the log holds text within a minute.
    bool WaitForLog(const std::string& text)
    {
        for (int i = 0; i < 1200; ++i) {
            if (Log().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool WaitForMainLoop() { return WaitForLog("Start main loop"); }

    // Waits for the game's main loop, then asks the game to end (SIGTERM):
    // whether the loop ran, and the wait status (-1 when the game did not
    // end within the limit).
    struct Ended {
        bool looped;
        int status;
    };
    Ended EndOnceLooping(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const bool looped = WaitForMainLoop();
        kill(pid, SIGTERM);
        return {looped, WaitOrKill(pid, limit)};
    }

    // Ends the game once its main loop runs and checks that it had looped and
    // ended on its own with status 0; the log it left.
    std::string LogOfALoopEndedCleanly(pid_t pid)
    {
        const auto [looped, status] = EndOnceLooping(pid);
        EXPECT_NE(status, -1) << "the game did not end after SIGTERM";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        const std::string log = Log();
        EXPECT_TRUE(looped) << log;
        return log;
    }

    std::string Log() { return ReadTextFile(appData + "/log.htm"); }

    // A save of the player's in the save folder, written as no save of the
    // game's would be: a start that leaves it byte for byte has not saved.
    void WritePlayersSave()
    {
        std::filesystem::create_directories(appData);
        WriteTextFile(appData + "/GameInfo.xml", kPlayersSave);
    }

    // The game started on that display with the player's save and no log,
    // standard error going to errors: its process.
    pid_t StartOnTheDisplay(const std::string& display, const std::string& errors)
    {
        WritePlayersSave();
        std::filesystem::remove(appData + "/log.htm");
        return Start(errors, std::string(), {{"DISPLAY", display}});
    }

    // The log was closed: its footer comes last.
    static void ExpectTheLogClosed(const std::string& log)
    {
        const std::string footer = "</Font> </P> </Body> </Html>";
        ASSERT_GE(log.size(), footer.size());
        EXPECT_EQ(log.substr(log.size() - footer.size()), footer) << log;
    }

    // The run saved: the player's file is the game's own now.
    void ExpectTheProgressSaved()
    {
        const std::string saved = ReadTextFile(appData + "/GameInfo.xml");
        EXPECT_NE(saved, kPlayersSave);
        EXPECT_NE(saved.find("\"Ann\""), std::string::npos) << saved;
    }
};

} // namespace

TEST_F(ProgramRunTest, StartsRunsTheStartScriptAndShutsDown)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    const pid_t pid = Start();
    const int status = WaitOrKill(pid, std::chrono::seconds(60));
    ASSERT_NE(status, -1) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string log = Log();
    const auto start = log.find("Application start!");
    const auto loop = log.find("Start main loop");
    const auto shutdown = log.find("Application shutdown!");
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(loop, std::string::npos) << log;
    ASSERT_NE(shutdown, std::string::npos) << log;
    EXPECT_LT(start, loop);
    EXPECT_LT(loop, shutdown);
    // The adapter lines, written once the window's context exists.
    const auto adapter = log.find("D3D Driver: ");
    ASSERT_NE(adapter, std::string::npos) << log;
    EXPECT_NE(log.compare(adapter + 12, 7, "</Font>"), 0) << "no vendor in " << log;
    EXPECT_LT(adapter, log.find("Description: "));
    EXPECT_LT(log.find("Description: "), log.find("Version: "));
    EXPECT_LT(log.find("Version: "), loop);
    EXPECT_EQ(log.substr(log.size() - 28), "</Font> </P> </Body> </Html>");
    EXPECT_EQ(log.find("Color = Red"), std::string::npos) << log;
    EXPECT_TRUE(PathExists(appData + "/GameInfo.xml"));
}

// What the game still runs at its end goes with it: a screen's controllers
// that never finish (an edit box's caret), the GL library's load. In the
// sanitized build a leak of either would end the game with a failure and a
// leak report.
TEST_F(ProgramRunTest, TheControllersAndTheGlLibraryStillInUseGoAtTheEnd)
{
    WriteTextFile(game.File("data/gui/Entry.xml"),
                  "<Gui><Layer name=\"Entry\"><Controls><EditBox name=\"Name\" /></Controls></Layer></Gui>\n");
    WriteTextFile(game.File("data/start.lua"), "GUI:LoadLayers(\"gui\\\\Entry.xml\")\n"
                                               "Screen:pushLayer(GUI:getLayer(\"Entry\"))\n"
                                               "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    const std::string errors = game.File("stderr.txt");
    const int status = WaitOrKill(Start(errors), std::chrono::seconds(60));
    ASSERT_NE(status, -1) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadTextFile(errors);
    EXPECT_EQ(ReadTextFile(errors).find("LeakSanitizer"), std::string::npos) << ReadTextFile(errors);
    EXPECT_NE(Log().find("Application shutdown!"), std::string::npos) << Log();
}

TEST_F(ProgramRunTest, ARendererBelowOpenGl21IsToldAndTheGameStops)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> environment;
        const char* reason;
    };
    const Case cases[] = {
        // Video runs, but no GL library can be loaded for it.
        {"no GL at all", {{"SDL_VIDEODRIVER", "dummy"}}, "Required DirectX 8.0 or latest ("},
        // The window's context is made, but the driver offers OpenGL 2.0.
        {"OpenGL 2.0", {{"MESA_GL_VERSION_OVERRIDE", "2.0"}}, "OpenGL 2.1 is not available"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(appData + "/log.htm");
        WritePlayersSave();
        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors, std::string(), c.environment), std::chrono::seconds(60));
        ASSERT_NE(status, -1) << c.what;
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_NE(WEXITSTATUS(status), 0) << c.what;
        // Told where no box shows too: the offscreen driver has none.
        const std::string told = ReadTextFile(errors);
        EXPECT_NE(told.find("DirectX Version: Required DirectX 8.0 or latest ("), std::string::npos)
            << c.what << ": " << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << c.what << ": " << told;
        const std::string log = Log();
        EXPECT_NE(log.find("DirectX Version:"), std::string::npos) << c.what << ": " << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(log.find("Start main loop"), std::string::npos) << c.what << ": " << log;
        // Nothing ran: no shut-down, and the save is left as it was.
        EXPECT_EQ(log.find("Application shutdown!"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(ReadTextFile(appData + "/GameInfo.xml"), kPlayersSave) << c.what;
        EXPECT_FALSE(PathExists(appData + "/GameInfo.xml.bak")) << c.what;
    }
}

TEST_F(ProgramRunTest, AFailingStartScriptIsToldAndTheLoopRuns)
{
    WriteTextFile(game.File("data/start.lua"), "this is not lua\n");
    const pid_t pid = Start();
    // SIGTERM takes the normal shut-down path.
    const auto [looped, status] = EndOnceLooping(pid);
    ASSERT_NE(status, -1);
    EXPECT_TRUE(WIFEXITED(status));
    const std::string log = Log();
    EXPECT_TRUE(looped) << log;
    // Nothing is on the screen: the player is told which file failed.
    const auto failed = log.find("LUA COMPILE ERROR");
    ASSERT_NE(failed, std::string::npos) << log;
    EXPECT_NE(log.find("The game has no screen to show: "), std::string::npos) << log;
    EXPECT_NE(log.find("start.lua", failed), std::string::npos) << log;
    EXPECT_LT(failed, log.find("Start main loop"));
    EXPECT_NE(log.find("Application shutdown!"), std::string::npos);
    EXPECT_TRUE(PathExists(appData + "/GameInfo.xml"));
}

// A start script that fails after the first screen is up is logged, and the
// game goes on with that screen; the player is not stopped by a message.
TEST_F(ProgramRunTest, AStartScriptFailingAfterItsFirstScreenIsLoggedAndTheGameRuns)
{
    WriteTextFile(game.File("data/gui/First.xml"), "<Gui><Layer name=\"First\" /></Gui>\n");
    WriteTextFile(game.File("data/start.lua"), "GUI:LoadLayers(\"gui\\\\First.xml\")\n"
                                               "Screen:pushLayer(GUI:getLayer(\"First\"))\n"
                                               "ShowWindowIfNoSplashes()\n"
                                               "NoSuchFunction()\n");
    const std::string errors = game.File("stderr.txt");
    const std::string log = LogOfALoopEndedCleanly(Start(errors));
    EXPECT_NE(log.find("start.lua:4:"), std::string::npos) << log;
    EXPECT_EQ(log.find("The game has no screen to show"), std::string::npos) << log;
    EXPECT_EQ(ReadTextFile(errors).find("start.lua"), std::string::npos) << "no message for the player";
}

TEST_F(ProgramRunTest, ASecondCopyBringsTheRunningWindowToTheFrontAndLeaves)
{
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    const pid_t first = Start();
    for (int i = 0; i < 200 && Log().find("Start main loop") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(Log().find("Start main loop"), std::string::npos);
    const std::string before = Log();

    const std::string errors = game.File("stderr.txt");
    const pid_t second = Start(errors);
    const int status = WaitOrKill(second, std::chrono::seconds(20));
    ASSERT_NE(status, -1) << "the second copy kept running";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(ReadTextFile(errors).find("Velmora Ascendant is already running (process " + std::to_string(first) +
                                        "): its window is brought to the front."),
              std::string::npos)
        << ReadTextFile(errors);
    // The running copy brings its window to the front; the second one
    // writes nothing into the log.
    const std::string front = "Another start of the game brought this window to the front";
    WaitForLog(front);
    const std::string after = Log();
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_NE(after.find(front, before.size()), std::string::npos);
    EXPECT_EQ(after.find("Application start!", before.size()), std::string::npos);

    kill(first, SIGTERM);
    EXPECT_NE(WaitOrKill(first, std::chrono::seconds(60)), -1);
}

// A lock file held by another program: the game is told which, and that
// program is never sent the game's request to come to the front (it has no
// handling of it, which would end it). Every game leaves its line in the
// lock file when it ends; the process id it names comes round again, and may
// go to another program that locks the file: no running game either.
TEST_F(ProgramRunTest, ALockFileHeldByAnotherProgramIsToldAndThatProgramIsLeftAlone)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    std::filesystem::create_directories(appData);
    const std::string lockFile = appData + "/instance.lock";
    struct Case {
        const char* what;
        std::function<pid_t()> fork;
        // How the game names the holder after its process id.
        const char* named;
        // Whether the lock file's line names the holder as the game.
        bool lineNamesIt;
    };
    const Case cases[] = {
        {"a program that locks the file as the game does",
         [&] { return ForkLockHolder([&] { return TakeRecordLock(lockFile); }); }, ", \"", false},
        {"a program whose process id the game's line names",
         [&] {
             return ForkLockHolderRunningSleep([&] {
                 // The line first: closing a second descriptor of the file
                 // would let go of the lock.
                 WriteTextFile(lockFile, "Velmora Ascendant, process " + std::to_string(getpid()) + "\n");
                 return TakeRecordLock(lockFile);
             });
         },
         ", \"sleep\")", true},
    };
    for (const Case& c : cases) {
        const pid_t other = c.fork();
        ASSERT_GT(other, 0) << c.what;
        if (c.lineNamesIt) {
            ASSERT_EQ(ReadTextFile(lockFile), "Velmora Ascendant, process " + std::to_string(other) + "\n") << c.what;
        }
        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors), std::chrono::seconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const bool otherLives = waitpid(other, nullptr, WNOHANG) == 0;
        EndLockHolder(other);
        ASSERT_NE(status, -1) << c.what << ": the game kept running";
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what << ": the game did not start";
        EXPECT_TRUE(otherLives) << c.what << ": the other program was sent the game's request and ended";
        const std::string told = ReadTextFile(errors);
        EXPECT_NE(told.find("The lock file " + lockFile + " is held by another program (process " +
                            std::to_string(other) + c.named),
                  std::string::npos)
            << c.what << ": " << told;
        EXPECT_EQ(told.find("already running"), std::string::npos) << c.what << ": " << told;
        EXPECT_FALSE(PathExists(appData + "/log.htm")) << c.what << ": this start wrote nothing";
    }
}

namespace {

// A copy of the program whose build id differs in one byte: another build
// of the game, as far as anyone can tell. False when the program has no
// build id to change.
bool CopyAsAnotherBuild(const std::string& from, const std::string& to)
{
    std::string bytes = ReadTextFile(from);
    // The note's type (3, the build id) and its owner's name, "GNU".
    const std::string note("\x03\0\0\0GNU\0", 8);
    const std::string::size_type at = bytes.find(note);
    if (at == std::string::npos || at + note.size() >= bytes.size())
        return false;
    bytes[at + note.size()] = static_cast<char>(bytes[at + note.size()] ^ 0x5A);
    WriteTextFile(to, bytes);
    std::filesystem::permissions(to, std::filesystem::perms::owner_all);
    return true;
}

} // namespace

// The same game built or installed twice: two folders, one save folder. A
// copy of the same build is the game wherever it runs from: a second start
// brings it to the front. A copy of another build cannot safely be asked
// (the request would end a program that does not take it): it is asked
// nothing, and the player learns which copy runs and how to end it. Both
// were told that another program, not the game, held the lock.
TEST_F(ProgramRunTest, AnotherCopyOfTheGameIsKnownWhereverItRunsFrom)
{
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    TempDir elsewhere;
    const std::string sameBuild = elsewhere.File("same/velmora");
    const std::string otherBuild = elsewhere.File("other/velmora");
    std::filesystem::create_directories(elsewhere.File("same"));
    ASSERT_TRUE(std::filesystem::copy_file(VELMORA_BINARY, sameBuild));
    ASSERT_TRUE(CopyAsAnotherBuild(VELMORA_BINARY, otherBuild)) << "the program has no build id";
    const std::string front = "Another start of the game brought this window to the front";
    const struct {
        const char* what;
        std::string running;
        bool sameBuild;
    } cases[] = {
        {"the same build in another folder", sameBuild, true},
        {"another build", otherBuild, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(appData + "/log.htm");
        program = c.running;
        const pid_t first = Start();
        program = VELMORA_BINARY;
        ASSERT_TRUE(WaitForMainLoop());

        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors), std::chrono::seconds(20));
        const bool broughtToFront = c.sameBuild ? WaitForLog(front) : Log().find(front) != std::string::npos;
        const bool firstLives = waitpid(first, nullptr, WNOHANG) == 0;
        kill(first, SIGTERM);
        EXPECT_NE(WaitOrKill(first, std::chrono::seconds(60)), -1);
        ASSERT_NE(status, -1) << "the second start kept running";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_TRUE(firstLives);
        EXPECT_EQ(broughtToFront, c.sameBuild);
        const std::string told = ReadTextFile(errors);
        EXPECT_EQ(told.find("another program"), std::string::npos) << told;
        if (c.sameBuild) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_NE(told.find("Velmora Ascendant is already running (process " + std::to_string(first) +
                                "): its window is brought to the front."),
                      std::string::npos)
                << told;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 1);
            EXPECT_NE(told.find("Another copy of Velmora Ascendant is running (process " + std::to_string(first) +
                                ", program " + otherBuild + "), a different build from this one"),
                      std::string::npos)
                << told;
            EXPECT_NE(told.find("kill " + std::to_string(first)), std::string::npos) << told;
            EXPECT_EQ(told.find("already running"), std::string::npos) << told;
        }
    }
}

// A game started with its standard streams closed keeps its lock file to
// itself: a script's print lands nowhere, and a second start still finds
// the running game and brings its window to the front.
TEST_F(ProgramRunTest, AGameStartedWithItsStandardStreamsClosedIsStillFoundByASecondStart)
{
    WriteTextFile(game.File("data/start.lua"), "print('a line for the standard output')\n" + kShowsAScreen);
    const std::string lockFile = appData + "/instance.lock";
    const struct {
        const char* what;
        std::vector<int> closed;
    } cases[] = {
        {"the standard output closed", {1}},
        {"all three closed", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(appData + "/log.htm");
        closedDescriptors = c.closed;
        const pid_t first = Start();
        closedDescriptors.clear();
        ASSERT_TRUE(WaitForMainLoop());
        // The print has run by the time the loop starts.
        EXPECT_EQ(ReadTextFile(lockFile), "Velmora Ascendant, process " + std::to_string(first) + "\n");

        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors), std::chrono::seconds(20));
        // The running copy takes the request at its next frame: it is asked
        // to end only once it has.
        const bool broughtToFront = WaitForLog("Another start of the game brought this window to the front");
        const bool firstLives = waitpid(first, nullptr, WNOHANG) == 0;
        kill(first, SIGTERM);
        const int firstStatus = WaitOrKill(first, std::chrono::seconds(60));
        ASSERT_NE(status, -1) << "the second copy kept running";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(ReadTextFile(errors).find("Velmora Ascendant is already running (process " + std::to_string(first) +
                                            "): its window is brought to the front."),
                  std::string::npos)
            << ReadTextFile(errors);
        EXPECT_TRUE(firstLives);
        ASSERT_NE(firstStatus, -1);
        EXPECT_TRUE(WIFEXITED(firstStatus));
        EXPECT_TRUE(broughtToFront);
    }
}

// Over ssh, or anywhere without a display: the game ran on with no window
// and no word, and its lock kept a later start on the desktop out. A driver
// without a display that was asked for (the tests' offscreen one) still runs.
TEST_F(ProgramRunTest, WithoutADisplayTheGameSaysSoAndStops)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\n");
    WritePlayersSave();
    unsetVariables = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const std::string errors = game.File("stderr.txt");
    const int status = WaitOrKill(Start(errors), std::chrono::seconds(30));
    ASSERT_NE(status, -1) << "the game ran on without a display";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string told = ReadTextFile(errors);
    EXPECT_NE(told.find("No display was found: the game cannot show its window (DISPLAY names no display"),
              std::string::npos)
        << told;
    const std::string log = Log();
    EXPECT_NE(log.find("No display was found"), std::string::npos) << log;
    EXPECT_EQ(log.find("Start main loop"), std::string::npos) << log;
    EXPECT_EQ(ReadTextFile(appData + "/GameInfo.xml"), kPlayersSave);

    // The next start, on a display (here the one the tests ask for), runs.
    unsetVariables.clear();
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    const int next = WaitOrKill(Start(std::string(), std::string(), {{"SDL_VIDEODRIVER", "offscreen"}}),
                                std::chrono::seconds(60));
    ASSERT_NE(next, -1);
    ASSERT_TRUE(WIFEXITED(next));
    EXPECT_EQ(WEXITSTATUS(next), 0);
    EXPECT_NE(Log().find("Start main loop"), std::string::npos);
}

// DISPLAY names a display server that takes the connection and never
// answers (a hung X server, a forwarded connection whose other end is
// gone): the start waited for good inside the display's opening, deaf to
// SIGTERM, and its lock made every later start say that the game runs. It
// gives up on the display now, says so and ends, and the lock is free.
TEST_F(ProgramRunTest, ADisplayThatNeverAnswersIsGivenUpOnAndTheLockIsLeftFree)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    WritePlayersSave();
    const struct {
        const char* what;
        bool askedToEnd;    // SIGTERM while the start waits for the display
        const char* driver; // the video drivers asked for, none when null
    } cases[] = {
        {"left to itself", false, nullptr},
        {"asked to end while it waits", true, nullptr},
        {"X11 first of the drivers asked for", false, "X11,offscreen"},
        // SDL tries the drivers in turn: X11 after one that finds no
        // display of its own waited for good.
        {"X11 after another driver asked for", false, "wayland,x11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(appData + "/log.htm");
        SilentDisplay display;
        ASSERT_FALSE(display.Name().empty()) << "no loopback port for a display";
        std::vector<std::pair<std::string, std::string>> environment = {{"DISPLAY", display.Name()}};
        if (c.driver)
            environment.emplace_back("SDL_VIDEODRIVER", c.driver);
        else
            unsetVariables = {"SDL_VIDEODRIVER"};
        unsetVariables.push_back("WAYLAND_DISPLAY");
        const std::string errors = game.File("stderr.txt");
        const pid_t pid = Start(errors, std::string(), environment);
        unsetVariables.clear();
        // The start is waiting for the display once it has connected.
        const bool connected = display.TakeConnection(std::chrono::seconds(30));
        if (c.askedToEnd)
            kill(pid, SIGTERM);
        // Loose, for a loaded machine: a start that waits for good waits
        // these out. Asked to end, it ends well before the display's wait
        // is over.
        const int status = WaitOrKill(
            pid, c.askedToEnd ? std::chrono::seconds(backend::kDisplayAnswerSeconds / 2) : std::chrono::seconds(40));
        EXPECT_TRUE(connected) << "the start never tried the display";
        ASSERT_NE(status, -1) << "the start kept waiting for the display";
        EXPECT_EQ(ReadTextFile(appData + "/GameInfo.xml"), kPlayersSave);
        if (c.askedToEnd) {
            // Nothing of the run is to be saved yet: it ends as SIGTERM ends
            // a program.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 1);
            const std::string told = ReadTextFile(errors);
            EXPECT_NE(told.find("The display \"" + display.Name() + "\" that DISPLAY names did not answer within "),
                      std::string::npos)
                << told;
            EXPECT_EQ(told.find("DirectX"), std::string::npos) << told;
            const std::string log = Log();
            EXPECT_NE(log.find("did not answer"), std::string::npos) << log;
            EXPECT_EQ(log.find("Start main loop"), std::string::npos) << log;
        }

        // The lock went with the start: the next one, on a display that
        // answers, runs.
        const std::string nextErrors = game.File("next-stderr.txt");
        const int next = WaitOrKill(Start(nextErrors, std::string(), {{"SDL_VIDEODRIVER", "offscreen"}}),
                                    std::chrono::seconds(60));
        ASSERT_NE(next, -1);
        ASSERT_TRUE(WIFEXITED(next));
        EXPECT_EQ(WEXITSTATUS(next), 0) << ReadTextFile(nextErrors);
        EXPECT_EQ(ReadTextFile(nextErrors).find("already running"), std::string::npos) << ReadTextFile(nextErrors);
        EXPECT_NE(Log().find("Start main loop"), std::string::npos);
        WritePlayersSave();
        std::filesystem::remove(appData + "/GameInfo.xml.bak");
    }

    // While a start waits for its display it holds no lock: a start on a
    // display that answers runs meanwhile, where it was sent away as a
    // second copy of a game nobody could see.
    SilentDisplay display;
    unsetVariables = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const pid_t waiting = Start(game.File("stderr.txt"), std::string(), {{"DISPLAY", display.Name()}});
    unsetVariables.clear();
    ASSERT_TRUE(display.TakeConnection(std::chrono::seconds(30))) << "the start never tried the display";
    const std::string otherErrors = game.File("other-stderr.txt");
    const int other = WaitOrKill(Start(otherErrors, std::string(), {{"SDL_VIDEODRIVER", "offscreen"}}),
                                 std::chrono::seconds(60));
    kill(waiting, SIGTERM);
    WaitOrKill(waiting, std::chrono::seconds(60));
    ASSERT_NE(other, -1);
    ASSERT_TRUE(WIFEXITED(other));
    EXPECT_EQ(WEXITSTATUS(other), 0) << ReadTextFile(otherErrors);
    EXPECT_EQ(ReadTextFile(otherErrors).find("already running"), std::string::npos) << ReadTextFile(otherErrors);
}

// A start that found the lock held by a game still opening its display (its
// display answered the first try and never again, or one that never answers
// held the lock a moment) told the player that the game was running and its
// window brought to the front, and ended with success, where no window was
// to come. It says now that another start is still opening its display, and
// ends with a failure; a start whose own display never answers says that,
// whoever holds the lock.
TEST_F(ProgramRunTest, AStartStillOpeningItsDisplayIsNotTakenForARunningGame)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    WritePlayersSave();
    {
        SCOPED_TRACE("a start that waits for its display");
        SilentDisplay display;
        ASSERT_FALSE(display.Name().empty()) << "no loopback port for a display";
        unsetVariables = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
        const pid_t opening = Start(game.File("opening-stderr.txt"), std::string(), {{"DISPLAY", display.Name()}});
        unsetVariables.clear();
        // The start's first try of the display fails at once (the start goes
        // on), and the windowing library's opening after it is never
        // answered. The start holds the lock once its log is open.
        const bool tried = display.CloseConnection(std::chrono::seconds(30));
        const bool holds = WaitForLog("Application start!");
        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors, std::string(), {{"SDL_VIDEODRIVER", "offscreen"}}),
                                      std::chrono::seconds(20));
        const bool stillOpening = !ProcessEnded(opening);
        // SDL's opening takes SIGTERM and never acts on it.
        kill(opening, SIGKILL);
        WaitOrKill(opening, std::chrono::seconds(20));
        ASSERT_TRUE(tried) << "the start never tried the display";
        ASSERT_TRUE(holds) << Log();
        EXPECT_TRUE(stillOpening) << "the start did not wait for its display";
        ASSERT_NE(status, -1) << "the second start kept running";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string told = ReadTextFile(errors);
        EXPECT_NE(told.find("Another start of Velmora Ascendant (process " + std::to_string(opening) +
                            ") is still opening its display, and has no window yet."),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("already running"), std::string::npos) << told;
        EXPECT_EQ(told.find("brought to the front"), std::string::npos) << told;
        EXPECT_EQ(Log().find("Another start of the game brought this window"), std::string::npos);
    }
    {
        SCOPED_TRACE("two starts on a display that never answers, 20 ms apart");
        std::filesystem::remove(appData + "/log.htm");
        SilentDisplay display;
        unsetVariables = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
        const std::string errors[] = {game.File("first-stderr.txt"), game.File("second-stderr.txt")};
        pid_t starts[2];
        starts[0] = Start(errors[0], std::string(), {{"DISPLAY", display.Name()}});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        starts[1] = Start(errors[1], std::string(), {{"DISPLAY", display.Name()}});
        unsetVariables.clear();
        for (int i = 0; i < 2; ++i) {
            // Loose, for a loaded machine.
            const int status = WaitOrKill(starts[i], std::chrono::seconds(60));
            ASSERT_NE(status, -1) << "start " << i << " kept waiting";
            ASSERT_TRUE(WIFEXITED(status)) << i;
            EXPECT_EQ(WEXITSTATUS(status), 1) << i;
            const std::string told = ReadTextFile(errors[i]);
            EXPECT_NE(told.find("The display \"" + display.Name() + "\" that DISPLAY names did not answer within "),
                      std::string::npos)
                << i << ": " << told;
            EXPECT_EQ(told.find("already running"), std::string::npos) << i << ": " << told;
            EXPECT_EQ(told.find("still opening"), std::string::npos) << i << ": " << told;
        }
    }
    EXPECT_EQ(ReadTextFile(appData + "/GameInfo.xml"), kPlayersSave);
}

// SDL_VIDEODRIVER=x11, which many set to keep a game on X, with a display
// that cannot be opened: the player was told "Required DirectX 8.0 or
// latest (x11 not available)". They are told what they are told without the
// variable: no display was found, which one, and why.
TEST_F(ProgramRunTest, TheX11DriverAskedForWithADisplayThatCannotBeOpenedIsToldWhichAndWhy)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    WritePlayersSave();
    ClosingDisplay closing;
    const std::string refusing = RefusingDisplayName();
    ASSERT_FALSE(refusing.empty() || closing.Name().empty()) << "no loopback port for a display";
    const std::string refusingPort =
        std::to_string(kFirstXDisplayPort + std::stoi(refusing.substr(refusing.rfind(':') + 1)));
    // A display number with no server on this machine.
    int number = 4711;
    while (PathExists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    const std::string absent = ":" + std::to_string(number);
    // A server of one screen, asked for a screen past what an int holds.
    VirtualXServer server;
    const std::string noSuchScreen = server.Name().empty() ? std::string() : server.Name() + ".99999999999";
    const struct {
        const char* what;
        std::string display; // DISPLAY unset when empty
        std::string why;
    } cases[] = {
        {"nothing listens there", refusing,
         "the display \"" + refusing + "\" that DISPLAY names cannot be opened: no connection can be made to 127.0.0.1 "
         "port " + refusingPort + " (Connection refused)"},
        {"no server of that number on this machine", absent,
         "the display \"" + absent + "\" that DISPLAY names cannot be opened: no connection can be made to "
         "/tmp/.X11-unix/X" + std::to_string(number) + " (No such file or directory)"},
        {"a server that closes the connection at once", closing.Name(),
         "the display \"" + closing.Name() + "\" that DISPLAY names cannot be opened: its server ended the connection "
         "without letting the game in"},
        {"DISPLAY unset", "", "DISPLAY names no display, as in a session over ssh"},
        {"a screen the display does not have", noSuchScreen,
         "the display \"" + noSuchScreen + "\" that DISPLAY names cannot be opened: that display has no screen "
         "99999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.display.empty() && c.why.find("DISPLAY names no") == std::string::npos) {
            std::printf("skipped: no Xvfb to start a display of the test's own\n");
            continue;
        }
        std::filesystem::remove(appData + "/log.htm");
        unsetVariables = {"WAYLAND_DISPLAY"};
        std::vector<std::pair<std::string, std::string>> environment = {{"SDL_VIDEODRIVER", "x11"}};
        if (c.display.empty())
            unsetVariables.push_back("DISPLAY");
        else
            environment.emplace_back("DISPLAY", c.display);
        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors, std::string(), environment), std::chrono::seconds(60));
        unsetVariables.clear();
        ASSERT_NE(status, -1) << "the start kept running";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string told = ReadTextFile(errors);
        EXPECT_NE(told.find("No display was found: the game cannot show its window (" + c.why +
                            "). Start the game on the desktop."),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("DirectX"), std::string::npos) << told;
        const std::string log = Log();
        EXPECT_NE(log.find("No display was found"), std::string::npos) << log;
        EXPECT_EQ(log.find("Start main loop"), std::string::npos) << log;
        EXPECT_EQ(ReadTextFile(appData + "/GameInfo.xml"), kPlayersSave);
    }
}

// Started from a folder without the game: the player learns which folder
// the game looked in and how to start it, and no window comes up.
TEST_F(ProgramRunTest, StartedFromAnotherFolderTheGameNamesItAndStops)
{
    TempDir elsewhere;
    WritePlayersSave();
    const std::string here = std::filesystem::canonical(elsewhere.Path()).string();
    const std::string errors = game.File("stderr.txt");
    const int status = WaitOrKill(Start(errors, elsewhere.Path()), std::chrono::seconds(30));
    ASSERT_NE(status, -1) << "the game ran on";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string told = ReadTextFile(errors);
    EXPECT_NE(told.find("The game's files are not in " + here + ": start.lua is missing there."), std::string::npos)
        << told;
    // The program's own game folder, beside it as the build assembles it.
    const std::string gameFolder =
        std::filesystem::canonical(std::string(std::getenv("VELMORA_GAME_DIR")) + "/data").string();
    const std::string program = std::filesystem::canonical(VELMORA_BINARY).string();
    EXPECT_NE(told.find("Start the game from its game folder: cd \"" + gameFolder + "\" && \"" + program + "\""),
              std::string::npos)
        << told;
    const std::string log = Log();
    EXPECT_EQ(log.find("Start main loop"), std::string::npos) << log;
    EXPECT_EQ(log.find("System information"), std::string::npos) << "no window: " << log;
    EXPECT_EQ(ReadTextFile(appData + "/GameInfo.xml"), kPlayersSave);
    EXPECT_FALSE(PathExists(appData + "/GameInfo.xml.bak"));
}

// Control characters in what the game tells are shown, never written raw:
// a folder's name holding an escape sequence commanded the terminal the
// game was started from, a tab in it could not be seen, and a script error
// holding a NUL was cut short there on the standard error (and in a box),
// while the log took the raw byte.
TEST_F(ProgramRunTest, ControlCharactersInWhatTheGameTellsAreShownNeverRaw)
{
    TempDir elsewhere;
    const std::string strange = elsewhere.Path() + "/esc\x1b[7mtab\tend";
    std::filesystem::create_directories(strange);
    const struct {
        const char* what;
        std::string folder;   // the folder started in; the scratch game's when empty
        std::string script;   // start.lua, when given
        std::string shown;    // on the standard error and in the log
    } cases[] = {
        {"a folder named with an escape sequence and a tab", strange, "",
         "The game's files are not in " + std::filesystem::canonical(elsewhere.Path()).string() +
             "/esc\\x1B[7mtab\\tend: start.lua is missing there."},
        {"a script error holding a NUL", "", "error(\"before\\0after\")\n", "before\\x00after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(appData + "/log.htm");
        if (!c.script.empty())
            WriteTextFile(game.File("data/start.lua"), c.script);
        const std::string errors = game.File("stderr.txt");
        const pid_t program = Start(errors, c.folder);
        // The start from the strange folder ends by itself.
        if (!c.script.empty()) {
            EXPECT_TRUE(WaitForLog("Start main loop"));
            kill(program, SIGTERM);
        }
        const int status = WaitOrKill(program, std::chrono::seconds(60));
        ASSERT_NE(status, -1);
        const std::string told = ReadTextFile(errors);
        EXPECT_NE(told.find(c.shown), std::string::npos) << told;
        const std::string log = Log();
        EXPECT_NE(log.find(c.shown), std::string::npos) << log;
        for (const std::string* text : {&told, &log})
            for (const char raw : {'\x1b', '\t', '\0'})
                EXPECT_EQ(text->find(raw), std::string::npos) << "a raw control character " << int(raw) << ": " << *text;
    }
}

// settings.ini's "path" names a folder that cannot be made current: the
// game stays in its own folder and plays. Its standard error and its log
// name the folder, made full (with a blank at its end kept), why it cannot
// be used, and the line to correct; no box stands in the way.
TEST_F(ProgramRunTest, ASettingsPathThatCannotBeFollowedIsToldAndTheGamePlays)
{
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    const std::string data = std::filesystem::canonical(game.File("data")).string();
    struct Case {
        const char* line;
        std::string folder;
        const char* why;
    };
    const Case cases[] = {
        {"path = . ", data + "/. ", "there is no such folder"},
        {"path = nowhere", data + "/nowhere", "there is no such folder"},
        {"path = start.lua", data + "/start.lua", "it is a file, not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteTextFile(game.File("data/settings.ini"), std::string(c.line) + "\nuseScreensaver = false\n");
        std::filesystem::remove(appData + "/log.htm");
        const std::string errors = game.File("stderr.txt");
        const std::string log = LogOfALoopEndedCleanly(Start(errors));
        const std::string told = "The folder \"" + c.folder + "\" that the \"path\" line of " + data +
                                 "/settings.ini (line 1: \"" + c.line + "\") names cannot be made current: " + c.why +
                                 ". The game stays in its own folder, " + data +
                                 ", and plays; correct that line (\"path = .\" keeps the game in its own folder).";
        EXPECT_NE(ReadTextFile(errors).find("settings.ini: " + told), std::string::npos) << ReadTextFile(errors);
        EXPECT_NE(log.find(HtmlEscape(told)), std::string::npos) << log;
        EXPECT_LT(log.find(HtmlEscape(told)), log.find("Start main loop")) << log;
    }
}

TEST_F(ProgramRunTest, ASaveFolderThatCannotBeUsedIsToldAndTheGameStops)
{
    WriteTextFile(game.File("data/start.lua"), "ShowWindowIfNoSplashes()\nCloseApplication()\n");
    struct Case {
        const char* what;
        std::string blocked; // made a file or a folder where the game needs the other
        bool asFolder;
    };
    const std::string vendor = DataHome() + "/Tovarin Entertainment";
    const Case cases[] = {
        {"the folder is a file", vendor, false},
        {"the lock is a folder", appData + "/instance.lock", true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(vendor);
        if (c.asFolder)
            std::filesystem::create_directories(c.blocked);
        else
            WriteTextFile(c.blocked, "not a folder");
        const std::string errors = game.File("stderr.txt");
        const int status = WaitOrKill(Start(errors), std::chrono::seconds(20));
        ASSERT_NE(status, -1) << c.what;
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_NE(WEXITSTATUS(status), 0) << c.what;
        const std::string told = ReadTextFile(errors);
        EXPECT_NE(told.find("cannot use its save folder " + c.blocked), std::string::npos) << c.what << ": " << told;
        EXPECT_FALSE(PathExists(appData + "/log.htm")) << c.what;
    }
    std::filesystem::remove_all(vendor);
}

TEST_F(ProgramRunTest, SigtermDuringTheFirstFramesEndsTheProcessPromptly)
{
    // The bundled game under the offscreen driver: its splash and menu make
    // frames of real weight. The signal comes at several moments of the
    // first frames, as a hang in the window's teardown came only now and then.
    const char* gameDir = std::getenv("VELMORA_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    const std::string folder = std::string(gameDir) + "/data";
    ASSERT_TRUE(PathExists(folder + "/start.lua")) << "the build assembles the game folder";
    offscreen = true;
    for (const int afterMs : {0, 100, 300, 600, 1000, 1500, 2500}) {
        std::filesystem::remove(appData + "/log.htm");
        const pid_t pid = Start(std::string(), folder);
        ASSERT_TRUE(WaitForMainLoop()) << afterMs << " ms: the main loop did not start";
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));

        const auto killed = std::chrono::steady_clock::now();
        kill(pid, SIGTERM);
        const int status = WaitOrKill(pid, std::chrono::seconds(60));
        const auto took = std::chrono::steady_clock::now() - killed;
        ASSERT_NE(status, -1) << afterMs << " ms: still running a minute after SIGTERM";
        // A hang in the teardown shows as the whole wait above. What a
        // player sees is well under a second (printed here); the bound is
        // loose so that a loaded machine does not fail it.
        const long long tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
        std::printf("SIGTERM %d ms into the main loop: ended after %lld ms\n", afterMs, tookMs);
        EXPECT_LT(took, std::chrono::seconds(10)) << afterMs << " ms: ended after " << tookMs << " ms";
        ASSERT_TRUE(WIFEXITED(status)) << afterMs << " ms";
        EXPECT_EQ(WEXITSTATUS(status), 0) << afterMs << " ms";
        EXPECT_NE(Log().find("Application shutdown!"), std::string::npos) << afterMs << " ms";
    }
}

namespace {

// A pipe or a socket whose reader has stopped reading, filled to its last
// byte: what a launcher (or a journal) that no longer reads the game's output
// leaves it. The end the program writes to blocks, as a launcher's does.
class FullStream {
public:
    enum Kind { kPipe, kSocket };

    explicit FullStream(Kind kind)
    {
        const bool made = kind == kPipe ? pipe2(_ends, O_CLOEXEC) == 0
                                        : socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, _ends) == 0;
        if (!made)
            return;
        const int flags = fcntl(_ends[1], F_GETFL);
        fcntl(_ends[1], F_SETFL, flags | O_NONBLOCK);
        const std::string block(4096, 'x');
        while (write(_ends[1], block.data(), block.size()) > 0) {
        }
        // A partly full last page takes single bytes still.
        while (write(_ends[1], "x", 1) > 0) {
        }
        fcntl(_ends[1], F_SETFL, flags);
    }
    ~FullStream()
    {
        for (const int end : _ends)
            if (end >= 0)
                close(end);
    }
    FullStream(const FullStream&) = delete;
    FullStream& operator=(const FullStream&) = delete;

    int WriteEnd() const { return _ends[1]; }

private:
    int _ends[2] = {-1, -1};
};

} // namespace

// Standard error or output left full by a launcher that stopped reading:
// what the game writes there is dropped rather than hold it (the log has
// it), so that its start goes on and a request to end it ends it. The
// writes blocked: the start never reached its window, and a quit with a
// failed save waited for good, deaf to SIGTERM.
TEST_F(ProgramRunTest, AStandardStreamNobodyReadsNeverHoldsTheGame)
{
    // A script that prints a lot, more than any stream holds.
    const std::string prints = "for i = 1, 2000 do print(string.rep('x', 100)) end\n" + kShowsAScreen;
    struct Case {
        const char* what;
        int stream;
        FullStream::Kind kind;
        std::string startScript;
        bool saveFails; // the save folder goes while the game runs
        const char* logged;
    };
    const Case cases[] = {
        {"a start message on standard error", 2, FullStream::kPipe, "this is not lua\n", false,
         "The game has no screen to show"},
        {"a failed save's message on the way out", 2, FullStream::kPipe, kShowsAScreen, true,
         "Your progress could not be saved"},
        {"a script's print on standard output", 1, FullStream::kPipe, prints, false, "Start main loop"},
        // A journal's socket: the print waited for good, deaf to SIGTERM.
        {"a script's print on standard output, a socket", 1, FullStream::kSocket, prints, false, "Start main loop"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(DataHome() + "/Tovarin Entertainment");
        WriteTextFile(game.File("data/start.lua"), c.startScript);
        FullStream full(c.kind);
        const pid_t pid = Start(std::string(), std::string(), {}, {{full.WriteEnd(), c.stream}});
        const bool looped = WaitForMainLoop();
        if (c.saveFails)
            std::filesystem::remove_all(DataHome() + "/Tovarin Entertainment");
        kill(pid, SIGTERM);
        // Loose, for a loaded machine: a write that holds the game waits out
        // the 20 s.
        const int status = WaitOrKill(pid, std::chrono::seconds(20));
        EXPECT_TRUE(looped) << c.what << ": the start did not reach its main loop";
        EXPECT_NE(status, -1) << c.what << ": the game did not end after SIGTERM";
        EXPECT_TRUE(status != -1 && WIFEXITED(status)) << c.what;
        if (!c.saveFails) {
            EXPECT_NE(Log().find(c.logged), std::string::npos) << c.what << ": " << Log();
            EXPECT_NE(Log().find("Application shutdown!"), std::string::npos) << c.what << ": " << Log();
        }
    }
}

// Standard output or error a pipe whose reader has gone (the game's output
// piped into "head -1"): what the game writes there is dropped, and the game
// plays on and saves on its way out. A script's print ended the game with
// SIGPIPE in its start, with no save and no word; so did the sound
// library's notes on standard error, which the game does not write itself.
TEST_F(ProgramRunTest, AStandardStreamWhoseReaderHasGoneNeverEndsTheGame)
{
    struct Case {
        const char* what;
        int stream;
        std::string startScript;
        std::vector<std::pair<std::string, std::string>> environment;
    };
    const Case cases[] = {
        {"a script's print on standard output", 1,
         "for i = 1, 100 do print('a line nobody reads') end\n" + kShowsAScreen, {}},
        {"a start message on standard error", 2, "this is not lua\n", {}},
        {"a library's notes on standard error", 2, kShowsAScreen, {{"ALSOFT_LOGLEVEL", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(DataHome() + "/Tovarin Entertainment");
        WriteTextFile(game.File("data/start.lua"), c.startScript);
        // The case does write to its stream: into a file, it leaves text.
        const std::string written = game.File("written.txt");
        const int file = open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        const pid_t writer = Start(std::string(), std::string(), c.environment, {{file, c.stream}});
        close(file);
        EXPECT_NE(EndOnceLooping(writer, std::chrono::seconds(20)).status, -1);
        EXPECT_FALSE(ReadTextFile(written).empty()) << "nothing was written to the stream";
        std::filesystem::remove_all(DataHome() + "/Tovarin Entertainment");

        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        close(ends[0]);
        const pid_t pid = Start(std::string(), std::string(), c.environment, {{ends[1], c.stream}});
        close(ends[1]);
        const auto [looped, status] = EndOnceLooping(pid, std::chrono::seconds(20));
        EXPECT_TRUE(looped) << "the start did not reach its main loop";
        ASSERT_NE(status, -1) << "the game did not end after SIGTERM";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::string log = Log();
        EXPECT_NE(log.find("Application shutdown!"), std::string::npos) << log;
        EXPECT_TRUE(PathExists(appData + "/GameInfo.xml"));
    }
}

namespace {

// A terminal of another user's, as the game finds one where the player took
// another user's name with su or a launcher handed its terminal on: its
// node's permissions shut the game out, so the game cannot open it anew.
// Nobody reads it; the test holds both its ends, so that it is never hung up
// while the game runs.
class ForeignTerminal {
public:
    // full: filled to its last byte first, as by a program that wrote into
    // it while nobody read.
    explicit ForeignTerminal(bool full)
    {
        _master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        const char* name = _master >= 0 && grantpt(_master) == 0 && unlockpt(_master) == 0 ? ptsname(_master) : nullptr;
        if (!name)
            return;
        _slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (full) {
            // A description of its own: the one the game gets keeps blocking.
            const int filler = open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            const std::string block(4096, 'f');
            while (filler >= 0 && write(filler, block.data(), block.size()) > 0) {
            }
            while (filler >= 0 && write(filler, "f", 1) > 0) {
            }
            if (filler >= 0)
                close(filler);
        }
        if (chmod(name, 0) != 0) {
            close(_slave);
            _slave = -1;
        }
    }
    ~ForeignTerminal()
    {
        for (const int end : {_slave, _master})
            if (end >= 0)
                close(end);
    }
    ForeignTerminal(const ForeignTerminal&) = delete;
    ForeignTerminal& operator=(const ForeignTerminal&) = delete;

    int Slave() const { return _slave; }

    // Makes the calling process, after a fork, one that the terminal's
    // permissions bind, run as root too; with `controlling`, a session of
    // its own whose controlling terminal this one is. False on failure.
    bool Bind(bool controlling) const
    {
        if (controlling && (setsid() < 0 || ioctl(_slave, TIOCSCTTY, 0) != 0))
            return false;
        return DropFileModeOverridesForPrograms();
    }

    // Whether a process it binds cannot open it anew by its name.
    bool ShutsOut() const
    {
        const pid_t child = fork();
        if (child == 0) {
            if (!Bind(false))
                _exit(2);
            char path[32];
            std::snprintf(path, sizeof path, "/proc/self/fd/%d", _slave);
            _exit(open(path, O_WRONLY | O_NOCTTY) < 0 ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // What was written into it, as far as `size` bytes: what it holds now.
    std::string Read(std::size_t size) const
    {
        std::string text;
        char buffer[4096];
        pollfd ready{_master, POLLIN, 0};
        while (text.size() < size && poll(&ready, 1, 5000) == 1) {
            const ssize_t got = read(_master, buffer, std::min(sizeof buffer, size - text.size()));
            if (got <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

private:
    int _master = -1;
    int _slave = -1;
};

} // namespace

// Standard output or error a terminal of another user's that the game
// cannot open anew, and nobody reads it: what the game writes there is what
// the terminal takes now, the rest dropped, so that the start goes on and a
// request to end it ends it. A script's print of 20 MB waited in the writer
// for good, before the main loop. A terminal that is the game's controlling
// terminal is opened anew through /dev/tty, so that not even a library's
// notes wait there; they did.
TEST_F(ProgramRunTest, ATerminalTheGameCannotOpenAnewNeverHoldsTheGame)
{
    // A line longer than the pieces a terminal is written in, which one with
    // room takes whole, then 20 MB in lines of 100 characters.
    const std::string line(8000, 'x');
    const std::string prints = "print(string.rep('x', 8000))\n"
                               "for i = 1, 200000 do print(string.rep('y', 100)) end\n" +
                               kShowsAScreen;
    struct Case {
        const char* what;
        int stream;
        bool controlling; // the game's controlling terminal
        bool full;
        std::string startScript;
        std::vector<std::pair<std::string, std::string>> environment;
    };
    const Case cases[] = {
        {"a script's print on standard output", 1, false, false, prints, {}},
        {"a script's print on standard output, the controlling terminal", 1, true, false, prints, {}},
        {"a library's notes on standard error, the controlling terminal, full", 2, true, true, kShowsAScreen,
         {{"ALSOFT_LOGLEVEL", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(DataHome() + "/Tovarin Entertainment");
        WriteTextFile(game.File("data/start.lua"), c.startScript);
        ForeignTerminal terminal(c.full);
        ASSERT_GE(terminal.Slave(), 0) << "no terminal";
        if (!terminal.ShutsOut())
            GTEST_SKIP() << "a terminal whose node has mode 000 opens all the same here";
        beforeTheProgram = [&terminal, &c] { return terminal.Bind(c.controlling); };
        const pid_t pid = Start(c.stream == 1 ? game.File("stderr.txt") : std::string(), std::string(), c.environment,
                                {{terminal.Slave(), c.stream}});
        beforeTheProgram = nullptr;
        // Loose, for a loaded machine: a write that holds the game waits out
        // the 20 s.
        const auto [looped, status] = EndOnceLooping(pid, std::chrono::seconds(20));
        EXPECT_TRUE(looped) << "the start did not reach its main loop";
        ASSERT_NE(status, -1) << "the game did not end after SIGTERM";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        EXPECT_NE(Log().find("Application shutdown!"), std::string::npos) << Log();
        if (c.stream == 1) {
            // What the terminal took with room for it came whole, in pieces.
            const std::string took = terminal.Read(line.size() + 2);
            EXPECT_TRUE(took == line + "\r\n") << "it took " << took.size() << " bytes, the first "
                                                 << std::min(took.find_first_not_of('x'), took.size())
                                                 << " of them the line's";
        }
    }
}

// A start script that runs to its end without a screen (an empty one, one
// that only shows the window) left the publisher's picture up for good,
// with no word of why. The player is told as of a start script that fails,
// under its title, and the game goes on as it then does.
TEST_F(ProgramRunTest, AStartScriptThatShowsNoScreenIsToldAsOneThatFails)
{
    for (const char* script : {"", "ShowWindowIfNoSplashes()\n"}) {
        SCOPED_TRACE(script);
        std::filesystem::remove(appData + "/log.htm");
        WriteTextFile(game.File("data/start.lua"), script);
        const std::string errors = game.File("stderr.txt");
        const std::string log = LogOfALoopEndedCleanly(Start(errors));
        const std::string told = "The game has no screen to show: start.lua showed no screen";
        const auto failed = log.find("LUA RUN ERROR [start.lua]");
        ASSERT_NE(failed, std::string::npos) << log;
        EXPECT_NE(log.find(told, failed), std::string::npos) << log;
        EXPECT_LT(failed, log.find("Start main loop"));
        EXPECT_NE(ReadTextFile(errors).find("LUA RUN ERROR [start.lua]: " + told), std::string::npos)
            << ReadTextFile(errors);
        EXPECT_NE(log.find("Application shutdown!"), std::string::npos) << log;
    }
}

namespace {

// Under a real X server (CTest runs these under Xvfb): SDL shows a message
// box from a child process that the program waits for.
class ProgramUnderADisplay : public ProgramRunTest {
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "x11" || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X server (the CTest test program_box_under_xvfb)";
        ProgramRunTest::SetUp();
        // A start script that fails: the program tells the player in a box.
        WriteTextFile(game.File("data/start.lua"), "this is not lua\n");
    }

    // The process showing the program's box, once it is up; 0 after 30 s.
    // The box comes after the log line that tells the player why (a child
    // the libraries fork during the start is gone by then).
    pid_t BoxOf(pid_t program)
    {
        for (int i = 0; i < 3000 && Log().find("The game has no screen to show") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (int i = 0; i < 3000; ++i) {
            std::ifstream children("/proc/" + std::to_string(program) + "/task/" + std::to_string(program) +
                                   "/children");
            pid_t child = 0;
            if (children >> child && child > 0)
                return child;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }
};

} // namespace

TEST_F(ProgramUnderADisplay, AQuitRequestEndsTheProgramWhileItsBoxIsUp)
{
    const pid_t program = Start();
    const pid_t box = BoxOf(program);
    ASSERT_GT(box, 0) << "no box came up";
    const auto sent = std::chrono::steady_clock::now();
    kill(program, SIGTERM);
    // The box goes at once, and the program is on its way out: the rest is
    // its ordinary shut-down.
    while (!testing_support::ProcessEnded(box) && std::chrono::steady_clock::now() - sent < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto boxGone = std::chrono::steady_clock::now() - sent;
    while (Log().find("Application shutdown!") == std::string::npos &&
           std::chrono::steady_clock::now() - sent < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto shutDown = std::chrono::steady_clock::now() - sent;
    const int status = WaitOrKill(program, std::chrono::seconds(20));
    const auto ended = std::chrono::steady_clock::now() - sent;
    ASSERT_NE(status, -1) << "the program waits for its box after SIGTERM";
    const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    // The box's part is bounded here; the shut-down's own time is the
    // concern of SigtermDuringTheFirstFramesEndsTheProcessPromptly. Both
    // bounds are loose: a box that holds the program waits out the 20 s.
    EXPECT_LT(boxGone, std::chrono::seconds(5)) << ms(boxGone) << " ms";
    EXPECT_LT(shutDown, std::chrono::seconds(5)) << ms(shutDown) << " ms";
    std::printf("box gone after %lld ms, shut down after %lld ms, ended after %lld ms\n",
                static_cast<long long>(ms(boxGone)), static_cast<long long>(ms(shutDown)),
                static_cast<long long>(ms(ended)));
    EXPECT_TRUE(WIFEXITED(status));
}

TEST_F(ProgramUnderADisplay, ASigtermWhileTheLastSaveFailsEndsTheProgramWithoutABox)
{
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    const std::string errors = game.File("stderr.txt");
    const pid_t program = Start(errors);
    ASSERT_TRUE(WaitForMainLoop());
    // The save folder goes while the game runs: the save at its end fails.
    std::filesystem::remove_all(DataHome() + "/Tovarin Entertainment");
    kill(program, SIGTERM);
    // Loose, for a loaded machine: a box that holds the quit waits out the 20 s.
    const int status = WaitOrKill(program, std::chrono::seconds(20));
    ASSERT_NE(status, -1) << "the program waits for the failed save's box after SIGTERM";
    EXPECT_TRUE(WIFEXITED(status));
    // The failure is told where no click is needed, and told as it is.
    const std::string told = ReadTextFile(errors);
    EXPECT_NE(told.find("Your progress could not be saved to " + appData + "/GameInfo.xml"), std::string::npos)
        << told;
    EXPECT_NE(told.find("No save of yours is left there."), std::string::npos) << told;
    EXPECT_EQ(told.find("The previous save there is kept."), std::string::npos) << told;
}

TEST_F(ProgramUnderADisplay, AKilledProgramTakesItsBoxAlongAndTheNextStartRuns)
{
    const pid_t program = Start();
    const pid_t box = BoxOf(program);
    ASSERT_GT(box, 0) << "no box came up";
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = testing_support::ProcessEnded(box);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended) << "the box outlived its program";
    if (!ended)
        kill(box, SIGKILL);

    // The next start is not kept out: it gets as far as its own box.
    const pid_t next = Start();
    const pid_t nextBox = BoxOf(next);
    EXPECT_GT(nextBox, 0) << "the next start did not run";
    kill(next, SIGTERM);
    WaitOrKill(next, std::chrono::seconds(20));
}

namespace {

// Starts a program with its arguments on that display, its output thrown
// away: its process.
pid_t StartOnDisplay(const std::string& display, const std::vector<std::string>& arguments)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs it so, and waits for it.
void RunOnDisplay(const std::string& display, const std::vector<std::string>& arguments)
{
    WaitOrKill(StartOnDisplay(display, arguments), std::chrono::seconds(20));
}

// A folder below `base` whose full path is `length` characters long.
std::string FolderOfLength(const std::string& base, std::size_t length)
{
    std::filesystem::create_directories(base);
    std::string folder = std::filesystem::canonical(base).string();
    for (char letter = 'a'; folder.size() < length; ++letter)
        folder += "/" + std::string(std::min<std::size_t>(200, length - folder.size() - 1), letter);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// The windowing library's X driver asks the display about windows that are
// gone: the window manager's frame of the game's window, gone with a restart
// of the window manager (as a desktop does on a change of its settings)
// while the game was minimised; the source of a drag that is no window. The
// X library's own handler ended the game with status 1, with no save and no
// word in the log. The error is logged, and the game goes on.
TEST_F(ProgramUnderADisplay, AnXErrorIsLoggedAndTheGameGoesOn)
{
    if (!XTestClientAvailable())
        GTEST_SKIP() << "the tests were built without the X library";
    const std::string display = std::getenv("DISPLAY");
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    WritePlayersSave();
    const pid_t manager = StartOnDisplay(display, {"openbox", "--sm-disable"});
    ASSERT_TRUE(WindowManagerRuns(display, std::chrono::seconds(30))) << "openbox did not start";
    const std::string errors = game.File("stderr.txt");
    const pid_t program = Start(errors);
    const bool looped = WaitForMainLoop();
    const unsigned long window = looped ? WindowOfProcess(display, program, std::chrono::seconds(30)) : 0;

    // A drag over the window from a window that does not exist.
    const bool sent = window != 0 && SendDragPositionFromNoWindow(display, window);
    const bool logged = sent && WaitForLog("in request X_SendEvent");
    // The window manager restarted while the game is minimised, and the
    // window brought back, round after round: the frame SDL asks about is
    // gone now and then (in a few rounds, as a rule).
    const std::string id = std::to_string(window);
    for (int round = 0; window != 0 && round < 12 && !ProcessEnded(program); ++round) {
        const auto pause = std::chrono::milliseconds(100 + (round * 170) % 500);
        RunOnDisplay(display, {"xdotool", "windowminimize", id});
        std::this_thread::sleep_for(pause);
        RunOnDisplay(display, {"openbox", "--restart"});
        std::this_thread::sleep_for(pause);
        RunOnDisplay(display, {"xdotool", "windowactivate", id});
        std::this_thread::sleep_for(pause);
    }
    const bool lives = !ProcessEnded(program);
    kill(program, SIGTERM);
    const int status = WaitOrKill(program, std::chrono::seconds(60));
    kill(manager, SIGTERM);
    WaitOrKill(manager, std::chrono::seconds(20));

    ASSERT_TRUE(looped) << Log();
    ASSERT_NE(window, 0u) << "the game's window was not found";
    ASSERT_TRUE(sent);
    EXPECT_TRUE(lives) << ReadTextFile(errors);
    EXPECT_TRUE(logged) << Log();
    ASSERT_NE(status, -1) << "the game did not end after SIGTERM";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadTextFile(errors);
    const std::string log = Log();
    const auto failed = log.find("A request to the display failed: BadWindow (invalid Window parameter), error 3, in "
                                 "request X_SendEvent (25.0), resource 0x");
    EXPECT_NE(failed, std::string::npos) << log;
    EXPECT_NE(log.find("Application shutdown!", failed), std::string::npos) << log;
    std::size_t fromTheRounds = 0;
    for (auto at = log.find("in request X_TranslateCoords"); at != std::string::npos;
         at = log.find("in request X_TranslateCoords", at + 1))
        ++fromTheRounds;
    std::printf("requests about a gone frame in the window manager's restarts: %zu\n", fromTheRounds);
    // Saved on the way out.
    ExpectTheProgressSaved();
}

// The display's server ended under the game (killed, or a forwarded
// connection lost): the X library's own handler ended the game with no save
// and no word. The game saves, says on its standard error and in its log
// that the display went away, closes its log and ends.
TEST_F(ProgramUnderADisplay, ADisplayThatGoesAwayUnderTheGameLeavesItsProgressSaved)
{
    VirtualXServer server;
    if (server.Name().empty())
        GTEST_SKIP() << "no Xvfb to start a display of the test's own";
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    WritePlayersSave();
    const std::string errors = game.File("stderr.txt");
    const pid_t program = Start(errors, std::string(), {{"DISPLAY", server.Name()}});
    const bool looped = WaitForMainLoop();
    server.Kill(SIGKILL);
    const int status = WaitOrKill(program, std::chrono::seconds(60));

    ASSERT_TRUE(looped) << Log();
    ASSERT_NE(status, -1) << "the game ran on without its display";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string words = "The display \"" + server.Name() +
                              "\" went away: the connection to it was lost. Your progress is saved; the game ends.";
    EXPECT_NE(ReadTextFile(errors).find(words), std::string::npos) << ReadTextFile(errors);
    const std::string log = Log();
    const std::string escaped = "The display &quot;" + server.Name() + "&quot; went away";
    EXPECT_NE(log.find(escaped), std::string::npos) << log;
    ExpectTheLogClosed(log);
    ExpectTheProgressSaved();
}

// Another program destroys the game's window (as "xdotool windowclose"
// does): the game ran on with no window, holding the lock, and a second
// start was told the window had come to the front; asked to end, it ended
// with status 1 through the X library's own handler of an error of its
// display's closing. It ends as on a close: its progress saved, status 0,
// a log line that says why.
TEST_F(ProgramUnderADisplay, AWindowAnotherProgramDestroysEndsTheGameAsACloseDoes)
{
    if (!XTestClientAvailable())
        GTEST_SKIP() << "the tests were built without the X library";
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    // Rounds: the X error in the closing came in five runs of six.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        VirtualXServer server;
        if (server.Name().empty())
            GTEST_SKIP() << "no Xvfb to start a display of the test's own";
        const std::string errors = game.File("stderr.txt");
        const pid_t program = StartOnTheDisplay(server.Name(), errors);
        const bool looped = WaitForMainLoop();
        const unsigned long window = looped ? WindowOfProcess(server.Name(), program, std::chrono::seconds(30)) : 0;
        const bool destroyed = window != 0 && DestroyWindow(server.Name(), window);
        // It ends by itself.
        const int status = WaitOrKill(program, std::chrono::seconds(60));
        ASSERT_TRUE(looped) << Log();
        ASSERT_NE(window, 0u) << "the game's window was not found";
        ASSERT_TRUE(destroyed);
        ASSERT_NE(status, -1) << "the game ran on without its window";
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadTextFile(errors);
        EXPECT_EQ(ReadTextFile(errors).find("X Error"), std::string::npos) << ReadTextFile(errors);
        const std::string log = Log();
        const auto told = log.find("Another program destroyed the game's window: the game ends as on a close");
        ASSERT_NE(told, std::string::npos) << log;
        EXPECT_NE(log.find("Application shutdown!", told), std::string::npos) << log;
        ExpectTheProgressSaved();
    }
}

// A stop asked for while the display ends with it: Ctrl-C reaches the game
// and the X server it was started with (scripts/run-game.sh's) at once, a
// desktop session that ends signals every program as its server ends. The
// game said its display went away, and ended with status 1, though the
// player had asked it to stop; a display gone a few milliseconds after
// SIGTERM had it say "The game ends." of a run whose save was written. The
// stop ends as asked: saved, status 0, no words of an error. A hang-up
// alone (the terminal closed) ended the game at once, unsaved.
TEST_F(ProgramUnderADisplay, AStopAskedForEndsAsAskedWhenTheDisplayEndsWithIt)
{
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    const struct {
        const char* what;
        int signal;                  // sent to the game
        int serverSignal;            // sent to the display's server after it (0: none)
        std::chrono::milliseconds after;
    } cases[] = {
        {"Ctrl-C to the game and its X server at once", SIGINT, SIGINT, std::chrono::milliseconds(0)},
        {"SIGTERM, the display killed 5 ms later", SIGTERM, SIGKILL, std::chrono::milliseconds(5)},
        {"SIGTERM, the display killed 50 ms later", SIGTERM, SIGKILL, std::chrono::milliseconds(50)},
        {"a hang-up, the display killed with it", SIGHUP, SIGKILL, std::chrono::milliseconds(0)},
        {"a hang-up alone", SIGHUP, 0, std::chrono::milliseconds(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualXServer server;
        if (server.Name().empty())
            GTEST_SKIP() << "no Xvfb to start a display of the test's own";
        const std::string errors = game.File("stderr.txt");
        const pid_t program = StartOnTheDisplay(server.Name(), errors);
        const bool looped = WaitForMainLoop();
        kill(program, c.signal);
        if (c.serverSignal != 0) {
            std::this_thread::sleep_for(c.after);
            server.Kill(c.serverSignal);
        }
        const int status = WaitOrKill(program, std::chrono::seconds(60));
        ASSERT_TRUE(looped) << Log();
        ASSERT_NE(status, -1) << "the game did not end";
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadTextFile(errors);
        const std::string told = ReadTextFile(errors);
        EXPECT_EQ(told.find("Error!"), std::string::npos) << told;
        EXPECT_EQ(told.find("went away"), std::string::npos) << told;
        const std::string log = Log();
        EXPECT_NE(log.find("Application shutdown!"), std::string::npos) << log;
        ExpectTheLogClosed(log);
        ExpectTheProgressSaved();
    }
}

// The display closes the game's connection and runs on (xkill): it was
// told as a display that went away. The words say that the display closed
// the game's connection; the progress is saved.
TEST_F(ProgramUnderADisplay, AConnectionTheDisplayClosesIsNotToldAsADisplayGone)
{
    if (!XTestClientAvailable())
        GTEST_SKIP() << "the tests were built without the X library";
    VirtualXServer server;
    if (server.Name().empty())
        GTEST_SKIP() << "no Xvfb to start a display of the test's own";
    WriteTextFile(game.File("data/start.lua"), kShowsAScreen);
    const std::string errors = game.File("stderr.txt");
    const pid_t program = StartOnTheDisplay(server.Name(), errors);
    const bool looped = WaitForMainLoop();
    const unsigned long window = looped ? WindowOfProcess(server.Name(), program, std::chrono::seconds(30)) : 0;
    const bool closed = window != 0 && CloseConnectionOf(server.Name(), window);
    const int status = WaitOrKill(program, std::chrono::seconds(60));
    ASSERT_TRUE(looped) << Log();
    ASSERT_TRUE(closed);
    ASSERT_NE(status, -1) << "the game ran on without its connection";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string words = "The display \"" + server.Name() +
                              "\" closed the game's connection to it (as xkill asks it to), and runs on. Your "
                              "progress is saved; the game ends.";
    EXPECT_NE(ReadTextFile(errors).find(words), std::string::npos) << ReadTextFile(errors);
    ExpectTheProgressSaved();
}

// A box whose text holds a very long folder path fits the screen, and so
// does one of a text of thousands of characters, which was never shown
// (its window was wider than the X server allows); the whole text is on the
// standard error.
TEST_F(ProgramUnderADisplay, ABoxOfAVeryLongFolderPathFitsTheScreen)
{
    if (!XTestClientAvailable())
        GTEST_SKIP() << "the tests were built without the X library";
    const std::string display = std::getenv("DISPLAY");
    TempDir base;
    struct Case {
        const char* what;
        std::string startIn;
        std::string named; // the folder the box names
    };
    const std::string deep = FolderOfLength(base.Path(), 3500);
    // The "path" line of a folder of 2500 characters leads to an empty one
    // of 4000: the box tells both, and the line, in some 8000 characters.
    const std::string start = FolderOfLength(base.Path() + "/start", 2500);
    const std::string relative = FolderOfLength(start, 4000).substr(start.size() + 1);
    WriteTextFile(start + "/settings.ini", "path = " + relative + "\n");
    const Case cases[] = {
        {"started from a folder of 3500 characters", deep, deep},
        {"a text of 8000 characters", start, start + "/" + relative},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string errors = game.File("stderr.txt");
        const pid_t program = Start(errors, c.startIn);
        XWindowPlace box;
        const bool shown = WaitForXWindow(display, "Error!", std::chrono::seconds(60), box);
        kill(program, SIGTERM);
        const int status = WaitOrKill(program, std::chrono::seconds(30));
        ASSERT_TRUE(shown) << "no box came up: " << ReadTextFile(errors);
        std::printf("%s: a box of %d x %d at %d, %d on a screen of %d x %d\n", c.what, box.width, box.height, box.x,
                    box.y, box.screenWidth, box.screenHeight);
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, box.screenWidth);
        EXPECT_LE(box.y + box.height, box.screenHeight);
        // Within the share the layout leaves the box, so that a window
        // manager's frame and title keep it on the screen too.
        EXPECT_LE(box.width, backend::MostBoxSide(box.screenWidth));
        EXPECT_LE(box.height, backend::MostBoxSide(box.screenHeight));
        EXPECT_NE(status, -1) << "the program waits for its box after SIGTERM";
        EXPECT_NE(ReadTextFile(errors).find("The game's files are not in " + c.named + ": start.lua is missing there."),
                  std::string::npos)
            << "the whole text on the standard error";
    }
}

// The game run where its own allocations fail, as they fail under a low
// "ulimit -v": each case runs the whole program (its RunGame) in a child
// process on the built game folder, with a good save, and makes a chosen
// allocation fail, with or without every one after it. The program must
// end with a word to the player and a failure status (or, where it can, go
// on), never with an abort, and the save must stay whole.

#include "app/GameRun.h"
#include "engine/util/FileSystem.h"
#include "tests/support/FailingAllocations.h"
#include "tests/support/ProcessEnded.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <exception>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace testing_support;

namespace {

// The engine's functions by their linker names.
const char kPrepareGame[] = "_Z11PrepareGameRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";
const char kApplicationStart[] = "_ZN11Application5StartEv";
const char kLoadKeyMap[] = "_ZN11Application10LoadKeyMapEv";
const char kApplicationRun[] = "_ZN11Application3RunEv";
const char kFinishDeferredUpload[] = "_ZNK7Texture20FinishDeferredUploadEv";
const char kReadFileContents[] =
    "_Z16ReadFileContentsRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERS4_m";
const char kShutdownApplication[] = "_Z19ShutdownApplicationv";
const char kLoadLayers[] =
    "_ZN4Core10GUIManager10LoadLayersERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";
const char kResolvePath[] = "_Z11ResolvePathRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";

const char kCannotStart[] = "Error!: The game cannot start: not enough memory.\n";
const char kMustEnd[] = "Error!: The game must end: not enough memory.\n";
const char kNotSaved[] = "Error!: Your progress could not be saved: not enough memory. The previous save is kept.\n";

const char kSave[] = "<GameInfo version=\"1\">\n"
                     "\t<Profiles>\n\t\t<Player name=\"Ann\" />\n\t</Profiles>\n"
                     "\t<ActivePlayer name=\"Ann\" />\n"
                     "</GameInfo>\n";

struct OutOfMemoryCase {
    const char* name;
    AllocationFailure failure;
    // The program is asked to end (SIGTERM) once its main loop runs; else
    // it must end by itself.
    bool quitOnceRunning;
    int status;
    // What standard error holds, in this order.
    std::vector<const char*> told;
};

std::ostream& operator<<(std::ostream& out, const OutOfMemoryCase& c)
{
    return out << c.name;
}

class OutOfMemory : public ::testing::TestWithParam<OutOfMemoryCase> {
protected:
    std::string appData = DataHome() + "/Tovarin Entertainment/Velmora Ascendant";
    TempDir scratch;

    std::string Log() const { return ReadTextFile(appData + "/log.htm"); }

    // The program run in a child until it ends (a few minutes at most, within
    // the test's own limit of five): its wait status, -1 when it had to be
    // killed.
    int Run(const OutOfMemoryCase& c)
    {
        const char* gameDir = std::getenv("VELMORA_GAME_DIR");
        if (!gameDir) {
            ADD_FAILURE() << "VELMORA_GAME_DIR is not set";
            return -1;
        }
        const std::string folder = std::string(gameDir) + "/data";
        const std::string errors = scratch.File("stderr.txt");
        const pid_t child = fork();
        if (child == 0) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (chdir(folder.c_str()) != 0 || fd < 0 || dup2(fd, 2) < 0)
                _exit(97);
            std::string why;
            if (!FailAllocations(c.failure, &why)) {
                WriteTextFile(scratch.File("why.txt"), why);
                _exit(96);
            }
            // Not exit(): this test program's own ends (its folders
            // removed) are the parent's. An exception the game lets out
            // ends it as the program's main, which catches none, does.
            try {
                _exit(RunGame());
            } catch (...) {
                std::terminate();
            }
        }
        if (c.quitOnceRunning) {
            // The case is the way out of a game that ran: asked to end
            // before its main loop, it would be another case.
            bool running = false;
            for (int i = 0; i < 1800 && !running; ++i) {
                running = Log().find("Start main loop") != std::string::npos;
                if (!running)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            EXPECT_TRUE(running) << "the game did not reach its main loop within 90 s";
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(child, SIGTERM);
        }
        // A sanitized start beside a busy machine can take a minute; the
        // limit only tells a game that never ends from a slow one.
        return WaitOrKill(child, std::chrono::minutes(3));
    }
};

} // namespace

TEST_P(OutOfMemory, EndsWithAWordToThePlayerAndKeepsTheSave)
{
    const OutOfMemoryCase& c = GetParam();
    const char* gameDir = std::getenv("VELMORA_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    ASSERT_TRUE(PathExists(std::string(gameDir) + "/data/start.lua")) << "the build assembles the game folder";
    // The engine's functions are found where it is a library of its own.
    std::string why;
    if (!FailAllocations(c.failure, &why))
        GTEST_SKIP() << why;
    StopFailingAllocations();
    std::filesystem::create_directories(appData);
    WriteTextFile(appData + "/GameInfo.xml", kSave);

    const int status = Run(c);
    ASSERT_NE(status, -1) << "the program did not end";
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 96) << ReadTextFile(scratch.File("why.txt"));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << ReadTextFile(scratch.File("stderr.txt"));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    const std::string errors = ReadTextFile(scratch.File("stderr.txt"));
    std::string::size_type at = 0;
    for (const char* text : c.told) {
        at = errors.find(text, at);
        EXPECT_NE(at, std::string::npos) << text << " in:\n" << errors;
        if (at == std::string::npos)
            break;
    }
    // The save is whole: the good one, or one written after it.
    const std::string save = ReadTextFile(appData + "/GameInfo.xml");
    EXPECT_NE(save.find("<Player name=\"Ann\""), std::string::npos) << save;
    EXPECT_FALSE(PathExists(appData + "/GameInfo.xml.broken"));
}

namespace {

AllocationFailure Within(std::vector<std::string> functions, bool andAllAfter = true)
{
    AllocationFailure failure;
    failure.within = std::move(functions);
    failure.andAllAfter = andAllAfter;
    return failure;
}

const OutOfMemoryCase kCases[] = {
    // The start reads the save and the game's files with no memory left,
    // not even for the words that say so.
    {"TheStartWithNoMemoryLeft", Within({kPrepareGame}), false, 1, {kCannotStart}},
    // The application's start, before its window: nothing is saved.
    {"TheApplicationsStartWithNoMemoryLeft", Within({kApplicationStart}), false, 1, {kCannotStart}},
    // The window is up when the memory runs out: the save on the way out
    // fails for it too, and says so.
    {"TheStartAfterTheWindowWithNoMemoryLeft", Within({kApplicationStart, kLoadKeyMap}), false, 1,
     {kCannotStart, kNotSaved}},
    // One block refused to a function start.lua calls: without its first
    // screen the game cannot go on.
    {"AFunctionOfTheStartScript", Within({kApplicationStart, kLoadLayers}, false), false, 1, {kCannotStart}},
    // The pictures whose upload the start put off, after the first frame.
    {"APictureUploadedAfterTheFirstFrame", Within({kApplicationRun, kFinishDeferredUpload}), false, 1, {kMustEnd}},
    // One file read in the main loop, whose block is refused.
    {"AFileReadInTheMainLoop", Within({kApplicationRun, kReadFileContents}, false), false, 1, {kMustEnd}},
    // The save when the player quits, and all that comes after it.
    {"TheSaveOnTheWayOut", Within({kShutdownApplication}), true, 0, {kNotSaved}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OutOfMemory, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutOfMemoryCase>& info) { return info.param.name; });

} // namespace

// A file whose block is refused is closed all the same: the descriptor was
// left open for good.
TEST(OutOfMemoryRead, AFileReadThatRunsOutOfMemoryClosesTheFile)
{
    TempDir folder;
    WriteTextFile(folder.File("picture.png"), std::string(100000, 'x'));
    const auto openFiles = [] {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            ++count;
        return count;
    };
    const std::size_t before = openFiles();
    // The block for the file's bytes, not the name's.
    AllocationFailure failure = Within({kReadFileContents}, false);
    failure.outside = {kResolvePath};
    std::string why;
    if (!FailAllocations(failure, &why))
        GTEST_SKIP() << why;
    std::string contents;
    EXPECT_THROW(ReadFileContents(folder.File("picture.png"), contents), std::bad_alloc);
    StopFailingAllocations();
    EXPECT_EQ(FailedAllocations(), 1u);
    EXPECT_EQ(openFiles(), before);
}


// The message box as SDL shows it on X11: from a child process that the
// program waits for. Each scenario runs in a program of its own (a forked
// process), which a test signals and kills as a player's desktop does.
#include "engine/backend/MessageBox.h"
#include "engine/backend/QuitRequest.h"
#include "tests/support/ProcessEnded.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t g_quitHandled = 0;

void OnQuit(int)
{
    g_quitHandled = 1;
}

// In the forked program: the program's own handling of SIGTERM (SDL's sets
// a flag the loop reads), and a box shown as SDL shows it, whose process id
// goes down the pipe. The program's exit status: 0 when the box call
// returned and the request reached the program's handling.
[[noreturn]] void RunAProgramWithABox(int report)
{
    struct sigaction own {};
    own.sa_handler = OnQuit;
    sigemptyset(&own.sa_mask);
    sigaction(SIGTERM, &own, nullptr);
    backend::SetMessageBoxShower([report](const std::string&, const std::string&) {
        const pid_t box = fork();
        if (box == 0) {
            pause(); // up until the player clicks
            _exit(0);
        }
        if (write(report, &box, sizeof box) != sizeof box)
            _exit(5);
        int status = 0;
        while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
        }
    });
    backend::ShowMessageBox("Error!", "Level is not found!");
    const bool handed = g_quitHandled && backend::QuitRequestSignal() == SIGTERM;
    // A later box is not shown: the program is ending.
    backend::ShowMessageBox("Error!", "a second box");
    _exit(handed ? 0 : 4);
}

struct ProgramWithABox {
    pid_t program = 0;
    pid_t box = 0;
};

ProgramWithABox StartAProgramWithABox()
{
    int ends[2];
    ProgramWithABox started;
    if (pipe(ends) != 0)
        return started;
    started.program = fork();
    if (started.program == 0)
        RunAProgramWithABox(ends[1]);
    if (read(ends[0], &started.box, sizeof started.box) != sizeof started.box)
        started.box = 0;
    close(ends[0]);
    close(ends[1]);
    return started;
}

} // namespace

TEST(MessageBox, AQuitRequestWithABoxUpClosesItAndReachesTheProgram)
{
    const ProgramWithABox p = StartAProgramWithABox();
    ASSERT_GT(p.program, 0);
    ASSERT_GT(p.box, 0);
    const Clock::time_point sent = Clock::now();
    kill(p.program, SIGTERM);
    const int status = testing_support::WaitOrKill(p.program, std::chrono::seconds(10));
    const auto took = Clock::now() - sent;
    ASSERT_NE(status, -1) << "the program did not end: the box holds it";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the request reaches the program's own handling";
    // Loose, for a loaded machine: a box that holds the program waits out the 10 s.
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_TRUE(testing_support::ProcessEnded(p.box));
}

TEST(MessageBox, TheBoxEndsWithAProgramThatIsKilled)
{
    // Orphans come to this process, which can then see them end.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const ProgramWithABox p = StartAProgramWithABox();
    ASSERT_GT(p.program, 0);
    ASSERT_GT(p.box, 0);
    kill(p.program, SIGKILL);
    waitpid(p.program, nullptr, 0);
    const Clock::time_point killed = Clock::now();
    bool boxEnded = false;
    while (!boxEnded && Clock::now() - killed < std::chrono::seconds(5)) {
        boxEnded = waitpid(p.box, nullptr, WNOHANG) == p.box;
        if (!boxEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!boxEnded) {
        kill(p.box, SIGKILL);
        waitpid(p.box, nullptr, 0);
    }
    EXPECT_TRUE(boxEnded) << "the box outlived its program";
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

void WaitForEver()
{
    for (;;)
        pause();
}

TEST(MessageBox, ABoxWhoseDisplayGoesAwayEndsWithoutThePrograms)
{
    // The windowing library calls exit() in the box's process when the
    // display goes away. The program's own exit handlers (here one that
    // never returns, as a sound device's destructor waiting for a thread the
    // fork did not copy) must not run there, or the program waits for its
    // box for ever.
    const pid_t program = fork();
    if (program == 0) {
        std::atexit(WaitForEver);
        backend::SetMessageBoxShower([](const std::string&, const std::string&) {
            const pid_t box = fork();
            if (box == 0)
                std::exit(1);
            int status = 0;
            while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
            }
        });
        backend::ShowMessageBox("Error!", "GameInfo.xml could not be saved");
        _exit(0);
    }
    const int status = testing_support::WaitOrKill(program, std::chrono::seconds(10));
    ASSERT_NE(status, -1) << "the program waited for its box: the box ran the program's exit handlers";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Without a real display the box is laid out for a screen of 800 x 600
// (the game's own window) in a font of 9 pixels a character, 16 high.
TEST(MessageBox, ALongTextIsLaidOutToFitTheScreen)
{
    std::string shown;
    backend::SetMessageBoxShower([&shown](const std::string&, const std::string& text) { shown = text; });
    const std::string path = "/home/player/.local/share/Tovarin Entertainment/Velmora Ascendant/GameInfo.xml.v1";
    const std::string text = "GameInfo.xml is of version 1, older than the version 2 this game reads: the game "
                             "starts without its profiles, and the old save is kept as\n" + path + "\nSecond line.";
    backend::ShowMessageBox("Error!", text);
    const std::size_t room = (800 * 9 / 10 - 2 * 18) / 9;
    std::string joined;
    std::size_t start = 0;
    while (start <= shown.size()) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        const std::string line = shown.substr(start, end - start);
        EXPECT_LE(line.size(), room) << line;
        joined += line;
        start = end + 1;
    }
    std::string squeezed = text;
    squeezed.erase(std::remove_if(squeezed.begin(), squeezed.end(), [](char c) { return c == ' ' || c == '\n'; }),
                   squeezed.end());
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, squeezed);
    EXPECT_NE(shown.find("\nSecond line."), std::string::npos) << "a line of its own stays so";

    // Too long for the screen: cut short, with a mark that says where the
    // whole text is.
    backend::ShowMessageBox("Error!", std::string(20000, 'x') + " The end.", "in the log");
    EXPECT_LT(shown.size(), 3000u);
    EXPECT_NE(shown.find("\n[... cut short here: the whole message is in the log]\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 9), " The end.");
    backend::SetMessageBoxShower(nullptr);
}

TEST(MessageBox, AfterARequestToEndTheProgramNoBoxIsShown)
{
    // In a program of its own: the request is remembered for the process.
    const pid_t program = fork();
    if (program == 0) {
        struct sigaction own {};
        own.sa_handler = OnQuit;
        sigemptyset(&own.sa_mask);
        sigaction(SIGTERM, &own, nullptr);
        backend::WatchQuitRequests();
        int shown = 0;
        backend::SetMessageBoxShower([&shown](const std::string&, const std::string&) { ++shown; });
        backend::ShowMessageBox("Error!", "before the request");
        raise(SIGTERM);
        // The save that fails at the end of the run: no box holds the quit.
        backend::ShowMessageBox("Error!", "Your progress could not be saved");
        const bool handed = g_quitHandled && backend::QuitRequestSignal() == SIGTERM;
        _exit(shown == 1 && handed ? 0 : 4);
    }
    const int status = testing_support::WaitOrKill(program, std::chrono::seconds(10));
    ASSERT_NE(status, -1) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a box shown after the request, or the request not handed on";
}

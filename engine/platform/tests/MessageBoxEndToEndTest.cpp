// A message box up while the real program runs (through its library), shown
// as SDL shows one on X11: from a child process that the program waits for.
// The desktop asks the program to end meanwhile.

#include "engine/backend/MessageBox.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerMessage.h"
#include "tests/support/EndToEndGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

TEST(MessageBoxEndToEnd, AQuitRequestWithABoxUpEndsTheRun)
{
    EndToEndGame game("Box Test");
    ASSERT_TRUE(game.Start());
    Application& app = game.App();
    app.BeginLoop();
    // The request goes on to SDL's own handling, which ends the loop.
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    ASSERT_NE(current.sa_handler, SIG_DFL) << "SDL handles SIGTERM";

    // The box as SDL shows it on X11: from a child process the program waits
    // for, until the player clicks.
    std::atomic<pid_t> box{0};
    backend::SetMessageBoxShower([&box](const std::string&, const std::string&) {
        const pid_t child = fork();
        if (child == 0) {
            pause();
            _exit(0);
        }
        box = child;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    });
    // The desktop asks the program to end while the box is up.
    std::atomic<bool> sent{false};
    std::chrono::steady_clock::time_point sentAt;
    std::thread desktop([&] {
        while (box.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sentAt = std::chrono::steady_clock::now();
        sent = true;
        kill(getpid(), SIGTERM);
    });
    TellPlayer("Error!", "Level is not found!");
    desktop.join();
    ASSERT_TRUE(sent);
    for (int pass = 0; pass < 1000 && app.Pump(); ++pass) {
    }
    const auto took = std::chrono::steady_clock::now() - sentAt;
    EXPECT_FALSE(app.running) << "the run goes on after the quit request";
    // Loose, for a loaded machine: a box that holds the run never ends it.
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_EQ(kill(box.load(), 0), -1) << "the box is gone";
    backend::SetMessageBoxShower(nullptr);
}

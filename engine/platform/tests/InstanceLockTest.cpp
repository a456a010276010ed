// The single-instance lock as the program takes it, with processes that die
// as a player's do.
#include "engine/backend/Process.h"

#include "tests/support/LockHolder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

const char kOwner[] = "Velmora Ascendant";

} // namespace

TEST(InstanceLock, AForkedChildThatOutlivesTheGameDoesNotKeepTheNextStartOut)
{
    TempDir dir;
    const std::string path = dir.File("instance.lock");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The game takes the lock, then forks a child that shares its open
    // files and lives on (as a message box's does).
    const pid_t game = fork();
    if (game == 0) {
        const backend::InstanceLock lock = backend::AcquireInstanceLock(path, kOwner);
        if (lock.state != backend::InstanceLock::State::Taken)
            _exit(2);
        const pid_t box = fork();
        if (box == 0) {
            pause();
            _exit(0);
        }
        if (write(pipeEnds[1], &box, sizeof box) != sizeof box)
            _exit(3);
        pause();
        _exit(0);
    }
    pid_t box = 0;
    ASSERT_EQ(read(pipeEnds[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    // While the game runs, a second start finds the lock held, and by whom.
    const backend::InstanceLock second = backend::AcquireInstanceLock(path, kOwner);
    EXPECT_EQ(second.state, backend::InstanceLock::State::HeldElsewhere);
    EXPECT_EQ(second.holder, game);

    // The game is killed; its child lives on, and the next start runs.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(kill(box, 0), 0) << "the child lives on";
    const backend::InstanceLock next = backend::AcquireInstanceLock(path, kOwner);
    EXPECT_EQ(next.state, backend::InstanceLock::State::Taken);
    close(next.descriptor);
    kill(box, SIGKILL);
}

TEST(InstanceLock, ASecondStartAsksTheRunningGameToComeToTheFront)
{
    backend::ListenForFrontRequests();
    EXPECT_FALSE(backend::TakeFrontRequest());
    ASSERT_TRUE(backend::AskToComeToFront(getpid()));
    EXPECT_TRUE(backend::TakeFrontRequest());
    EXPECT_FALSE(backend::TakeFrontRequest()) << "one request is taken once";
    EXPECT_FALSE(backend::AskToComeToFront(0)) << "a holder the system did not name";
}

TEST(InstanceLock, OnlyAHolderThatTheFileNamesAsTheOwnerIsTheGame)
{
    TempDir dir;
    const std::string path = dir.File("instance.lock");
    enum class As { kTheGame, kTheGameWithItsDisplay, kTheGameClosing, kAnyProgram, kAnotherProgramNamed };
    struct Holder {
        const char* what;
        As as;
        bool isOwner;
        bool starting; // still opening its display: no window to bring forward
        bool closing;  // its main loop has ended: no window to bring forward
    };
    const Holder holders[] = {
        {"the game, opening its display", As::kTheGame, true, true, false},
        {"the game, its display open", As::kTheGameWithItsDisplay, true, false, false},
        {"the game, its main loop ended", As::kTheGameClosing, true, false, true},
        {"another program", As::kAnyProgram, false, false, false},
        // A process id comes round again: the line a game left names the
        // process that holds the lock now, which is no game.
        {"another program that the file names as the game", As::kAnotherProgramNamed, false, false, false},
    };
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.what);
        pid_t holder = -1;
        if (h.as == As::kAnotherProgramNamed) {
            holder = ForkLockHolderRunningSleep([&] {
                // The line first: closing a second descriptor of the file
                // would let go of the lock.
                WriteTextFile(path, std::string(kOwner) + ", process " + std::to_string(getpid()) + "\n");
                return TakeRecordLock(path);
            });
        } else {
            // As the game takes it, or a lock on the file with the game's
            // own line left as it was.
            holder = ForkLockHolder([&] {
                if (h.as == As::kAnyProgram)
                    return TakeRecordLock(path);
                const backend::InstanceLock lock = backend::AcquireInstanceLock(path, kOwner);
                if (h.as != As::kTheGame)
                    backend::MarkDisplayOpened(lock, kOwner);
                if (h.as == As::kTheGameClosing)
                    backend::MarkClosing(lock, kOwner);
                return lock.state == backend::InstanceLock::State::Taken;
            });
        }
        ASSERT_GT(holder, 0);

        const backend::InstanceLock second = backend::AcquireInstanceLock(path, kOwner);
        EXPECT_EQ(second.state, backend::InstanceLock::State::HeldElsewhere);
        EXPECT_EQ(second.holder, holder);
        EXPECT_EQ(second.holderIsOwner, h.isOwner);
        EXPECT_EQ(second.holderStarting, h.starting);
        EXPECT_EQ(second.holderClosing, h.closing);
        EXPECT_EQ(backend::RunsThisProgram(holder), h.as != As::kAnotherProgramNamed);
        if (h.as == As::kAnotherProgramNamed) {
            EXPECT_EQ(ReadTextFile(path), std::string(kOwner) + ", process " + std::to_string(holder) + "\n");
            EXPECT_EQ(backend::ProcessName(holder), "sleep");
            // The request to come to the front would end it.
            EXPECT_FALSE(backend::AskToComeToFront(holder));
            usleep(100000);
            EXPECT_EQ(waitpid(holder, nullptr, WNOHANG), 0) << "the holder was sent the request and ended";
        } else {
            EXPECT_EQ(backend::ProcessName(holder), backend::ProcessName(getpid())) << "a forked copy of this program";
        }
        EndLockHolder(holder);
    }
    EXPECT_EQ(backend::ProcessName(0), "");
    EXPECT_FALSE(backend::RunsThisProgram(0));
}

TEST(InstanceLock, WhatIsPlantedInTheLockFilesPlaceIsTakenAwayNeverWrittenThrough)
{
    TempDir dir;
    TempDir elsewhere;
    const std::string path = dir.File("instance.lock");
    const std::string target = elsewhere.File("precious.txt");
    const struct {
        const char* what;
        void (*plant)(const std::string& path, const std::string& target);
    } cases[] = {
        {"a link to a file outside the folder",
         [](const std::string& p, const std::string& t) { ASSERT_EQ(symlink(t.c_str(), p.c_str()), 0); }},
        {"a link to nothing", [](const std::string& p, const std::string&) {
             ASSERT_EQ(symlink("/nonexistent/instance.lock", p.c_str()), 0);
         }},
        {"a FIFO", [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a second name of a file outside the folder",
         [](const std::string& p, const std::string& t) { ASSERT_EQ(link(t.c_str(), p.c_str()), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTextFile(target, "kept");
        unlink(path.c_str());
        c.plant(path, target);
        const backend::InstanceLock lock = backend::AcquireInstanceLock(path, kOwner);
        ASSERT_EQ(lock.state, backend::InstanceLock::State::Taken);
        close(lock.descriptor);
        EXPECT_EQ(ReadTextFile(target), "kept");
        struct stat entry {};
        ASSERT_EQ(lstat(path.c_str(), &entry), 0);
        EXPECT_TRUE(S_ISREG(entry.st_mode));
        EXPECT_NE(ReadTextFile(path).find(kOwner), std::string::npos);
    }
}

// What the game hands to the desktop's "open" action: a file that exists,
// by its resolved path, as one argument; nothing for a missing file.

#include "engine/platform/LogoWidget.h"
#include "engine/platform/StartUp.h"
#include "engine/backend/Process.h"
#include "tests/support/FakeProcess.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

using namespace testing_support;

TEST(ProcessStarter, AnExistingFileIsOpenedByItsResolvedPathAsOneArgument)
{
    TempDir folder;
    ScopedCurrentDir inFolder(folder.Path());
    WriteTextFile(folder.File("Read Me.TXT"), "text");
    FakeProcess process;
    OpenFileIfExists("read me.txt");
    OpenFileIfExists("missing.txt");
    ASSERT_EQ(process.Starts().size(), 1u);
    EXPECT_EQ(process.Starts()[0].program, "xdg-open");
    EXPECT_EQ(process.Opened(), std::vector<std::string>{"Read Me.TXT"});
}

TEST(ProcessStarter, TheStandInAnswersForTheStartAndGoesWithItsScope)
{
    {
        FakeProcess refusing(false);
        EXPECT_FALSE(backend::RunAndWait("resourcer", {"-u"}));
        EXPECT_FALSE(backend::OpenWithShell("https://example.org/a b"));
        ASSERT_EQ(refusing.Starts().size(), 2u);
        EXPECT_EQ(refusing.Starts()[0].arguments, std::vector<std::string>{"-u"});
        EXPECT_EQ(refusing.Opened(), std::vector<std::string>{"https://example.org/a b"});
    }
    // The real starter is back: a program that does not exist does not start.
    EXPECT_FALSE(backend::RunAndWait("velmora-no-such-program", {}));
}

// The game ignores SIGPIPE (a reader of its output that has gone must not
// end it); a program it starts has the default action, as from a shell, so
// that one writing into a closed pipe ends as it expects to.
TEST(ProcessStarter, AProgramStartedWhileSigpipeIsIgnoredHasItsDefaultAction)
{
    TempDir folder;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction was {};
    ASSERT_EQ(sigaction(SIGPIPE, &ignore, &was), 0);
    // The ignored signals' mask, SIGPIPE (13) its bit 0x1000.
    const std::string report = folder.File("ignored.txt");
    const bool ran = backend::RunAndWait("sh", {"-c", "grep SigIgn /proc/self/status > '" + report + "'"});
    sigaction(SIGPIPE, &was, nullptr);
    ASSERT_TRUE(ran);
    const std::string line = ReadTextFile(report);
    ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
    const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << line;
}

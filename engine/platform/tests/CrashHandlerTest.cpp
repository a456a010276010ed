/*
 * Checks crash::FaultName and crash::FormatCrashReport on fixed inputs. Then it crashes forked
 * children with SIGSEGV to see the installed handler write its HTML-styled report to a log file.
 * The handler must then let the child die by that signal. Forking keeps the real crash out of the
 * test process. The last test plants a symbolic link in the log's place and checks that the linked
 * file is left as it was.
 */
#include "engine/platform/CrashHandler.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

TEST(CrashReport, FaultNames)
{
    struct Case { std::uint32_t code; const char* name; };
    // Each fault code is paired with the exact name expected, exclamation mark included.
    const Case cases[] = {{0xC0000005u, "Access violation!"}, {0xC0000006u, "In page error!"},
                          {0xC0000094u, "Divide by zero!"},   {0xC00000FDu, "Stack overflow!"},
                          {0xC000001Du, "Unhandled exception!"}};
    for (const Case& c : cases)
        EXPECT_STREQ(crash::FaultName(c.code), c.name);
}

TEST(CrashReport, EntryBytes)
{
    char buffer[2048];
    // 7 March 2010, 09:05:03 local time.
    const std::int64_t when = 1267952703;
    crash::FormatCrashReport(buffer, sizeof buffer, crash::INTEGER_DIVIDE_BY_ZERO, 1, 0x4012AB, when);
    // The code is printed in decimal (0xC0000094 is 3221225620), the address as eight upper-case
    // hex digits, and the flags as given.
    EXPECT_EQ(std::string(buffer),
              "<B><Font Size = 1 Color = DarkGreen Face = Verdana><07.03.2010 - 09:05:03> </Font></B>"
              "<B><Font Size = 1 Color = Red Face = Verdana>FATAL ERROR : </B></Font>"
              "<Font Size = 1 Color = Black Face = Verdana>Divide by zero!</Font><BR>"
              "<Font Size = 1 Color = Black Face = Verdana>Exception information</Font><BR>"
              "<Font Size = 1 Color = Black Face = Verdana>Exception adress : 004012AB</Font><BR>"
              "<Font Size = 1 Color = Black Face = Verdana>Exception flags : 1</Font><BR>"
              "<Font Size = 1 Color = Black Face = Verdana>Exception code : 3221225620</Font><BR>");
}

TEST(CrashReport, SmallBufferIsNeverOverrun)
{
    char buffer[40];
    // Capacity 39 is passed for a 40-byte buffer. The 'X' sentinel at index 39 proves nothing was
    // written past it. The return of 38 counts the characters kept before the terminator at index
    // 38.
    buffer[39] = 'X';
    const std::size_t n = crash::FormatCrashReport(buffer, 39, crash::ACCESS_VIOLATION, 0, 0, 0);
    EXPECT_EQ(n, 38u);
    EXPECT_EQ(buffer[38], '\0');
    EXPECT_EQ(buffer[39], 'X');
}

namespace {

// A forked child with the handler installed, reporting to `log`, that takes
// an access violation; `status` is how it ended.
void CrashAChild(const std::string& log, int& status)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child installs the handler and names the log before raising. _exit(0) is reached
        // only if the handler returns, which the parent's WIFSIGNALED check would catch.
        InstallCrashHandler();
        SetCrashReportPath(log.c_str());
        raise(SIGSEGV);
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

} // namespace

TEST(CrashHandler, FatalSignalWritesTheReportAndEndsWithTheSignal)
{
    TempDir dir;
    const std::string log = dir.File("log.htm");
    int status = 0;
    // ASSERT_NO_FATAL_FAILURE stops the test here if fork or waitpid failed inside the helper.
    ASSERT_NO_FATAL_FAILURE(CrashAChild(log, status));
    // The child must end by SIGSEGV itself rather than through a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string text = ReadTextFile(log);
    EXPECT_NE(text.find("FATAL ERROR : </B></Font><Font Size = 1 Color = Black Face = Verdana>Access violation!"),
              std::string::npos)
        << text;
    // 3221225477 is 0xC0000005, the access-violation code, written in decimal.
    EXPECT_NE(text.find("Exception code : 3221225477"), std::string::npos);
}

// The report never goes through a link planted in the log's place.
TEST(CrashHandler, TheReportNeverGoesThroughALink)
{
    TempDir dir;
    WriteTextFile(dir.File("outside/theirs.txt"), "theirs");
    const std::string log = dir.File("log.htm");
    // log.htm is a link to a file outside; after the crash that file must still hold only its own
    // text.
    ASSERT_EQ(symlink(dir.File("outside/theirs.txt").c_str(), log.c_str()), 0);
    int status = 0;
    ASSERT_NO_FATAL_FAILURE(CrashAChild(log, status));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadTextFile(dir.File("outside/theirs.txt")), "theirs");
}

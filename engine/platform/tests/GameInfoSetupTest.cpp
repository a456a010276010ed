#include "engine/platform/GameInfoSetup.h"
#include "engine/platform/PlayerMessage.h"

#include "tests/support/FileModesBind.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/SocketFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// A save with `profiles` profiles.
std::string Save(int version, const char* marker, int profiles = 0)
{
    std::string players;
    for (int i = 0; i < profiles; ++i)
        players += "<Player name=\"P" + std::to_string(i) + "\" />";
    return "<GameInfo version=\"" + std::to_string(version) + "\"><Profiles>" + players +
           "</Profiles><Options marker=\"" + marker + "\" /></GameInfo>";
}

bool Holds(const std::string& path, const char* marker)
{
    return ReadTextFile(path).find(std::string("marker=\"") + marker + "\"") != std::string::npos;
}

class GameInfoSetupTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string live = dir.File("app/GameInfo.xml");
    std::string defaults = dir.File("game/GameInfo.xml");
    ScopedLogFile logFile;
    void SetUp() override { WriteTextFile(dir.File("app/.keep"), ""); }
};

} // namespace

// What the player was told once the window could show it.
static std::string Told()
{
    ShowHeldPlayerMessages();
    std::string told;
    for (const PlayerMessage& m : PlayerMessagesShown())
        told += m.title + ": " + m.text + "\n";
    ForgetPlayerMessages();
    return told;
}

TEST_F(GameInfoSetupTest, VersionRules)
{
    struct Case { int liveVersion; int required; bool replaced; };
    const Case cases[] = {{3, 3, false}, {3, 4, true}, {5, 1, false}, {1, 2, true}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir.File("app"));
        WriteTextFile(dir.File("app/.keep"), "");
        const std::string old = Save(c.liveVersion, "live", 1);
        WriteTextFile(live, old);
        WriteTextFile(defaults, Save(9, "default"));
        const GameInfoSetupResult r = PrepareLiveGameInfo(live, defaults, c.required);
        EXPECT_EQ(r, c.replaced ? GameInfoSetupResult::CopiedDefault : GameInfoSetupResult::KeptLive);
        EXPECT_TRUE(Holds(live, c.replaced ? "default" : "live")) << c.liveVersion << " " << c.required;
        const std::string aside = live + ".v" + std::to_string(c.liveVersion);
        if (!c.replaced) {
            EXPECT_FALSE(PathExists(aside));
            continue;
        }
        // The replaced save lies aside, byte for byte, past two saves of new
        // profiles (the second of which rotates the backup), and the player
        // hears where.
        EXPECT_EQ(ReadTextFile(aside), old);
        TiXmlDocument fresh;
        fresh.Parse(Save(c.required, "saved", 2).c_str());
        for (int save = 0; save < 2; ++save)
            ASSERT_TRUE(SaveGameInfoFile(fresh, live));
        EXPECT_TRUE(Holds(live, "saved"));
        EXPECT_EQ(ReadTextFile(aside), old) << c.liveVersion << " " << c.required;
        const std::string told = Told();
        EXPECT_NE(told.find("GameInfo.xml is of version " + std::to_string(c.liveVersion)), std::string::npos) << told;
        EXPECT_NE(told.find("kept as\n" + aside), std::string::npos) << told;
    }
}

TEST_F(GameInfoSetupTest, ASaveKeptAsideIsNeverWrittenOver)
{
    // Two updates from version 1, and two damaged saves: each keeps its own.
    WriteTextFile(defaults, Save(2, "default"));
    WriteTextFile(live, Save(1, "first", 1));
    ASSERT_EQ(PrepareLiveGameInfo(live, defaults, 2), GameInfoSetupResult::CopiedDefault);
    WriteTextFile(live, Save(1, "second", 1));
    ASSERT_EQ(PrepareLiveGameInfo(live, defaults, 2), GameInfoSetupResult::CopiedDefault);
    EXPECT_TRUE(Holds(live + ".v1", "first"));
    EXPECT_TRUE(Holds(live + ".v1.2", "second"));

    WriteTextFile(live, "<GameInfo version=\"2\"><Options marker=\"one");
    ASSERT_EQ(PrepareLiveGameInfo(live, defaults, 2), GameInfoSetupResult::CopiedDefault);
    WriteTextFile(live, "<GameInfo version=\"2\"><Options marker=\"two");
    ASSERT_EQ(PrepareLiveGameInfo(live, defaults, 2), GameInfoSetupResult::CopiedDefault);
    EXPECT_EQ(ReadTextFile(live + ".broken"), "<GameInfo version=\"2\"><Options marker=\"one");
    EXPECT_EQ(ReadTextFile(live + ".broken.2"), "<GameInfo version=\"2\"><Options marker=\"two");
    const std::string told = Told();
    EXPECT_NE(told.find("kept as\n" + live + ".v1.2"), std::string::npos) << told;
    EXPECT_NE(told.find("the damaged save is kept as\n" + live + ".broken.2"), std::string::npos) << told;
}

TEST_F(GameInfoSetupTest, AVersionThatDoesNotReadOrMissingProfilesIsADamagedSave)
{
    const std::string good = Save(1, "backup", 2);
    const std::string damaged[] = {
        "<GameInfo version=\"l\"><Profiles><Player name=\"A\" /></Profiles></GameInfo>",
        "<GameInfo version=\"0\"><Profiles><Player name=\"A\" /></Profiles></GameInfo>",
        "<GameInfo version=\"-3\"><Profiles><Player name=\"A\" /></Profiles></GameInfo>",
        "<GameInfo version=\"1x\"><Profiles><Player name=\"A\" /></Profiles></GameInfo>",
        "<GameInfo><Profiles><Player name=\"A\" /></Profiles></GameInfo>",
        "<GameInfo version=\"1\"><Options marker=\"live\" /></GameInfo>",
        "<Other version=\"1\"><Profiles /></Other>",
    };
    for (const std::string& text : damaged) {
        std::filesystem::remove(live + ".broken"); // each case is a damage of its own
        WriteTextFile(live, text);
        WriteTextFile(live + ".bak", good);
        WriteTextFile(defaults, Save(1, "default"));
        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::RestoredBackup) << text;
        EXPECT_TRUE(Holds(live, "backup")) << text;
        EXPECT_EQ(ReadTextFile(live + ".broken"), text);
        // Two saves later the backup's profiles are still there.
        TiXmlDocument document;
        document.Parse(good.c_str());
        for (int save = 0; save < 2; ++save)
            ASSERT_TRUE(SaveGameInfoFile(document, live));
        EXPECT_TRUE(Holds(live + ".bak", "backup")) << text;
        EXPECT_EQ(ReadTextFile(live + ".broken"), text);
    }
}

TEST_F(GameInfoSetupTest, ASaveWithoutProfilesNeverReplacesABackupThatHasSome)
{
    struct Case {
        int previousProfiles; // -1: the previous file is damaged
        int backupProfiles;
        bool rotated;
    };
    const Case cases[] = {{2, 1, true}, {1, 0, true}, {0, 0, true}, {0, 2, false}, {-1, 0, false}, {-1, 3, false}};
    for (const Case& c : cases) {
        WriteTextFile(live, c.previousProfiles < 0 ? std::string("<GameInfo version=\"1\"><Opt")
                                                    : Save(1, "previous", c.previousProfiles));
        WriteTextFile(live + ".bak", Save(1, "backup", c.backupProfiles));
        TiXmlDocument document;
        document.Parse(Save(1, "new", 1).c_str());
        ASSERT_TRUE(SaveGameInfoFile(document, live));
        EXPECT_TRUE(Holds(live, "new"));
        EXPECT_TRUE(Holds(live + ".bak", c.rotated ? "previous" : "backup"))
            << c.previousProfiles << " over " << c.backupProfiles;
    }
}

TEST_F(GameInfoSetupTest, AFailedSaveLeavesBothFilesAndSaysWhy)
{
    WriteTextFile(live, Save(1, "previous", 1));
    WriteTextFile(live + ".bak", Save(1, "backup", 1));
    TiXmlDocument document;
    document.Parse(Save(1, "new", 1).c_str());
    // The save's temporary file cannot be made: a folder of that name is in the way.
    std::filesystem::create_directories(live + ".tmp/x");
    errno = 0;
    EXPECT_FALSE(SaveGameInfoFile(document, live));
    EXPECT_NE(errno, 0);
    EXPECT_TRUE(Holds(live, "previous"));
}

// A save that would not read back is refused before anything is written.
TEST_F(GameInfoSetupTest, ASaveLargerThanAnyThatReadsBackIsRefused)
{
    WriteTextFile(live, Save(1, "previous", 1));
    WriteTextFile(live + ".bak", Save(1, "backup", 1));
    // A good save padded with a comment to one byte past the bound.
    std::string text = Save(1, "new", 1);
    const std::string opening = "<!-- ";
    const std::string closing = " -->";
    text += opening + std::string(kLargestSave + 1 - text.size() - opening.size() - closing.size(), 'x') + closing;
    ASSERT_EQ(text.size(), kLargestSave + 1);
    std::string atFault;
    errno = 0;
    EXPECT_FALSE(SaveGameInfoText(text, 1, live, &atFault));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(atFault, live);
    EXPECT_EQ(ReadTextFile(live), Save(1, "previous", 1));
    EXPECT_EQ(ReadTextFile(live + ".bak"), Save(1, "backup", 1));
    EXPECT_FALSE(PathExists(live + ".tmp"));
}

TEST_F(GameInfoSetupTest, MissingVersionReadsAsZero)
{
    WriteTextFile(live, "<GameInfo><Options marker=\"live\"/></GameInfo>");
    EXPECT_EQ(ReadGameInfoVersion(live), 0);
    EXPECT_EQ(ReadGameInfoVersion(dir.File("missing.xml")), 0);
}

TEST_F(GameInfoSetupTest, MissingLiveCopyComesFromTheDefaultThroughXml)
{
    WriteTextFile(defaults, "<GameInfo   version=\"1\"><Options marker=\"default\"/></GameInfo>");
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::CopiedDefault);
    // Parsed and written back, not copied byte for byte.
    EXPECT_EQ(ReadTextFile(live).find("<GameInfo   "), std::string::npos);
    EXPECT_TRUE(Holds(live, "default"));
}

TEST_F(GameInfoSetupTest, BrokenLiveCopyIsMovedAsideAndTheBackupRestored)
{
    WriteTextFile(live, "<GameInfo version=\"1\"><Options marker=\"trunc");
    WriteTextFile(live + ".bak", Save(1, "backup"));
    WriteTextFile(defaults, Save(1, "default"));
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::RestoredBackup);
    EXPECT_TRUE(Holds(live, "backup"));
    EXPECT_EQ(ReadTextFile(live + ".broken"), "<GameInfo version=\"1\"><Options marker=\"trunc");
    EXPECT_NE(logFile.Text().find("moved aside"), std::string::npos);
}

TEST_F(GameInfoSetupTest, BrokenLiveCopyWithoutBackupTakesTheDefault)
{
    WriteTextFile(live, "garbage \x01\x02");
    WriteTextFile(defaults, Save(1, "default"));
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::CopiedDefault);
    EXPECT_TRUE(Holds(live, "default"));
    EXPECT_EQ(ReadTextFile(live + ".broken"), "garbage \x01\x02");
    EXPECT_NE(Told().find("the damaged save is kept as\n" + live + ".broken"), std::string::npos);
}

TEST_F(GameInfoSetupTest, BrokenDefaultCopyWritesNothing)
{
    WriteTextFile(defaults, "<GameInfo version=");
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::Failed);
    EXPECT_FALSE(PathExists(live));

    // An old but good live copy is not replaced by a broken default either.
    WriteTextFile(live, Save(1, "live"));
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 2), GameInfoSetupResult::Failed);
    EXPECT_TRUE(Holds(live, "live"));
    EXPECT_NE(logFile.Text().find("Can't load the default copy"), std::string::npos);
}

TEST_F(GameInfoSetupTest, AMissingSaveTakesItsBackup)
{
    WriteTextFile(live + ".bak", Save(1, "backup", 2));
    WriteTextFile(defaults, Save(1, "default"));
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::RestoredBackup);
    EXPECT_TRUE(Holds(live, "backup"));
    EXPECT_NE(logFile.Text().find("restored from its backup"), std::string::npos);
    EXPECT_EQ(Told(), "");

    // A damaged backup beside a missing save is kept aside, past the saves
    // of the default copy, and the player hears where.
    std::filesystem::remove(live);
    WriteTextFile(live + ".bak", "<GameInfo version=\"1\"><Pro");
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::CopiedDefault);
    EXPECT_TRUE(Holds(live, "default"));
    TiXmlDocument fresh;
    fresh.Parse(Save(1, "saved", 0).c_str());
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(SaveGameInfoFile(fresh, live));
    EXPECT_EQ(ReadTextFile(live + ".bak.broken"), "<GameInfo version=\"1\"><Pro");
    EXPECT_NE(Told().find("the damaged backup is kept as\n" + live + ".bak.broken"), std::string::npos);

    // So is a backup of an older version, under a name no save writes.
    std::filesystem::remove(live);
    const std::string older = Save(1, "older", 2);
    WriteTextFile(live + ".bak", older);
    WriteTextFile(defaults, Save(2, "default"));
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 2), GameInfoSetupResult::CopiedDefault);
    fresh.Parse(Save(2, "saved", 1).c_str());
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(SaveGameInfoFile(fresh, live));
    EXPECT_EQ(ReadTextFile(live + ".bak.v1"), older);
    EXPECT_NE(Told().find("the backup of version 1 is kept as\n" + live + ".bak.v1"), std::string::npos) << Told();
}

// A save that is there but cannot be opened may be a good one that only
// cannot be opened now: nothing is written over it or over its backup, and
// the player hears which file and why.
TEST_F(GameInfoSetupTest, ASaveThatCannotBeOpenedIsNeverWrittenOver)
{
    struct Case {
        const char* what;
        void (*make)(const std::string& live);
        const char* why;
    };
    const Case cases[] = {
        {"a link to nothing",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".elsewhere", path); },
         "cannot be opened (No such file or directory): it is a link to "},
        {"a link to itself", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         "cannot be opened (Too many levels of symbolic links)"},
        {"a file that may not be read",
         [](const std::string& path) {
             WriteTextFile(path, Save(1, "theirs", 1));
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         "cannot be opened (Permission denied)"},
    };
    // Run as root too: a file's permissions bind this test.
    const FileModesBind modesBind;
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir.File("app"));
        WriteTextFile(dir.File("app/.keep"), "");
        WriteTextFile(defaults, Save(1, "default"));
        const std::string backup = Save(1, "backup", 2);
        WriteTextFile(live + ".bak", backup);
        c.make(live);
        if (const int fd = open(live.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            close(fd);
            GTEST_SKIP() << c.what << ": the file opens all the same here";
        }
        const auto before = std::filesystem::symlink_status(live).type();

        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::LeftUnreadable) << c.what;
        TiXmlDocument fresh;
        fresh.Parse(Save(1, "new", 1).c_str());
        std::string atFault;
        errno = 0;
        EXPECT_FALSE(SaveGameInfoFile(fresh, live, &atFault)) << c.what;
        EXPECT_NE(errno, 0) << c.what;
        EXPECT_EQ(atFault, live) << c.what;

        EXPECT_EQ(std::filesystem::symlink_status(live).type(), before) << c.what;
        EXPECT_EQ(ReadTextFile(live + ".bak"), backup) << c.what;
        const std::string told = Told();
        EXPECT_NE(told.find(live + " " + c.why), std::string::npos) << c.what << ": " << told;
        EXPECT_NE(told.find("saves nothing in this run"), std::string::npos) << c.what;
    }
}

// Whatever lies in the save's place that is not a save file goes aside, and
// the good backup takes its place.
TEST_F(GameInfoSetupTest, WhatIsNotASaveFileGoesAsideForTheBackup)
{
    std::string deep = "<GameInfo version=\"1\"><Profiles>";
    for (int i = 0; i < 100000; ++i)
        deep += "<Player>";
    struct Case {
        const char* what;
        void (*make)(const std::string& live, const std::string& deep);
        std::filesystem::file_type kept;
        const char* why;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path, const std::string&) { mkfifo(path.c_str(), 0644); },
         std::filesystem::file_type::fifo, "is a FIFO, not a file"},
        {"a folder", [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); },
         std::filesystem::file_type::directory, "is a folder, not a file"},
        {"a link to a file that never ends",
         [](const std::string& path, const std::string&) { std::filesystem::create_symlink("/dev/zero", path); },
         std::filesystem::file_type::symlink, "is a character device, not a file"},
        {"nested 100,000 deep", [](const std::string& path, const std::string& text) { WriteTextFile(path, text); },
         std::filesystem::file_type::regular, "nests its elements deeper than 64 levels"},
        // No one can open a socket: it was left in place as a save that
        // cannot be opened now, and the good backup went unused.
        {"a socket", [](const std::string& path, const std::string&) { MakeSocketFile(path); },
         std::filesystem::file_type::socket, "is a socket, not a file"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir.File("app"));
        WriteTextFile(dir.File("app/.keep"), "");
        WriteTextFile(defaults, Save(1, "default"));
        WriteTextFile(live + ".bak", Save(1, "backup", 2));
        c.make(live, deep);
        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::RestoredBackup) << c.what;
        EXPECT_TRUE(Holds(live, "backup")) << c.what;
        EXPECT_EQ(std::filesystem::symlink_status(live + ".broken").type(), c.kept) << c.what;
        EXPECT_NE(logFile.Text().find(std::string("it ") + c.why + "; moved aside"), std::string::npos) << c.what;
    }
}

TEST_F(GameInfoSetupTest, ADamagedBackupIsKeptAsideWithTheDamagedSave)
{
    WriteTextFile(defaults, Save(1, "default"));
    WriteTextFile(live, "garbage \x01");
    WriteTextFile(live + ".bak", "backup garbage \x02");
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::CopiedDefault);
    TiXmlDocument fresh;
    fresh.Parse(Save(1, "saved", 1).c_str());
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(SaveGameInfoFile(fresh, live));
    EXPECT_EQ(ReadTextFile(live + ".broken"), "garbage \x01");
    EXPECT_EQ(ReadTextFile(live + ".bak.broken"), "backup garbage \x02");
    const std::string told = Told();
    EXPECT_NE(told.find("the damaged save is kept as\n" + live + ".broken\nand its damaged backup as\n" + live +
                        ".bak.broken"),
              std::string::npos)
        << told;
}

// A save looks again at a file changed since the run read or wrote it: one
// spoilt in the meantime goes aside and never becomes the backup, and a
// backup spoilt in the meantime goes aside too.
TEST_F(GameInfoSetupTest, AFileChangedSinceTheRunSavedItIsLookedAtAgain)
{
    WriteTextFile(defaults, Save(1, "default"));
    WriteTextFile(live, Save(1, "live", 1));
    ASSERT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::KeptLive);
    TiXmlDocument fresh;
    fresh.Parse(Save(1, "saved", 1).c_str());
    ASSERT_TRUE(SaveGameInfoFile(fresh, live));
    ASSERT_TRUE(Holds(live + ".bak", "live"));

    WriteTextFile(live, "spoilt <");
    WriteTextFile(live + ".bak", "spoilt too <");
    ASSERT_TRUE(SaveGameInfoFile(fresh, live));
    EXPECT_TRUE(Holds(live, "saved"));
    EXPECT_EQ(ReadTextFile(live + ".broken"), "spoilt <");
    ASSERT_TRUE(SaveGameInfoFile(fresh, live));
    EXPECT_EQ(ReadTextFile(live + ".bak.broken"), "spoilt too <");
    EXPECT_TRUE(Holds(live + ".bak", "saved"));
}

// A save an editor wrote with a byte-order mark: UTF-8 is read as such (it
// went aside for the older backup, with no word), and a save in UTF-16 goes
// aside as what it is, the player told where it lies.
TEST_F(GameInfoSetupTest, ASaveWithAByteOrderMarkIsReadAsTheEncodingItNames)
{
    WriteTextFile(defaults, Save(1, "default"));
    const std::string utf8 = "\xEF\xBB\xBF<GameInfo version=\"1\"><Profiles><Player name=\"Zo\xC3\xAB\" />"
                             "</Profiles><Options marker=\"newest\" /></GameInfo>";
    WriteTextFile(live, utf8);
    WriteTextFile(live + ".bak", Save(1, "older", 2));
    TiXmlDocument kept;
    ASSERT_EQ(PrepareLiveGameInfo(live, defaults, 1, &kept), GameInfoSetupResult::KeptLive);
    EXPECT_EQ(ReadTextFile(live), utf8);
    EXPECT_STREQ(kept.RootElement()->FirstChildElement("Profiles")->FirstChildElement("Player")->Attribute("name"),
                 "Zo\xEB");
    EXPECT_NE(logFile.Text().find("begins with a UTF-8 byte-order mark"), std::string::npos);
    EXPECT_EQ(Told(), "");

    for (const bool bigEndian : {false, true}) {
        std::string utf16 = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : Save(1, "newest", 1)) {
            const std::string unit = bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
            utf16 += unit;
        }
        std::filesystem::remove(live + ".broken");
        WriteTextFile(live, utf16);
        WriteTextFile(live + ".bak", Save(1, "older", 2));
        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::RestoredBackup);
        EXPECT_TRUE(Holds(live, "older"));
        EXPECT_EQ(ReadTextFile(live + ".broken"), utf16);
        const std::string told = Told();
        EXPECT_NE(told.find("GameInfo.xml could not be read (it is UTF-16 text, which the game does not read): the "
                            "game goes on from its backup, and the save is kept as\n" +
                            live + ".broken\nSaved again as UTF-8 text"),
                  std::string::npos)
            << told;
    }

    // Without a backup the player, who loses most, hears the same.
    std::filesystem::remove(live + ".broken");
    std::filesystem::remove(live + ".bak");
    WriteTextFile(live, std::string("\xFF\xFE<\0G\0", 6));
    EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::CopiedDefault);
    const std::string told = Told();
    EXPECT_NE(told.find("the game starts without its profiles, and the save is kept as\n" + live +
                        ".broken\nSaved again as UTF-8 text, it can take the place of GameInfo.xml."),
              std::string::npos)
        << told;
}

// A damaged or missing save whose backup cannot be opened (another user's
// file): nothing takes the save's place and nothing is written over the
// backup; the player hears which file and why, and the next start takes the
// backup once it can be opened. The default copy put in the save's place
// kept the backup out of play for good, and the player heard only of the
// damaged save.
TEST_F(GameInfoSetupTest, ABackupThatCannotBeOpenedIsTakenOnceItCanBe)
{
    const FileModesBind modesBind;
    for (const bool damaged : {true, false}) {
        std::filesystem::remove_all(dir.File("app"));
        WriteTextFile(dir.File("app/.keep"), "");
        WriteTextFile(defaults, Save(1, "default"));
        const std::string backup = Save(1, "backup", 2);
        WriteTextFile(live + ".bak", backup);
        std::filesystem::permissions(live + ".bak", std::filesystem::perms::none);
        if (const int fd = open((live + ".bak").c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            close(fd);
            GTEST_SKIP() << "a file without read permission opens all the same here";
        }
        if (damaged)
            WriteTextFile(live, "garbage \x01");

        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::LeftUnreadable) << damaged;
        EXPECT_FALSE(PathExists(live)) << damaged;
        const std::string told = Told();
        EXPECT_NE(told.find("its backup " + live + ".bak cannot be opened (Permission denied). The game starts "
                            "without its profiles and saves nothing in this run"),
                  std::string::npos)
            << told;
        if (damaged) {
            EXPECT_NE(told.find("is kept as\n" + live + ".broken\nand its backup"), std::string::npos) << told;
        }

        // The run's saves are refused, naming the backup.
        TiXmlDocument fresh;
        fresh.Parse(Save(1, "new", 1).c_str());
        std::string atFault;
        errno = 0;
        EXPECT_FALSE(SaveGameInfoFile(fresh, live, &atFault)) << damaged;
        EXPECT_EQ(errno, EACCES) << damaged;
        EXPECT_EQ(atFault, live + ".bak") << damaged;
        EXPECT_FALSE(PathExists(live)) << damaged;

        // Made readable while the run goes on: the run still saves nothing,
        // or its profiles would be taken for the newest save.
        std::filesystem::permissions(live + ".bak", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
        atFault.clear();
        EXPECT_FALSE(SaveGameInfoFile(fresh, live, &atFault)) << damaged;
        EXPECT_EQ(atFault, live + ".bak") << damaged;
        EXPECT_FALSE(PathExists(live)) << damaged;

        // The next start.
        EXPECT_EQ(ReadTextFile(live + ".bak"), backup) << damaged;
        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::RestoredBackup) << damaged;
        EXPECT_TRUE(Holds(live, "backup")) << damaged;
        if (damaged) {
            EXPECT_EQ(ReadTextFile(live + ".broken"), "garbage \x01");
        }
    }
}

// A later run knows the saves the last one left, as the record beside them
// names them: its exit save parses neither the save nor its backup (with
// 70,000 profiles each parse took seconds and gigabytes). A file that is no
// longer as the record names it, or a record that does not read, is parsed.
TEST_F(GameInfoSetupTest, ALaterRunKnowsTheSavesTheLastOneLeft)
{
    WriteTextFile(defaults, Save(1, "default"));
    WriteTextFile(live, Save(1, "first", 3));
    TiXmlDocument fresh;
    // A run: its start and two saves, the first of which makes the backup.
    auto run = [&](const char* marker) {
        ForgetKnownSaves();
        EXPECT_EQ(PrepareLiveGameInfo(live, defaults, 1), GameInfoSetupResult::KeptLive) << marker;
        const std::size_t parsed = SaveFilesParsed();
        fresh.Parse(Save(1, marker, 2).c_str());
        EXPECT_TRUE(SaveGameInfoFile(fresh, live)) << marker;
        EXPECT_TRUE(SaveGameInfoFile(fresh, live)) << marker;
        return SaveFilesParsed() - parsed;
    };
    EXPECT_EQ(run("second"), 0u); // no backup yet
    EXPECT_EQ(run("third"), 0u);
    EXPECT_TRUE(Holds(live + ".bak", "third"));
    EXPECT_EQ(run("fourth"), 0u);

    // The backup changed since: parsed, and kept aside when it is damaged.
    WriteTextFile(live + ".bak", "spoilt <");
    EXPECT_EQ(run("fifth"), 1u);
    EXPECT_EQ(ReadTextFile(live + ".bak.broken"), "spoilt <");

    // A record that does not read tells nothing.
    for (const char* record : {"", "garbage \x01\x02", "Velmora Ascendant saves known 1\n1 2 x\n"}) {
        WriteTextFile(live + ".known", record);
        EXPECT_EQ(run("sixth"), 1u) << record;
    }
    EXPECT_EQ(run("seventh"), 0u);
}

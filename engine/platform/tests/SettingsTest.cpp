/*
 * Tests for reading the game's settings file: single lines parsed into key and value, whole files
 * read into a Settings with notes for what went wrong, a path line that changes the current folder
 * before later lines are read, fallbacks to the shipped settings, splash counting and the per-user
 * data folder. Most tests write a file into a TempDir and make that folder current with
 * ScopedCurrentDir before calling ReadSettingsFile with the relative name, so the folder must be
 * current first. Checks then read Settings fields and search the notes joined by Notes.
 */
#include "engine/platform/Settings.h"
#include "engine/platform/StartUp.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <string>
#include <vector>

using namespace testing_support;

TEST(ParseSettingsLine, Table)
{
    struct Case { const char* line; bool ok; const char* key; const char* value; };
    // The rows show the grammar: leading characters that cannot start a key are skipped ("--
    // key"), anything may follow the key before "=", blanks and further "=" after it are skipped,
    // and trailing blanks stay in the value. A line with no "=" or with nothing after it fails.
    const Case cases[] = {
        {"path = ..\\data", true, "path", "..\\data"},
        {"  _key9=value  ", true, "_key9", "value  "},   // trailing blanks stay
        {"key = = 1", true, "key", "1"},                  // blanks and "=" before the value are skipped
        {"key junk = v", true, "key", "v"},               // other characters may stand before "="
        {"key =", false, "", ""},                         // nothing behind the equals sign
        {"key = ", false, "", ""},
        {"key value", false, "", ""},                     // no equals sign
        {"key", false, "", ""},                           // key runs to the end
        {"", false, "", ""},
        {"=== ", false, "", ""},
        {"-- key = v", true, "key", "v"},
    };
    for (const Case& c : cases) {
        // Both start as "unchanged"; they are compared only when the parse succeeds, so what a
        // failed parse leaves in them is not tested.
        std::string key = "unchanged", value = "unchanged";
        EXPECT_EQ(ParseSettingsLine(c.line, key, value), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(key, c.key) << c.line;
            EXPECT_EQ(value, c.value) << c.line;
        }
    }
}

// The shipped file's lines with other values.
std::string SettingsText(const std::vector<std::string>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += std::string(SETTINGS_KEYS[i]) + " = " + values[i] + "\r\n";
    return text;
}

std::string Notes(const Settings& s)
{
    std::string all;
    // Each note ends in a newline, so the result is empty only when there are no notes, as the
    // FIFO test expects.
    for (const std::string& note : s.notes)
        all += note + "\n";
    return all;
}

TEST(ReadSettingsFile, EachPlaceHasItsKey)
{
    TempDir dir;
    // In key order: "1" reads as true and "0" as false (external screensaver, log folder,
    // truncation). "TRUE" is not true, and the splash line (value "no") counts by being present.
    WriteTextFile(dir.File("settings.ini"),
                  SettingsText({".", "false", "true", "saver.scr", "1", "no", "true", "false", "TRUE", "1", "0", "3",
                                "My Title", "true"}));
    ScopedCurrentDir cwd(dir.Path());
    const Settings s = ReadSettingsFile("settings.ini");
    EXPECT_EQ(s.path, ".");
    EXPECT_TRUE(s.useScreensaver);
    EXPECT_EQ(s.exitTarget, "saver.scr");
    EXPECT_TRUE(s.useExternalScreensaver);
    EXPECT_TRUE(s.countSplashes) << "line 6 counts by its presence";
    EXPECT_TRUE(s.loadPngImages);
    EXPECT_FALSE(s.useJpegPairs);
    EXPECT_FALSE(s.runFirstStart) << "\"TRUE\" is not true";
    EXPECT_TRUE(s.logInGameFolder);
    EXPECT_FALSE(s.truncateLog);
    EXPECT_EQ(s.requiredGameInfoVersion, 3);
    EXPECT_EQ(s.windowTitle, "My Title");
    EXPECT_TRUE(s.editAcceptsHighCharacters);
    EXPECT_TRUE(s.notes.empty()) << Notes(s);
}

TEST(ReadSettingsFile, ALineOutOfItsPlaceStillSetsItsOwnSetting)
{
    // The shipped file with line 2 deleted: every later line moves up, and
    // is still read by its key; with an unknown line and a repeated key.
    const std::string shipped = ReadTextFile(SourceDir() + "/data/settings.ini");
    std::string shifted = shipped;
    // Removing the second line moves every later line up by one, so a reader that went by position
    // would give each setting its neighbour's value.
    shifted.erase(shifted.find("useFullscreenAtFirst"), std::string("useFullscreenAtFirst = false\n").size());
    shifted.insert(shifted.find("title"), "colour = blue\n");
    // A second "title" placed after the first is ignored, so the window title keeps the first
    // one's value.
    shifted.insert(shifted.find("highCharacters"), "title = Second Title\n");
    TempDir dir;
    WriteTextFile(dir.File("settings.ini"), shifted);
    ScopedCurrentDir cwd(dir.Path());
    const Settings s = ReadSettingsFile("settings.ini");
    EXPECT_EQ(s.windowTitle, "Velmora Ascendant") << "the title line in its own place";
    EXPECT_FALSE(s.logInGameFolder);
    EXPECT_TRUE(s.truncateLog);
    EXPECT_TRUE(s.loadPngImages);
    EXPECT_FALSE(s.useJpegPairs);
    EXPECT_TRUE(s.countSplashes);
    EXPECT_EQ(s.exitTarget, "VelmoraSaver.scr");
    EXPECT_EQ(s.requiredGameInfoVersion, 1);
    const std::string notes = Notes(s);
    EXPECT_NE(notes.find("line 2 holds \"useScreensaver\", which belongs on line 3"), std::string::npos) << notes;
    EXPECT_NE(notes.find("line 12 has the unknown key \"colour\"; ignored"), std::string::npos) << notes;
    EXPECT_NE(notes.find("repeats \"title\"; ignored"), std::string::npos) << notes;
}

TEST(ReadSettingsFile, TheSaveVersionIsTheWholeNumberTheValueBeginsWith)
{
    // Those read as 1 keep the default, with a note: no number, one beyond
    // an int, or one below 1 (a save of that version would be put aside).
    struct Case { const char* value; int version; };
    // The leading whole number is taken and the rest ignored ("3abc" gives 3, "2.9" gives 2, "+2"
    // gives 2). A value with no number, beyond an int (2147483648), or below 1 keeps the default
    // 1.
    const Case cases[] = {
        {"2", 2}, {"2147483647", 2147483647}, {"7  ", 7}, {"3abc", 3}, {"2.9", 2}, {"+2", 2},
        {"99999999999", 1}, {"2147483648", 1}, {"0", 1}, {"-2", 1}, {"two", 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The path line "." keeps the current folder where it is, so only the version line varies
        // between cases.
        WriteTextFile(dir.File("settings.ini"), std::string("path = .\ngameInfoVersion = ") + c.value + "\n");
        ScopedCurrentDir cwd(dir.Path());
        const Settings s = ReadSettingsFile("settings.ini");
        EXPECT_EQ(s.requiredGameInfoVersion, c.version) << c.value;
        // No case reads a valid 1, so the note is expected exactly when the expected version is 1.
        EXPECT_EQ(Notes(s).find("does not begin with a whole number") != std::string::npos, c.version == 1)
            << c.value;
    }
}

TEST(ReadSettingsFile, MissingAndBadLinesKeepDefaults)
{
    TempDir dir;
    // A blank line, a line with no "=", and "x =" with no value are all skipped, so every setting
    // but the path keeps its Settings{} default.
    WriteTextFile(dir.File("settings.ini"), "path = .\n\nbroken line\nx =\n");
    ScopedCurrentDir cwd(dir.Path());
    const Settings s = ReadSettingsFile("settings.ini");
    const Settings defaults;
    EXPECT_FALSE(s.useScreensaver);
    EXPECT_EQ(s.exitTarget, defaults.exitTarget);
    EXPECT_FALSE(s.countSplashes);
    // These are defaults of a plain Settings; the shipped settings differ (useJpegPairs is false
    // there, as the next test checks).
    EXPECT_EQ(s.useJpegPairs, true);
    EXPECT_EQ(s.truncateLog, true);
    EXPECT_EQ(s.requiredGameInfoVersion, 1);
    EXPECT_EQ(s.windowTitle, "Velmora Ascendant");
}

TEST(ReadSettingsFile, WithoutASettingTheGameStartsAsShipped)
{
    // The shipped settings are those of the game folder's own file.
    TempDir shippedDir;
    WriteTextFile(shippedDir.File("settings.ini"), ReadTextFile(SourceDir() + "/data/settings.ini"));
    Settings fromFile;
    {
        ScopedCurrentDir cwd(shippedDir.Path());
        fromFile = ReadSettingsFile("settings.ini");
    }
    const Settings shipped = ShippedSettings();
    EXPECT_EQ(shipped.path, fromFile.path);
    EXPECT_EQ(shipped.useScreensaver, fromFile.useScreensaver);
    EXPECT_EQ(shipped.exitTarget, fromFile.exitTarget);
    EXPECT_EQ(shipped.useExternalScreensaver, fromFile.useExternalScreensaver);
    EXPECT_EQ(shipped.countSplashes, fromFile.countSplashes);
    EXPECT_EQ(shipped.loadPngImages, fromFile.loadPngImages);
    EXPECT_EQ(shipped.useJpegPairs, fromFile.useJpegPairs);
    EXPECT_EQ(shipped.runFirstStart, fromFile.runFirstStart);
    EXPECT_EQ(shipped.logInGameFolder, fromFile.logInGameFolder);
    EXPECT_EQ(shipped.truncateLog, fromFile.truncateLog);
    EXPECT_EQ(shipped.requiredGameInfoVersion, fromFile.requiredGameInfoVersion);
    EXPECT_EQ(shipped.windowTitle, fromFile.windowTitle);
    EXPECT_EQ(shipped.editAcceptsHighCharacters, fromFile.editAcceptsHighCharacters);

    struct Case { const char* what; const char* text; const char* note; };
    const Case cases[] = {
        {"missing", nullptr, "missing or empty; the game starts with its shipped settings"},
        {"empty", "", "missing or empty; the game starts with its shipped settings"},
        {"garbage", "\x01\x02 = \xff\nno key here\n", "holds no setting; the game starts with its shipped settings"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // A null text writes no file, giving the missing case.
        if (c.text)
            WriteTextFile(dir.File("settings.ini"), c.text);
        ScopedCurrentDir cwd(dir.Path());
        const Settings s = ReadSettingsFile("settings.ini");
        // The shipped values (PNG images on, JPEG pairs off) show the fallback was taken rather
        // than Settings{} defaults, whose useJpegPairs is true.
        EXPECT_TRUE(s.loadPngImages) << c.what;
        EXPECT_FALSE(s.useJpegPairs) << c.what;
        EXPECT_NE(Notes(s).find(c.note), std::string::npos) << c.what << ": " << Notes(s);
    }
}

// A settings.ini that is there but cannot be read (here a FIFO, which
// held the game at its start for good) gives the shipped settings, and why
// is kept for the player.
TEST(ReadSettingsFile, AFileThatCannotBeReadGivesTheShippedSettingsAndSaysWhy)
{
    TempDir dir;
    // Opening a FIFO for reading blocks until a writer appears, so the reader must turn it away by
    // its type rather than read it.
    ASSERT_EQ(mkfifo(dir.File("settings.ini").c_str(), 0644), 0);
    ScopedCurrentDir cwd(dir.Path());
    const Settings s = ReadSettingsFile("settings.ini");
    EXPECT_EQ(s.unreadable, "is a FIFO, not a file");
    // An unreadable file gives the reason in unreadable and no notes, whereas a missing file
    // leaves unreadable empty.
    EXPECT_EQ(Notes(s), "");
    EXPECT_EQ(s.loadPngImages, ShippedSettings().loadPngImages);
    EXPECT_EQ(ReadSettingsFile("missing.ini").unreadable, "");
}

TEST(ReadSettingsFile, PathLineChangesTheFolderBeforeTheRest)
{
    TempDir dir;
    // "..\\Data" reaches the folder "data": backslashes act as separators and the name matches
    // with case ignored. The lines after the path line are still read.
    WriteTextFile(dir.File("launcher/settings.ini"), "path = ..\\Data\nuseFullscreenAtFirst = 1\nuseScreensaver = true\n");
    std::filesystem::create_directories(dir.File("data"));
    ScopedCurrentDir cwd(dir.File("launcher"));
    const Settings s = ReadSettingsFile("settings.ini");
    EXPECT_EQ(s.path, "..\\Data");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir.File("data")));
    EXPECT_EQ(s.unusableFolder, "");
    EXPECT_EQ(s.pathLineNumber, 1);
    EXPECT_TRUE(s.useScreensaver);
}

// A "path" whose folder cannot be made current leaves the folder as it was:
// the folder is kept made full (a relative one from the folder the game is
// in, a blank at its end kept), with why and the line that names it.
TEST(ReadSettingsFile, APathThatCannotBeFollowedLeavesTheFolderAndIsKeptWithWhy)
{
    TempDir dir;
    // Canonical, so the expected paths match the resolved folder even when the temporary folder
    // sits behind a symlink.
    const std::string game = std::filesystem::canonical(dir.Path()).string() + "/game";
    WriteTextFile(game + "/not-a-folder", "x");
    struct Case {
        const char* text;
        std::string folder;
        const char* why;
        int lineNumber;
        const char* line;
    };
    // The cases show what the kept folder looks like: a trailing blank stays ("/. "), a CR is
    // dropped from the kept line, "..\\Gone\\..\\gone" is resolved to a sibling "gone", a name
    // matching a file case-insensitively is named as a file, and an absolute path is kept as it
    // is.
    const Case cases[] = {
        {"path = . \n", game + "/. ", "there is no such folder", 1, "path = . "},
        {"path = nowhere\r\n", game + "/nowhere", "there is no such folder", 1, "path = nowhere"},
        {"path = ..\\Gone\\..\\gone\n", std::filesystem::canonical(dir.Path()).string() + "/gone",
         "there is no such folder", 1, "path = ..\\Gone\\..\\gone"},
        {"path = NOT-A-FOLDER\n", game + "/not-a-folder", "it is a file, not a folder", 1, "path = NOT-A-FOLDER"},
        {"useScreensaver = true\npath = /dev/null\n", "/dev/null", "it is a character device, not a folder", 2,
         "path = /dev/null"},
    };
    for (const Case& c : cases) {
        WriteTextFile(game + "/settings.ini", c.text);
        // Made current again in each case, so the check below shows a failed path line left the
        // folder unchanged.
        ScopedCurrentDir cwd(game);
        const Settings s = ReadSettingsFile("settings.ini");
        EXPECT_EQ(std::filesystem::current_path().string(), game) << c.text;
        EXPECT_EQ(s.path, "") << c.text;
        EXPECT_EQ(s.unusableFolder, c.folder) << c.text;
        EXPECT_EQ(s.whyUnusable, c.why) << c.text;
        EXPECT_EQ(s.pathLineNumber, c.lineNumber) << c.text;
        EXPECT_EQ(s.pathLine, c.line) << c.text;
    }
}

TEST(CountSplashes, BothOneOrNone)
{
    struct Case { bool splash2; bool splash1; int expected; };
    const Case cases[] = {{true, true, 2}, {false, true, 1}, {true, false, 1}, {false, false, 0}};
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir.File("data"));
        if (c.splash2)
            WriteTextFile(dir.File("fsdata/splash2.jpg"), "x");
        if (c.splash1)
            WriteTextFile(dir.File("fsdata/splash1.jpg"), "x");
        // The splash files sit in the sibling folder fsdata, so they are looked for relative to
        // the current folder "data", one for each file present.
        ScopedCurrentDir cwd(dir.File("data"));
        EXPECT_EQ(CountSplashes(), c.expected) << c.splash2 << c.splash1;
    }
}

TEST(PrepareAppDataFolder, UnderTheUsersDataFolder)
{
    const std::string folder = PrepareAppDataFolder();
    // Built under DataHome(), and others must have no write permission on it.
    EXPECT_EQ(folder, DataHome() + "/Tovarin Entertainment/Velmora Ascendant");
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    const auto perms = std::filesystem::status(folder).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::others_write, std::filesystem::perms::none);
}

TEST(PrepareAppDataFolder, NoDataFolderFallsBackToThePlayersHome)
{
    TempDir home;
    const std::string savedXdg = DataHome();
    const char* savedHome = std::getenv("HOME");
    const std::string homeBefore = savedHome ? savedHome : "";
    unsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset, the folder falls back to $HOME/.local/share. Both variables are
    // set back before the checks, so later tests see them restored.
    setenv("HOME", home.Path().c_str(), 1);
    const std::string folder = PrepareAppDataFolder();
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", homeBefore.c_str(), 1);
    EXPECT_EQ(folder, home.Path() + "/.local/share/Tovarin Entertainment/Velmora Ascendant");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

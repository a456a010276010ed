/*
 * Tests how Application loads KeyMap.xml from the current folder into keyScripts, which holds one
 * script per character code. KeyMapFixture writes the given text into a fresh game folder, makes
 * that folder current, builds an Application and calls LoadKeyMap. It then closes the captured log
 * so the tests can read what loading reported. The tests check which Key elements bind, which slot
 * each one lands in, and that a missing, unparsable or too deeply nested file binds nothing and
 * logs why.
 */
#include "engine/platform/Application.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include "tests/support/NullFrameServices.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

namespace {

// An application in a game folder holding the given KeyMap.xml (none when
// the text is empty), and what loading it logged.
struct KeyMapFixture {
    // Declared before cwd and app, so it is destroyed after both of them: the old current folder
    // is restored before the game folder is removed.
    TempDir game;
    ScopedLogFile logFile;
    std::unique_ptr<ScopedCurrentDir> cwd;
    std::unique_ptr<Application> app;

    explicit KeyMapFixture(const std::string& keyMap)
    {
        // An empty text writes no file at all, which is what the missing-file case relies on.
        if (!keyMap.empty())
            WriteTextFile(game.File("keymap.xml"), keyMap);
        // Made current before the Application is built, so the key map is looked up inside the
        // temporary game folder.
        cwd = std::make_unique<ScopedCurrentDir>(game.Path());
        app = std::make_unique<Application>(false, std::make_unique<testing_support::NullFrameServices>());
        app->LoadKeyMap();
        logFile.Close();
    }
};

} // namespace

TEST(KeyMap, KeysBindByTheCodeOfTheirFirstCharacter)
{
    KeyMapFixture f("<Keys>\n"
                    "  <Key key=\"A\" script=\"a()\"/>\n"
                    "  <Key key=\"a\" script=\"lower()\"/>\n"     // 97: above 90, ignored
                    "  <Key key=\"P\" script=\"first()\"/>\n"
                    "  <Key key=\"Pause\" script=\"second()\"/>\n" // only 'P' counts; replaces
                    "  <Key key=\"5\" script=\"five()\"/>\n"
                    "  <Key key=\" \" script=\"space()\"/>\n"
                    "  <Key key=\"Z\"/>\n"                         // no script: bound to nothing
                    "  <Key key=\"\xE9\" script=\"accent()\"/>\n"  // above 127: ignored
                    "  <Key script=\"nokey()\"/>\n"                // code 0
                    "  <Other key=\"B\" script=\"b()\"/>\n"         // not a Key
                    "</Keys>\n");
    // The 91 slots cover codes 0 through 90, so 'a' at 97 finds no slot.
    ASSERT_EQ(f.app->keyScripts.size(), 91u);
    EXPECT_EQ(f.app->keyScripts['A'], "a()");
    // "Pause" binds by its first character, 'P', and as the later entry it replaces "first()".
    EXPECT_EQ(f.app->keyScripts['P'], "second()");
    EXPECT_EQ(f.app->keyScripts['5'], "five()");
    EXPECT_EQ(f.app->keyScripts[' '], "space()");
    EXPECT_EQ(f.app->keyScripts['Z'], "");
    // A Key with no key attribute lands in slot 0.
    EXPECT_EQ(f.app->keyScripts[0], "nokey()");
    EXPECT_EQ(f.app->keyScripts['B'], "");
    EXPECT_EQ(f.logFile.Text().find("Can't load KeyMap.xml!"), std::string::npos);
}

TEST(KeyMap, AMissingOrBrokenFileIsLoggedAndBindsNothing)
{
    // Nested deep enough to overflow the parser's stack.
    std::string deep = "<Keys>";
    // Opens 100000 Key elements and never closes any of them.
    for (int i = 0; i < 100000; ++i)
        deep += "<Key key=\"A\" script=\"a()\">";
    const std::pair<std::string, const char*> cases[] = {
        {std::string(), "It is missing."},
        {"<Keys><Key key=\"A\" script=\"a()\">", "It does not parse"},
        {deep, "It nests its elements deeper than 64 levels."},
    };
    for (const auto& [keyMap, why] : cases) {
        KeyMapFixture f(keyMap);
        for (const std::string& script : f.app->keyScripts)
            EXPECT_EQ(script, "");
        const std::string log = f.logFile.Text();
        // The reason is reported through WriteError, with an ERROR label and "Can't load
        // KeyMap.xml!" as the start of the black detail text.
        EXPECT_NE(log.find("ERROR : </B></Font><Font Size = 1 Color = Black Face = Verdana>Can't load KeyMap.xml!"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find(why), std::string::npos) << log;
    }
}

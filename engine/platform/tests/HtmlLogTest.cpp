/*
 * Tests the HTML log writer by reading back the file it leaves on disk and comparing it byte for
 * byte, with each time stamp replaced by a marker. Each test opens an HtmlLog inside its own
 * block, so the destructor has closed the file before the text is read back. A log that was opened
 * starts the file with kHeader and ends it with kFooter. Each Write variant adds one entry, and
 * the tests pin down which variants stamp, colour and escape their text. Further tests cover
 * truncating versus appending, a log that is never opened or cannot open, and a link planted where
 * the log file should be.
 */
#include "engine/platform/HtmlLog.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace testing_support;

namespace {

// Written once each time Open succeeds, so appending to an existing file adds a second copy after
// the earlier footer.
const std::string kHeader = "<Title>Log File</Title><Html> <Body BgColor = Cornsilk>"
                            "<B><Font Size = 3 Color = DarkBlue Face = Verdana>Log file</B><BR>";
// Written when an opened log is destroyed; a log that was never opened leaves no file at all, so
// it gets no footer either.
const std::string kFooter = "</Font> </P> </Body> </Html>";

// Replaces every time stamp by "[T]" so entries can be compared byte for byte.
std::string WithoutStamps(const std::string& text)
{
    // Compiled once and matches only the exact stamp markup with a day.month.year -
    // hour:minute:second body, so a changed stamp format shows up as a mismatch instead of being
    // hidden.
    static const std::regex stamp(
        "<B><Font Size = 1 Color = DarkGreen Face = Verdana><\\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d:\\d\\d:\\d\\d> </Font></B>");
    return std::regex_replace(text, stamp, "[T]");
}

} // namespace

TEST(HtmlLog, TimeStampFormat)
{
    // Value-initialised so that every field not set below is zero.
    std::tm when{};
    when.tm_mday = 7;
    // tm_mon counts from zero, so 2 prints as "03".
    when.tm_mon = 2;
    // tm_year counts from 1900, so 110 prints as "2010".
    when.tm_year = 110;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 3;
    EXPECT_EQ(FormatLogTimeStamp(when),
              "<B><Font Size = 1 Color = DarkGreen Face = Verdana><07.03.2010 - 09:05:03> </Font></B>");
}

TEST(HtmlLog, EntryBytes)
{
    TempDir dir;
    {
        HtmlLog log;
        log.Open(dir.File("log.htm"), true);
        log.Write("Hello", "Blue");
        log.WriteBlack("Black text");
        log.WriteError("Resource file load error", "file.xml");
        log.WriteLabeled("Select player", "Green", "Ann");
        log.WritePlain("plain");
        log.Append("raw");
    }
    // Stamped variants put the stamp first. WriteError and WriteLabeled end their label with " : "
    // and put the detail in black. WritePlain adds the black font and the BR but no stamp, and
    // Append adds its text as given.
    EXPECT_EQ(WithoutStamps(ReadTextFile(dir.File("log.htm"))),
              kHeader +
                  "[T]<Font Size = 1 Color = Blue Face = Verdana>Hello</Font><BR>"
                  "[T]<Font Size = 1 Color = Black Face = Verdana>Black text</Font><BR>"
                  "[T]<B><Font Size = 1 Color = Red Face = Verdana>Resource file load error : </B></Font>"
                  "<Font Size = 1 Color = Black Face = Verdana>file.xml</Font><BR>"
                  "[T]<Font Size = 1 Color = Green Face = Verdana>Select player : </Font>"
                  "<Font Size = 1 Color = Black Face = Verdana>Ann</Font><BR>"
                  "<Font Size = 1 Color = Black Face = Verdana>plain</Font><BR>"
                  "raw" +
                  kFooter);
}

// Shows that <, >, & and the double quote are turned into entities in messages, error sources,
// labels and plain text, while Append's text reaches the file unchanged.
TEST(HtmlLog, EveryTextSourceAndLabelIsEscapedAndOnlyRawTextIsNot)
{
    TempDir dir;
    {
        HtmlLog log;
        log.Open(dir.File("log.htm"), true);
        log.Write("attempt to call <name> & \"x\"", "Blue");
        log.WriteError("LUA Error calling [<f>]", "stage.lua:3: '<eof>' expected");
        log.WriteLabeled("Select player", "Green", "A<B>&C");
        log.WritePlain("<p>");
        log.Append("<BR>");
    }
    EXPECT_EQ(WithoutStamps(ReadTextFile(dir.File("log.htm"))),
              kHeader +
                  "[T]<Font Size = 1 Color = Blue Face = Verdana>attempt to call &lt;name&gt; &amp; &quot;x&quot;"
                  "</Font><BR>"
                  "[T]<B><Font Size = 1 Color = Red Face = Verdana>LUA Error calling [&lt;f&gt;] : </B></Font>"
                  "<Font Size = 1 Color = Black Face = Verdana>stage.lua:3: '&lt;eof&gt;' expected</Font><BR>"
                  "[T]<Font Size = 1 Color = Green Face = Verdana>Select player : </Font>"
                  "<Font Size = 1 Color = Black Face = Verdana>A&lt;B&gt;&amp;C</Font><BR>"
                  "<Font Size = 1 Color = Black Face = Verdana>&lt;p&gt;</Font><BR>"
                  "<BR>" +
                  kFooter);
}

TEST(HtmlLog, TruncateKeepsOneHeaderAppendKeepsEarlierRuns)
{
    TempDir dir;
    // Both runs truncate, so the second empties the first run's header and footer and the file
    // holds exactly one pair.
    for (bool truncate : {true, true}) {
        HtmlLog log;
        log.Open(dir.File("t.htm"), truncate);
    }
    EXPECT_EQ(ReadTextFile(dir.File("t.htm")), kHeader + kFooter);

    // Without truncation, each run adds its own header and footer after the earlier ones.
    for (int run = 0; run < 2; ++run) {
        HtmlLog log;
        log.Open(dir.File("a.htm"), false);
    }
    EXPECT_EQ(ReadTextFile(dir.File("a.htm")), kHeader + kFooter + kHeader + kFooter);
}

TEST(HtmlLog, NeverWrittenGetsNoFooterAndUnwritableIsHarmless)
{
    TempDir dir;
    {
        // Writing to a log that was never opened is dropped quietly and creates no file.
        HtmlLog log; // never opened
        log.Write("dropped", "Black");
    }
    EXPECT_FALSE(PathExists(dir.File("log.htm")));

    HtmlLog log;
    // The parent folders do not exist and are not created, so the log cannot open; the Write after
    // it must simply be dropped.
    log.Open(dir.File("no/such/folder/log.htm"), true);
    log.Write("dropped", "Black"); // must not fail or throw
    SUCCEED();
}

// A link planted in the log's place never leads the log out of its folder,
// whether the log is emptied at the start or written on.
TEST(HtmlLog, NeverWritesThroughALink)
{
    // Covers both a symbolic link and a hard link, each with and without truncation, giving four
    // cases in all.
    for (const bool hard : {false, true}) {
        for (const bool truncate : {true, false}) {
            SCOPED_TRACE(std::string(hard ? "a second name" : "a link") + (truncate ? ", truncated" : ""));
            TempDir dir;
            WriteTextFile(dir.File("outside/theirs.txt"), "theirs");
            std::filesystem::create_directories(dir.File("save"));
            if (hard)
                std::filesystem::create_hard_link(dir.File("outside/theirs.txt"), dir.File("save/log.htm"));
            else
                std::filesystem::create_symlink(dir.File("outside/theirs.txt"), dir.File("save/log.htm"));
            {
                HtmlLog log;
                log.Open(dir.File("save/log.htm"), truncate);
                log.Write("Hello", "Blue");
            }
            // The file the link pointed at must keep its text, and the log's path must end up as a
            // file of its own that begins with the header, carries a notice about the link that
            // stood there, and holds the entry.
            EXPECT_EQ(ReadTextFile(dir.File("outside/theirs.txt")), "theirs");
            EXPECT_FALSE(std::filesystem::is_symlink(dir.File("save/log.htm")));
            const std::string text = ReadTextFile(dir.File("save/log.htm"));
            EXPECT_EQ(text.rfind(kHeader, 0), 0u);
            EXPECT_NE(text.find("A link or another file's second name stood in the log's place"), std::string::npos)
                << text;
            EXPECT_NE(text.find("Hello"), std::string::npos);
        }
    }
}

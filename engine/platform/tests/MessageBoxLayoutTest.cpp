// The text of a message box laid out to fit its screen: broken between
// words, inside a long path, and cut short with a mark.
#include "engine/backend/MessageBoxLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using backend::BoxFont;
using backend::LayOutBoxText;
using backend::SdlBoxSize;

namespace {

const std::string kMark = "[... cut short here]";

// Every character 7 pixels wide, lines 13 high: the box's font on a plain X
// server.
BoxFont EvenFont()
{
    return BoxFont{[](const std::string&) { return 7; }, 13};
}

// Narrow and wide letters, and a character beyond ASCII twice as wide.
BoxFont UnevenFont()
{
    return BoxFont{[](const std::string& c) {
                       if (c.size() > 1)
                           return 16;
                       return c == "i" || c == "l" || c == "." ? 3 : c == "W" || c == "M" ? 12 : 7;
                   },
                   15};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// The characters of a UTF-8 text: its sequences, or bytes that begin none.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80 &&
               static_cast<unsigned char>(text[at]) >= 0xC0)
            ++next;
        characters.push_back(text.substr(at, next - at));
        at = next;
    }
    return characters;
}

int Width(const std::string& line, const BoxFont& font)
{
    int width = 0;
    for (const std::string& c : Characters(line))
        width += font.width(c);
    return width;
}

// The text without its line breaks and blanks: what a layout must keep.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != '\n' && c != ' ')
            out += c;
    return out;
}

std::string Path(std::size_t length)
{
    std::string path;
    for (int folder = 0; path.size() < length; ++folder)
        path += "/folder" + std::to_string(folder);
    return path.substr(0, length);
}

std::string Words(std::size_t length)
{
    std::string text;
    for (int word = 0; text.size() < length; ++word)
        text += (word % 7 == 0 ? "Wandering " : "alike ");
    return text.substr(0, length);
}

} // namespace

// The box SDL draws on X11 for one line of a 205-character path in a font
// of 7 pixels a character, 13 high: the 1472 pixels it was measured at.
TEST(MessageBoxLayout, TheBoxIsSizedAsSdlSizesIt)
{
    EXPECT_EQ(SdlBoxSize(1, 206 * 7, EvenFont()).width, 1472);
    EXPECT_EQ(SdlBoxSize(1, 312 * 7, EvenFont()).width, 2214);
    EXPECT_EQ(SdlBoxSize(1, 10, EvenFont()).width, 200) << "never narrower than 200";
    EXPECT_EQ(SdlBoxSize(1, 10, EvenFont()).height, 100) << "never lower than 100";
    EXPECT_EQ(SdlBoxSize(10, 10, EvenFont()).height, 12 * 15 + 4 * 13);
}

TEST(MessageBoxLayout, EveryTextFitsItsScreenAndKeepsItsWordsInOrder)
{
    struct Case {
        const char* what;
        std::string text;
        int screenWidth;
        int screenHeight;
        BoxFont font;
        bool shortened;
    };
    const std::string path = Path(311);
    const Case cases[] = {
        {"a short line", "Level is not found!", 1024, 768, EvenFont(), false},
        {"words", Words(900), 1024, 768, EvenFont(), false},
        {"a path of 205", "The game's files are not in " + Path(205) + ": start.lua is missing there.", 1024, 768,
         EvenFont(), false},
        {"a path of 311", "The game's files are not in " + path + ": start.lua is missing there.", 1024, 768,
         EvenFont(), false},
        {"a path of 5000", "The game's files are not in " + Path(5000) + ": start.lua is missing there.", 1280, 1024,
         EvenFont(), false},
        {"a word of no folders", std::string(3000, 'x'), 1024, 768, UnevenFont(), false},
        {"lines of their own", "First line.\n\nThird line, after a blank one.\n" + path, 640, 480, UnevenFont(),
         false},
        {"beyond ASCII", std::string(600, 'a') + " " + [] {
             std::string s;
             for (int i = 0; i < 300; ++i)
                 s += "\xc3\xa9";
             return s;
         }(),
         800, 600, UnevenFont(), false},
        {"a very long text", Words(100000) + " Correct it.", 1024, 768, EvenFont(), true},
        {"a very long path", Path(50000), 1280, 1024, UnevenFont(), true},
        {"a small screen", Words(5000), 320, 240, UnevenFont(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string laidOut = LayOutBoxText(c.text, c.screenWidth, c.screenHeight, c.font, kMark);
        const std::vector<std::string> lines = Lines(laidOut);
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, Width(line, c.font));
        const backend::BoxSize box = SdlBoxSize(static_cast<int>(lines.size()), widest, c.font);
        EXPECT_LE(box.width, c.screenWidth * 9 / 10);
        EXPECT_LE(box.height, c.screenHeight * 9 / 10);
        const std::string::size_type mark = laidOut.find(kMark);
        EXPECT_EQ(mark != std::string::npos, c.shortened);
        if (c.shortened) {
            // Its first lines and its last, the mark on a line between.
            ASSERT_NE(mark, std::string::npos);
            EXPECT_EQ(laidOut[mark - 1], '\n');
            EXPECT_EQ(laidOut[mark + kMark.size()], '\n');
            const std::string first = Squeezed(laidOut.substr(0, mark));
            const std::string last = Squeezed(laidOut.substr(mark + kMark.size()));
            const std::string whole = Squeezed(c.text);
            EXPECT_EQ(whole.compare(0, first.size(), first), 0) << "the lines shown first begin the text";
            ASSERT_LE(last.size(), whole.size());
            EXPECT_EQ(whole.compare(whole.size() - last.size(), last.size(), last), 0) << "the last lines end it";
            EXPECT_GT(first.size(), last.size()) << "most of the room is the text's beginning";
            EXPECT_FALSE(last.empty());
            EXPECT_GT(lines.size(), 3u) << "the screen's room is used";
        } else {
            EXPECT_EQ(Squeezed(laidOut), Squeezed(c.text));
        }
        for (const std::string& line : lines)
            for (const std::string& character : Characters(line))
                EXPECT_FALSE(character.size() == 1 && (static_cast<unsigned char>(character[0]) & 0xC0) == 0x80)
                    << "a character was cut in two: " << line;
    }
}

TEST(MessageBoxLayout, LinesBreakBetweenWordsAndAPathBetweenItsFolders)
{
    // Lines of words take no more than 100 characters, wide as the screen
    // may be; the blank at a break goes.
    const std::string words = Words(450);
    for (const std::string& line : Lines(LayOutBoxText(words, 4000, 3000, EvenFont(), kMark))) {
        EXPECT_LE(line.size(), backend::kMostBoxLineCharacters) << line;
        EXPECT_NE(line.front(), ' ') << line;
        EXPECT_NE(line.back(), ' ') << line;
    }

    // A path that fits a line stands whole on it, past 100 characters.
    const std::string path = Path(180);
    const std::vector<std::string> whole =
        Lines(LayOutBoxText("The old save is kept as " + path + " and can be read again.", 1920, 1080, EvenFont(),
                            kMark));
    ASSERT_EQ(whole.size(), 3u);
    EXPECT_EQ(whole[0], "The old save is kept as");
    EXPECT_EQ(whole[1], path);
    EXPECT_EQ(whole[2], "and can be read again.");

    // One too wide for the screen breaks after a folder's "/", each piece
    // as wide as the screen allows.
    const std::string longPath = Path(400);
    const std::vector<std::string> pieces = Lines(LayOutBoxText(longPath, 1024, 768, EvenFont(), kMark));
    ASSERT_GT(pieces.size(), 2u);
    std::string joined;
    const int room = 1024 * 9 / 10 - 2 * 15;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        joined += pieces[i];
        EXPECT_LE(Width(pieces[i], EvenFont()), room);
        if (i + 1 < pieces.size()) {
            EXPECT_EQ(pieces[i].back(), '/') << pieces[i];
            EXPECT_GT(Width(pieces[i], EvenFont()), room / 2) << pieces[i];
        }
    }
    EXPECT_EQ(joined, longPath);

    // Without a "/" the word breaks where it stops fitting.
    const std::vector<std::string> cut = Lines(LayOutBoxText(std::string(300, 'x'), 1024, 768, EvenFont(), kMark));
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[0].size(), static_cast<std::size_t>(room / 7));
}

// Cut short, a message keeps its end, where it says what to do.
TEST(MessageBoxLayout, AMessageCutShortKeepsItsEnd)
{
    const std::string text =
        "The game's files are not in " + Path(20000) + ": start.lua is missing there. The \"path\" line of "
        "/games/velmora/settings.ini (line 1: \"path = ../empty\") leads there: correct it.";
    const std::string laidOut = LayOutBoxText(text, 1024, 768, EvenFont(), kMark);
    const std::vector<std::string> lines = Lines(laidOut);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "The game's files are not in");
    const std::string::size_type mark = laidOut.find("\n" + kMark + "\n");
    ASSERT_NE(mark, std::string::npos);
    EXPECT_NE(laidOut.find("settings.ini (line 1: \"path = ../empty\")", mark), std::string::npos) << laidOut;
    std::string end = laidOut.substr(laidOut.size() - 24);
    std::replace(end.begin(), end.end(), '\n', ' ');
    EXPECT_EQ(end, "leads there: correct it.") << laidOut;
}

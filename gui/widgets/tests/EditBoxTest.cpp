/*
 * Tests of the edit box built from XML through CreateEditBox. Typed codes reach it as "KeyPress"
 * messages. A fake set of widget services is used, and a recording painter whose glyph set decides
 * which characters the font can show. The tests cover the length limit and the width limit, which
 * characters are taken, the Enter post, the text query and "Clear", sending keys to every
 * registered box, the caret's fade, and how the caret and the box outlive each other in the
 * controller kernel. The fixture's destructor restores the two globals the tests change.
 */
#include "WidgetTestSupport.h"

#include "gui/InputMap.h"
#include "engine/platform/Settings.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/widgets/EditBox.h"
#include "gui/widgets/EditBoxCaret.h"
#include "gui/widgets/WidgetCreators.h"

#include <gtest/gtest.h>

namespace {

class EditBoxTest : public ::testing::Test {
protected:
    EditBoxTest()
    {
        // Only printable ASCII (32 to 126) has glyphs. High characters get one only where a test
        // adds it.
        for (int c = 32; c < 127; ++c)
            painter.glyphs[static_cast<unsigned char>(c)] = true;
    }
    ~EditBoxTest() override
    {
        // These globals are shared with other tests, so each one is put back.
        g_settings.editAcceptsHighCharacters = false;
        g_inputWidgets.Clear();
    }

    std::unique_ptr<EditBox> Make(const std::string& attributes = "")
    {
        XmlElement element("<EditBox name=\"Name\" " + attributes +
                           "><position x=\"300\" y=\"400\"/><font name=\"Big\"/></EditBox>");
        return std::unique_ptr<EditBox>(static_cast<EditBox*>(CreateEditBox(element)));
    }

    static void Type(EditBox& box, const std::vector<int>& codes)
    {
        // Each code is sent as its decimal string.
        for (int code : codes)
            box.AcceptMessage(Message("KeyPress", std::to_string(code)));
    }

    FakeWidgetServices services;
    RecordingTextPainter painter;
};

TEST_F(EditBoxTest, ReadsItsElement)
{
    auto box = Make("limit=\"12\"");
    EXPECT_EQ(12, box->limit);
    EXPECT_EQ("Big", box->font);
    // The element's y of 400 is read as 200, while x stays as written.
    EXPECT_EQ(Point(300, 200), box->position);
    EXPECT_TRUE(box->fixed);
    EXPECT_EQ("", box->editText);
}

TEST_F(EditBoxTest, TheLimitStopsTypingAndBackspaceDeletes)
{
    auto box = Make("limit=\"3\"");
    // At the limit of 3, both 'd' and the space are refused. Code 8 deletes, and deletes on empty
    // text do nothing.
    Type(*box, {'a', 'b', 'c', 'd'});
    EXPECT_EQ("abc", box->editText);
    Type(*box, {' '});
    EXPECT_EQ("abc", box->editText);
    Type(*box, {8});
    EXPECT_EQ("ab", box->editText);
    Type(*box, {8, 8, 8});
    EXPECT_EQ("", box->editText);
}

TEST_F(EditBoxTest, AWidthStopsTypingWhereTheTextAndCaretWouldPassIt)
{
    // Characters are 10 wide here; the caret takes 2 + 4 more.
    struct Case {
        const char* attributes;
        std::vector<int> typed;
        const char* kept;
    };
    // With a width of 64, five characters take 50 + 6 = 56, while a sixth would take 66 and is
    // refused. A width of 66 lets exactly six in. A backspace frees room for one more, the smaller
    // of limit and width wins, and with no width only the limit counts.
    const Case cases[] = {
        {"width=\"64\"", {'a', 'b', 'c', 'd', 'e', 'f', 'g'}, "abcde"},
        {"width=\"66\"", {'a', 'b', 'c', 'd', 'e', 'f', 'g'}, "abcdef"},
        {"width=\"64\"", {'a', 'b', 'c', 'd', ' ', 'e'}, "abcd "},
        {"width=\"64\"", {'a', 'b', 'c', 'd', 'e', ' '}, "abcde"},
        {"width=\"64\"", {'a', 'b', 'c', 'd', 'e', 8, 'f', 'g'}, "abcdf"},
        {"width=\"64\" limit=\"3\"", {'a', 'b', 'c', 'd'}, "abc"},
        {"limit=\"8\"", {'a', 'b', 'c', 'd', 'e', 'f', 'g'}, "abcdefg"},
    };
    for (const Case& c : cases) {
        auto box = Make(c.attributes);
        Type(*box, c.typed);
        EXPECT_EQ(c.kept, box->editText) << c.attributes;
    }
}

TEST_F(EditBoxTest, TheLimitNeverExceedsOneLineOfGlyphs)
{
    auto box = Make("limit=\"500\"");
    // A limit above kMaxLimit is held at kMaxLimit, and typing stops there.
    EXPECT_EQ(EditBox::kMaxLimit, box->limit);
    for (int i = 0; i < 150; ++i)
        Type(*box, {'x'});
    EXPECT_EQ(static_cast<std::size_t>(EditBox::kMaxLimit), box->editText.size());
}

TEST_F(EditBoxTest, NoLeadingSpace)
{
    auto box = Make();
    // A space is refused as the first character but kept after a letter.
    Type(*box, {' '});
    EXPECT_EQ("", box->editText);
    Type(*box, {'a', ' '});
    EXPECT_EQ("a ", box->editText);
}

TEST_F(EditBoxTest, OnlyLettersDigitsAndSpacesAreTaken)
{
    auto box = Make();
    // Punctuation, tab (9), 189 and 200 are all dropped. A non-numeric "KeyPress" is ignored.
    Type(*box, {'.', 189, '!', '-', 9, 200, 'Z', '0', 'z'});
    EXPECT_EQ("Z0z", box->editText);
    box->AcceptMessage(Message("KeyPress", "junk"));
    EXPECT_EQ("Z0z", box->editText);
}

TEST_F(EditBoxTest, HighCharactersNeedTheSwitchAndAGlyph)
{
    auto box = Make();
    // A high character needs both the setting and a glyph in the font.
    Type(*box, {200});
    EXPECT_EQ("", box->editText);
    g_settings.editAcceptsHighCharacters = true;
    Type(*box, {200});
    EXPECT_EQ("", box->editText); // the font has no glyph for it
    painter.glyphs[200] = true;
    Type(*box, {200});
    EXPECT_EQ(std::string(1, static_cast<char>(200)), box->editText);
}

TEST_F(EditBoxTest, ALetterWithoutAGlyphIsRefused)
{
    auto box = Make();
    painter.glyphs.erase('q');
    Type(*box, {'q', 'r'});
    EXPECT_EQ("r", box->editText);
}

TEST_F(EditBoxTest, EnterPostsOkPressEvenWhenEmptyAndAtTheLimit)
{
    auto box = Make("limit=\"1\"");
    // Code 13 posts "Ok/press/0" both on empty text and at the limit, and adds nothing to the
    // text.
    Type(*box, {13});
    Type(*box, {'a', 13});
    EXPECT_EQ((std::vector<std::string>{"Ok/press/0", "Ok/press/0"}), TakePosted());
    EXPECT_EQ("a", box->editText);
}

TEST_F(EditBoxTest, ClearAndTheTextQuery)
{
    auto box = Make();
    Type(*box, {'A', 'n', 'n'});
    // The answer carries the box's name and its text. Other queries get an empty publisher.
    const Message answer = box->QueryState(Message("Text"));
    EXPECT_EQ("Name", answer.publisher);
    EXPECT_EQ("Ann", answer.data);
    EXPECT_EQ("", box->QueryState(Message("GetState")).publisher);
    box->AcceptMessage(Message("Clear"));
    EXPECT_EQ("", box->editText);
}

TEST_F(EditBoxTest, EveryBoxOfTheLayerGetsEveryCharacter)
{
    auto first = Make();
    XmlElement element("<EditBox name=\"Second\"/>");
    std::unique_ptr<Widget> second(CreateEditBox(element));
    // SendKeyPress gives the same character to each registered box.
    g_inputWidgets.Add(first.get());
    g_inputWidgets.Add(second.get());
    g_inputWidgets.SendKeyPress('k');
    EXPECT_EQ("k", first->editText);
    EXPECT_EQ("k", static_cast<EditBox*>(second.get())->editText);
}

TEST(EditBoxCaret, StartsVisibleFadesOutThenIn)
{
    EditBoxCaret caret;
    // From the comments' totals, each update moves _time by twice dt: 0.125 takes it to 0.25.
    caret.Update(0.0f);
    EXPECT_EQ(255, caret.alpha);
    caret.Update(0.125f); // _time 0.25: fading out
    EXPECT_GT(caret.alpha, 0);
    EXPECT_LT(caret.alpha, 255);
    caret.Update(0.25f); // _time 0.75
    const int fading = caret.alpha;
    caret.Update(0.125f); // _time 1.0, not yet past
    EXPECT_LT(caret.alpha, fading);
    // At exactly 1.0 the caret is fully faded but has not turned. Only a time past 1 flips the
    // phase.
    EXPECT_EQ(0, caret.alpha);
    EXPECT_FALSE(caret.phase);
    caret.Update(0.25f); // past 1: the phase flips, fading in
    EXPECT_TRUE(caret.phase);
    EXPECT_GT(caret.alpha, 0);
    EXPECT_FALSE(caret.IsFinished());
}

TEST(EditBoxLifetime, DeletingTheBoxEndsItsCaret)
{
    FakeWidgetServices services;
    kernel.FlushPending();
    // Making the box adds one active controller, its caret, and deleting the box lets the next
    // update remove it.
    const std::size_t before = kernel.Active().size();
    {
        XmlElement element("<EditBox name=\"Gone\"/>");
        std::unique_ptr<Widget> box(CreateEditBox(element));
        kernel.FlushPending();
        EXPECT_EQ(before + 1, kernel.Active().size());
    }
    kernel.Update(0.0f);
    EXPECT_EQ(before, kernel.Active().size());
}

TEST(EditBoxLifetime, ACaretTheManagerDeletesIsForgottenByItsBox)
{
    FakeWidgetServices services;
    XmlElement element("<EditBox name=\"Kept\"/>");
    std::unique_ptr<EditBox> box(static_cast<EditBox*>(CreateEditBox(element)));
    kernel.FlushPending();
    ASSERT_NE(nullptr, box->caret);
    // Deleted while the box stays, as when a script removes it by name: the
    // box's going then touches it no more (the sanitizer would catch it).
    box->caret->_finished = true;
    kernel.Update(0.0f);
    // The box learns of its caret's deletion and drops its pointer.
    EXPECT_EQ(nullptr, box->caret);
}

} // namespace

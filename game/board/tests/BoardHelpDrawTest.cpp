// The help board's pointer drawn into a real GL context and read back: it
// shows as much as its board does, and a help screen opened a second time
// never shows it where the last visit left it.

#include "GlPlayFixture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "game/screens/Help.h"
#include "gui/Message.h"
#include "tests/support/GlTestContext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

const Rgb kPointerGreen = {0, 255, 0};

class BoardHelpDrawTest : public GlPlayTest {
protected:
    BoardHelpDrawTest() : GlPlayTest("help board drawing") {}

    // The middle of the pointer's drawn part when the board holds it at p:
    // its quad stands 64 points tall from the point down.
    static Point PointerMiddle(const GameField& board, const Point& p)
    {
        return Point(board._originX + p.x + 22, board._originY + p.y - 64 + 22);
    }
};

TEST_F(BoardHelpDrawTest, ThePointerShowsAsMuchAsItsBoard)
{
    GameField& board = MakeLaidOutBoard({{kHole}});
    board.SetOrigin(400, 200);
    board._isHelpMode = true;
    board._helpBoardVisible = true;
    board._helpCursor = Point(100, 300);
    GivePointerPicture(board);
    struct Case {
        float alpha;
        Rgb seen;
    };
    // Over the grey background: none of the pointer, half of it, all of it.
    for (const Case& c : {Case{0.0f, kBackground}, Case{0.5f, Rgb{0x1E, 0x9D, 0x1E}}, Case{1.0f, kPointerGreen}}) {
        SCOPED_TRACE(c.alpha);
        board._helpBackgroundAlpha = c.alpha;
        ClearScreen();
        board.Draw();
        const Point middle = PointerMiddle(board, board._helpCursor);
        ExpectAt(middle.x, middle.y, c.seen, 4);
    }
    EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu) << "the drawing ends in opaque white";
}

TEST_F(BoardHelpDrawTest, HelpOpenedAgainNeverShowsThePointerWhereTheLastVisitLeftIt)
{
    GameField& source = MakeLaidOutBoard({{1, 2, 0}, {0, 0, 3}, {2, 3, 1}}, "Source");
    source.DumpState("board.txt");
    // A window whose scene starts a second after the show, as the second
    // window of the game's help does; its board fills the screen.
    const Point start(20, 200);
    const Point moved(200, 100);
    WriteGameFile("help.xml",
                  "<Help>\n<MainHelp duration=\"30\">\n<Window x=\"0\" y=\"0\" w=\"800\" h=\"600\">\n"
                  "<FieldInFieldPos x=\"300\" y=\"200\" />\n"
                  "<SubWindow x=\"0\" y=\"0\" w=\"800\" h=\"600\"><FieldPos x=\"0\" y=\"0\" scale=\"1.0\" />"
                  "</SubWindow>\n"
                  "<Action name=\"Sleep\" duration=\"1\" />\n<Action name=\"RunHelp\" />\n"
                  "</Window>\n</MainHelp>\n"
                  "<help name=\"window1\" mouse_x=\"20\" mouse_y=\"200\" state=\"board.txt\">\n"
                  "<action name=\"fade\" duration=\"0.5\" alpha=\"1\" />\n"
                  "<action name=\"mousemove\" duration=\"0.5\" x=\"200\" y=\"100\" />\n"
                  "<action name=\"sleep\" duration=\"20\" />\n</help>\n</Help>\n");
    auto help = std::make_unique<Help>("Show", nullptr);
    kernel.FlushPending();
    ASSERT_EQ(help->_fields.size(), 1u);
    GameField& board = *help->_fields.front();
    GivePointerPicture(board);

    // The first visit: the pointer fades in at its start and moves away.
    help->AcceptMessage(Message("Start"));
    Frames(3.0f);
    ASSERT_EQ(board._helpCursor, moved);
    ClearScreen();
    help->Draw();
    const Point left = PointerMiddle(board, moved);
    ExpectAt(left.x, left.y, kPointerGreen, 4);

    // Closed there and opened again: until the scene runs, its board is
    // faded out and so is the pointer, still held where it was left.
    help->AcceptMessage(Message("Stop"));
    help->AcceptMessage(Message("Start"));
    for (int frame = 0; frame < 5; ++frame) {
        Frames(0.15f);
        SCOPED_TRACE(frame);
        ClearScreen();
        help->Draw();
        ExpectAt(left.x, left.y, kBackground);
    }
    // The scene takes the pointer to its start and fades it in there.
    Frames(0.5f);
    EXPECT_EQ(board._helpCursor, start);
    EXPECT_GT(board._helpBackgroundAlpha, 0.0f);
    ClearScreen();
    help->Draw();
    ExpectAt(left.x, left.y, kBackground);
    const Point shown = PointerMiddle(board, start);
    EXPECT_NE(At(shown.x, shown.y), kBackground) << "the pointer fades in at the scene's start";
}

} // namespace

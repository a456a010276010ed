// The help board's saved state: a board written by DumpState loads back as
// the same board; a bad file is refused whole and the board stays.

#include "PlayFixture.h"

#include "game/board/SquareFall.h"
#include "game/board/SquareLight.h"

#include <sstream>

namespace {

// Builds a filled 4 x 4 board from a written level and sends it through DumpState and
// LoadBoardState by way of "state.txt". DumpedLines and WriteLines let a test edit the dump one
// line at a time before loading it.
class BoardStateFileTest : public PlayTest {
protected:
    // A filled level: a lock, a stone, ice and a bonus square off the
    // bottom row, a hole in the top row.
    GameField& MakeFilledBoard(const std::string& name)
    {
        // The options give four chip colours, so the test expects _chipCount 4 and _chips {0, 1,
        // 2, 3}. They also give the level time, and "sun_inc5" becomes _sunInc[5] = 0.25.
        WriteLevels({LevelXml("L", {"01-1", "1*11", "1L1I", "1111"},
                              {{"chips", "0123"}, {"time", "90"}, {"sun_inc5", "0.25"}})});
        GameField& board = MakeBoard(name);
        board.LoadLevel("L");
        board.FillBoard();
        // A non-zero elapsed time shows that the dump carries it. 12.5 is exact in float, so the
        // loaded value must match it exactly.
        board._elapsed = 12.5f;
        return board;
    }

    // Dumps the board, then splits the file at newlines. getline drops each '\n', so a final
    // newline adds no empty line, and the count checked in BadStateFile holds.
    std::vector<std::string> DumpedLines(GameField& board)
    {
        board.DumpState("state.txt");
        std::istringstream in(testing_support::ReadTextFile(GameFile("state.txt")));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void WriteLines(const std::vector<std::string>& lines)
    {
        // Puts a '\n' after every line, including the last, so an edited list of lines is written
        // back in the shape DumpedLines read.
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        WriteGameFile("state.txt", text);
    }
};

TEST_F(BoardStateFileTest, ADumpedBoardLoadsBackAsTheSameBoard)
{
    GameField& board = MakeFilledBoard("Field");
    board._artefactQueue = {1, 4};
    board.DumpState("state.txt");

    // The target board is laid out with another shape (one row of two), so every checked value can
    // only have come from the file.
    GameField& loaded = MakeLaidOutBoard({{0, 1}}, "Loaded");
    loaded.LoadBoardState("state.txt");
    EXPECT_EQ(loaded._width, 4);
    EXPECT_EQ(loaded._height, 4);
    EXPECT_EQ(KindsOf(loaded), KindsOf(board));
    // The range -1..4 covers one cell past each edge of the 4 x 4 board, so the loaded grid must
    // also agree about the cells just outside it.
    for (int x = -1; x <= 4; ++x)
        for (int y = -1; y <= 4; ++y)
            EXPECT_EQ(loaded._levelGrid.IsCell(x, y), board._levelGrid.IsCell(x, y)) << x << "," << y;
    EXPECT_EQ(loaded._levelGrid.At(2, 3), 0x10) << "a lock's cell keeps its code";
    EXPECT_EQ(loaded._chipCount, 4);
    EXPECT_EQ(std::vector<int>(loaded._chips, loaded._chips + 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(loaded._elapsed, 12.5f);
    EXPECT_FLOAT_EQ(loaded._levelTime, board._levelTime);
    EXPECT_FLOAT_EQ(loaded._sunInc[5], 0.25f);
    // The dumped queue {1, 4} is in the file either way. Only the help-mode board below turns it
    // into _helpRandoms.
    EXPECT_TRUE(loaded._helpRandoms.empty()) << "outside the help mode the list is read and left";
    // Loaded squares must be fully opaque, and the cell fade fully on, so that nothing fades in
    // after a load.
    for (const std::unique_ptr<Square>& square : loaded._squares)
        EXPECT_FLOAT_EQ(square->alpha, 255.0f);
    EXPECT_EQ(loaded._cellFade[3][3], 255);
    EXPECT_FALSE(loaded._isBlocked) << "nothing fell and no line: the board is free at once";

    // The same file is loaded into a board in help mode. There the list in the file becomes the
    // board's random list.
    GameField& help = MakeLaidOutBoard({{0, 1}}, "Help");
    help._isHelpMode = true;
    help.LoadBoardState("state.txt");
    EXPECT_EQ(help._helpRandoms, (std::vector<int>{1, 4}));
    EXPECT_EQ(KindsOf(help), KindsOf(board));
}

TEST_F(BoardStateFileTest, LoadingStopsTheControllersHoldingTheOldSquares)
{
    GameField& source = MakeFilledBoard("Source");
    source.DumpState("state.txt");

    GameField& board = MakeLaidOutBoard({{0, 1, 2}, {E, E, E}, {1, 2, 0}});
    // The laid-out board has an empty middle row, so squares fall. A light on (0, 0) adds a second
    // kind of controller that holds a square.
    board.RunFalling(-80.0f, 0.02f, 0.02f);
    board.AddController(new SquareLight(board.FindSquare(0, 0), 2.0f, &board));
    Frames(0.1f);
    // This makes sure a fall really runs before the load; otherwise the empty check after the load
    // would prove nothing.
    ASSERT_FALSE(Controllers(board, "SquareFall").empty());
    board.LoadBoardState("state.txt");
    EXPECT_TRUE(Controllers(board, "SquareFall").empty());
    EXPECT_TRUE(Controllers(board, "SquareLight").empty());
    EXPECT_EQ(board._fallCount, 0);
    EXPECT_EQ(KindsOf(board), KindsOf(source));
    // A further second of frames must leave the loaded kinds alone, which shows that no stopped
    // controller still moves or changes a square.
    Frames(1.0f);
    EXPECT_EQ(KindsOf(board), KindsOf(source));
    EXPECT_FALSE(board._isBlocked);
}

// A change to the dumped lines of the 4 x 4 board: head 11 values, the list
// (2), 4 colours, 16 kinds, 36 cell codes.
struct BadFile {
    // Used as the test's name suffix by the name generator in INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Edits the dumped lines in place before they are written back.
    void (*change)(std::vector<std::string>&);
};

class BadStateFile : public BoardStateFileTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadStateFile, IsRefusedWholeAndTheBoardStays)
{
    GameField& source = MakeFilledBoard("Source");
    source._artefactQueue = {1, 4};
    std::vector<std::string> lines = DumpedLines(source);
    // 11 head values, a list of 2, 4 colours, 16 kinds and 36 cell codes come to 69 lines. The 36
    // codes are 6 x 6, the board plus one cell on each side. By index: head 0..10 (10 is the list
    // length), list 11..12, colours 13..16, kinds 17..32, codes 33..68.
    ASSERT_EQ(lines.size(), 11u + 2u + 4u + 16u + 36u);
    GetParam().change(lines);
    WriteLines(lines);

    // A 3 x 2 layout unlike the source. Any part of the file taken in would show as a changed
    // width, chip count or square.
    const Layout layout = {{0, 1, 2}, {2, 0, 1}};
    GameField& board = MakeLaidOutBoard(layout);
    const Square* first = board._squares.front().get();
    board.LoadBoardState("state.txt");
    EXPECT_EQ(KindsOf(board), layout);
    // The first square must be the same object, not just the same kind, so the refused load did
    // not rebuild the squares.
    EXPECT_EQ(board._squares.front().get(), first);
    EXPECT_EQ(board._width, 3);
    // 5 is the laid-out board's own chip count, not the file's 4.
    EXPECT_EQ(board._chipCount, 5);
    EXPECT_FALSE(board._isBlocked);
    // Exactly one refusal line per load, whichever check failed.
    EXPECT_EQ(Count(LogText(), "is not loaded"), 1) << LogText();
}

// Each case changes a single thing in an otherwise valid dump. For example, "ASquareInAHole" sets
// the fourth kind entry (index 17 + 3) and "ASecondBoard" adds a line after the last code.
INSTANTIATE_TEST_SUITE_P(
    Files, BadStateFile,
    testing::Values(BadFile{"Truncated", [](std::vector<std::string>& l) { l.pop_back(); }},
                    BadFile{"Empty", [](std::vector<std::string>& l) { l.clear(); }},
                    BadFile{"TwentyOneColumns", [](std::vector<std::string>& l) { l[0] = "21"; }},
                    BadFile{"NoRows", [](std::vector<std::string>& l) { l[1] = "0"; }},
                    BadFile{"SeventeenColours", [](std::vector<std::string>& l) { l[3] = "17"; }},
                    BadFile{"ANegativeList", [](std::vector<std::string>& l) { l[10] = "-2"; }},
                    BadFile{"AHugeList", [](std::vector<std::string>& l) { l[10] = "2000000000"; }},
                    BadFile{"AColourOutOfRange", [](std::vector<std::string>& l) { l[13] = "16"; }},
                    BadFile{"AKindOutOfRange", [](std::vector<std::string>& l) { l[17] = "300"; }},
                    BadFile{"ACodeOutOfRange", [](std::vector<std::string>& l) { l[40] = "-3"; }},
                    BadFile{"ASquareInAHole", [](std::vector<std::string>& l) { l[17 + 3] = "1"; }},
                    BadFile{"AWordForANumber", [](std::vector<std::string>& l) { l[20] = "x7"; }},
                    BadFile{"AFractionForACount", [](std::vector<std::string>& l) { l[3] = "4.5"; }},
                    BadFile{"ATimeThatIsNoNumber", [](std::vector<std::string>& l) { l[2] = "nan"; }},
                    BadFile{"ASecondBoard", [](std::vector<std::string>& l) { l.push_back("4"); }}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A path that does not exist leaves the three laid-out squares, and logs the cannot-be-read form
// of the refusal once.
TEST_F(BoardStateFileTest, AMissingFileIsRefusedWithItsLogLine)
{
    GameField& board = MakeLaidOutBoard({{0, 1, 2}});
    board.LoadBoardState("no such state.txt");
    EXPECT_EQ(board._squares.size(), 3u);
    EXPECT_EQ(Count(LogText(), "is not loaded: it cannot be read"), 1) << LogText();
}

} // namespace

// The board's trace, "WriteDebugInfo" and the state file.

#include "BoardFixture.h"

#include "engine/platform/HtmlLog.h"
#include "game/board/Square.h"
#include "game/board/TraceLog.h"

#include <sstream>

namespace {

// Splits only at '\r'. A '\n' would stay inside a line, and text after the last '\r' fails the
// check below.
std::vector<std::string> SplitAtCarriageReturns(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    EXPECT_TRUE(line.empty()) << "every line ends with a carriage return";
    return lines;
}

TEST(TraceLog, TheStampHasTwoDigitsButForTheYear)
{
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is printed as month 12. Every field but
    // the year is printed with two digits.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 9;
    when.tm_hour = 8;
    when.tm_min = 5;
    when.tm_sec = 7;
    EXPECT_EQ(FormatTraceStamp(when), "<09.12.2026 - 08:05:07> ");
    TraceLog trace;
    trace.WriteAt(when, "text");
    EXPECT_EQ(trace.Lines().front(), "<09.12.2026 - 08:05:07> text");
}

TEST(TraceLog, The1001stEventDropsTheFirst)
{
    testing_support::TempDir dir;
    TraceLog trace;
    // 1001 events into a trace that holds 1000: the first is dropped, so the saved file runs from
    // event 2 to event 1001.
    for (int i = 1; i <= 1001; ++i)
        trace.Write("event " + std::to_string(i));
    ASSERT_EQ(trace.Lines().size(), 1000u);
    ASSERT_TRUE(trace.SaveTo(dir.File("log2.txt")));
    const std::vector<std::string> lines = SplitAtCarriageReturns(testing_support::ReadTextFile(dir.File("log2.txt")));
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_NE(lines.front().find("> event 2"), std::string::npos) << lines.front();
    EXPECT_NE(lines.back().find("> event 1001"), std::string::npos) << lines.back();
}

class BoardDiagnosticsTest : public BoardTest {};

TEST_F(BoardDiagnosticsTest, TheBoardTracesItsMouseAndBlockingChanges)
{
    GameField& board = MakeBoard("Field");
    // The constructor writes exactly one line, the mouse being accepted. It carries the source
    // file, the method and the board's name.
    ASSERT_EQ(board._traceLog.Lines().size(), 1u);
    EXPECT_NE(board._traceLog.Lines().front().find("> _canAcceptMouse = 1 in .\\GameField.cpp GameField::GameField Field"),
              std::string::npos);
    // The second argument is written as the method in the trace line.
    board.SetBlocked(true, "GameField::RunSwap");
    EXPECT_TRUE(board._isBlocked);
    EXPECT_NE(board._traceLog.Lines().back().find("> isBlocked=true in .\\GameField.cpp GameField::RunSwap Field"),
              std::string::npos);
    // Here the second argument becomes the start of the line in place of the field's own name, and
    // the third is the method.
    board.SetCanAcceptMouse(false, "_canAcceptMouse2 = ", "GameField::CheckCompleteLevel");
    EXPECT_NE(board._traceLog.Lines().back().find(
                  "> _canAcceptMouse2 = 0 in .\\GameField.cpp GameField::CheckCompleteLevel Field"),
              std::string::npos);
}

TEST_F(BoardDiagnosticsTest, WriteDebugInfoLogsTheFlagsAndRewritesLog2BesideTheLog)
{
    GameField& board = MakeBoard("Field");
    board._stage = 3;
    board._level = 4;
    board._artInFly = 2;
    board._isBlocked = true;
    // One frame is run before the dump. The dump's controller list must include the board's
    // observer, prefixed with the board's name.
    Frames(kFrameStep);
    board.AcceptMessage(Message("WriteDebugInfo"));
    const std::string log = LogText();
    for (const char* line : {"------------------- FLAGS --------------------", "_isBlocked = 1", "_canAcceptMouse = 1",
                             "_stopTime = 0", "_isActive = 0", "_artInFly = 2", "_isShowMessage = 0",
                             "EndLevelManager = 0", "Stage = 3", "Level = 4", "_squares.size() = 0",
                             "List of actual controllers:", "Field_GameFieldObserver"})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    const std::string path = LogDir() + "/log2.txt";
    const std::vector<std::string> first = SplitAtCarriageReturns(testing_support::ReadTextFile(path));
    ASSERT_EQ(first.size(), 15u); // the constructor's line, 13 flag lines, an empty line
    EXPECT_NE(first[1].find("> ------------------- FLAGS"), std::string::npos);
    EXPECT_NE(first[13].find("> "), std::string::npos);

    board.AcceptMessage(Message("WriteDebugInfo"));
    const std::string second = testing_support::ReadTextFile(path);
    // The trace is written whole each time: the constructor's line plus two blocks of 14, which
    // gives 1 + 14 + 14 = 29.
    EXPECT_EQ(SplitAtCarriageReturns(second).size(), 29u); // written afresh, both blocks
    EXPECT_EQ(Count(second, "FLAGS"), 2);
}

TEST_F(BoardDiagnosticsTest, WithoutALogTheTraceGoesToTheApplicationDataFolder)
{
    const std::string logPath = g_log.Path();
    // With the log closed the path falls back to the application data folder. After reopening it,
    // the path follows the log's folder again.
    g_log.Close();
    EXPECT_EQ(GameField::DebugTracePath(), g_appDataFolder + "/log2.txt");
    g_log.Open(logPath, false);
    EXPECT_EQ(GameField::DebugTracePath(), LogDir() + "/log2.txt");
}

TEST_F(BoardDiagnosticsTest, DumpStateWritesTheBoardAndBringsItsLevelCodesUpToDate)
{
    // A 2 × 2 level: a locked chip and a bonus square in one row, a stone and another cell in the
    // other. It has 23 chips and artefacts begin at 2.
    WriteLevels({LevelXml("L", {"1*", "-L"}, {{"chips", "23"}, {"artefact_begin", "2"}})});
    GameField& board = MakeBoard();
    board.LoadLevel("L");
    board.FillBoard();
    // The lock has been opened into a plain chip, the stone broken away.
    Square* lock = board.FindSquare(0, 0);
    // The low nibble keeps the lock's colour. Writing it back alone leaves a plain chip of that
    // colour.
    const int colour = lock->kind & 0xF;
    lock->kind = colour;
    board.DeleteSquare(board.FindSquare(1, 1));

    board.DumpState("state.txt");
    std::istringstream in(testing_support::ReadTextFile(GameFile("state.txt")));
    std::vector<std::string> values;
    for (std::string line; std::getline(in, line);)
        values.push_back(line);
    const std::vector<std::string> head = {"2", "2", "0", "2", "100", "10", "0.05", "0.1", "0.2", "0", "2", "0", "1",
                                           "2", "3"};
    // After the 15 header values there are 4 kinds, one per cell of the 2 × 2 board, and 16 codes
    // for the 4 × 4 grid that includes the border.
    ASSERT_EQ(values.size(), head.size() + 4 + 16);
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + head.size()), head);
    // Kinds, column by column from the bottom: the opened lock, the plain
    // chip above it, the bonus, the empty cell.
    const std::size_t kinds = head.size();
    EXPECT_EQ(values[kinds], std::to_string(colour));
    EXPECT_EQ(values[kinds + 2], std::to_string(0x40));
    EXPECT_EQ(values[kinds + 3], "-1");
    // Codes with their border: column x = 0 is the third group of four.
    const std::size_t codes = kinds + 4;
    EXPECT_EQ(values[codes + 4 + 1], "1"); // (0, 0): the lock is gone
    EXPECT_EQ(values[codes + 8 + 1], std::to_string(0x40)); // (1, 0): the bonus square
    EXPECT_EQ(values[codes + 8 + 2], "1"); // (1, 1): the stone cell, now plain
    EXPECT_EQ(values[codes], "0");

    // The board keeps the codes it wrote.
    std::size_t i = codes;
    // The codes are written with x outermost and y inner, each from −1 to 2. The comparison walks
    // them in that same order, one value each.
    for (int x = -1; x <= 2; ++x)
        for (int y = -1; y <= 2; ++y)
            EXPECT_EQ(std::to_string(board._levelGrid.At(x, y)), values[i++]) << x << ", " << y;
    EXPECT_EQ(board._levelGrid.At(0, 0), 1);
    EXPECT_EQ(board._levelGrid.At(1, 1), 1);
}

} // namespace

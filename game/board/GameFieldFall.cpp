// The fall after a match: the squares drop into the gaps, new ones fall in
// from above with colours planned to make no line (or, while the board owes
// the player a chain, a line), and trash squares on later cycles. Also the
// help board's loader of a saved board state.

#include "game/board/GameField.h"

#include "engine/platform/HtmlLog.h"
#include "engine/util/FileSystem.h"
#include "engine/util/Random.h"
#include "engine/util/StringUtils.h"
#include "game/board/BoardControllerNames.h"
#include "game/board/Square.h"
#include "game/board/SquareFall.h"
#include "game/board/SquareKinds.h"
#include "game/state/GameInfo.h"
#include "gui/controllers/ControllerManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// A cell the refill has to fill.
constexpr int kToFill = -2;
// Refill attempts: without a line, and with one.
constexpr int kQuietAttempts = 5;
// Each attempt count caps the redraws. After the last attempt the last drawing stands, even if it
// still misses the wanted result.
constexpr int kChainAttempts = 30;

// Kinds from kKindFixedLocked up to, but not including, kKindMusor stay where they are. In
// RunFalling, squares above such a square settle on top of it and never pass it.
bool IsNotFalling(int kind)
{
    return kind >= kKindFixedLocked && kind < kKindMusor;
}

// ---------------------------------------------------------- board state file

// Limits of a state file: a list longer than this is not a help board's.
constexpr int kMaxListValues = 1000;

// Fields come in the order the file gives them. The kinds count is width·height, and the codes
// count is (width+2)·(height+2); a 3×2 board has 6 kinds and 20 codes.
struct BoardState {
    int width = 0;
    int height = 0;
    float elapsed = 0.0f;
    int colourCount = 0;
    float levelTime = 0.0f;
    float tipTime = 0.0f;
    float sunInc[3] = {};
    int stageIndex = 0;
    std::vector<int> list;
    std::vector<int> colours;
    std::vector<int> kinds;  // column by column, bottom to top
    std::vector<int> codes;  // with a border of one cell, column by column
};

// Whitespace-separated numbers, each read whole or refused.
class NumberReader {
public:
    // The whole text is split into whitespace tokens once; _next indexes the next token to read.
    explicit NumberReader(const std::string& text)
    {
        std::istringstream in(text);
        _tokens.assign(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
    }

    // The next number as an int in [low, high]; false (with the reason) when
    // there is none, it is no whole number or it lies outside.
    bool Int(int& value, int low, int high, const char* what)
    {
        if (!Next(what))
            return false;
        const std::string& token = _tokens[_next++];
        // The token must be used up entirely, so "12a" is refused. A leading '+' and a value too
        // big for an int also fail from_chars and are reported as not a whole number.
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        if (result.ec != std::errc() || result.ptr != token.data() + token.size())
            return Fail(std::string(what) + " is not a whole number: \"" + token + "\"");
        if (value < low || value > high)
            return Fail(std::string(what) + " " + token + " is out of range");
        return true;
    }

    bool Float(float& value, const char* what)
    {
        if (!Next(what))
            return false;
        const std::string& token = _tokens[_next++];
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars accepts "inf" and "nan", so the isfinite test refuses them here.
        if (result.ec != std::errc() || result.ptr != token.data() + token.size() || !std::isfinite(value))
            return Fail(std::string(what) + " is not a number: \"" + token + "\"");
        return true;
    }

    bool Ints(std::vector<int>& values, int count, int low, int high, const char* what)
    {
        // The vector is sized to count zeros first. A count of 0 gives an empty vector and true;
        // on a failure the entries not yet read stay 0.
        values.assign(static_cast<std::size_t>(count), 0);
        for (int& value : values)
            if (!Int(value, low, high, what))
                return false;
        return true;
    }

    bool AtEnd()
    {
        // Any token left after the last field refuses the whole file.
        if (_next == _tokens.size())
            return true;
        return Fail("it holds more than one board");
    }

    const std::string& Reason() const { return _reason; }

private:
    bool Next(const char* what)
    {
        if (_next < _tokens.size())
            return true;
        return Fail(std::string("it ends before ") + what);
    }
    // Stores the reason and returns false, so a caller can hand the result straight back.
    bool Fail(const std::string& reason)
    {
        _reason = reason;
        return false;
    }

    std::vector<std::string> _tokens;
    std::size_t _next = 0;
    std::string _reason;
};

// The whole file read and checked; false with the reason.
bool ReadBoardState(const std::string& text, BoardState& state, std::string& reason)
{
    NumberReader in(text);
    const int side = LevelGrid::kSide;
    int listSize = 0;
    // The && chain stops at the first failure, and only that failure's reason is kept. The later
    // counts use earlier values, and the width and height limits keep them within the kSide grid.
    const bool ok = in.Int(state.width, 1, side, "the width") && in.Int(state.height, 1, side, "the height") &&
                    in.Float(state.elapsed, "the time used") &&
                    in.Int(state.colourCount, 1, 16, "the colour count") &&
                    in.Float(state.levelTime, "the level time") && in.Float(state.tipTime, "the tip time") &&
                    in.Float(state.sunInc[0], "the sun energy") && in.Float(state.sunInc[1], "the sun energy") &&
                    in.Float(state.sunInc[2], "the sun energy") &&
                    in.Int(state.stageIndex, 0, 6, "the stage index") &&
                    in.Int(listSize, 0, kMaxListValues, "the list size") &&
                    in.Ints(state.list, listSize, 0, kKindMusor, "a list value") &&
                    in.Ints(state.colours, state.colourCount, 0, 15, "a colour") &&
                    in.Ints(state.kinds, state.width * state.height, kNoSquare, kKindMusor, "a kind") &&
                    in.Ints(state.codes, (state.width + 2) * (state.height + 2), 0, kKindMusor, "a cell code") &&
                    in.AtEnd();
    if (!ok) {
        reason = in.Reason();
        return false;
    }
    // A square stands only in a cell of the level.
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            // Kinds are stored column by column. Codes carry a one-cell border, hence the +1
            // shifts. On a 2×3 board, cell (1,2) is kind index 5 and code index 13.
            const int kind = state.kinds[static_cast<std::size_t>(x * state.height + y)];
            const int code = state.codes[static_cast<std::size_t>((x + 1) * (state.height + 2) + y + 1)];
            if (kind != kNoSquare && code < 1) {
                reason = "a square stands outside the level's cells";
                return false;
            }
        }
    }
    return true;
}

} // namespace

// ------------------------------------------------------------------- falling

void GameField::RunFalling(float startSpeed, float delayStep, float newDelayStep)
{
    // While falling is disabled, nothing is planned and nothing moves; LoadBoardState turns it off
    // while it stops the board's controllers.
    if (!_fallEnabled)
        return;
    SetBlocked(true, "GameField::RunFalling");
    // Each refill owed as a line uses up one of _forcedRefills.
    if (_forcedRefills >= 1) {
        PlanRefill(true);
        _forcedRefills -= 1;
    } else {
        PlanRefill(false);
    }
    UpdateKindMap();
    _checkAfterFall = true;
    _fallAgain = false;

    // Moves are recorded in after, so _kinds keeps the squares' present cells for the rest of the
    // loop; after is copied back once every column is planned.
    int after[LevelGrid::kSide][LevelGrid::kSide];
    std::copy(&_kinds[0][0], &_kinds[0][0] + LevelGrid::kSide * LevelGrid::kSide, &after[0][0]);
    std::vector<SquareFall*> falls;
    const float cell = static_cast<float>(_cellSize);

    for (int x = 0; x < _width; ++x) {
        // top is the column's highest level cell; a column without cells is skipped.
        int top = -1;
        for (int y = 0; y < _height; ++y)
            if (_levelGrid.IsCell(x, y))
                top = y;
        if (top < 0)
            continue;
        const float columnX = static_cast<float>(x) * cell;
        // write is the lowest cell a falling square may take next. It never passes read, because
        // read is itself a cell. delay grows for each fall in the column, so the falls are
        // staggered.
        int write = 0;
        float delay = 0.0f;
        bool columnMoved = false;
        for (int read = 0; read <= top; ++read) {
            const int kind = _kinds[x][read];
            if (!_levelGrid.IsCell(x, read) || kind == kNoSquare)
                continue;
            // Cells below a fixed square cannot be reached from above, so landing resumes just
            // over it. columnMoved is set so the column's first new square plays its knock.
            if (IsNotFalling(kind)) {
                write = read + 1;
                columnMoved = true;
                continue;
            }
            while (!_levelGrid.IsCell(x, write))
                ++write;
            // Only a square with a gap below it moves. Take cells 0–3 holding [empty, A, empty,
            // B]: A drops from 1 to 0 and B from 3 to 1, leaving cells 2 and 3 for new squares.
            if (read > write) {
                after[x][write] = kind;
                after[x][read] = kNoSquare;
                if (Square* square = FindSquare(x, read)) {
                    auto* fall = new SquareFall(square, x, write, square->position,
                                                Vector3(columnX, static_cast<float>(write) * cell, square->position.z),
                                                this, square->alpha, 255.0f, delay, startSpeed, false);
                    fall->_playKnock = true;
                    falls.push_back(fall);
                    // With a delayStep of 0.02, the third moving square in a column waits 0.04.
                    delay += delayStep;
                    columnMoved = true;
                }
            }
            ++write;
        }

        // New squares wait stacked above the column's highest cell.
        const int above = top + 1;
        int made = 0;
        for (int y = write; y <= top; ++y) {
            if (!_levelGrid.IsCell(x, y) || after[x][y] != kNoSquare)
                continue;
            int kind = _plannedKinds[x][y];
            // In help mode the recorded list replaces the plan and is read cyclically; the index
            // wraps to 0 when it falls outside the list.
            if (_isHelpMode && !_helpRandoms.empty()) {
                if (_helpRandomIndex < 0 || _helpRandomIndex >= static_cast<int>(_helpRandoms.size()))
                    _helpRandomIndex = 0;
                kind = _helpRandoms[static_cast<std::size_t>(_helpRandomIndex++)];
            }
            // A negative kind makes no square. For example, kToFill is left in the plan when there
            // are no colours to draw.
            if (kind < 0)
                continue;
            after[x][y] = kind;
            const float startY = static_cast<float>(above + made) * cell;
            Square* square = AddSquare(std::make_unique<Square>(x, above + made, columnX, startY, kind));
            auto* fall = new SquareFall(square, x, y, square->position,
                                        Vector3(columnX, static_cast<float>(y) * cell, square->position.z), this,
                                        square->alpha, 255.0f, delay, startSpeed, false);
            // Only the column's first new square knocks, and only if something below it moved or a
            // fixed square stood there.
            if (made == 0 && columnMoved)
                fall->_playKnock = true;
            falls.push_back(fall);
            delay += newDelayStep;
            ++made;
        }
    }
    for (SquareFall* fall : falls)
        AddController(fall);

    // _kinds now holds the board as it will be once everything lands. A true result from
    // CheckMatch3 means a line will form, so the falls are retimed to land together.
    std::copy(&after[0][0], &after[0][0] + LevelGrid::kSide * LevelGrid::kSide, &_kinds[0][0]);
    if (!falls.empty() && CheckMatch3(true, true, true))
        PlanLanding(falls, startSpeed);

    // When nothing falls, the board is checked at once.
    if (falls.empty()) {
        WriteTrace("Point 2");
        CheckMatch3(false, false, true);
    } else {
        WriteTrace("Point 1");
    }
}

void GameField::PlanLanding(const std::vector<SquareFall*>& falls, float startSpeed)
{
    // The lowest cell of each column that the coming line will empty.
    int lowestEmpty[LevelGrid::kSide];
    for (int x = 0; x < LevelGrid::kSide; ++x) {
        lowestEmpty[x] = LevelGrid::kSide;
        for (int y = 0; x < _width && y < _height; ++y) {
            if (_levelGrid.IsCell(x, y) && _kinds[x][y] == kNoSquare) {
                lowestEmpty[x] = y;
                break;
            }
        }
    }
    // Everything lands together with the longest fall.
    const float g = SquareFall::kGravity;
    const float v = startSpeed;
    float height = 0.0f;
    for (const SquareFall* fall : falls)
        height = std::max(height, fall->_start.y - fall->_target.y);
    // together is the positive root of g·t²/2 − v·t = height. With v = 0 it is √(2·height/g).
    const float together = (std::sqrt(4.0f * v * v + 8.0f * height * g) + 2.0f * v) / (2.0f * g);

    for (SquareFall* fall : falls) {
        // _handOver is set on every fall, including those left with their own timing below.
        fall->_handOver = true;
        // A fall is retimed only if it lands at or above its column's lowest empty cell. A column
        // with no empty cell keeps kSide, so none of its falls are retimed.
        if (fall->_targetX < 0 || fall->_targetX >= LevelGrid::kSide || fall->_targetY < lowestEmpty[fall->_targetX])
            continue;
        // The fall's wait is taken as minus its _t; tau is then the time left for the fall itself
        // to reach together.
        const float delay = -fall->_t;
        const float tau = together - delay;
        // A fall that cannot land by then keeps its own timing.
        if (!(tau > 0.0f))
            continue;
        const float h = fall->_start.y - fall->_target.y;
        // This speed makes h = speed·tau + g·tau²/2, so the fall lands at together. If gravity
        // alone would arrive sooner, the speed becomes 0 and the start is delayed by together −
        // √(2h/g), the free-fall time.
        float speed = (h - g * tau * tau / 2.0f) / tau;
        if (speed < 0.0f) {
            speed = 0.0f;
            fall->_t = -(together - std::sqrt(8.0f * g * h) / (2.0f * g));
        }
        fall->_speed = speed;
        fall->ComputeTiming();
        fall->_halveBounce = true;
    }
}

// -------------------------------------------------------------------- refill

void GameField::PlanRefill(bool wantMatch)
{
    UpdateKindMap();
    Player& player = ActivePlayer();
    // Reckoned in 64 bits: a late cycle times its step would overflow an
    // int. Below 0 it allows nothing, as 0 does.
    const long long reckoned = static_cast<long long>(gameInfo.GetMaxTrashOnField()) +
                               (static_cast<long long>(player.cycle) - 2) * gameInfo.GetAddMaxTrashOnCycle();
    int allowance = static_cast<int>(
        std::clamp<long long>(reckoned, 0, std::max(0, gameInfo.GetAbsoluteMaxTrashOnField())));

    // Every column's squares drop to its bottom; the cells above are to fill.
    for (int x = 0; x < _width; ++x) {
        int write = 0;
        // Each square with a non-negative kind is packed onto the column's lowest level cells, in
        // order, stepping over non-cells. Level cells left above it become kToFill.
        for (int y = 0; y < _height; ++y) {
            while (write < _height && !_levelGrid.IsCell(x, write))
                ++write;
            if (_kinds[x][y] >= 0 && write < _height)
                _kinds[x][write++] = _kinds[x][y];
        }
        for (int y = write; y < _height; ++y)
            if (_levelGrid.IsCell(x, y))
                _kinds[x][y] = kToFill;
    }
    // Each attempt restarts from this packed board.
    int compacted[LevelGrid::kSide][LevelGrid::kSide];
    std::copy(&_kinds[0][0], &_kinds[0][0] + LevelGrid::kSide * LevelGrid::kSide, &compacted[0][0]);
    // Musor already on the board counts against the allowance, which can go below zero and then
    // allows none.
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            if (_kinds[x][y] == kKindMusor)
                --allowance;

    // A colour index, never the last one again while there is another.
    const auto drawColour = [this](bool avoidRepeat) {
        const auto draw = [this]() {
            // Assuming a draw between 0 and 32767, this gives 0 to _chipCount−1; with four
            // colours, 32767 maps to 3.999 and truncates to 3.
            return static_cast<int>(static_cast<float>(RandomInt()) / 32767.0f *
                                    (static_cast<float>(_chipCount) - 0.001f));
        };
        int i = draw();
        // With one colour the repeat rule is skipped, otherwise the loop could not end.
        // _lastColourIndex carries over between calls.
        while (avoidRepeat && _chipCount > 1 && i == _lastColourIndex)
            i = draw();
        _lastColourIndex = i;
        return _chips[std::clamp(i, 0, 15)];
    };
    const auto restore = [this, &compacted]() {
        std::copy(&compacted[0][0], &compacted[0][0] + LevelGrid::kSide * LevelGrid::kSide, &_kinds[0][0]);
    };

    if (_chipCount >= 1 && !wantMatch) {
        bool placedMusor = false;
        // The allowance is spent by every musor drawn, in any attempt: an
        // attempt that is drawn again does not give it back.
        for (int attempt = 0; attempt < kQuietAttempts; ++attempt) {
            restore();
            placedMusor = false;
            for (int x = 0; x < _width; ++x) {
                for (int y = 0; y < _height; ++y) {
                    if (_kinds[x][y] != kToFill)
                        continue;
                    _kinds[x][y] = drawColour(true);
                    // trash is 0 for about one draw in _musorStep; with a step of 10, only draws
                    // below about 3277 give 0.
                    const int trash = static_cast<int>(static_cast<float>(RandomInt()) / 32767.0f *
                                                       (static_cast<float>(_musorStep) - 0.001f));
                    // At most one musor per attempt, only from cycle 2 onward, and only while
                    // allowance remains.
                    if (trash == 0 && player.cycle > 1 && allowance > 0 && !placedMusor) {
                        _kinds[x][y] = kKindMusor;
                        --allowance;
                        placedMusor = true;
                    }
                }
            }
            // Help mode keeps the first drawing. Otherwise the board is redrawn while it makes a
            // line.
            if (_isHelpMode || !CheckMatch3(true, true, false))
                break;
        }
        // The step is reset only when the attempt that stands placed a musor.
        if (placedMusor)
            _musorStep = _qMusor;
    } else if (_chipCount >= 1) {
        // Colours may repeat here and no musor is drawn; redrawing stops once a line forms.
        for (int attempt = 0; attempt < kChainAttempts; ++attempt) {
            restore();
            for (int x = 0; x < _width; ++x)
                for (int y = 0; y < _height; ++y)
                    if (_kinds[x][y] == kToFill)
                        _kinds[x][y] = drawColour(false);
            if (_isHelpMode || CheckMatch3(true, true, false))
                break;
        }
    }
    // RunFalling reads the new squares' kinds from _plannedKinds, cell by cell.
    std::copy(&_kinds[0][0], &_kinds[0][0] + LevelGrid::kSide * LevelGrid::kSide, &_plannedKinds[0][0]);
}

// --------------------------------------------------------- saved board state

void GameField::LoadBoardState(const std::string& fileName)
{
    std::string text;
    // The preset reason covers a file that cannot be read. ReadBoardState overwrites it with its
    // own reason, and success clears it; on any failure the board is left as it was.
    std::string reason = "it cannot be read";
    BoardState state;
    if (ReadWholeFile(fileName, text) && ReadBoardState(text, state, reason))
        reason.clear();
    if (!reason.empty()) {
        LogError("GameField", "The board state \"" + fileName + "\" is not loaded: " + reason);
        return;
    }

    // Nothing may hold a square of the old board, and nothing that ends
    // now may check or fall.
    _matchEnabled = false;
    _fallEnabled = false;
    for (const char* controllerName :
         BoardControllerNames::With(BoardControllerNames::kMoving | BoardControllerNames::kHoldsSquare))
        StopControllerEverywhere(controllerName);
    // A zero-time update lets the stopped controllers end while matching and falling are still
    // off.
    kernel.Update(0.0f);
    _matchEnabled = true;
    _fallEnabled = true;
    _idleTime = 0.0f;

    _width = state.width;
    _height = state.height;
    _elapsed = state.elapsed;
    _chipCount = state.colourCount;
    _levelTime = state.levelTime;
    _tipTime = state.tipTime;
    // The three sun energies go to _sunInc[4] through _sunInc[6].
    std::copy(std::begin(state.sunInc), std::end(state.sunInc), _sunInc + 4);
    _stageIndex = state.stageIndex;
    // Outside the help mode the list is read and left.
    if (_isHelpMode) {
        _helpRandoms = state.list;
        _helpRandomIndex = 0;
    }
    // Only the first colourCount entries of _chips change; the rest keep their old values.
    std::copy(state.colours.begin(), state.colours.end(), _chips);
    _levelGrid.Clear();
    std::size_t next = 0;
    // Codes are read with their border, from −1 to width and −1 to height, column by column; that
    // is exactly (width+2)·(height+2) values.
    for (int x = -1; x <= _width; ++x)
        for (int y = -1; y <= _height; ++y)
            _levelGrid.Set(x, y, state.codes[next++]);
    // The whole grid is cleared, so no kinds from a larger earlier board survive.
    for (int x = 0; x < LevelGrid::kSide; ++x)
        std::fill(std::begin(_kinds[x]), std::end(_kinds[x]), kNoSquare);
    next = 0;
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            _kinds[x][y] = state.kinds[next++];

    DeleteAllSquares();
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            if (_kinds[x][y] != kNoSquare)
                AddSquare(std::make_unique<Square>(x, y, static_cast<float>(x * _cellSize),
                                                   static_cast<float>(y * _cellSize), _kinds[x][y]));
    _framePieces.clear();
    BuildBoardFrame();

    _isPlayerMove = false;
    // This drops the loaded squares into any gaps and refills empty cells, as after a match;
    // _isPlayerMove is cleared first.
    RunFalling(-80.0f, 0.02f, 0.02f);
    // This also covers the squares RunFalling just made, and every cell's fade is set to 255.
    for (const std::unique_ptr<Square>& square : _squares)
        square->alpha = 255.0f;
    for (auto& column : _cellFade)
        std::fill(std::begin(column), std::end(column), 255);
}

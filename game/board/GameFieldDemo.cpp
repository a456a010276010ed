// The demo: the board plays itself on the countries' levels. A demo cursor
// moves over the board along planned steps and presses where they end; after
// a while the demo moves on to another country.

#include "game/board/GameField.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/MainWindow.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/StringUtils.h"
#include "game/board/BoardPictures.h"
#include "game/board/Square.h"
#include "game/board/SquareKinds.h"
#include "game/state/ArtefactCatalogue.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/Message.h"
#include "gui/ResourceAccess.h"
#include "gui/ScreenImpl.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kStages = 7;
// Where the stage's "Menu" button is parked during the demo. StepDemo compares only the x
// coordinate with this point to tell whether something has put the button back.
const Point kDemoMenuAway(1000, 0);
const char* const kCountryGroups[kStages] = {"Phoenicia", "Babylon", "Egypt", "Carthage", "Rome", "Greece", "Troy"};

// 100 to 200 points a second: the cursor's approach.
float ApproachSpeed()
{
    return RandomUnit() * 100.0f + 100.0f;
}

// Looks up the layer "StageLayer_<stage>" and its "Menu" widget. Gives nullptr when there is no
// such layer, so every caller checks the result before using it.
Widget* StageMenuButton(int stage)
{
    Layer* layer = GUI.getLayer("StageLayer_" + IntToString(stage));
    return layer ? layer->getWidget("Menu") : nullptr;
}

} // namespace

// Stages outside 1..7 are only logged. A valid stage resets the board, loads a random level of
// that country and primes the player, the sun and the demo's cursor state, so that StepDemo can
// start planning on its first frame.
void GameField::RunDemo(int stage)
{
    if (stage < 1 || stage > kStages) {
        LogError("GameField", "RunDemo: stage " + IntToString(stage) + " is not a country (1 to 7); no demo");
        return;
    }
    _bannerTile = BoardPicture("#message_tile_texture");
    // The messages are loaded only when "nagText" is missing. If they still lack it, the banner
    // falls back to an empty TextBlock instead of failing.
    if (_messages.find("nagText") == _messages.end())
        LoadMessages();
    const auto nag = _messages.find("nagText");
    _bannerText = nag != _messages.end() ? nag->second : TextBlock();

    _stage = stage;
    if (Widget* menu = StageMenuButton(stage)) {
        // The flag keeps a second RunDemo from recording the parked position as the button's real
        // one. StopDemo clears the flag once it has moved the button back.
        if (!_demoMenuMoved) {
            _demoMenuPosition = menu->position;
            _demoMenuMoved = true;
        }
        menu->SetPosition(kDemoMenuAway);
    }
    AcceptMessage(Message("Reset"));

    gameInfo.SetDemoMode(true);
    Player& player = ActivePlayer();
    player.levelNotComp = true;
    player.hintsEnabled = false;
    _bannerShown = true;
    _bannerAlpha = 255.0f;
    _endLevelRunning = true;

    for (int i = 0; i < kBonusButtons; ++i)
        player.bonusCount[i] = RandomIndex(3) + 2;
    player.stage = stage;
    // The country's pieces, on the board and collected, are drawn.
    UploadArtefactElements(stage - 1);
    // Stage 1 picks a level from 1 to 5, and every other stage picks one from 1 to 9, before the
    // level file name is taken from gameInfo.
    player.level = stage == 1 ? RandomIndex(5) + 1 : RandomIndex(9) + 1;
    LoadLevel(gameInfo.getLevelFileName());
    AcceptMessage(Message("InitLevelView"));

    // The sun starts from zero and then takes 1 to 19 feeds of 4. The player's copy is set
    // afterwards so that both agree.
    _sunEnergy = 0.0f;
    _sunComplete = false;
    const int feeds = RandomIndex(19) + 1;
    for (int i = 0; i < feeds; ++i)
        AddSunEnergy(4);
    player.sunEnergy = _sunEnergy;

    FillBoard();
    // Every cell and frame piece is set to full alpha, so the board appears whole at once instead
    // of fading in.
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            _cellFade[x][y] = 255;
    for (FramePiece& piece : _framePieces)
        piece.alpha = 255;

    AcceptMessage(Message("SetActive", 1));
    _demoStepTime = 0.0f;
    _isDemo = true;
    _endLevelRunning = true;
    SetBlocked(false, "GameField::RunDemo");
    _demoStepIndex = 0;
    _demoSteps.clear();
    // The first planned step starts from this point, because DemoPlanner begins at _demoCursor.
    _demoCursor = Point(400, 300);
    _checkMovesPending = false;
    _demoBoardTime = 0.0f;
    // This snapshot makes StepDemo report only key presses made after the demo began.
    _demoKeyPresses = g_keyPresses;
}

void GameField::StopDemo()
{
    Reset();
    gameInfo.SetDemoMode(false);
    AcceptMessage(Message("SetActive", 0));
    _isDemo = false;
    _bannerShown = false;
    _demoSteps.clear();
    _demoStepIndex = 0;
    // The button is moved back only if RunDemo parked it. The flag is cleared either way, so the
    // next RunDemo saves the position afresh.
    if (_demoMenuMoved) {
        if (Widget* menu = StageMenuButton(_stage))
            menu->SetPosition(Point(_demoMenuPosition.x, 600 - _demoMenuPosition.y));
        _demoMenuMoved = false;
    }
}

namespace {

// Plans cursor steps from a start point; each step ends within 4 points of
// a cell's centre or at a given point.
class DemoPlanner {
public:
    // The planner holds references to the field and the step list, so it must not outlive them. _x
    // and _y track the end of the last planned step, which makes each new step start where the
    // previous one stopped.
    DemoPlanner(GameField& field, std::vector<DemoStep>& steps, const Point& from)
        : _field(field), _steps(steps), _x(static_cast<float>(from.x)), _y(static_cast<float>(from.y))
    {
    }

    void ToPoint(float x, float y, float speed)
    {
        DemoStep step;
        SetCurveKeys(step.x, {_x, x});
        SetCurveKeys(step.y, {_y, y});
        // A step that stays in place ends in one second's part of the speed.
        const float distance = std::max(1.0f, std::hypot(x - _x, y - _y));
        // StepDemo advances a step by dt * rate until the sum reaches 1, so a step lasts distance
        // / speed seconds. For example, 300 points at 150 points a second gives a rate of 0.5, and
        // the step takes 2 seconds.
        step.rate = speed / distance;
        _steps.push_back(std::move(step));
        _x = x;
        _y = y;
    }

    void ToCell(const Point& cell, float speed)
    {
        const int size = _field._cellSize;
        // The jitter runs from -4 to +3 around the centre. With a cell size of 40, an origin of
        // 100 and cell.x = 2, the x coordinate falls between 196 and 203.
        const int j1 = RandomIndex(8);
        const int j2 = RandomIndex(8);
        ToPoint(static_cast<float>(_field._originX + cell.x * size + size / 2 - 4 + j1),
                static_cast<float>(_field._originY + cell.y * size + size / 2 - 4 + j2), speed);
    }

    void ToButton(int button, float speed)
    {
        const HoverRect& rect = _field._bonusButtons[button];
        ToPoint(rect.left + 18.0f, rect.top + 22.0f, speed);
    }

private:
    GameField& _field;
    std::vector<DemoStep>& _steps;
    float _x;
    float _y;
};

// A random entry of the cells, or none for an empty list.
bool PickCell(const std::vector<Point>& cells, Point& cell)
{
    if (cells.empty())
        return false;
    cell = cells[static_cast<std::size_t>(RandomIndex(static_cast<int>(cells.size())))];
    return true;
}

} // namespace

// Plans in a fixed order: the bomb (1 in 19, when one is left), the charged sun (1 in 3), the
// flash (1 in 19), and otherwise an ordinary move. The first branch that plans anything returns; a
// branch that finds no target falls through to the next.
void GameField::PlanDemoMove()
{
    const Player& player = ActivePlayer();
    DemoPlanner plan(*this, _demoSteps, _demoCursor);

    // The bomb, dropped on the deepest bonus or artefact piece.
    if (RandomIndex(19) == 0 && player.bonusCount[kBombButton] >= 1) {
        // The level's cells serve only to check that the board has any cell at all. The first of
        // them that PickCell returns remains the target when no square qualifies.
        std::vector<Point> levelCells;
        for (int x = 0; x < _width; ++x)
            for (int y = 0; y < _height; ++y)
                if (_levelGrid.At(x, y) != 0)
                    levelCells.emplace_back(x, y);
        Point target;
        if (PickCell(levelCells, target)) {
            UpdateKindMap();
            int deepest = -1;
            for (const std::unique_ptr<Square>& square : _squares) {
                if (square->kind < 0x40 || square->kind > 0x9F)
                    continue;
                int depth = 0;
                // The depth counts the unbroken cells above the square in its column. The target
                // then starts at the top of that run and moves down at most two rows while cells
                // continue, never past _height - 2. Only a strictly greater depth replaces the
                // target, so on a tie the earlier square in _squares wins.
                while (depth < _height && _levelGrid.IsCell(square->x, square->y - depth - 1))
                    ++depth;
                int row = square->y - depth;
                for (int k = 0; k < 2; ++k)
                    if (row < _height - 2 && _levelGrid.IsCell(square->x, row + 1))
                        ++row;
                if (depth > deepest) {
                    deepest = depth;
                    target = Point(square->x, row);
                }
            }
            // Two steps are planned: a press on the bomb button, then a press on the target cell.
            plan.ToButton(kBombButton, ApproachSpeed());
            plan.ToCell(target, ApproachSpeed());
            return;
        }
    }

    // The charged sun.
    if (RandomIndex(3) == 0 && _sunComplete) {
        plan.ToPoint(static_cast<float>(_sunPosition.x + 50), static_cast<float>(_sunPosition.y + 50), ApproachSpeed());
        return;
    }

    // The flash, on a chip of the kind the most squares show.
    if (RandomIndex(19) == 0 && player.bonusCount[kFlashButton] > 0) {
        // Only kinds 0x00 to 0x2F are counted. Because the map is ordered and a count must be
        // strictly greater to win, a tie goes to the smallest kind.
        std::map<int, int> counts;
        for (const std::unique_ptr<Square>& square : _squares)
            if (square->kind >= 0 && square->kind < 0x30)
                ++counts[square->kind];
        int kind = -1;
        int most = 0;
        for (const auto& entry : counts)
            if (entry.second > most) {
                most = entry.second;
                kind = entry.first;
            }
        std::vector<Point> cells;
        for (const std::unique_ptr<Square>& square : _squares)
            if (square->kind == kind && _levelGrid.IsCell(square->x, square->y))
                cells.emplace_back(square->x, square->y);
        Point target;
        if (PickCell(cells, target)) {
            plan.ToButton(kFlashButton, ApproachSpeed());
            plan.ToCell(target, ApproachSpeed());
            return;
        }
    }

    // A move; one that lowers a bonus or an artefact piece goes first.
    const std::list<MoveRecord> found = FindMoves();
    // When there are no moves, nothing is planned. StepDemo finds its step list still exhausted
    // and calls this function again on the next frame.
    if (found.empty())
        return;
    std::vector<Point> pieces;
    for (const std::unique_ptr<Square>& square : _squares)
        if (square->kind >= 0x41 && square->kind <= 0x9F)
            pieces.emplace_back(square->x, square->y);
    std::vector<MoveRecord> moves(found.begin(), found.end());
    // Thirty-two random pair swaps mix the moves. The last move, in the mixed order, whose column
    // x1 or x2 holds a piece at or below y1 is chosen; when no move qualifies, the first move is
    // taken.
    for (int k = 0; k < 32; ++k) {
        const std::size_t a = static_cast<std::size_t>(RandomIndex(static_cast<int>(moves.size())));
        const std::size_t b = static_cast<std::size_t>(RandomIndex(static_cast<int>(moves.size())));
        std::swap(moves[a], moves[b]);
    }
    MoveRecord chosen = moves.front();
    for (const MoveRecord& move : moves)
        for (const Point& piece : pieces)
            if ((move.x1 == piece.x || move.x2 == piece.x) && move.y1 <= piece.y)
                chosen = move;
    // The cursor presses (x2, y2) first, then moves to (x1, y1) more slowly, at 50 to 100 points a
    // second.
    plan.ToCell(Point(chosen.x2, chosen.y2), ApproachSpeed());
    plan.ToCell(Point(chosen.x1, chosen.y1), RandomUnit() * 50.0f + 50.0f);
}

void GameField::NoteDemoInput()
{
    if (_isDemo)
        PostMessage(Message("DemoInput", "press", _stage));
}

bool GameField::StepDemo(float dt)
{
    // A false result tells the caller that the demo did not handle this frame.
    if (!_isDemo || !_isActive)
        return false;

    if (g_keyPresses != _demoKeyPresses)
        NoteDemoInput();
    _demoKeyPresses = g_keyPresses;
    // The screen's fade puts the stage's "Menu" button back where the layer
    // has it: the demo keeps it off the screen.
    if (_demoMenuMoved)
        if (Widget* menu = StageMenuButton(_stage))
            if (menu->position.x != kDemoMenuAway.x)
                menu->SetPosition(kDemoMenuAway);

    if (_bannerShown) {
        // The banner fades at 128 per second, going from 255 to 0 in about two seconds.
        _bannerAlpha = std::max(0.0f, _bannerAlpha - dt * 128.0f);
        // While the board is blocked, the cursor holds still, but the board's demo time keeps
        // running.
        if (!_isBlocked) {
            Player& player = ActivePlayer();
            // The level timer is held back so that the level cannot run out of time during the
            // demo.
            player.levelTime = 0.0f;
            player.timeToLevel = 100.0f;
            _elapsed = 0.0f;
            // Mouse input is opened only around the demo's own MouseMove, MouseDown and MouseUp
            // calls and is closed again below.
            _canAcceptMouse = true;
            if (_demoStepIndex < static_cast<int>(_demoSteps.size())) {
                const DemoStep& step = _demoSteps[static_cast<std::size_t>(_demoStepIndex)];
                _demoStepTime += dt * step.rate;
                if (_demoStepTime >= 1.0f) {
                    _demoCursor = Point(static_cast<int>(step.x.getGlobalFrame(1.0f)),
                                        static_cast<int>(step.y.getGlobalFrame(1.0f)));
                    MouseDown(_demoCursor);
                    MouseUp(_demoCursor);
                    // The negative start makes a pause: for 0.3 / rate seconds the cursor neither
                    // moves nor presses before the next step begins.
                    _demoStepTime = -0.3f;
                    ++_demoStepIndex;
                } else if (_demoStepTime >= 0.0f) {
                    const float t = ease(_demoStepTime, 0.4f, 0.6f);
                    _demoCursor = Point(static_cast<int>(step.x.getGlobalFrame(t)),
                                        static_cast<int>(step.y.getGlobalFrame(t)));
                    MouseMove(_demoCursor);
                }
            }
            // This also runs when the step list is empty, so the first planning happens on the
            // first unblocked frame.
            if (_demoStepIndex >= static_cast<int>(_demoSteps.size())) {
                _demoSteps.clear();
                PlanDemoMove();
                _demoStepIndex = 0;
            }
            _canAcceptMouse = false;
        }
        // Once the demo time passes kDemoBoardTime, the banner is hidden. The other branch then
        // darkens the screen again and moves on when the darkness is full.
        _demoBoardTime += dt;
        if (_demoBoardTime > kDemoBoardTime)
            _bannerShown = false;
    } else {
        _bannerAlpha += dt * 128.0f;
        if (_bannerAlpha > 255.0f)
            MoveDemoOn();
    }

    if (_highlightSquare) {
        _highlightClock += dt;
        // While a square stays highlighted, its highlight is replayed every 2.5 seconds.
        if (_highlightClock > 2.5f) {
            _highlightClock = 0.0f;
            Square::PlayHighlight(_highlightSquare);
        }
    }
    _artefactFlashTime -= dt;
    if (_artefactFlashTime < 0.0f)
        StartArtefactFlash();
    _effectClock += dt;
    return true;
}

void GameField::MoveDemoOn()
{
    // The stage is read before StopDemo, and its country group is released afterwards.
    const int stage = _stage;
    StopDemo();
    if (stage >= 1 && stage <= kStages)
        GuiResources::ReleaseGroup(kCountryGroups[stage - 1]);
    // The stage's pictures are grouped under its layer's name, and the layer
    // being left is the current one, which is on no stack.
    const std::string leaving = Screen.GetTopLayerName();
    if (!leaving.empty())
        GuiResources::ReleaseGroup(leaving);
    Screen.ReleaseLayerResources();
    Screen.ClearLayers();
    // The next stage ranges from 1 to 6, so Troy is never chosen here, and the current stage may
    // come up again.
    const int next = RandomIndex(6) + 1;
    const std::string layerName = "StageLayer_" + IntToString(next);
    GuiResources::UploadGroup(layerName);
    Layer* layer = GUI.getLayer(layerName);
    // If the layer is missing, the function returns with the old layers already cleared and the
    // demo stopped.
    if (!layer) {
        LogError("GameField", "The demo cannot move on: no layer " + layerName);
        return;
    }
    Screen.SetLayer(layer);
    if (Widget* board = layer->getWidget("GameField"))
        board->AcceptMessage(Message("RunDemo", next));
    _bannerAlpha = 255.0f;
}

// The board: construction, geometry, its squares and its controllers by name.

#include "game/board/GameField.h"

#include "engine/render/Sprite.h"
#include "engine/resources/ResourceManager.h"
#include "game/board/BoardPictures.h"
#include "game/board/ChipKnockClock.h"
#include "game/board/FieldController.h"
#include "game/board/GameFieldObserver.h"
#include "game/board/Square.h"
#include "game/board/SquareKinds.h"
#include "game/board/effects/FieldEffect.h"
#include "game/state/GameInfo.h"
#include "gui/GameFieldHook.h"
#include "gui/StringTable.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"

#include <algorithm>

namespace {

// A registered picture, flagged to stay loaded unless a country's; null
// when none is registered.
Sprite* KeptTexture(const std::string& name)
{
    return KeptBoardPicture(name);
}

// A picture loaded from its file, the board's own.
OwnedSprite LoadedSprite(const std::string& fileName)
{
    // keepLoaded is set only on a sprite that loaded; a failed load is returned empty.
    OwnedSprite sprite = LoadSpriteFile(fileName);
    if (sprite)
        sprite->keepLoaded = true;
    return sprite;
}

// Sets every cell of a W by H array, one column at a time.
template <typename T, std::size_t W, std::size_t H>
void FillGrid(T (&grid)[W][H], T value)
{
    for (auto& column : grid)
        std::fill(std::begin(column), std::end(column), value);
}

} // namespace

const char* const GameField::kTraceSource = ".\\GameField.cpp";

Player& ActivePlayer()
{
    // The player whose name gameInfo holds is the one every other call acts on.
    return gameInfo.GetPlayer(gameInfo.getName());
}

Widget* CreateGameFieldWidget(const TiXmlElement* element)
{
    return CreateWidgetOfKind<GameField>(element);
}

void InstallGameFieldCreator()
{
    SetGameFieldCreator(&CreateGameFieldWidget);
}

GameField::GameField(const std::string& widgetName, const TiXmlElement* /*element*/) : Widget(widgetName)
{
    // 1. Counters, flags and pointers start empty, but for these.
    FillGrid(_kinds, kNoSquare);
    FillGrid(_plannedKinds, kNoSquare);
    // Each cell's fade starts at 128.
    FillGrid(_cellFade, 128);
    std::fill(std::begin(_pieceGlow), std::end(_pieceGlow), 0.0f);
    _chain5Moves = gameInfo.GetChain5();
    _chain9Moves = gameInfo.GetChain9();
    _chain12Moves = gameInfo.GetChain12();
    _pointsPerLife = gameInfo.GetLifeBonusScores();
    SetCurveKeys(_heartCurve, {1.0f, 1.0f, 2.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    ChipKnockClock::Reset();

    // 2. to 5. Pictures and texts.
    _babylonTorches = KeptTexture("#BabylonFakely");
    _babylonMask = KeptTexture("#BabylonMask");
    _flashTexture = KeptTexture("#flash");
    _lightSprite = LoadedSprite(".\\Textures\\Particles\\light.jpg");
    _stageText = GetText("Stage");
    _noMovesText = GetText("NoMovesReshuffle");
    _timeOutText = GetText("HarryUpTimeIsOut");
    _levelCompleteText = GetText("LevelComplete");
    _youLoseLifeText = GetText("YouLoseLife");
    LoadMessages();
    // The tip texts are read in the order of these names.
    const char* const tips[kBonusButtons] = {"SwapBonusTip1", "SwapBonusTip2", "BombBonusTip", "FlashBonusTip"};
    for (int i = 0; i < kBonusButtons; ++i)
        _bonusTips[i] = GetMessageText(tips[i]);
    _sunBorder = KeptTexture("#SunBorder");
    _sunBorderSmall = KeptTexture("#SunBorderSmall");
    _troyWheel = KeptTexture("#koleso_troy");
    _romeOrnament = KeptTexture("#ShtuchkaRome");
    _timerEmpty = KeptTexture("#timer_empty");
    _fireflySprite = LoadedSprite("textures\\Fields\\firefly.tga");

    // 6. The ornaments at rest until a level's frame replaces them.
    SetUpSwingPieces();

    // 7.
    SetCanAcceptMouse(true, "_canAcceptMouse = ", "GameField::GameField");

    // 8. The remaining pictures.
    LoadPictures();
    _sunPosition = Point(90, 67);

    // 9. to 12.
    SetUpBonusButtons();
    // The widget covers the whole 800 by 600 screen.
    SetRect(0, 0, 800, 600);
    _observer = new GameFieldObserver(this);
    // The observer runs through the kernel; the destructor stops it along with every other
    // controller of this board.
    kernel.AddController(_observer);
    _idleTime = 0.0f;
    LoadLevNameMap();
}

int GameField::PlayedStage() const
{
    // Until the board has a stage of 1 or more, the player's stage is used.
    return _stage >= 1 ? _stage : ActivePlayer().stage;
}

GameField::~GameField()
{
    // Nothing that runs may reach the board or its squares from here on.
    kernel.StopControllersOf(this);
    // The pointers into the squares are cleared before _squares releases them.
    _observer = nullptr;
    _fieldEffects.clear();
    _highlightSquare = _swapFirst = _swapSecond = nullptr;
    _squares.clear();
}

void GameField::LoadPictures()
{
    _squaresTexture = KeptTexture("#squares_texture");
    _timerTexture = KeptTexture("#timer_texture");
    _arrowTexture = KeptTexture("#ARROW");
    _arrowSmallTexture = KeptTexture("#ARROW_SMALL");
    _livesTexture = KeptTexture("#lives");
    _piecesTexture = KeptTexture("#squarePieces");
    _piecesTexture2 = KeptTexture("#squarePieces2");
    _fieldBg3 = KeptTexture("#FieldBG_3");
    _energyTexture = KeptTexture("#Energy");
    _scopeTexture1 = KeptTexture("#scope_tex1");
    _cursorSprite = LoadedSprite("textures\\board_pointer.tga");
}

void GameField::SetUpSwingPieces()
{
    _swingPieces.clear();
    // This places six pieces of kind 1 along y 80, at x 369, 435, 501, 567, 633 and 699.
    for (int x = 369; x < 765; x += 66)
        _swingPieces.emplace_back(x, 80, 1);
    for (const Point& p : {Point(140, 208), Point(141, 71), Point(53, 140), Point(224, 144)})
        _swingPieces.emplace_back(p.x, p.y, 2);
}

void GameField::SetUpBonusButtons()
{
    // Index = stock bonus: 0 flash, 1 time, 2 swap, 3 bomb.
    const struct {
        int x, y, picture;
    } places[kBonusButtons] = {{207, 51, 0}, {32, 52, 3}, {33, 143, 2}, {206, 143, 1}};
    for (int i = 0; i < kBonusButtons; ++i) {
        HoverRect& button = _bonusButtons[i];
        button.left = static_cast<float>(places[i].x);
        button.top = static_cast<float>(places[i].y);
        button.picture = places[i].picture;
        button.state = HoverRect::kIdle;
        button.count = 0;
        // Buttons take whatever _cellSize holds at construction.
        button.size = _cellSize;
    }
}

// ------------------------------------------------------------ controllers

std::string GameField::ControllerName(const std::string& controllerName) const
{
    // The board's widget name and the controller's name are joined by an underscore.
    return name + "_" + controllerName;
}

FieldController* GameField::OwnController(IController* controller, const std::string& ownName) const
{
    // A controller matches only if it is a FieldController of this board with that own name; all
    // others are ignored.
    auto* own = dynamic_cast<FieldController*>(controller);
    return own && own->Field() == this && own->OwnName() == ownName ? own : nullptr;
}

void GameField::StopController(const std::string& controllerName)
{
    // Every matching controller in kernel.Active() is flagged, so duplicates are all stopped.
    for (IController* controller : kernel.Active())
        if (FieldController* own = OwnController(controller, controllerName))
            own->_finished = true;
}

void GameField::PauseController(const std::string& controllerName)
{
    for (IController* controller : kernel.Active())
        if (FieldController* own = OwnController(controller, controllerName))
            own->_paused = true;
}

void GameField::ResumeController(const std::string& controllerName)
{
    for (IController* controller : kernel.Active())
        if (FieldController* own = OwnController(controller, controllerName))
            own->_paused = false;
}

void GameField::StopControllerEverywhere(const std::string& controllerName)
{
    // Unlike StopController, this walks every controller through ForEachController and calls Stop
    // on each match.
    kernel.ForEachController([this, &controllerName](IController& controller) {
        if (FieldController* own = OwnController(&controller, controllerName))
            own->Stop();
    });
}

void GameField::AddController(FieldController* controller)
{
    kernel.AddController(controller);
}

void GameField::DrawEffectsByPass()
{
    // Passes are drawn 1 to 3, so _drawPass decides the layering; effects with any other pass are
    // not drawn here.
    for (int pass = 1; pass <= 3; ++pass) {
        // A copy: an effect may end while the list is drawn.
        const std::list<FieldEffect*> effects = _fieldEffects;
        for (FieldEffect* effect : effects)
            if (effect->_drawPass == pass)
                effect->Draw();
    }
}

// --------------------------------------------------------------- geometry

bool GameField::PointToCell(int px, int py, Point& cell) const
{
    // Points on or before the origin are outside. With origin (100, 50) and cell size 40, the
    // point (180, 95) gives cell (2, 1).
    if (px <= _originX || py <= _originY)
        return false;
    cell.x = (px - _originX) / _cellSize;
    cell.y = (py - _originY) / _cellSize;
    return cell.x < _width && cell.y < _height;
}

void GameField::SetOrigin(int x, int y)
{
    _originX = x;
    _originY = y;
}

void GameField::SetAnchorPoint(int x, int y)
{
    _sunOffset = Point(x, y);
}

// ---------------------------------------------------------------- squares

std::unique_ptr<Square> GameField::TakeSquare(Square* square)
{
    const auto found = std::find_if(_squares.begin(), _squares.end(),
                                    [square](const std::unique_ptr<Square>& s) { return s.get() == square; });
    if (found == _squares.end())
        return nullptr;
    // Every controller of this board is told before the square leaves, so it can drop its hold on
    // it.
    kernel.ForEachController([this, square](IController& controller) {
        auto* own = dynamic_cast<FieldController*>(&controller);
        if (own && own->Field() == this)
            own->OnSquareLeaving(square);
    });
    // The selection is cleared when the leaving square is the first one found at the selected
    // cell.
    if ((_isSelected || _isPressed) && FindSquare(_selectedCell.x, _selectedCell.y) == square)
        _isSelected = _isPressed = false;
    if (_highlightSquare == square)
        _highlightSquare = nullptr;
    if (_swapFirst == square)
        _swapFirst = nullptr;
    if (_swapSecond == square)
        _swapSecond = nullptr;
    // Ownership passes to the caller; null means the square was not on this board.
    std::unique_ptr<Square> taken = std::move(*found);
    _squares.erase(found);
    return taken;
}

void GameField::DeleteSquare(Square* square)
{
    // The returned pointer is dropped, which deletes the square.
    TakeSquare(square);
}

void GameField::DeleteAllSquares()
{
    // Each call erases the square it takes, so the front is always the next one.
    while (!_squares.empty())
        DeleteSquare(_squares.front().get());
}

Square* GameField::FindSquare(int x, int y) const
{
    // This returns the first square at these coordinates, found by a linear search.
    for (const std::unique_ptr<Square>& square : _squares)
        if (square->x == x && square->y == y)
            return square.get();
    return nullptr;
}

Square* GameField::AddSquare(std::unique_ptr<Square> square)
{
    // The board keeps ownership; the returned pointer stays valid until the square is taken.
    _squares.push_back(std::move(square));
    return _squares.back().get();
}

/*
 * Runs one tip's message box on the board. It places the box, fades it in, holds the board's
 * tip-paused controllers, and fades it out once the board sets _closeTip. The box starts owned by
 * this controller. Ownership passes to the board's layer if the layer accepts it. Detaching
 * handles both cases, and so do the hooks for a box deleted by its layer and for a board that is
 * gone. The board's flags _isShowMessage, _tipShown, _tipFade and _tipBoxValue are kept in step
 * with the box's life.
 */
#include "game/board/ShowMessage.h"

#include "engine/platform/InputState.h"
#include "engine/render/LogicalScreen.h"
#include "game/board/BoardControllerNames.h"
#include "game/board/GameField.h"
#include "game/screens/MessageBox.h"
#include "gui/GUIManager.h"
#include "gui/InputMap.h"
#include "gui/Layer.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/widgets/CheckBox.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a box near a point keeps from it.
constexpr int kAside = 40;
constexpr int kAbove = 60;
constexpr int kBelow = 90;

Layer* LayerOf(const GameField* field)
{
    return field && !field->layerName.empty() ? GUI.getLayer(field->layerName) : nullptr;
}

} // namespace

// Returns the box's top-left corner. If placeNear is false, the box is centred on the point: a 200
// by 100 box at (400, 300) gets (300, 250).
Point ShowMessage::PlaceBox(int x, int y, int w, int h, bool placeNear, int tipX)
{
    if (!placeNear)
        return Point(x - w / 2, y - h / 2);

    const bool offRight = x + w / 2 > kScreenWidth - 1;
    const bool offLeft = x - w / 2 < 1;
    int cx = x - w / 2;
    // A box that would leave the screen moves beside the point. If only the left edge is crossed,
    // it goes to the right of x, and by kAside more if its centre placing would start below 0. For
    // example, x 10 and w 200 give cx 50. Otherwise it goes to the left of x, ending kAside before
    // it.
    if (offRight || offLeft) {
        if (x + w / 2 < kScreenWidth)
            cx = x - w / 2 < 0 ? x + kAside : x;
        else
            cx = x - kAside - w;
    }

    int cy = 0;
    // The box goes below the point if it fits there, otherwise above it.
    if (y + h + kAbove < kScreenHeight) {
        cy = y + kAbove;
    } else if (y - h - kAside >= 0) {
        cy = y - h - kBelow;
    } else {
        // No room above or below: level with the point, moved aside when it
        // would cover it at a screen edge.
        cy = y - h / 2;
        // The box is moved aside only if it is centred on the tip's x, that is, on the point it
        // would hide.
        if (cx + w / 2 == tipX) {
            if (x - w / 2 < 0)
                cx = x + kAside;
            else if (x + w / 2 > kScreenWidth - 1)
                cx = x - kAside - w;
        }
    }
    return Point(cx, cy);
}

ShowMessage::ShowMessage(const std::string& tipName, int x, int y, GameField* field, bool placeNear)
    : FieldController("ShowMessage", field)
    , _tipName(tipName)
{
    field->_tipFade = 0.0f;

    _ownedBox = std::make_unique<MessageBox>(tipName);
    _box = _ownedBox.get();
    _box->name = kTipBoxName;
    // The check box, if there is one, is named so the input map and the board can find it; the
    // board keeps a pointer to it.
    if (CheckBox* check = _box->GetCheckBox())
        check->name = kTipBoxCheckName;
    field->_tipBoxValue = _box->GetCheckBox();

    const Point corner = PlaceBox(x, y, _box->size.x, _box->size.y, placeNear, field->_tipPosition.x);
    _box->SetPosition(corner);
    AttachBox();
    SetBoxAlpha(0);

    field->_isShowMessage = true;
    field->_closeTip = false;

    // The board's tip-held controllers are paused while the box is open; the destructor resumes
    // them.
    kernel.FlushPending();
    for (const char* held : BoardControllerNames::With(BoardControllerNames::kHeldByTip))
        field->PauseController(held);
}

void ShowMessage::AttachBox()
{
    GameField* field = _field;
    _box->parent = field;
    _box->parentName = field->name;
    field->children.push_back(_box);
    Layer* layer = LayerOf(field);
    // If the layer takes the widget, the layer owns it from now on. If not, the box stays owned
    // here and is freed in DetachBox.
    if (layer && layer->AddWidget(_box))
        _ownedBox.release();
    // Any earlier box under the same name is replaced in the input list. The current pointer
    // position is sent so the hover state is right from the first frame.
    g_inputWidgets.Remove(kTipBoxName);
    g_inputWidgets.Add(_box);
    _box->MouseMove(g_input.ScreenPoint());
}

void ShowMessage::UnlinkBox()
{
    if (!_field || !_box)
        return;
    auto& children = _field->children;
    children.erase(std::remove(children.begin(), children.end(), _box), children.end());
    // The board's check-box pointer is cleared only if it still points at this box's check box.
    if (_field->_tipBoxValue == _box->GetCheckBox())
        _field->_tipBoxValue = nullptr;
}

void ShowMessage::DetachBox()
{
    UnlinkBox();
    MessageBox* box = _box;
    // _box is cleared before any cleanup, so a second call does nothing.
    _box = nullptr;
    if (!box)
        return;
    // Input and layer entries are removed only if they are still this box, not a newer one with
    // the same name.
    if (g_inputWidgets.Find(kTipBoxName) == box)
        g_inputWidgets.Remove(kTipBoxName);
    box->parent = nullptr;
    if (_ownedBox) {
        _ownedBox.reset();
        return;
    }
    Layer* layer = LayerOf(_field);
    if (layer && layer->getWidget(kTipBoxName) == box)
        layer->RemoveWidget(kTipBoxName);
}

ShowMessage::~ShowMessage()
{
    DetachBox();
    if (!_field)
        return;
    _field->_isShowMessage = false;
    for (const char* held : BoardControllerNames::With(BoardControllerNames::kHeldByTip))
        _field->ResumeController(held);
}

void ShowMessage::SetBoxAlpha(int alpha)
{
    if (_box)
        _box->color = Color(255, 255, 255, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255)));
}

void ShowMessage::Update(float dt)
{
    if (!_field)
        return;
    if (!_field->_closeTip) {
        // Fade in: alpha is time times 510, so 0.25 s gives 127, until kFadeIn, when it is held at
        // 255.
        SetBoxAlpha(_time < kFadeIn ? static_cast<int>(_time * 510.0f) : 255);
        _time += dt;
        _field->_tipFade = _time;
        return;
    }
    // On the first closing frame the timer restarts from 0 for the fade-out.
    if (_closingNotStarted) {
        _time = 0.0f;
        _closingNotStarted = false;
        // A closing box takes no more input: it refuses presses (the input
        // map offers them to the board's children), and releases and keys
        // no longer reach it.
        if (_box)
            _box->SetActive(false);
        if (_box && g_inputWidgets.Find(kTipBoxName) == _box)
            g_inputWidgets.Remove(kTipBoxName);
    }
    // The released controllers are resumed and _tipShown is cleared on every closing frame, not
    // just the first.
    for (const char* released : BoardControllerNames::With(BoardControllerNames::kReleasedOnClose))
        _field->ResumeController(released);
    _field->_tipShown = false;
    // Fade out: alpha is 255 minus time times 1020, so 0.125 s gives 127, until kFadeOut, when it
    // is 0.
    SetBoxAlpha(_time < kFadeOut ? static_cast<int>(255.0f - _time * 1020.0f) : 0);
    _time += dt;
    _field->_tipFade = _time;
}

bool ShowMessage::IsFinished()
{
    if (_finished || !_field)
        return true;
    // The controller ends only after a closing has started and its fade-out time has passed.
    return _time > kFadeOut && _field->_closeTip && !_closingNotStarted;
}

void ShowMessage::OnWidgetDeleted(const Widget* widget)
{
    if (widget && widget == _box) {
        // Its layer deletes it: the board forgets it, and so does the tip.
        UnlinkBox();
        _box = nullptr;
        _finished = true;
        return;
    }
    FieldController::OnWidgetDeleted(widget);
}

void ShowMessage::OnFieldGone()
{
    // The board's layer deletes the box with the board.
    if (_box && g_inputWidgets.Find(kTipBoxName) == _box)
        g_inputWidgets.Remove(kTipBoxName);
    if (_box)
        _box->parent = nullptr;
    // A box the layer owns is forgotten. A box still owned here keeps its pointer, so DetachBox
    // can free it.
    if (!_ownedBox)
        _box = nullptr;
}

/*
 * Plays the artefact-collecting sequence on a board, then passes the artefact on to the shield
 * screen. On creation it fades out all tracks, plays a sample, turns the board's veil on at alpha
 * 0 and moves the current layer's "Menu" widget off screen, keeping its place. Update runs three
 * phases, each ending when _time reaches 1. Phase 1 grows the artefact's progress and the veil,
 * and phase 2 darkens the veil further. After the last phase, HandOver fades in the map track,
 * tells the "Shield" widget which artefact was taken, puts the menu back and leaves the Shield
 * layer as the screen's only layer.
 */
#include "game/board/ArtefactCollecting.h"

#include "engine/platform/HtmlLog.h"
#include "engine/render/LogicalScreen.h"
#include "engine/resources/ResourceManager.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/StringUtils.h"
#include "game/board/GameField.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ScreenImpl.h"

namespace {

const char* const kSource = "ArtefactCollecting";
const char* const kMenu = "Menu";
const char* const kShield = "Shield";
const Point kMenuAway(1000, 0);

} // namespace

ArtefactCollecting::ArtefactCollecting(GameField* field)
    : FieldController("ArtefactCollecting", field)
{
    g_sound.FadeOutAllTracks(1.0f);
    g_sound.PlaySample("ArtefactCollect");
    _time = 0.0f;
    field->_veilOn = true;
    field->_veilAlpha = 0;
    if (Widget* menu = MenuWidget()) {
        // Kept in the form SetPosition takes: it returns to the same pixel.
        _menuPos = Point(menu->position.x, kScreenHeight - menu->position.y);
        // _menuSaved tells HandOver to restore the menu; when there is no menu widget, nothing is
        // moved and nothing is restored.
        _menuSaved = true;
        menu->SetPosition(kMenuAway);
    }
}

ArtefactCollecting::~ArtefactCollecting()
{
    // The progress is pinned at 1 whether the sequence ran to its end or was stopped early.
    if (_field)
        _field->_artefactProgress = 1.0f;
}

Widget* ArtefactCollecting::MenuWidget()
{
    // Only the screen's current layer is searched. With no current layer, or no "Menu" in it, the
    // error is logged and null is returned, so callers skip the move.
    Layer* top = Screen.GetCurrent();
    Widget* menu = top ? top->getWidget(kMenu) : nullptr;
    if (!menu)
        LogError(kSource, std::string("The current layer \"") + (top ? top->GetName() : "") +
                                     "\" has no widget \"" + kMenu + "\"; it is not moved");
    return menu;
}

void ArtefactCollecting::Update(float dt)
{
    if (!_field || _done)
        return;
    GameField& field = *_field;
    // _time runs from 0 to 1 within each phase at _rate per unit of dt; at a rate of 0.5, a phase
    // lasts 2 units.
    _time += dt * _rate;
    if (_phase == 1) {
        field._artefactProgress = _time;
        field._veilAlpha = static_cast<int>(static_cast<float>(kGrownVeil) * _time);
    } else if (_phase == 2) {
        // The veil carries on from kGrownVeil; at _time 0.5 it is kGrownVeil + 31, because 31.5 is
        // truncated.
        field._veilAlpha = kGrownVeil + static_cast<int>(63.0f * _time);
    }
    // The values above use this frame's _time before any switch. A phase ends on the first frame
    // that _time reaches 1, and resetting to 0 drops the overshoot.
    if (_time < 1.0f)
        return;
    _time = 0.0f;
    if (_phase == 0) {
        _phase = 1;
        _rate = kGrowRate;
    } else if (_phase == 1) {
        _phase = 2;
        _rate = kDarkenRate;
        // Phase 1's last frame may have set the progress past 1; this pins it to exactly 1.
        field._artefactProgress = 1.0f;
    } else {
        _done = true;
        field._veilAlpha = 255;
        // _done is already set, so Update returns at once on later frames and HandOver runs once.
        HandOver();
    }
}

void ArtefactCollecting::HandOver()
{
    GameField& field = *_field;
    g_sound.FadeInTrack("Map", 3.0f, true);

    // The layer is looked up in the GUI, not the screen. A missing widget is only logged, and the
    // layer is still pushed if it exists.
    Layer* shieldLayer = GUI.getLayer(kShield);
    Widget* shield = shieldLayer ? shieldLayer->getWidget(kShield) : nullptr;
    if (!shield)
        LogError(kSource, std::string("There is no widget \"") + kShield + "\" in a layer \"" + kShield +
                                     "\"; the artefact is not handed over");
    if (shield)
        shield->AcceptMessage(Message("SetTakedArtefact", field._stageIndex));

    // The menu goes back before ClearLayers, on whichever layer is current at that moment.
    if (_menuSaved)
        if (Widget* menu = MenuWidget())
            menu->SetPosition(_menuPos);

    if (!shieldLayer)
        return;
    // Clearing first and pushing last leaves the Shield layer alone on the screen once its
    // resource group is loaded.
    Screen.ClearLayers();
    g_resourceManager.UploadGroup(kShield);
    Screen.pushLayer(shieldLayer);
    if (!shield)
        return;
    shield->AcceptMessage(Message("FadeIn"));
    // The messages follow the fade-in: the stage index and the board's sun offset as float x and
    // y, then the background load.
    Message accept("AcceptArtefact");
    accept.variables.setInt("ArtNumber", field._stageIndex);
    accept.variables.setFloat("x", static_cast<float>(field._sunOffset.x));
    accept.variables.setFloat("y", static_cast<float>(field._sunOffset.y));
    shield->AcceptMessage(accept);
    shield->AcceptMessage(Message("LoadBackground"));
}

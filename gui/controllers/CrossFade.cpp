/*
 * A controller that fades the "BlackScreen" widget of the "Cross" layer to black and back, and at
 * the midpoint replaces the shown layers with up to three named ones. Time runs at twice the rate
 * of dt, so the screen is black after 0.5 s and the fade ends after 1 s. At the midpoint it
 * releases the stacked layers' resources, empties the stack, uploads and shows the new layers, and
 * pushes the cross layer back on top so the fade stays over them; at the end it pops that layer.
 * CreateCrossFade reads the layer names and optional script handlers, and refuses when Layer1, or
 * the Cross layer with its BlackScreen widget, is missing.
 */
#include "gui/controllers/CrossFade.h"

#include "engine/script/ScriptHost.h"
#include "engine/util/Color.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ResourceAccess.h"
#include "gui/ScreenImpl.h"
#include "gui/Widget.h"
#include "gui/controllers/ControllerFactory.h"

namespace {

const Color kClear(0, 0, 0, 0);
const Color kBlack(0, 0, 0, 255);

void UploadAndPush(Layer* layer)
{
    if (!layer)
        return;
    GuiResources::UploadGroup(layer->name);
    Screen.pushLayer(layer);
}

} // namespace

CrossFade::CrossFade(Layer* cross, Widget* blackScreen, Layer* layer1, Layer* layer2, Layer* layer3,
                     const std::string& endHandler, const std::string& crossHandler)
    : _layer1(layer1)
    , _layer2(layer2)
    , _layer3(layer3)
    , _blackScreen(blackScreen)
    , _endHandler(endHandler)
    , _crossHandler(crossHandler)
    , _cross(cross)
{
    // The cross layer becomes current for the first half; the layer that was current goes onto the
    // stack beneath it.
    Screen.pushLayer(_cross);
    if (_blackScreen)
        _blackScreen->color = kClear;
}

void CrossFade::Update(float dt)
{
    // After 0.25 s of dt in total, _time is 0.5, so the colour is LerpColor from clear to black at
    // factor 0.5.
    _time += 2.0f * dt;
    // The swap runs once, before the colour is set, so the frame of the swap already uses the
    // fade-out branch.
    if (!_swapped && _time >= 1.0f)
        SwapLayers();
    if (_time < 2.0f) {
        if (_blackScreen)
            _blackScreen->color = _time < 1.0f ? LerpColor(kClear, kBlack, _time) : LerpColor(kBlack, kClear, _time - 1.0f);
    } else if (!_done) {
        _done = true;
        // With all three layers given, the swap leaves layers 1 and 2 and then 3 stacked under the
        // cross layer, so popping makes layer 3 current. With null layers skipped, the last
        // non-null one becomes current.
        Screen.popLayer();
    }
}

void CrossFade::SwapLayers()
{
    _swapped = true;
    // Resources are released while the old layers are still stacked, since ClearLayers then
    // empties the stack.
    Screen.ReleaseLayerResources();
    Screen.ClearLayers();
    GuiResources::UploadGroup(_layer1->name);
    if (!_crossHandler.empty())
        CallScriptFunction(_crossHandler);
    // SetLayer does not stack the current cross layer, so nothing sits below layer 1.
    Screen.SetLayer(_layer1);
    UploadAndPush(_layer2);
    UploadAndPush(_layer3);
    Screen.Refresh();
    Screen.pushLayer(_cross);
}

bool CrossFade::IsFinished()
{
    // The end handler runs on each call while _done is set, and the manager stops asking once the
    // call returns true.
    if (_done && !_endHandler.empty())
        CallScriptFunction(_endHandler);
    return _done;
}

void CrossFade::OnWidgetDeleted(const Widget* widget)
{
    // After the widget is deleted, updates skip the colour but still time the swap and the end.
    if (widget == _blackScreen)
        _blackScreen = nullptr;
}

IController* CreateCrossFade(VariableSet& variables)
{
    const char* kind = "CrossFade";
    auto layerNamed = [&](const char* key) -> Layer* {
        // A missing key gives null; a null layer 2 or 3 is skipped when the layers are pushed.
        return variables.Has(key) ? GUI.getLayer(variables.getString(key)) : nullptr;
    };
    Layer* layer1 = layerNamed("Layer1");
    Layer* layer2 = layerNamed("Layer2");
    Layer* layer3 = layerNamed("Layer3");
    const std::string endHandler = OptionalString(variables, "EndHandler");
    const std::string crossHandler = OptionalString(variables, "CrossHandler");
    if (!layer1) {
        LogControllerArgumentError(kind, "\"Layer1\" names no loaded layer; no controller was made");
        return nullptr;
    }
    Layer* cross = GUI.getLayer("Cross");
    Widget* blackScreen = cross ? cross->getWidget("BlackScreen") : nullptr;
    if (!blackScreen) {
        LogControllerArgumentError(kind, "the layer \"Cross\" with its widget \"BlackScreen\" is not loaded; no "
                                         "controller was made");
        return nullptr;
    }
    return new CrossFade(cross, blackScreen, layer1, layer2, layer3, endHandler, crossHandler);
}

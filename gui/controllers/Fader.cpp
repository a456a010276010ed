/*
 * Fades a widget from the colour it had when the fader was made to a target colour. Each Update
 * paints the colour for the current time, then advances the time by dt times speed. Once the time
 * reaches 1, IsFinished pops the screen layer if asked, runs the script end handler, paints the
 * exact target and re-sends the pointer position to the input widgets. CreateFader builds a fader
 * for scripts at speed 2, so the fade takes half a second.
 */
#include "gui/controllers/Fader.h"

#include "gui/InputMap.h"
#include "engine/platform/InputState.h"
#include "engine/script/ScriptHost.h"
#include "gui/ScreenImpl.h"
#include "gui/Widget.h"
#include "gui/controllers/ControllerFactory.h"

Fader::Fader(Widget* widget, const Color& to, bool popLayer, float speed)
    : _from(widget ? widget->color : Color())
    , _to(to)
    , _widget(widget)
    , _popLayer(popLayer)
    , _speed(speed)
{
}

void Fader::SetEndHandler(const std::string& function)
{
    _hasEndHandler = true;
    _endHandler = function;
}

void Fader::Update(float dt)
{
    if (!_widget)
        return;
    _widget->setColor(LerpColor(_from, _to, _time));
    _time += dt * _speed;
}

bool Fader::IsFinished()
{
    if (!_widget)
        return true;
    // Below 1 the fade goes on. The last painted colour used a time below 1, so it falls short of
    // the target, which is set exactly further down.
    if (_time < 1.0f)
        return false;
    if (_popLayer)
        Screen.popLayer();
    if (_hasEndHandler)
        CallScriptFunction(_endHandler);
    if (_widget)
        _widget->setColor(_to);
    g_inputWidgets.SendMouseMove(g_input.ScreenPoint());
    return true;
}

void Fader::OnWidgetDeleted(const Widget* widget)
{
    if (widget != _widget)
        return;
    _widget = nullptr;
    _finished = true;
}

IController* CreateFader(VariableSet& variables)
{
    // Every argument is read before anything is made: a getter that fails
    // leaves nothing behind.
    Widget* widget = variables.getWidget("Widget");
    const Color to = variables.getColor("To");
    // PopLayer is read only when present, so a missing one is false rather than a getter error.
    const bool popLayer = variables.Has("PopLayer") && variables.getBool("PopLayer");
    const bool hasEndHandler = variables.Has("EndHandler");
    const std::string endHandler = OptionalString(variables, "EndHandler");
    if (!ExistingWidget(widget, "Fader"))
        return nullptr;
    auto* fader = new Fader(widget, to, popLayer, 2.0f);
    if (hasEndHandler)
        fader->SetEndHandler(endHandler);
    // No widget hears the mouse or the keys while the fade runs; the next
    // layer change gives the input back.
    g_inputWidgets.Clear();
    return fader;
}

#pragma once

// Fades a widget and its direct children from their colour to a target
// colour in half a second (at the default speed). When done it may pop the
// screen's layer stack and call a script function; then the mouse position
// is re-sent to the input widgets. A script's fader empties the input map
// when it is made, and only the next layer change rebuilds it.

#include "engine/util/Color.h"
#include "gui/VariableSet.h"
#include "gui/controllers/IController.h"

#include <string>

class Widget;

class Fader : public IController {
public:
    // For code: no end handler; the input map is left alone.
    Fader(Widget* widget, const Color& to, bool popLayer, float speed);

    void Update(float dt) override;
    bool IsFinished() override;
    void OnWidgetDeleted(const Widget* widget) override;

    // The global script function called when the fade is done.
    void SetEndHandler(const std::string& function);

    Color _from;
    Color _to;
    Widget* _widget;
    bool _popLayer;
    bool _hasEndHandler = false;
    std::string _endHandler;
    float _speed;
};

// "Widget" (widget) and "To" (colour) are required; "PopLayer" (bool) and
// "EndHandler" (string) are optional. Clears the input map; the layer change
// that follows gives it back.
IController* CreateFader(VariableSet& variables);

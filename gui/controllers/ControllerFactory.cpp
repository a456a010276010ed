/*
 * Registers the three controller creators with controlFactory, and holds the helpers those
 * creators share for logging refused arguments, reading optional strings and checking a widget
 * argument.
 */
#include "gui/controllers/ControllerFactory.h"

#include "engine/platform/HtmlLog.h"
#include "gui/controllers/CrossFade.h"
#include "gui/controllers/Fader.h"
#include "gui/controllers/WidgetMover.h"

void RegisterControllerKinds()
{
    controlFactory.Register("Fader", CreateFader);
    controlFactory.Register("CrossFade", CreateCrossFade);
    controlFactory.Register("WidgetMover", CreateWidgetMover);
}

void LogControllerArgumentError(const std::string& kind, const std::string& problem)
{
    LogError("Controller error", kind + ": " + problem);
}

std::string OptionalString(VariableSet& variables, const std::string& key)
{
    // Has is checked first, so a missing key gives an empty string instead of a getter error.
    return variables.Has(key) ? variables.getString(key) : std::string();
}

Widget* ExistingWidget(Widget* widget, const std::string& kind)
{
    // The null widget is logged and still returned, so the creator can return null in turn.
    if (!widget)
        LogControllerArgumentError(kind, "the argument \"Widget\" names no widget; no controller was made");
    return widget;
}

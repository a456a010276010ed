#pragma once

// The controllers that scripts make by type name ("Fader", "CrossFade",
// "WidgetMover") from a variable set of named arguments. The creators read
// their arguments with the set's typed getters: a required argument that is
// missing or of another kind, and an optional one of another kind, fail with
// the getters' type error (boost::bad_get), which reaches the script that
// called Create as a script error; no controller is made then.

#include "gui/VariableSet.h"
#include "gui/controllers/IController.h"
#include "gui/controllers/VarlistObjectFactory.h"

#include <string>

using ControllerFactory = VarlistObjectFactory<IController, std::string>;

extern ControllerFactory controlFactory;

// Registers "Fader", "CrossFade" and "WidgetMover", in this order.
void RegisterControllerKinds();

// The log line of a creator that refuses arguments the getters let through
// (a widget argument that names no widget, a layer that is not loaded).
void LogControllerArgumentError(const std::string& kind, const std::string& problem);

// The optional string argument of that name, empty when absent.
std::string OptionalString(VariableSet& variables, const std::string& key);

// The widget read as "Widget", or null (logged) when the script gave a nil
// widget: a controller without its widget would have nothing to work on.
Widget* ExistingWidget(Widget* widget, const std::string& kind);

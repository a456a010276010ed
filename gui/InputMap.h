#pragma once

// The widgets that receive mouse and key input, by name (byte order): the
// widgets of the current layer, children included. An entry whose name is
// already present keeps its first widget.
//
// Moves reach every entry. A press goes to the widgets without a parent:
// each first offers it to all its direct children, and takes it itself
// only when none of them did (a panel then posts "press" for a click
// beside its buttons, and not for one on them).
//
// Every send goes over a snapshot of the names and looks each name up again,
// so a handler may add or remove entries while a send runs.

#include "engine/platform/InputListener.h"
#include "engine/util/Point.h"

#include <map>
#include <string>
#include <vector>

class Widget;

class InputMap : public InputListener {
public:
    void Add(Widget* widget);
    void Remove(const std::string& name);
    // Takes out every entry that is the widget or one of its descendants, by
    // pointer: the layer calls it before it deletes a widget.
    void RemoveWidget(const Widget* widget);
    void Clear() { _widgets.clear(); }

    // Points are in screen space (y upward).
    // Presses go to the roots' children and then the roots; moves,
    // releases, double clicks and keys go to every entry.
    void SendMouseMove(const Point& p);
    void SendMouseDown(const Point& p);
    void SendMouseUp(const Point& p);
    void SendDoubleClick(const Point& p);
    // A "KeyPress" message with the code in decimal to every entry.
    void SendKeyPress(int code);

    // The window procedure's input: sends to the entries; Escape (27) and
    // Enter (13) also queue a message of that name.
    void OnMouseMove(const Point& p) override { SendMouseMove(p); }
    void OnMouseDown(const Point& p) override { SendMouseDown(p); }
    void OnMouseUp(const Point& p) override { SendMouseUp(p); }
    void OnDoubleClick(const Point& p) override { SendDoubleClick(p); }
    void OnCharacter(int code) override;

    Widget* Find(const std::string& name) const;
    bool Empty() const { return _widgets.empty(); }
    std::size_t Size() const { return _widgets.size(); }

private:
    std::vector<std::string> Names() const;
    // The entry of that name when it has no parent.
    Widget* FindRoot(const std::string& name) const;

    std::map<std::string, Widget*> _widgets;
};

extern InputMap g_inputWidgets;

#include "gui/InputMap.h"

#include "gui/Message.h"
#include "gui/Widget.h"

void InputMap::Add(Widget* widget)
{
    if (widget)
        _widgets.emplace(widget->name, widget);
}

void InputMap::Remove(const std::string& name)
{
    _widgets.erase(name);
}

namespace {

// Bounded by the number of links, guarding against a cycle in bad data.
constexpr int kMaxDepth = 64;

bool IsOrDescendsFrom(const Widget* candidate, const Widget* ancestor)
{
    for (int depth = 0; candidate && depth < kMaxDepth; ++depth, candidate = candidate->parent) {
        if (candidate == ancestor)
            return true;
    }
    return false;
}

} // namespace

void InputMap::RemoveWidget(const Widget* widget)
{
    if (!widget)
        return;
    for (auto it = _widgets.begin(); it != _widgets.end();) {
        if (IsOrDescendsFrom(it->second, widget))
            it = _widgets.erase(it);
        else
            ++it;
    }
}

Widget* InputMap::Find(const std::string& name) const
{
    const auto found = _widgets.find(name);
    return found == _widgets.end() ? nullptr : found->second;
}

std::vector<std::string> InputMap::Names() const
{
    std::vector<std::string> names;
    names.reserve(_widgets.size());
    for (const auto& entry : _widgets)
        names.push_back(entry.first);
    return names;
}

Widget* InputMap::FindRoot(const std::string& name) const
{
    Widget* widget = Find(name);
    return widget && !widget->parent ? widget : nullptr;
}

void InputMap::SendMouseMove(const Point& p)
{
    for (const std::string& name : Names()) {
        if (Widget* widget = Find(name))
            widget->MouseMove(p);
    }
}

void InputMap::SendMouseDown(const Point& p)
{
    for (const std::string& name : Names()) {
        Widget* root = FindRoot(name);
        if (!root)
            continue;
        // A copy: a child's handler may relink the widgets.
        const std::vector<Widget*> children = root->children;
        bool taken = false;
        for (Widget* child : children) {
            // A handler that took the root out of the map may have deleted
            // it with its children (a layer's RemoveWidget does both), or
            // the current layer has changed under it: offered the press,
            // they would be called after they were freed, or take input
            // for a layer that no longer has it. Neither the root nor its
            // other children get it then.
            if (FindRoot(name) != root)
                break;
            if (child->MouseDown(p))
                taken = true;
        }
        if (!taken && FindRoot(name) == root)
            root->MouseDown(p);
    }
}

void InputMap::SendMouseUp(const Point& p)
{
    for (const std::string& name : Names()) {
        if (Widget* widget = Find(name))
            widget->MouseUp(p);
    }
}

void InputMap::SendDoubleClick(const Point& p)
{
    for (const std::string& name : Names()) {
        if (Widget* widget = Find(name))
            widget->MouseDoubleClick(p);
    }
}

void InputMap::SendKeyPress(int code)
{
    const Message message("KeyPress", std::to_string(code));
    for (const std::string& name : Names()) {
        if (Widget* widget = Find(name))
            widget->AcceptMessage(message);
    }
}

void InputMap::OnCharacter(int code)
{
    SendKeyPress(code);
    if (code == 27)
        PostMessage(Message("Escape"));
    else if (code == 13)
        PostMessage(Message("Enter"));
}

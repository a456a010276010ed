/*
 * Moves a widget in a straight line from where it stood to a target point, advancing a time by dt
 * times speed each Update. At time 1, IsFinished sets the exact target and pops the layer if
 * asked.
 */
#include "gui/controllers/WidgetMover.h"

#include "gui/ScreenImpl.h"
#include "gui/Widget.h"
#include "gui/controllers/ControllerFactory.h"

namespace {

int Advance(int from, int to, float t)
{
    // The step is truncated toward zero: going from 100 to 300 at t 0.25 gives 100 + 50 = 150.
    return from + static_cast<int>(static_cast<float>(to - from) * t);
}

} // namespace

WidgetMover::WidgetMover(Widget* widget, const Point& to, bool popLayer)
    : _widget(widget)
    , _from(widget ? Point(widget->position.x, 600 - widget->position.y) : Point())
    , _to(to)
    , _popLayer(popLayer)
{
}

void WidgetMover::Update(float dt)
{
    if (!_widget)
        return;
    _widget->SetPosition(Point(Advance(_from.x, _to.x, _time), Advance(_from.y, _to.y, _time)));
    _time += dt * _speed;
}

bool WidgetMover::IsFinished()
{
    if (!_widget)
        return true;
    if (_time < 1.0f)
        return false;
    _widget->SetPosition(_to);
    if (_popLayer)
        Screen.popLayer();
    return true;
}

void WidgetMover::OnWidgetDeleted(const Widget* widget)
{
    if (widget != _widget)
        return;
    _widget = nullptr;
    _finished = true;
}

IController* CreateWidgetMover(VariableSet& variables)
{
    Widget* widget = variables.getWidget("Widget");
    const Point to = variables.getPoint("To");
    // Read whether given or not: an absent one reads as false.
    const bool popLayer = variables.getBool("PopLayer");
    if (!ExistingWidget(widget, "WidgetMover"))
        return nullptr;
    return new WidgetMover(widget, to, popLayer);
}

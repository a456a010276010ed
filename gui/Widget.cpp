/*
 * Implements the base widget's mouse routing, dragging, hit testing and placement. Each mouse
 * event goes first to a copy of the children list, then to the widget itself. A press on the
 * widget records a drag anchor; MouseMove turns the anchor into a new position, kept on screen,
 * and into an offset from the parent, and every later move re-places the widget at that offset
 * from its parent. HitTest uses the alpha mask when one is set, otherwise the rectangle shrunk by
 * the margin. Positions have y growing upward, and SetPosition converts from a top-down point.
 */
#include "gui/Widget.h"

#include "engine/platform/CustomCursor.h"
#include "engine/render/ImageData.h"
#include "engine/render/LogicalScreen.h"
#include "engine/render/RenderDevice.h"
#include "gui/StringTable.h"

namespace {

Point Difference(const Point& a, const Point& b)
{
    return Point(a.x - b.x, a.y - b.y);
}

// The first byte of the mask's pixel at (x, y), the row counted from the
// bottom as the picture is stored; 0 outside the picture.
int MaskValue(const ImageData& mask, int x, int y)
{
    const unsigned char* pixels = mask.Pixels();
    // Points outside the picture give 0, which passes only a negative threshold.
    if (!pixels || x < 0 || y < 0 || x >= mask.width || y >= mask.height)
        return 0;
    // A bytes-per-pixel value of zero or less is read as 4.
    const int bytesPerPixel = mask.bytesPerPixel > 0 ? mask.bytesPerPixel : 4;
    // With width 64 and 4 bytes per pixel, the pixel (3, 2) is read at byte (2 × 64 + 3) × 4 =
    // 524.
    return pixels[(static_cast<long>(y) * mask.width + x) * bytesPerPixel];
}

// Both edges count as inside.
bool Contains(const Rect& r, const Point& p)
{
    // A rectangle with x 10 and w 20 contains both x 10 and x 30, so it covers w + 1 columns.
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

} // namespace

Widget::Widget(const std::string& widgetName)
    : name(widgetName)
{
}

Widget::Widget(const std::string& widgetName, const Rect& area)
    : name(widgetName)
    , size(area.w, area.h)
    , position(area.x, area.y)
    , rect(area)
{
}

Widget::~Widget() = default;

bool Widget::MouseDown(const Point& p)
{
    bool childTook = false;
    // A copy: a child's handler may relink the widgets.
    const std::vector<Widget*> offered = children;
    // Every child is offered the press, even after another child has taken it, so overlapping
    // children can all become pressed.
    for (Widget* child : offered) {
        if (child->MouseDown(p))
            childTook = true;
    }
    // A child lying outside this widget's area can still take the press; the result then reports
    // only that.
    if (!HitTest(p))
        return childTook;
    if (childTook)
        return true;
    // A press inside an area that ignores the mouse is reported as not taken, so the caller can
    // hand it elsewhere.
    if (ignoresMouse)
        return false;
    pressed = true;
    pressPoint = p;
    // The drag anchor: the mouse point and the widget position at the moment of the press.
    pressPosition = position;
    if (g_cursor)
        g_cursor->SetPressed();
    return true;
}

void Widget::MouseDoubleClick(const Point&) {}

void Widget::MouseUp(const Point& p)
{
    // The flag is cleared before the following MouseMove calls, so hover and cursor are evaluated
    // as released.
    pressed = false;
    const std::vector<Widget*> offered = children;
    for (Widget* child : offered) {
        child->MouseUp(p);
        child->MouseMove(p);
    }
    MouseMove(p);
}

void Widget::ClampDragToScreen(const Point& p)
{
    // Each correction re-anchors the drag so that the widget follows the
    // mouse at once when it comes back.
    auto reanchor = [&]() {
        pressPoint = p;
        pressPosition = position;
    };
    // The right and top edges are corrected before the left and bottom edges, so a widget wider
    // than the screen ends at x 0. For example, a width of 900 on an 800-wide screen gives −100,
    // then 0.
    if (position.x > kScreenWidth - size.x) {
        position.x = kScreenWidth - size.x;
        reanchor();
    }
    if (position.y > kScreenHeight - size.y) {
        position.y = kScreenHeight - size.y;
        reanchor();
    }
    if (position.x < 0) {
        position.x = 0;
        reanchor();
    }
    if (position.y < 0) {
        position.y = 0;
        reanchor();
    }
}

void Widget::MouseMove(const Point& p)
{
    if (pressed && !fixed) {
        // Pressed at (100, 100) with the widget at (50, 50), a mouse at (130, 90) places the
        // widget at (80, 40).
        position = pressPosition + Difference(p, pressPoint);
        ClampDragToScreen(p);
        // Parent-based, so that following the parent below keeps the widget
        // where it was dragged to.
        offset = Difference(position, ParentPosition());
        UpdateRect();
    }

    if (HitTest(p)) {
        hovered = true;
        // The cursor turns active on hover when the widget has activeCursor and takes the mouse,
        // or when it lacks activeCursor but is pressed.
        if (((activeCursor && !ignoresMouse) || (!activeCursor && pressed)) && g_cursor)
            g_cursor->SetActive();
    } else {
        hovered = false;
    }

    if (parent) {
        // A parent handles its own move before its children, so each child is placed from the
        // parent's new position and follows a dragged parent.
        position = offset + parent->position;
        UpdateRect();
    }

    const std::vector<Widget*> offered = children;
    for (Widget* child : offered)
        child->MouseMove(p);
}

void Widget::Draw() {}

void Widget::Reset() {}

void Widget::AcceptMessage(const Message&) {}

Message Widget::QueryState(const Message&)
{
    return Message();
}

void Widget::DrawAll()
{
    // Effects are drawn after the children, so they appear over them.
    Draw();
    for (Widget* child : children)
        child->DrawAll();
    DrawEffects();
}

void Widget::DrawOverLayer() {}

void Widget::DrawEffects()
{
    // Effect positions are relative to the widget.
    effects.DrawAt(position);
}

bool Widget::HitTest(const Point& p) const
{
    if (mask) {
        if (!Contains(rect, p))
            return false;
        // Mask coordinates are taken from the widget position, matching the mask's rows counted
        // from the bottom. The value must exceed the threshold strictly: 201 passes the default of
        // 200. The margin plays no part here.
        return MaskValue(*mask, p.x - position.x, p.y - position.y) > maskThreshold;
    }
    // A margin of 5 on a rectangle 100 wide tests from x + 5 over a width of 90.
    const Rect shrunk(rect.x + margin, rect.y + margin, rect.w - 2 * margin, rect.h - 2 * margin);
    return Contains(shrunk, p);
}

ParticleEffect* Widget::AddEffect(const std::string& effectName, float x, float y)
{
    return effects.Add(effectName, x, y);
}

void Widget::SetText(const std::string& value)
{
    // "#title" shows the string that GetText returns for "title".
    if (!value.empty() && value[0] == '#')
        text = GetText(value.substr(1));
    else
        text = value;
}

void Widget::SetRect(int x, int y, int width, int height)
{
    // The offset is not changed, so a widget with a parent is moved back to offset plus the parent
    // position on its next MouseMove.
    rect = Rect(x, y, width, height);
    position = Point(x, y);
    size = Point(width, height);
}

void Widget::SetPosition(const Point& topDown)
{
    // On a screen 600 high, the top-down point (100, 150) becomes (100, 450).
    position = Point(topDown.x, kScreenHeight - topDown.y);
    // The offset becomes the absolute position, as if the parent sat at the origin. A widget whose
    // parent is elsewhere moves to offset plus the parent position on its next MouseMove.
    offset = position;
    UpdateRect();
    // Only direct children move now; grandchildren follow on their next MouseMove.
    for (Widget* child : children) {
        child->position = child->offset + position;
        child->UpdateRect();
    }
}

void Widget::setColor(const Color& value)
{
    color = value;
    for (Widget* child : children)
        child->color = value;
}

Point Widget::ParentPosition() const
{
    return parent ? parent->position : Point(0, 0);
}

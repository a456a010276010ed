/*
 * A clickable logo widget that switches between a normal and a hover picture through an animator,
 * and opens a website shortcut when clicked. If either picture is missing on disk, no animator is
 * made, and the logo then neither draws nor reacts to the mouse. The constructor registers the
 * widget in the global g_logoWidget, and the destructor clears that global only if it still points
 * here.
 */
#include "game/screens/QTVLogo.h"

#include "engine/util/FileSystem.h"
#include "game/screens/WebsiteShortcut.h"
#include "gui/WidgetFactory.h"
#include "gui/widgets/WidgetElements.h"
#include "gui/widgets/WidgetServices.h"

#include <tinyxml.h>

namespace {

// Checking first gives an empty OwnedSprite for a missing file instead of calling the loader.
OwnedSprite LoadIfReadable(const std::string& name)
{
    if (!FileExists(name))
        return OwnedSprite();
    return LoadSpriteFile(name);
}

bool LogoContains(const Rect& r, const Point& p)
{
    // Edges count as inside, so a rectangle 100 wide at x 0 contains x 100.
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

} // namespace

QTVLogo::QTVLogo(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    fixed = true;
    g_logoWidget = this;
    _normal = LoadIfReadable("..\\fsdata\\logo_na.png");
    _hover = LoadIfReadable("..\\fsdata\\logo_a.png");
    if (_normal && _hover)
        _animator = std::make_unique<QTVLogoAnimator>(_normal.get());
    if (const TiXmlElement* position = element ? element->FirstChildElement("position") : nullptr)
        ReadWidgetPosition(*this, position);
    // Without the normal picture, the widget falls back to a size of 100 by 100.
    if (_normal)
        SetWidgetSize(*this, _normal->imageWidth, _normal->imageHeight);
    else
        SetWidgetSize(*this, 100, 100);
}

QTVLogo::~QTVLogo()
{
    if (g_logoWidget == this)
        g_logoWidget = nullptr;
}

bool QTVLogo::MouseDown(const Point& p)
{
    // Without an animator, or while disabled, the press is refused with no sound and no change of
    // state.
    if (!_animator || !enabled)
        return false;
    // The click sound plays only for a new press inside the rectangle.
    if (LogoContains(rect, p) && !pressed)
        PlayWidgetSample("ButtonClick");
    return Widget::MouseDown(p);
}

void QTVLogo::MouseUp(const Point& p)
{
    if (!_animator || !enabled) {
        // A press held while the button went off opens nothing later.
        pressed = false;
        return;
    }
    if (hovered && pressed)
        OpenWebsiteShortcut("..\\website.url");
    Widget::MouseUp(p);
}

void QTVLogo::MouseMove(const Point& p)
{
    if (!_animator || !enabled)
        return;
    Widget::MouseMove(p);
    // The animator is told which picture to show on every move, even when hover did not change.
    _animator->SwitchTo(hovered ? _hover.get() : _normal.get());
}

void QTVLogo::Draw()
{
    if (_animator && enabled)
        _animator->Draw(position.x, position.y);
}

void QTVLogo::Update(float step)
{
    if (_animator)
        _animator->Update(step);
}

Widget* CreateQTVLogo(const TiXmlElement* element)
{
    return CreateWidgetOfKind<QTVLogo>(element);
}

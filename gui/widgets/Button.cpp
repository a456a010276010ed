/*
 * A clickable widget read from XML child elements, with up to four state pictures, a text in
 * per-state fonts, and an optional quarter-turn orientation. Mouse handling posts "down" when a
 * press starts inside it and "press" when a hovered, pressed button is released; both messages
 * carry the widget's name. Draw picks the picture and the font from enabled, hovered and pressed.
 * The messages "Active" and "SetText" switch it on or off and replace its text.
 */
#include "gui/widgets/Button.h"

#include "engine/platform/CustomCursor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/XmlAttributes.h"
#include "gui/widgets/TextPainter.h"
#include "gui/widgets/WidgetElements.h"
#include "gui/widgets/WidgetServices.h"

#include <tinyxml.h>

#include <utility>

namespace {

// Both edges count as inside: with x = 10 and w = 20, every x from 10 to 30 hits.
bool ButtonContains(const Rect& r, const Point& p)
{
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

} // namespace

Button::Button(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    fixed = true;
    // Children are read in file order and later ones overwrite earlier ones. A rectangle or a
    // sized state after a textPosition therefore moves the text back to the centre.
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string tag = child->Value();
        if (tag == "position") {
            ReadWidgetPosition(*this, child);
        } else if (tag == "font") {
            ReadFloatAttribute(child, "scale", textScale);
            ReadStringAttribute(child, "normal", normalFont);
            ReadStringAttribute(child, "active", activeFont);
            ReadStringAttribute(child, "pressed", pressedFont);
            ReadStringAttribute(child, "deactive", deactiveFont);
        } else if (tag == "text") {
            std::string value;
            if (ReadElementText(child, value))
                SetText(value);
        } else if (tag == "textPosition") {
            ReadFirstChildPoint(child, textPosition);
        } else if (tag == "state") {
            ReadState(child);
        } else if (tag == "rectangle") {
            int width = 0, height = 0;
            ReadIntAttribute(child, "width", width);
            ReadIntAttribute(child, "height", height);
            SetWidgetSize(*this, width, height);
            // The text is centred by default: a 100 x 40 rectangle gives (50, 20).
            textPosition = Point(width / 2, height / 2);
        } else if (tag == "orient") {
            int angle = 0;
            // Any angle other than 90, 180 or 270, or a missing angle, leaves the orientation as
            // it was.
            if (ReadIntAttribute(child, "angle", angle)) {
                if (angle == 90)
                    orientation = 1;
                else if (angle == 180)
                    orientation = 2;
                else if (angle == 270)
                    orientation = 3;
            }
        }
    }
    // A quarter turn in either direction swaps width and height once, after every child has been
    // read, so the order of orient and size elements does not matter.
    if (orientation == 1 || orientation == 3) {
        std::swap(size.x, size.y);
        std::swap(rect.w, rect.h);
    }
    // Position and size are taken again from the rect, so they agree with it whatever the children
    // set.
    position = Point(rect.x, rect.y);
    size = Point(rect.w, rect.h);
}

Button::~Button() = default;

// Each picture named is kept in ownedPictures. Sizing follows the last of normal, active and
// pressed that is named, so pressed wins over the other two; deactive never sizes the button.
void Button::ReadState(const TiXmlElement* element)
{
    const Sprite* sizing = nullptr;
    std::string name;
    if (ReadStringAttribute(element, "normal", name)) {
        normalPicture = TakeWidgetPicture(name, ownedPictures);
        sizing = normalPicture;
    }
    if (ReadStringAttribute(element, "active", name)) {
        activePicture = TakeWidgetPicture(name, ownedPictures);
        sizing = activePicture;
    }
    if (ReadStringAttribute(element, "pressed", name)) {
        pressedPicture = TakeWidgetPicture(name, ownedPictures);
        sizing = pressedPicture;
    }
    if (ReadStringAttribute(element, "deactive", name)) {
        deactivePicture = TakeWidgetPicture(name, ownedPictures);
        hasDeactivePicture = true;
    }
    // A name that gives no picture still counts as given: the size is that
    // of the last one named, and a missing picture has none.
    const bool sized = element->Attribute("normal") || element->Attribute("active") || element->Attribute("pressed");
    if (sized) {
        const int width = sizing ? sizing->imageWidth : 0;
        const int height = sizing ? sizing->imageHeight : 0;
        SetWidgetSize(*this, width, height);
        textPosition = Point(width / 2, height / 2);
    }
}

// A disabled button takes nothing and posts nothing. "down" is posted before the base handler
// runs, and only for a point inside the rect while the button is not already pressed; the click
// sound plays only when the base handler takes the press.
bool Button::MouseDown(const Point& p)
{
    if (!enabled)
        return false;
    if (ButtonContains(rect, p) && !pressed)
        PostMessage(Message(name, "down"));
    const bool taken = Widget::MouseDown(p);
    if (taken)
        PlayWidgetSample("ButtonClick");
    return taken;
}

// Does nothing, so a second quick press posts no "down" and plays no sound.
void Button::MouseDoubleClick(const Point&) {}

void Button::MouseUp(const Point& p)
{
    // The check runs before Widget::MouseUp, so it sees the hovered and pressed state that the
    // press left behind.
    if (enabled && hovered && pressed)
        PostMessage(Message(name, "press"));
    Widget::MouseUp(p);
}

void Button::MouseMove(const Point& p)
{
    Widget::MouseMove(p);
    // A disabled button under the mouse puts the normal cursor back.
    if (!enabled && hovered && g_cursor)
        g_cursor->SetNormal();
}

// May return null when the state has no picture, in which case Draw skips the picture.
const Sprite* Button::CurrentPicture() const
{
    if (!enabled)
        return deactivePicture;
    if (hovered)
        return pressed ? pressedPicture : activePicture;
    return normalPicture;
}

void Button::Draw()
{
    g_renderDevice.SetColor(color);
    if (const Sprite* picture = CurrentPicture()) {
        Point corner = position;
        // The corner moves by the image size minus the texture size along the turned axis. For an
        // image 100 wide on a texture 128 wide, orientation 1 moves it by -28 in y.
        if (orientation == 1)
            corner.y += picture->imageWidth - picture->textureWidth;
        else if (orientation == 2)
            corner.x += picture->imageWidth - picture->textureWidth;
        else if (orientation == 3)
            corner.x += picture->imageHeight - picture->textureHeight;
        picture->Bind();
        g_renderDevice.DrawRectOriented(Rect(corner.x, corner.y, picture->textureWidth, picture->textureHeight),
                                        orientation);
    }
    if (!text.empty()) {
        const std::string* font = nullptr;
        // A disabled button shows its text only when it has a deactive picture; otherwise no font
        // is chosen and no text is drawn.
        if (enabled)
            font = hovered ? (pressed ? &pressedFont : &activeFont) : &normalFont;
        else if (hasDeactivePicture)
            font = &deactiveFont;
        if (font) {
            // While held down, the text shifts one pixel in +x and one in -y.
            const int shift = (enabled && hovered && pressed) ? 1 : 0;
            TextPainter& painter = WidgetTextPainter();
            painter.SelectFont(*font);
            painter.DrawString(position.x + textPosition.x + shift, position.y + textPosition.y - shift, text,
                               textScale, 2, true);
        }
    }
    g_renderDevice.ResetColor();
}

void Button::Reset() {}

void Button::AcceptMessage(const Message& message)
{
    // An integerParam of 0 or below disables the button; any other publisher is ignored.
    if (message.publisher == "Active")
        enabled = message.integerParam > 0;
    else if (message.publisher == "SetText")
        SetText(message.data);
}

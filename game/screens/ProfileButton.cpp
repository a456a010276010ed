/*
 * Implements the greeting button. The constructor reads the pictures and the layout numbers. Draw
 * works out the button's rectangle again on every frame from the width of the current name. The
 * mouse and message handlers react to presses and to profile changes. SetRect runs only inside
 * Draw, so the widget's rectangle is always the one from the last drawn frame. A press is reported
 * on release only if the pointer is still over the button.
 */
#include "game/screens/ProfileButton.h"

#include "engine/platform/CustomCursor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/XmlAttributes.h"
#include "gui/FontAccess.h"
#include "gui/WidgetFactory.h"
#include "gui/widgets/WidgetServices.h"

#include <tinyxml.h>

namespace {

const char* const kNameFont = "Letter";

// Draws at the texture's full size, not the image size, so any padding is drawn too; a missing
// picture draws nothing.
void DrawButtonPicture(const Sprite* picture, int x, int y)
{
    if (!picture)
        return;
    picture->Bind();
    g_renderDevice.DrawRect(x, y, picture->textureWidth, picture->textureHeight);
}

// A missing picture counts as zero width, so the layout still adds up.
int WidthOf(const Sprite* picture)
{
    return picture ? picture->imageWidth : 0;
}

} // namespace

ProfileButton::ProfileButton(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    fixed = true;
    welcome = GetWidgetPicture("#Welcome");
    changeUser = GetWidgetPicture("#ChangeUser");
    changeUserGlow = GetWidgetPicture("#ChangeUserGlow");
    if (!element)
        return;
    ReadIntAttribute(element, "profileOffsetX", profileOffsetX);
    ReadIntAttribute(element, "profileOffsetY", profileOffsetY);
    ReadIntAttribute(element, "changeUserOffset", changeUserOffset);
    for (const TiXmlElement* child = element->FirstChildElement("position"); child;
         child = child->NextSiblingElement("position")) {
        int x = 0, y = 0;
        ReadIntAttribute(child, "x", x);
        ReadIntAttribute(child, "y", y);
        // The file's y is flipped against a 600-high screen, so y 200 gives centre.y 400; with
        // several position children, the last one wins.
        centre = Point(x, 600 - y);
    }
}

bool ProfileButton::MouseDown(const Point& p)
{
    // The click sound and the cursor reset happen only when the base widget reports the press as
    // taken.
    const bool taken = Widget::MouseDown(p);
    if (taken) {
        PlayWidgetSample("ButtonClick");
        if (g_cursor)
            g_cursor->SetNormal();
    }
    return taken;
}

void ProfileButton::MouseUp(const Point& p)
{
    // Posts only when the press began here and the release is still over the button; this is
    // checked before the release is passed to the base handler.
    if (hovered && pressed)
        PostMessage(Message(name, "press"));
    Widget::MouseUp(p);
}

void ProfileButton::MouseMove(const Point& p)
{
    Widget::MouseMove(p);
}

void ProfileButton::Draw()
{
    // Drawn whether shown or hidden, as the menu's buttons are.
    RenderDevice& device = g_renderDevice;
    const int nameWidth = FontTextWidth(playerName, kNameFont);
    // Example: a 120-wide welcome picture, a 90-wide name and profileOffsetX 6 give totalWidth
    // 216, so left is centre.x - 108.
    totalWidth = WidthOf(welcome) + nameWidth + profileOffsetX;
    const int left = centre.x - totalWidth / 2;
    // The clickable rectangle runs from 30 below centre.y to 30 above it.
    SetRect(left, centre.y - 30, totalWidth, 60);
    device.SetColor(color);
    DrawButtonPicture(welcome, left, centre.y);
    DrawFontString(kNameFont, Point(left + WidthOf(welcome) + profileOffsetX, centre.y + profileOffsetY), playerName,
                   1.0f, 0);
    // The colour is set again so that the second picture draws in the widget's colour after the
    // text has been drawn.
    device.SetColor(color);
    // ChangeUser is centred on its own width, whatever the width of the greeting line above it.
    const int changeLeft = centre.x - WidthOf(changeUser) / 2;
    DrawButtonPicture(changeUser, changeLeft, centre.y + changeUserOffset);
    if (hovered && changeUserGlow) {
        device.SetBlendMode(kBlendAdditive);
        DrawButtonPicture(changeUserGlow, changeLeft, centre.y + changeUserOffset);
        device.SetBlendMode(kBlendNormal);
    }
    device.ResetColor();
}

void ProfileButton::AcceptMessage(const Message& message)
{
    // Any other message is ignored, and the name is taken as it comes.
    if (message.publisher == "SetProfile")
        playerName = message.data;
}

Widget* CreateProfileButton(const TiXmlElement* element)
{
    return CreateWidgetOfKind<ProfileButton>(element);
}

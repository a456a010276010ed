/*
 * A panel widget built from an XML element: three boolean attributes set its flags, then its child
 * elements are read in document order. A "position" child places it, "texture" loads its picture
 * and sizes the widget to it, and "input_mask" loads a mask image. Because the children are read
 * in order, the mask only reaches a texture that comes after it. Draw paints the picture with the
 * widget's colour, either stretched over an 800 x 600 area from the origin or at the panel's
 * position. A mouse press posts a "press" message under the panel's name before the base widget
 * handles it.
 */
#include "gui/widgets/Panel.h"

#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/XmlAttributes.h"
#include "gui/ResourceAccess.h"
#include "gui/widgets/WidgetElements.h"
#include "gui/widgets/WidgetServices.h"

#include <tinyxml.h>

Panel::Panel(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    activeCursor = false;
    ReadBoolAttribute(element, "freeze", fixed);
    ReadBoolAttribute(element, "static", ignoresMouse);
    ReadBoolAttribute(element, "scaleTextureToScreen", scaleTextureToScreen);
    // Unknown tags are skipped. A later "position" or "texture" replaces what an earlier one set.
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string tag = child->Value();
        if (tag == "position")
            ReadWidgetPosition(*this, child);
        else if (tag == "texture")
            ReadTexture(child);
        else if (tag == "input_mask")
            ReadInputMask(child);
    }
}

Panel::~Panel() = default;

void Panel::ReadTexture(const TiXmlElement* element)
{
    std::string textureName;
    if (!ReadStringAttribute(element, "name", textureName))
        return;
    // A file picture takes its alpha from the mask read before it.
    // Without a picture the panel keeps its old size and draws nothing.
    picture = GuiResources::GetTexture(textureName, ownedPicture, mask, GetWidgetPicture);
    if (picture)
        SetWidgetSize(*this, picture->imageWidth, picture->imageHeight);
}

void Panel::ReadInputMask(const TiXmlElement* element)
{
    const TiXmlElement* texture = element->FirstChildElement("texture");
    std::string maskName;
    if (!texture || !ReadStringAttribute(texture, "name", maskName))
        return;
    LoadMaskImage(maskName, maskImage);
    // A failed or empty load sets the mask to null, so a later "input_mask" that fails drops a
    // mask that loaded earlier.
    mask = maskImage.IsEmpty() || !maskImage.pixels ? nullptr : &maskImage;
}

bool Panel::MouseDown(const Point& p)
{
    PostMessage(Message(name, "press"));
    return Widget::MouseDown(p);
}

void Panel::MouseDoubleClick(const Point&) {}

void Panel::Draw()
{
    // The colour is set and reset whether or not anything is drawn.
    g_renderDevice.SetColor(color);
    if (visible && picture) {
        if (scaleTextureToScreen) {
            picture->linearFilter = true;
            picture->Bind();
            // This ignores the panel's position and size and covers a fixed 800 x 600 area from
            // (0, 0).
            g_renderDevice.DrawRectUV(Rect(0, 0, 800, 600), picture->Whole());
        } else {
            picture->Bind();
            g_renderDevice.DrawRect(position.x, position.y, picture->textureWidth, picture->textureHeight);
        }
    }
    g_renderDevice.ResetColor();
}

void Panel::Reset() {}

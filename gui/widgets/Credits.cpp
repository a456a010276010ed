/*
 * Implements the credits screen widget. The constructor reads the pane layout, roll timing and
 * logos from its element and looks up the "Credits" text. It then sets up the state shared through
 * CreditsModule: one CreditsColorDrift controller, a fresh set of swimming fish and two more
 * rainbow effects. The drift advances the roll clock, and ScrollOffset maps that clock onto a
 * vertical offset running from _from to _to. Draw layers the fish, the scrolling pane, a
 * foreground picture, two coloured arches and the rainbows, in that order. The widget and its
 * drift point at each other, and either one going away clears the other's pointer.
 */
#include "gui/widgets/Credits.h"

#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/XmlAttributes.h"
#include "gui/FontAccess.h"
#include "gui/ResourceAccess.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/CreditsColorDrift.h"
#include "gui/widgets/CreditsModule.h"

#include <tinyxml.h>

namespace {

// A registered picture that is in video memory, or null: what is missing
// is skipped.
Sprite* UploadedPicture(const std::string& name)
{
    // A texture that is registered but not yet Ready counts as missing, so callers draw nothing
    // rather than an unloaded picture.
    Sprite* picture = GuiResources::FindTexture(name);
    return picture && picture->Ready() ? picture : nullptr;
}

void DrawPicture(const std::string& name, int x, int y)
{
    Sprite* picture = UploadedPicture(name);
    if (!picture)
        return;
    picture->Bind();
    // Drawn at the texture's size, not the image's, with the top-left corner at (x, y) as the
    // caller passes it.
    g_renderDevice.DrawRect(x, y, picture->textureWidth, picture->textureHeight);
}

} // namespace

Credits::Credits(const std::string& widgetName, const TiXmlElement* element) : Widget(widgetName)
{
    Load(element);
    _text = FindTextResource("Credits");

    // The module state outlives any one widget, so a credits widget built while another still
    // exists takes over its fish, rainbows and drift slot.
    CreditsModuleState& module = CreditsModule();
    // One roll at a time: the previous widget's drift and rainbows end.
    if (module.drift)
        module.drift->Forget();
    for (ParticleEffect* rainbow : module.rainbows.effects)
        rainbow->Stop();

    // Handed to the controller manager; the widget keeps only a pointer, which the drift clears
    // when it is forgotten or deleted.
    _drift = new CreditsColorDrift(this);
    module.drift = _drift;
    kernel.AddController(_drift);

    // assign replaces every fish with a default one before Init, so each new roll starts with
    // fresh fish rather than the previous widget's.
    module.fish.assign(CreditsModuleState::kFishCount, SwimmingFish());
    for (SwimmingFish& fish : module.fish)
        fish.Init();

    // These two effects are added after the old ones were stopped, so only this widget's pair
    // runs.
    module.rainbows.Add("HistoryRainbow", 74.0f, 420.0f);
    module.rainbows.Add("HistoryRainbow", 716.0f, 420.0f);
}

Credits::~Credits()
{
    // Forget only marks the drift finished and unlinks it; it is not deleted here, because the
    // controller manager still holds it.
    if (_drift)
        _drift->Forget();
}

void Credits::Load(const TiXmlElement* element)
{
    if (!element)
        return;
    // A null element leaves every field at its default, and so does the whole layout.
    ReadIntAttribute(element, "width", _paneWidth);
    ReadIntAttribute(element, "height", _paneHeight);
    ReadFloatAttribute(element, "time", _rollTime);
    ReadIntAttribute(element, "from", _from);
    ReadIntAttribute(element, "to", _to);
    if (const TiXmlElement* place = element->FirstChildElement("position")) {
        // Kept as written: the pane's corner, y counted from the top.
        position = ReadPoint(place);
        // offset and the hit rectangle follow the position read here, and the rectangle keeps the
        // widget's current size.
        offset = position;
        rect = Rect(position, size);
    }
    if (const TiXmlElement* place = element->FirstChildElement("textPosition"))
        _textPosition = ReadPoint(place);
    for (const TiXmlElement* child = element->FirstChildElement("Logo"); child;
         child = child->NextSiblingElement("Logo")) {
        Logo logo;
        ReadIntAttribute(child, "x", logo.x);
        ReadIntAttribute(child, "y", logo.y);
        std::string picture;
        ReadStringAttribute(child, "tex", picture);
        // GetTexture reports through logo.owned whether the logo holds its own texture; a logo
        // whose picture is null is skipped by DrawPane.
        logo.picture = GuiResources::GetTexture(picture, logo.owned);
        _logos.push_back(std::move(logo));
    }
}

bool Credits::MouseDown(const Point&)
{
    return false;
}

void Credits::MouseDoubleClick(const Point&) {}

void Credits::Reset() {}

void Credits::AcceptMessage(const Message& message)
{
    // Rewinding the drift's clock sends the roll back to _from on the next frame. Without a drift
    // the message does nothing.
    if (message.is("Reset") && _drift)
        _drift->_time = 0.0f;
}

float Credits::RollClock() const
{
    return _drift ? _drift->_time : 0.0f;
}

int Credits::ScrollOffset() const
{
    // A zero, negative or NaN roll time makes this comparison fail, so the text stays at _from
    // instead of dividing by it.
    if (!(_rollTime > 0.0f))
        return _from;
    // Linear in the clock. For example, with _from = -500, _to = 1000, _rollTime = 30 and a clock
    // of 10, the offset is -500 + 1500 / 30 * 10 = 0. The fraction is truncated toward zero.
    return _from + static_cast<int>(static_cast<float>(_to - _from) / _rollTime * RollClock());
}

void Credits::Draw()
{
    RenderDevice& device = g_renderDevice;
    CreditsModuleState& module = CreditsModule();

    // Two fish passes, with the bool false and then true, both fogged; the second runs in blend
    // mode 1 after a colour reset.
    device.EnableFog(true);
    for (SwimmingFish& fish : module.fish)
        fish.DrawEx(false);
    device.EnableFog(false);

    device.ResetColor();
    device.SetBlendMode(1);
    device.EnableFog(true);
    for (SwimmingFish& fish : module.fish)
        fish.DrawEx(true);
    device.EnableFog(false);

    // Each layer after this one is drawn over the pane, and the colour is reset first because the
    // previous layer left its own colour set.
    DrawPane();

    device.ResetColor();
    DrawPicture("#HISTORY_FIRST_PLANE", 0, 0);
    DrawArcs();

    device.ResetColor();
    module.rainbows.Draw();
}

void Credits::DrawPane()
{
    RenderDevice& device = g_renderDevice;
    // The element's y counts from the top, so 600 - y flips it for the viewport, against a
    // 600-pixel-high screen.
    device.BeginViewport2D(position.x, 600 - position.y, _paneWidth, _paneHeight);
    const int scroll = ScrollOffset();
    if (_text) {
        // Recopied from the resource every frame and then given the widget's colour, so a change
        // of the widget's colour shows at once.
        _shownText = *_text;
        _shownText.SetColor(color);
        DrawTextBlock(Point(_textPosition.x, _textPosition.y + scroll), _shownText);
    }
    device.SetColor(color);
    for (const Logo& logo : _logos) {
        if (!logo.picture)
            continue;
        logo.picture->Bind();
        // Logos move by the same scroll offset as the text, so they roll with it at their own x
        // and y.
        device.DrawRect(logo.x, logo.y + scroll, logo.picture->textureWidth, logo.picture->textureHeight);
    }
    device.ResetColor();
    // The full viewport and 2D state are restored so the foreground, arches and rainbows are not
    // clipped to the pane.
    device.SetFullViewport();
    device.End2D();
}

void Credits::DrawArcs()
{
    RenderDevice& device = g_renderDevice;
    CreditsColorDrift* drift = _drift;
    Sprite* mask = UploadedPicture("#HISTORY_ARC_MASK");
    // Without a drift or the mask, neither arch is drawn and the blend mode is left as it was.
    if (!drift || !mask)
        return;
    device.SetBlendMode(2);
    mask->Bind();
    Color arc = drift->_arc1._color;
    // The level is truncated to an int and then narrowed to a byte, which becomes this arch's
    // alpha.
    arc.a = static_cast<std::uint8_t>(static_cast<int>(drift->_arc1._level));
    device.SetColor(arc);
    // The mask's whole power-of-two texture, padded or not: the arch at its
    // own size from (400, 0).
    const int width = PaddedImageSize(mask->imageWidth);
    const int height = PaddedImageSize(mask->imageHeight);
    const TextureWindow whole = mask->PaddedWindow(0.0f, 1.0f, 0.0f, 1.0f);
    // For example, a mask padded to 256 by 128 gives a right arch over x 400 to 655 and a left one
    // over x 136 to 391.
    device.DrawRectUV(Rect(400, 0, width, height), whole);
    arc = drift->_arc2._color;
    arc.a = static_cast<std::uint8_t>(static_cast<int>(drift->_arc2._level));
    device.SetColor(arc);
    // The same arch mirrored to the left, from x = 392 leftward.
    device.DrawRectUV(Rect(392 - width, 0, width, height), whole.MirroredX());
    // Normal blending again: each rainbow system sets its own, but with no
    // system to draw the rest of the layer would be drawn additively.
    device.SetBlendMode(1);
}

Widget* CreateCredits(const TiXmlElement* element)
{
    return CreateWidgetOfKind<Credits>(element);
}

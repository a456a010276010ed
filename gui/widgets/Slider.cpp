/*
 * A horizontal slider read from XML: its position, a manipulator offset, and inactive, active and
 * manipulator pictures. Its value is the manipulator's distance in pixels from the track start,
 * normally 0 to trackLength, where trackLength is the inactive picture's width. A press on the
 * manipulator starts a drag that MouseMove follows. A press elsewhere on the track jumps the value
 * there. Each change posts a truncated percentage. "SetPos" sets the value from a percentage and
 * "GetPos" answers with a rounded one. Draw layers the empty track, the filled part up to the
 * value, and the manipulator on top.
 */
#include "gui/widgets/Slider.h"

#include "engine/platform/CustomCursor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlAttributes.h"
#include "gui/widgets/WidgetElements.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

// A pixel place far off the screen, held where the device's sums of corner
// and size stay within an int.
int HeldPixel(long long x)
{
    // 2^30 plus another coordinate of at most 2^30 stays below 2^31. For example, a place of
    // 3,000,000,000 is held at 1,073,741,824.
    constexpr long long kFarthest = 1 << 30;
    return static_cast<int>(std::clamp(x, -kFarthest, kFarthest));
}

void DrawSliderPicture(const Sprite* picture, const Point& at)
{
    // A state given no picture just leaves that layer out of the drawing.
    if (!picture)
        return;
    picture->Bind();
    g_renderDevice.DrawRect(at.x, at.y, picture->textureWidth, picture->textureHeight);
}

void SetCursorPressed()
{
    if (g_cursor)
        g_cursor->SetPressed();
}

} // namespace

Slider::Slider(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    fixed = true;
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string tag = child->Value();
        std::string picture;
        if (tag == "position") {
            // The slider is hit only through its own boxes: its size stays 0.
            ReadWidgetPosition(*this, child);
        } else if (tag == "manipulatorOffset") {
            ReadFirstChildPoint(child, manipulatorOffset);
        } else if (tag == "state") {
            if (ReadStringAttribute(child, "inactive", picture)) {
                inactivePicture = TakeWidgetPicture(picture, ownedPictures);
                // If the inactive picture is missing, the track length is 0, so percentages read 0
                // and "SetPos" sets the value to 0.
                trackLength = inactivePicture ? inactivePicture->imageWidth : 0;
            }
            if (ReadStringAttribute(child, "active", picture))
                activePicture = TakeWidgetPicture(picture, ownedPictures);
            if (ReadStringAttribute(child, "manipulator", picture)) {
                manipulatorPicture = TakeWidgetPicture(picture, ownedPictures);
                // The manipulator's size is also the height of the track's hit band in MouseDown.
                manipulatorSize = manipulatorPicture
                                      ? Point(manipulatorPicture->imageWidth, manipulatorPicture->imageHeight)
                                      : Point();
            }
        }
    }
}

Slider::~Slider() = default;

int Slider::PostedPercent() const
{
    // This guard avoids dividing by zero when there is no track.
    if (trackLength <= 0)
        return 0;
    // Both percentages use the same ratio. A value of 99 on a 200 track gives 49.5 here, but 50.0
    // in QueriedPercent before TruncateToInt.
    return TruncateToInt(static_cast<float>(value) / static_cast<float>(trackLength) * 100.0f);
}

int Slider::QueriedPercent() const
{
    if (trackLength <= 0)
        return 0;
    return TruncateToInt(static_cast<float>(value) / static_cast<float>(trackLength) * 100.0f + 0.5f);
}

void Slider::PostPercent()
{
    // The message carries an empty second field and the percentage as its number.
    PostMessage(Message(name, std::string(), PostedPercent()));
}

bool Slider::OnManipulator(const Point& p) const
{
    const Point start = TrackStart();
    // In a wider type: a manipulator put far off the track is far off the
    // screen.
    const long long left = static_cast<long long>(start.x) + value;
    // All edges count as hits, so the box spans manipulatorSize plus one pixel in each direction.
    return left <= p.x && p.x <= left + manipulatorSize.x && start.y <= p.y && p.y <= start.y + manipulatorSize.y;
}

bool Slider::MouseDown(const Point& p)
{
    // While a drag is on, more presses are taken without changing anything.
    if (pressed)
        return true;
    // The manipulator is tested before the track, so a press on it starts a drag instead of
    // jumping the value.
    if (OnManipulator(p)) {
        pressed = true;
        pressPoint = p;
        // The drag works from these two values, so MouseMove adds only the pointer's movement
        // since the press.
        dragStartValue = value;
        SetCursorPressed();
        return true;
    }
    const Point start = TrackStart();
    if (start.x <= p.x && p.x <= start.x + trackLength && start.y <= p.y && p.y <= start.y + manipulatorSize.y) {
        // The hit test above keeps this within 0 to trackLength. For example, a track starting at
        // x 100 clicked at x 250 gives 150.
        value = p.x - start.x;
        PostPercent();
        SetCursorPressed();
        return true;
    }
    return false;
}

void Slider::MouseDoubleClick(const Point&) {}

void Slider::MouseMove(const Point& p)
{
    if (pressed) {
        SetCursorPressed();
        // For example, starting at 40 after a press at x 300, a move to x 330 gives 70. The two
        // tests below then hold the value within 0 to trackLength, with any negative value
        // becoming 0.
        value = dragStartValue + (p.x - pressPoint.x);
        if (value >= trackLength)
            value = trackLength;
        if (value < 1)
            value = 0;
        PostPercent();
    } else if (OnManipulator(p) && g_cursor) {
        g_cursor->SetActive();
    }
    // The place is recomputed from the parent on every move, so the slider follows a parent that
    // has moved. With a size of 0 its rect stays empty.
    if (parent) {
        position = offset + parent->position;
        rect = Rect(position, size);
    }
}

void Slider::Draw()
{
    g_renderDevice.SetColor(color);
    DrawSliderPicture(inactivePicture, position);
    if (activePicture) {
        const float fraction = trackLength > 0 ? static_cast<float>(value) / static_cast<float>(trackLength) : 0.0f;
        // For example, a value of 50 on a 200 track with a 200-wide active picture fills 50
        // pixels. After an out-of-range "SetPos" the fraction can pass 1.
        const float filled = fraction * static_cast<float>(activePicture->imageWidth);
        activePicture->Bind();
        // The filled part of the track, over the texture's whole height as
        // the empty track is drawn.
        g_renderDevice.DrawRectPartial(position.x, position.y, HeldPixel(TruncateToInt(filled)),
                                       activePicture->textureHeight, activePicture->U(filled), 1.0f);
    }
    // The manipulator is drawn last, so it sits over both track layers.
    DrawSliderPicture(manipulatorPicture,
                      Point(HeldPixel(static_cast<long long>(TrackStart().x) + value), TrackStart().y));
    g_renderDevice.ResetColor();
}

void Slider::Reset() {}

void Slider::AcceptMessage(const Message& message)
{
    if (message.publisher != "SetPos")
        return;
    // A percentage outside 0..100 puts the manipulator off the track, until
    // a click on the track or a drag brings it back. It is held only where
    // the place would not fit an int.
    value = TruncateToInt(static_cast<float>(StringToInt(message.data)) * 0.01f * static_cast<float>(trackLength));
}

Message Slider::QueryState(const Message& message)
{
    // The answer carries the slider's name and the rounded percentage as text.
    if (message.publisher == "GetPos")
        return Message(name, IntToString(QueriedPercent()), 0);
    // Any other query gets an empty message.
    return Message();
}

/*
 * Shows a row of travel items, each cross-fading between a grey and a lit look, above a window for
 * the chosen item and a line of captions. A click picks an item and starts its highlight growing.
 * Update raises the highlight to full and only then posts a "press" under the item's country name,
 * with 1 for an unlocked item and 0 for a locked one; clicks in between are swallowed. The input,
 * update and draw methods share _highlight, _selected, _previous, _pending and _captionState, and
 * a "Reset" message clears the selection. The pictures are looked up at construction and uploaded
 * by the first draw that finds them released.
 */
#include "game/screens/MultList.h"

#include "engine/platform/CustomCursor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/XmlAttributes.h"
#include "game/screens/MultListUpdater.h"
#include "game/state/CountryNames.h"
#include "game/state/GameInfo.h"
#include "gui/ResourceAccess.h"
#include "gui/StringTable.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"

#include <tinyxml.h>

namespace {

// Per item: the list picture's offsets, the shadow cut and the first item's
// lift.
const int kListDx[MultList::kItems] = {-4, 0, -4, -4, -4, -4, -4};
const int kListDy[MultList::kItems] = {0, 0, 0, 0, 0, 0, 1};
const int kShadowCut[MultList::kItems - 1] = {20, 21, 23, 25, 18, 18};

// A picture can be drawn only when it was found, is ready and has a texture of nonzero size; the
// draw helpers check this first.
bool Drawable(const Sprite* picture)
{
    return picture && picture->Ready() && picture->textureWidth > 0 && picture->textureHeight > 0;
}

// Truncates a share of a full value: a share of 0.6 of 255 gives 153.
int AlphaOf(float share, float full)
{
    return static_cast<int>(share * full);
}

// The colour holds for every draw that follows, until the next call or ResetColor.
void SetColour(int grey, int alpha)
{
    const auto g = static_cast<std::uint8_t>(grey);
    g_renderDevice.SetColor(Color(g, g, g, static_cast<std::uint8_t>(alpha)));
}

// The whole texture with its corner at (x, y); nothing for a picture that is
// missing or not in video memory.
void DrawPicture(const Sprite* picture, int x, int y)
{
    if (!Drawable(picture))
        return;
    picture->Bind();
    g_renderDevice.DrawRect(x, y, picture->textureWidth, picture->textureHeight);
}

// Zero for a missing picture, so bottom-aligned placements still compute.
int ImageHeight(const Sprite* picture)
{
    return picture ? picture->imageHeight : 0;
}

// The gallery's pictures are found by name with a leading '#'; a missing one gives null, which the
// drawing helpers pass over.
Sprite* ListPicture(const std::string& name)
{
    return GuiResources::FindTexture("#" + name);
}

} // namespace

MultList::MultList(const std::string& widgetName, const TiXmlElement* element) : Widget(widgetName)
{
    // The pictures' sizes are known from their files' headers; their pixels
    // are loaded when the gallery is first drawn.
    LoadPictures();
    // Without an element the position stays as initialised.
    if (element) {
        ReadIntAttribute(element, "x", _x);
        ReadIntAttribute(element, "y", _y);
    }
    // The updater is handed to the kernel, and the destructor asks the kernel to stop this
    // widget's controllers.
    _updater = new MultListUpdater(this);
    kernel.AddController(_updater);
    _title = GetText("Travels");
    for (int i = 0; i < kItems; ++i)
        _captions[i] = GetText("Country" + std::to_string(i + 1));
}

MultList::~MultList()
{
    kernel.StopControllersOf(this);
}

void MultList::LoadPictures()
{
    for (int i = 0; i < kItems; ++i) {
        const std::string n = std::to_string(i + 1);
        _big[i] = ListPicture("BigMult" + n);
        _small[i] = ListPicture("SmallMult" + n);
        _list[i] = ListPicture("List" + n);
        // Only small pictures that were found count. _listWidth sums their widths and _listHeight
        // takes the tallest, which sets both the clickable band and the bottom line the list
        // pictures stand on.
        if (_small[i]) {
            _listWidth += _small[i]->imageWidth;
            _listHeight = std::max(_listHeight, _small[i]->imageHeight);
        }
    }
    _activeUp = ListPicture("ActiveUp");
    _activeRightShadow = ListPicture("ActiveRightShadow");
    _disableShadow = ListPicture("DisableShadow");
    _disableLastShadow = ListPicture("DisableLastShadow");
    _lockedMult = ListPicture("LockedMult");
    _fade = ListPicture("ANIMATION_FADE");
}

int MultList::UnlockedCount()
{
    Player& player = gameInfo.GetPlayer(gameInfo.getName());
    int count = player.maxStage;
    // The checks run in order and the last one that applies wins. A later cycle unlocks
    // everything, but a player whose first item was not shown gets none: cycle 2 with
    // firstMultIsShow false gives 0.
    if (player.cycle > 1)
        count = 8;
    if (!player.firstMultIsShow)
        count = 0;
    return count;
}

int MultList::ItemAt(const Point& p) const
{
    // The bounds are strict, and the band reaches 50 above _y. The item is the whole number of
    // item widths from _x, so a point two and a half widths in picks item 2.
    const bool inside = p.x > _x && p.x < _x + kListWidth && p.y > _y - 50 && p.y < _y + _listHeight - 3;
    return inside ? (p.x - _x) / kItemWidth : -1;
}

bool MultList::MouseDown(const Point& p)
{
    // While a selection is still growing in, clicks are taken and ignored, so the pending press is
    // posted for that item.
    if (_pending)
        return true;
    const int item = ItemAt(p);
    if (item < 0)
        return false;
    // A click on the chosen item again is taken but starts nothing.
    if (item == _selected)
        return true;
    // The old item drops to 0.4 and fades from there. The new one starts at 0.6, so at 2 per
    // second it reaches full after 0.2 s.
    if (_selected >= 0)
        _highlight[_selected] = 0.4f;
    _previous = _selected;
    _selected = item;
    _highlight[item] = 0.6f;
    // State 3 keeps the black cover in DrawWindow until Update lowers it to 2.
    _captionState = 3;
    _pending = true;
    g_sound.PlaySample("TravelsButton");
    return true;
}

void MultList::MouseMove(const Point& p)
{
    // Hovering only changes the cursor; nothing is highlighted.
    if (ItemAt(p) >= 0 && g_cursor)
        g_cursor->SetActive();
}

void MultList::AcceptMessage(const Message& message)
{
    if (message.is("Reset")) {
        _selected = -1;
        _previous = -1;
        _captionState = 0;
        // A selection still growing in would otherwise hold every later
        // click back for good.
        _pending = false;
    }
}

void MultList::Update(float dt)
{
    for (int i = 0; i < kItems; ++i) {
        float& h = _highlight[i];
        // Every other item fades at 2 per second, down to 0.
        if (i != _selected) {
            h = std::max(0.0f, h - 2.0f * dt);
            continue;
        }
        h += 2.0f * dt;
        if (h < 1.0f)
            continue;
        h = 1.0f;
        // The press is posted once, on the update where the highlight reaches 1; its parameter
        // tells whether the item is unlocked.
        if (_pending) {
            _pending = false;
            _captionState = 2;
            PostMessage(Message(g_countryNames[i], "press", IsUnlocked(i) ? 1 : 0));
        }
    }
}

void MultList::DrawItems()
{
    RenderDevice& device = g_renderDevice;
    const int unlocked = UnlockedCount();
    const int X = _x;
    const int Y = _y;
    const int H = _listHeight;

    // The grey look.
    for (int i = 0; i < kItems; ++i) {
        // e lifts the first item's small or lock picture by one pixel.
        const int x = X + kItemWidth * i;
        const int e = i == 0 ? 1 : 0;
        // The grey look is drawn at 1 - highlight and the lit look at the highlight. A highlight
        // of 0.25 gives a grey alpha of 191 and a lit alpha of 63.
        SetColour(230, AlphaOf(1.0f - _highlight[i], 255.0f));
        DrawPicture(_list[i], x + kListDx[i], Y + H - ImageHeight(_list[i]) + kListDy[i]);
        // Items at or past the unlocked count show the lock picture instead of their small
        // picture.
        if (i < unlocked)
            DrawPicture(_small[i], x + 1, Y - 14 + e);
        else
            DrawPicture(_lockedMult, x + 25, Y - 4 + e);
    }
    // Its shadows, cut a little differently under each item.
    for (int i = 0; i < kItems; ++i) {
        const int x = X + kItemWidth * i;
        SetColour(255, AlphaOf(1.0f - _highlight[i], 200.0f));
        // The last item has its own shadow picture, drawn whole.
        if (i == kItems - 1) {
            DrawPicture(_disableLastShadow, x - 6, Y - 64);
        } else if (Drawable(_disableShadow)) {
            // The shadow without its lowest `cut` rows, at its own size.
            const Sprite& shadow = *_disableShadow;
            const int cut = kShadowCut[i];
            shadow.Bind();
            device.DrawRectUV(Rect(x, Y - 64 + cut, shadow.imageWidth, shadow.imageHeight - cut),
                              shadow.Window(0.0f, static_cast<float>(cut), static_cast<float>(shadow.imageWidth),
                                            static_cast<float>(shadow.imageHeight - cut)));
        }
    }
    // The lit look.
    for (int i = 0; i < kItems; ++i) {
        const int x = X + kItemWidth * i;
        const int e = i == 0 ? 1 : 0;
        const float h = _highlight[i];
        // Every item but the last casts a shadow to its right.
        if (i < kItems - 1) {
            SetColour(255, AlphaOf(h, 200.0f));
            DrawPicture(_activeRightShadow, x + 67, Y - 52);
        }
        SetColour(255, AlphaOf(h, 255.0f));
        DrawPicture(_activeUp, x - 10, Y + H - ImageHeight(_activeUp) + kListDy[i] + 7);
        DrawPicture(_list[i], x + kListDx[i], Y + H - ImageHeight(_list[i]) + kListDy[i] + 1);
        if (i < unlocked)
            DrawPicture(_small[i], x + 1, Y - 13 + e);
        else
            DrawPicture(_lockedMult, x + 25, Y - 3 + e);
    }
    device.ResetColor();
}

void MultList::DrawWindow()
{
    RenderDevice& device = g_renderDevice;
    // With nothing selected, the window shows only the fade picture, one pixel off.
    if (_selected < 0)
        DrawPicture(_fade, kWindowX, kWindowY - 1);
    // A locked item that was left stays under the new one while the caption state lasts, so the
    // new picture fades in over it.
    if (_previous >= 0 && !IsUnlocked(_previous) && _captionState > 0) {
        DrawPicture(_big[_previous], kWindowX, kWindowY);
        DrawPicture(_fade, kWindowX, kWindowY);
    }
    if (_selected < 0)
        return;
    const int alpha = AlphaOf(_highlight[_selected], 255.0f);
    // A locked item shows its big picture fading in with its highlight, and gets no black cover.
    if (!IsUnlocked(_selected)) {
        SetColour(255, alpha);
        DrawPicture(_big[_selected], kWindowX, kWindowY);
        device.ResetColor();
        DrawPicture(_fade, kWindowX, kWindowY);
        return;
    }
    // States 2 and 1 each last one draw: after the press the cover is drawn once more and then
    // stops. State 3 is left alone.
    if (_captionState == 1 || _captionState == 2)
        --_captionState;
    if (_captionState > 0) {
        device.EnableTexture(false);
        // The cover is untextured black, and its alpha follows the highlight.
        SetColour(0, alpha);
        device.DrawRect(kWindowX, kWindowY, 510, 425);
        device.EnableTexture(true);
        device.ResetColor();
        DrawPicture(_fade, kWindowX, kWindowY);
    }
}

void MultList::DrawCaptions()
{
    RenderDevice& device = g_renderDevice;
    // The previous caption fades out as the selected one's highlight grows, both drawn at the same
    // spot.
    const int selectedAlpha = _selected >= 0 ? AlphaOf(_highlight[_selected], 255.0f) : 0;
    device.SelectFont("Letter");
    SetColour(255, 255 - selectedAlpha);
    device.DrawString(400, 530, CaptionOf(_previous), 1.0f, 2, true);
    SetColour(255, selectedAlpha);
    device.DrawString(400, 530, CaptionOf(_selected), 1.0f, 2, true);
    device.ResetColor();
}

void MultList::UploadPicturesIfReleased()
{
    // Checks a sample of the gallery's pictures. If any has a known size but is not ready, the
    // whole group is uploaded and the check ends.
    const Sprite* const pictures[] = {_big[0], _small[0], _list[0], _activeUp, _disableShadow, _lockedMult};
    for (const Sprite* picture : pictures)
        if (picture && !picture->Ready() && picture->imageWidth > 0) {
            GuiResources::UploadGroup("Gallery");
            return;
        }
}

void MultList::Draw()
{
    // The first draw after the gallery was built or left loads its pictures.
    UploadPicturesIfReleased();
    RenderDevice& device = g_renderDevice;
    // Only the item row is shifted by one unit in y; the window and captions are not.
    device.PushMatrix();
    device.Translate(Vector3(0.0f, -1.0f, 0.0f));
    DrawItems();
    device.PopMatrix();
    DrawWindow();
    DrawCaptions();
}

Widget* CreateMultList(const TiXmlElement* element)
{
    return CreateWidgetOfKind<MultList>(element);
}

/*
 * Implements the list box. Rows are stacked downward from position.y, step pixels apart, centred
 * on position.x, and each row shows items[firstItem + row]. Mouse presses and moves map points to
 * rows through RowAt; presses set selectedRow, and moves restart the shared ListBoxTipBlink's tip
 * fade. Scrolling hands control to a ListBoxFade controller, which Draw follows through
 * scrollOffset and fadeAlpha. The stage tip looks its profile up by name through a lookup
 * installed from outside.
 */
#include "gui/widgets/ListBox.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/XmlAttributes.h"
#include "gui/StringTable.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/widgets/ListBoxFade.h"
#include "gui/widgets/ListBoxTipBlink.h"
#include "gui/widgets/TextPainter.h"
#include "gui/widgets/Tooltip.h"
#include "gui/widgets/WidgetElements.h"
#include "gui/widgets/WidgetServices.h"

#include <tinyxml.h>

#include <algorithm>
#include <utility>


namespace {

// Each one-row scroll animation lasts this many seconds.
const float kScrollSeconds = 0.2f;

Color WhiteWithAlpha(int alpha)
{
    // The alpha is clamped before narrowing, so a computed value outside 0..255 does not wrap.
    return Color(static_cast<std::uint8_t>(std::clamp(alpha, 0, 255)));
}

} // namespace

ListBox::ListBox(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    fixed = true;
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string tag = child->Value();
        std::string value;
        if (tag == "position") {
            ReadWidgetPosition(*this, child);
        } else if (tag == "items") {
            for (const TiXmlElement* item = child->FirstChildElement("item"); item;
                 item = item->NextSiblingElement("item")) {
                if (ReadElementText(item, value))
                    items.push_back(value);
            }
        } else if (tag == "font") {
            ReadStringAttribute(child, "normal", normalFont);
            ReadStringAttribute(child, "active", activeFont);
        } else if (tag == "buttonScrollUp") {
            ReadElementText(child, buttonScrollUp);
        } else if (tag == "buttonScrollDown") {
            ReadElementText(child, buttonScrollDown);
        }
    }
    int width = size.x;
    // The width is applied only when the element gives one, and the current height is kept.
    if (ReadIntAttribute(element, "width", width))
        SetWidgetSize(*this, width, size.y);
    ReadIntAttribute(element, "step", step);
    ReadIntAttribute(element, "numOfItems", numOfItems);

    // One tip controller is shared by every list box, so only the first list box built creates it.
    if (!g_listBoxTipBlink) {
        g_listBoxTipBlink = new ListBoxTipBlink();
        kernel.AddController(g_listBoxTipBlink);
    }
}

ListBox::~ListBox()
{
    kernel.StopControllersOf(this);
}

int ListBox::RowAt(const Point& p) const
{
    // position.x is the row's centre. Row i spans y from position.y - i * step to step - 1 above
    // that. For example, with y = 300 and step = 52, row 0 covers 300..351 and row 1 covers
    // 248..299.
    const int left = position.x - size.x / 2;
    for (int i = 0; i < numOfItems; ++i) {
        const int bottom = position.y - i * step;
        if (p.x >= left && p.x <= left + size.x && p.y >= bottom && p.y <= bottom + step - 1)
            return i;
    }
    return -1;
}

bool ListBox::MouseDown(const Point& p)
{
    // The base handler runs first and its result is ignored. A press is reported as handled only
    // when it lands on a row.
    Widget::MouseDown(p);
    if (numOfItems < 1)
        return false;
    const int row = RowAt(p);
    if (row < 0)
        return false;
    selectedRow = row;
    return true;
}

void ListBox::MouseDoubleClick(const Point& p)
{
    // A double click reselects through MouseDown and posts only if it hit a row.
    if (MouseDown(p))
        PostMessage(Message(name, "DoubleClick"));
}

void ListBox::MouseMove(const Point& p)
{
    // The previous row is kept so that the tip fade restarts only when the mouse enters a
    // different row, not on every move within the same row.
    const int previous = hoverRow;
    hoverRow = -1;
    Widget::MouseMove(p);
    if (numOfItems < 1) {
        if (g_listBoxTipBlink)
            g_listBoxTipBlink->tipState = -1;
        return;
    }
    const int row = RowAt(p);
    if (row >= 0) {
        hoverRow = row;
        // A row beyond the end of the list gets no tip name, but it still counts as hovered.
        if (row != previous && firstItem + row < ItemCount() && g_listBoxTipBlink) {
            g_listBoxTipBlink->hasTipPlayer = true;
            g_listBoxTipBlink->tipPlayerName = items[firstItem + row];
            g_listBoxTipBlink->tipState = 0;
            g_listBoxTipBlink->tipTime = 0.0f;
        }
    }
    // Leaving every row hides the tip, even when the mouse is still over the widget.
    if (hoverRow == -1 && g_listBoxTipBlink)
        g_listBoxTipBlink->tipState = -1;
}

void ListBox::Draw()
{
    TextPainter& painter = WidgetTextPainter();
    const bool scrolling = scrollOffset != 0;
    // While a scroll runs, one extra row is drawn. With scrollOffset < 0 it starts one item
    // earlier, a step above. For example, with firstItem 5, three rows and scrollOffset -20, items
    // 4 to 7 are drawn at y + 32, y - 20, y - 72 and y - 124.
    const int rows = scrolling ? numOfItems + 1 : numOfItems;
    const int start = scrollOffset < 0 ? firstItem - 1 : firstItem;
    int rowOffset = scrollOffset < 0 ? step : 0;
    const int drawn = std::min(rows, ItemCount() - start);
    const int blinkAlpha = g_listBoxTipBlink ? g_listBoxTipBlink->alpha : 0;
    const int tipAlpha = g_listBoxTipBlink ? g_listBoxTipBlink->tipAlpha : 0;

    for (int i = 0; i < drawn; ++i, rowOffset -= step) {
        // When scrolling back from the first item, start is -1 and that row is skipped.
        if (start + i < 0)
            continue;
        const std::string& item = items[start + i];
        const int rowY = position.y + rowOffset + scrollOffset;

        painter.SelectFont(normalFont);
        g_renderDevice.SetColor(color);
        if (scrolling && (i == 0 || i == drawn - 1)) {
            const bool towardEnd = scrollOffset > 0;
            // Only the first and last drawn rows fade. For scrollOffset > 0 the top row uses 255 -
            // fadeAlpha and the bottom row fadeAlpha; for scrollOffset < 0 these are swapped.
            const bool leaving = (i == 0) == towardEnd;
            g_renderDevice.SetColor(WhiteWithAlpha(leaving ? 255 - fadeAlpha : fadeAlpha));
        }
        // selectedRow is compared with the drawn row index, not with an item index.
        if (i == selectedRow)
            painter.SelectFont(activeFont);
        painter.DrawString(position.x, rowY, item, 1.0f, 2, false);

        if (i == selectedRow) {
            // The glow is a second, additive pass of the same text. Its alpha is color.a scaled by
            // the blink; for example, color.a 255 and blink 128 give 128, and color.a 128 and
            // blink 255 also give 128.
            g_renderDevice.SetColor(
                WhiteWithAlpha(static_cast<int>(color.a * (1.0f / 255.0f) * static_cast<float>(blinkAlpha))));
            g_renderDevice.SetBlendMode(kBlendAdditive);
            painter.DrawString(position.x, rowY, item, 1.0f, 2, false);
            g_renderDevice.SetBlendMode(kBlendNormal);
            g_renderDevice.ResetColor();
        }
        // No tip is drawn while busy is set.
        if (i == hoverRow && !busy) {
            DrawStageTip(TipRect(rowY),
                         WhiteWithAlpha(static_cast<int>(color.a * (1.0f / 255.0f) * static_cast<float>(tipAlpha))));
        }
    }
    g_renderDevice.ResetColor();
}

namespace {

ProfileProgressLookup& InstalledProgressLookup()
{
    // A function-local static, so the lookup exists before its first use by any list box.
    static ProfileProgressLookup lookup;
    return lookup;
}

} // namespace

void SetProfileProgressLookup(ProfileProgressLookup lookup)
{
    InstalledProgressLookup() = std::move(lookup);
}

Sprite* ListBox::TipPicture(const ProfileProgress& player)
{
    if (!g_listBoxTipBlink)
        return nullptr;
    // A profile before its second cycle gets picture maxStage - 1, and a later one gets the last
    // picture. For example, stage 3 in cycle 1 gives 2, and cycle 2 gives 7. The clamp turns a
    // maxStage of 0 into 0.
    int index = player.cycle < 2 ? player.maxStage - 1 : ListBoxTipBlink::kTipPictureCount - 1;
    index = std::clamp(index, 0, ListBoxTipBlink::kTipPictureCount - 1);
    return g_listBoxTipBlink->tipPictures[index];
}

Rect ListBox::TipRect(int rowY) const
{
    // The tip stands 200 pixels right of the row's x and 30 below its y, 160 wide and 137 high.
    return Rect(position.x + 200, rowY - 30, 160, 137);
}

void ListBox::DrawStageTip(const Rect& r, const Color& k)
{
    // No tip before a row with an item has been hovered.
    if (!g_listBoxTipBlink || !g_listBoxTipBlink->hasTipPlayer)
        return;
    // By name: the profile may have been deleted or others added meanwhile.
    const ProfileProgressLookup& lookup = InstalledProgressLookup();
    // Without a lookup, the default ProfileProgress is shown: stage 1, level 1, cycle 1.
    const ProfileProgress player = lookup ? lookup(g_listBoxTipBlink->tipPlayerName) : ProfileProgress();
    g_renderDevice.SetColor(k);
    DrawTooltipFrame(r);
    if (Sprite* picture = TipPicture(player)) {
        picture->Bind();
        g_renderDevice.DrawRect(r.x + 10, r.y + 30, picture->textureWidth, picture->textureHeight);
    }
    TextPainter& painter = WidgetTextPainter();
    // The lines in ink, faded with the frame: white letters would not read
    // on the frame's light parchment.
    g_renderDevice.SetColor(Color(kTooltipInk.r, kTooltipInk.g, kTooltipInk.b, k.a));
    // For example, maxStage 2 and maxLevel 4 show the "Country2" text, then " - ", the "Stage"
    // text, and " 4".
    const std::string first = GetText("Country" + std::to_string(player.maxStage)) + " - " + GetText("Stage") + " " +
                              std::to_string(player.maxLevel);
    painter.SelectFont("text");
    painter.DrawString(r.x + 80, r.y + 25, first, 1.0f, 2, false);
    const std::string second = GetText("Cycle") + " " + std::to_string(player.cycle);
    // The cycle line is drawn at r.y + 4, 21 pixels from the first line, with the same font and
    // alignment.
    painter.DrawString(r.x + 80, r.y + 4, second, 1.0f, 2, false);
    g_renderDevice.ResetColor();
}

void ListBox::Reset() {}

void ListBox::UpdateButtons()
{
    if (!buttonScrollUp.empty()) {
        if (Widget* up = FindLayerWidget(layerName, buttonScrollUp))
            up->AcceptMessage(Message("Active", firstItem < ItemCount() - numOfItems ? 1 : 0));
    }
    if (!buttonScrollDown.empty()) {
        if (Widget* down = FindLayerWidget(layerName, buttonScrollDown))
            down->AcceptMessage(Message("Active", firstItem != 0 ? 1 : 0));
    }
}

void ListBox::SelectItem(const std::string& text)
{
    // Only the first item equal to the text is found, and an unknown text changes nothing.
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return;
    const int k = static_cast<int>(found - items.begin());
    // The item becomes the bottom row. For example, with 3 rows, item 7 gives firstItem 5 and row
    // 2. Item 1 gives firstItem -1, which becomes 0 with row 1.
    firstItem = k - numOfItems + 1;
    selectedRow = numOfItems - 1;
    if (firstItem < 0) {
        firstItem = 0;
        selectedRow = k;
    }
}

void ListBox::StartScroll(bool towardEnd)
{
    kernel.AddController(new ListBoxFade(this, towardEnd, kScrollSeconds));
}

void ListBox::AcceptMessage(const Message& message)
{
    const std::string& verb = message.publisher;
    if (verb == "ScrollUp") {
        if (firstItem > 0 && !busy) {
            // Only ScrollUp moves the selection, by one row, before the fade starts; ScrollDown
            // leaves selectedRow unchanged.
            selectedRow += 1;
            StartScroll(false);
        }
    } else if (verb == "ScrollDown") {
        if (firstItem < ItemCount() - numOfItems && !busy)
            StartScroll(true);
    } else if (verb == "UpdateButtons") {
        UpdateButtons();
    } else if (verb == "Add") {
        // Add appends at the end, duplicates included, without moving the window or the selection.
        items.push_back(message.data);
        UpdateButtons();
    } else if (verb == "Set") {
        SelectItem(message.data);
        UpdateButtons();
    } else if (verb == "Delete") {
        // Only the first matching item is removed. The item that followed it is then selected, or
        // the new last item. An emptied list keeps its old firstItem and selectedRow.
        const auto found = std::find(items.begin(), items.end(), message.data);
        if (found != items.end()) {
            const auto next = items.erase(found);
            if (next != items.end())
                SelectItem(*next);
            else if (!items.empty())
                SelectItem(items.back());
        }
        UpdateButtons();
    }
}

Message ListBox::QueryState(const Message& message)
{
    if (message.publisher != "CurrentItem")
        return Message();
    const int index = firstItem + selectedRow;
    // An index outside the list, for example in an empty list, answers with an empty text under
    // the widget's name.
    if (index >= 0 && index < ItemCount())
        return Message(name, items[index]);
    return Message(name, std::string());
}

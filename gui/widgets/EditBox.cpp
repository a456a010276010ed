/*
 * Implements the one-line entry. The constructor reads the limit, pixel width, position and font
 * from the element and starts a blinking caret controller. Each "KeyPress" message is passed to
 * KeyPress, which edits editText under both the character and the width bounds. Draw paints the
 * text and then a caret rectangle just right of it, using the caret controller's alpha.
 */
#include "gui/widgets/EditBox.h"

#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlAttributes.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/widgets/EditBoxCaret.h"
#include "gui/widgets/TextPainter.h"
#include "gui/widgets/WidgetElements.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

const int kBackspace = 8;
const int kEnter = 13;
const int kSpace = 32;
// The caret stands this far right of the text and is this wide.
const int kCaretGap = 2;
const int kCaretWidth = 4;

bool IsLetterOrDigit(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

} // namespace

EditBox::EditBox(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName)
{
    fixed = true;
    ReadIntAttribute(element, "limit", limit);
    // The element cannot raise the limit past kMaxLimit; for example, a limit of 250 becomes 100.
    // A limit of 0 or less accepts no characters.
    limit = std::min(limit, kMaxLimit);
    // A count of characters alone lets a text of wide letters run past the
    // box, and a name typed here past every place that shows it: the box's
    // width bounds the text too.
    ReadIntAttribute(element, "width", width);
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string tag = child->Value();
        if (tag == "position")
            ReadWidgetPosition(*this, child);
        else if (tag == "font")
            ReadStringAttribute(child, "name", font);
    }
    // The caret pointer is cleared by the caret itself when the controller manager deletes it.
    caret = new EditBoxCaret(this);
    kernel.AddController(caret);
}

EditBox::~EditBox()
{
    kernel.StopControllersOf(this);
}

void EditBox::MouseDoubleClick(const Point&) {}

void EditBox::KeyPress(int code)
{
    // Backspace and Enter are handled before the limit check, so they still work when the text is
    // full.
    if (code == kBackspace && !editText.empty())
        editText.pop_back();
    // Enter posts its message without changing the text, and then falls through to the character
    // checks below.
    if (code == kEnter)
        PostMessage(Message("Ok", "press"));
    if (static_cast<int>(editText.size()) >= limit)
        return;
    // Codes 192 to 255 count only when the settings allow them; otherwise they are ignored like
    // any other non-alphanumeric code.
    const bool high = code >= 192 && code <= 255 && g_settings.editAcceptsHighCharacters;
    if (IsLetterOrDigit(code) || high) {
        TextPainter& painter = WidgetTextPainter();
        const unsigned char c = static_cast<unsigned char>(code);
        // The longer text is built first and kept only if the font has the glyph, the glyph adds
        // width (a zero-width glyph is refused), and the result fits.
        const std::string longer = editText + static_cast<char>(c);
        // A character the font cannot draw is refused.
        if (painter.HasGlyph(font, c) && painter.TextWidth(longer, font) > painter.TextWidth(editText, font) &&
            Fits(longer))
            editText = longer;
    } else if (code == kSpace && !editText.empty() && Fits(editText + ' ')) {
        // A space is never taken as the first character, and it must also fit the width.
        editText += ' ';
    }
}

bool EditBox::Fits(const std::string& text) const
{
    // The text plus the caret's gap and width must fit. For example, with width 100, a text 90
    // pixels wide fits (90 + 2 + 4 = 96), but one 95 pixels wide does not (101).
    return width <= 0 || WidgetTextPainter().TextWidth(text, font) + kCaretGap + kCaretWidth <= width;
}

void EditBox::AcceptMessage(const Message& message)
{
    if (message.publisher == "KeyPress")
        KeyPress(StringToInt(message.data));
    if (message.publisher == "Clear")
        editText.clear();
}

Message EditBox::QueryState(const Message& message)
{
    if (message.publisher == "Text")
        return Message(name, editText);
    // Any other query gets an empty Message.
    return Message();
}

void EditBox::Draw()
{
    TextPainter& painter = WidgetTextPainter();
    g_renderDevice.SetColor(color);
    painter.SelectFont(font);
    painter.DrawString(position.x, position.y, editText, 1.0f, 0, false);

    // A caret whose blink was removed stands still.
    g_renderDevice.SetAlpha(static_cast<std::uint8_t>(caret ? caret->alpha : 255));
    g_renderDevice.EnableTexture(false);
    // The caret stands kCaretGap pixels after the measured text width and is as tall as the font,
    // so it follows the text as it grows.
    g_renderDevice.DrawRect(position.x + painter.TextWidth(editText, font) + kCaretGap, position.y, kCaretWidth,
                            painter.FontHeight(font));
    // Texturing is turned back on and the colour reset, so that later widgets draw normally.
    g_renderDevice.EnableTexture(true);
    g_renderDevice.ResetColor();
}

void EditBox::Reset() {}

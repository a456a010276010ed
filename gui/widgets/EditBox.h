#pragma once

// The one-line text entry. It has no focus: every edit box of the current
// layer gets every typed character as a "KeyPress" message. Letters, digits,
// spaces after the first character and (when settings.ini allows them) codes
// 192 to 255 are taken up to the limit, and, when the element gives the box a
// "width", while the text and its caret stay within it; Backspace deletes,
// Enter posts ("Ok", "press"). "Clear" empties it and the query "Text"
// answers the text.

#include "gui/Widget.h"

#include <string>

class EditBoxCaret;
class TiXmlElement;

class EditBox : public Widget {
public:
    // The most characters a text may hold: what one line of glyphs lays out.
    static constexpr int kMaxLimit = 100;

    EditBox(const std::string& widgetName, const TiXmlElement* element);
    // Ends the caret's blink (and every controller pointing at the box); the
    // controller manager then deletes it.
    ~EditBox() override;

    void MouseDoubleClick(const Point& p) override;
    void Draw() override;
    void Reset() override;
    void AcceptMessage(const Message& message) override;
    Message QueryState(const Message& message) override;

    std::string editText;
    std::string font = "text";
    int limit = 20;
    // The most pixels the text and its caret may take; 0: no such bound.
    int width = 0;
    // Owned by the controller manager; null once it has deleted it.
    EditBoxCaret* caret = nullptr;

private:
    void KeyPress(int code);
    // Whether the text with its caret fits the width.
    bool Fits(const std::string& text) const;
};

#include "engine/backend/MessageBoxLayout.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace backend {

namespace {

// SDL's box on X11, as it sizes itself: a line step is the text's height
// and 2 pixels; the text stands a step in from either side and its first
// line two steps down; below the last line come a step and the button's
// room, four text heights. It is never smaller than 200 x 100, nor narrower
// than its button (64 pixels at least, and three text heights around it).
constexpr int kLeastBoxWidth = 200;
constexpr int kLeastBoxHeight = 100;
constexpr int kLeastButtonWidth = 64;

int BoxLineStep(const BoxFont& font)
{
    return font.lineHeight + 2;
}

// Where the character that begins at `at` ends: a UTF-8 sequence is one
// character, and so is a byte that begins none.
std::size_t BoxCharacterEnd(const std::string& text, std::size_t at, std::size_t end)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
    std::size_t next = at + 1;
    while (next < end && next < at + length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
        ++next;
    return next;
}

// How much of text[begin, end) fits in `room` pixels: at least one
// character, so that a line never stays empty.
struct BoxFit {
    std::size_t end = 0;
    int width = 0;
    std::size_t characters = 0;
};

BoxFit FitInBox(const std::string& text, std::size_t begin, std::size_t end, int room, const BoxFont& font)
{
    BoxFit fit;
    fit.end = begin;
    while (fit.end < end) {
        const std::size_t next = BoxCharacterEnd(text, fit.end, end);
        const int width = font.width(text.substr(fit.end, next - fit.end));
        if (fit.characters > 0 && fit.width + width > room)
            break;
        fit.width += width;
        ++fit.characters;
        fit.end = next;
    }
    return fit;
}

// Lines made one after the other, up to one more than `most`: past that
// the rest of the text is not looked at (a text of megabytes costs no more
// than a screenful).
class BoxLineBreaker {
public:
    BoxLineBreaker(const BoxFont& font, int room, std::size_t most)
        : _font(font), _room(room), _most(most), _spaceWidth(font.width(" "))
    {
    }

    bool Full() const { return _lines.size() > _most; }
    std::vector<std::string>& Lines() { return _lines; }

    void Paragraph(const std::string& text, std::size_t begin, std::size_t end)
    {
        std::string line;
        int lineWidth = 0;
        std::size_t lineCharacters = 0;
        bool started = false;
        for (std::size_t at = begin;;) {
            const std::size_t wordEnd = std::min(text.find(' ', at), end);
            const BoxFit word = FitInBox(text, at, wordEnd, _room, _font);
            const bool whole = word.end == wordEnd;
            if (started) {
                const int joined = lineWidth + _spaceWidth + word.width;
                if (whole && joined <= _room && lineCharacters + 1 + word.characters <= kMostBoxLineCharacters) {
                    line += ' ';
                    line.append(text, at, wordEnd - at);
                    lineWidth = joined;
                    lineCharacters += 1 + word.characters;
                } else {
                    Add(std::move(line));
                    started = false;
                }
            }
            if (!started) {
                if (Full())
                    return;
                // The word begins a line; one too wide for it is broken
                // inside, each piece on a line of its own but the last.
                BoxFit rest = word;
                std::size_t start = at;
                while (rest.end != wordEnd) {
                    const std::size_t cut = CutWithin(text, start, rest.end);
                    Add(text.substr(start, cut - start));
                    if (Full())
                        return;
                    start = cut;
                    rest = FitInBox(text, start, wordEnd, _room, _font);
                }
                line = text.substr(start, wordEnd - start);
                lineWidth = rest.width;
                lineCharacters = rest.characters;
                started = true;
            }
            if (wordEnd >= end)
                break;
            at = wordEnd + 1;
        }
        Add(std::move(line));
    }

private:
    // Where a piece of a word that fits up to `fits` ends: after the last
    // "/" in its second half, so that a path breaks between its folders;
    // else where it stops fitting.
    static std::size_t CutWithin(const std::string& text, std::size_t start, std::size_t fits)
    {
        const std::size_t half = start + (fits - start) / 2;
        for (std::size_t at = fits; at > half + 1; --at)
            if (text[at - 1] == '/')
                return at;
        return fits;
    }

    void Add(std::string line) { _lines.push_back(std::move(line)); }

    const BoxFont& _font;
    const int _room;
    const std::size_t _most;
    const int _spaceWidth;
    std::vector<std::string> _lines;
};

// The text's lines, up to one more than `most`.
std::vector<std::string> BreakBoxLines(const std::string& text, const BoxFont& font, int room, std::size_t most)
{
    BoxLineBreaker breaker(font, room, most);
    for (std::size_t begin = 0; begin <= text.size() && !breaker.Full();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        breaker.Paragraph(text, begin, end);
        begin = end + 1;
    }
    return std::move(breaker.Lines());
}

// The last `count` lines of the text, laid out from far enough before its
// end for them: from a word's start there, as the whole text would be.
std::vector<std::string> LastBoxLines(const std::string& text, const BoxFont& font, int room, std::size_t count)
{
    // A line holds no more characters than its room has pixels (or, of
    // words, kMostBoxLineCharacters), each of at most 4 bytes; two lines
    // more stand for the one the tail begins inside of.
    const std::size_t reach = (count + 2) * (static_cast<std::size_t>(room) + kMostBoxLineCharacters) * 4;
    std::size_t start = text.size() > reach ? text.size() - reach : 0;
    if (start > 0) {
        // A word's start within a line's reach; else (inside a long path)
        // a character's.
        const std::size_t word = text.find_first_of(" \n", start);
        if (word != std::string::npos && word + 1 < text.size() && word - start < reach / (count + 2))
            start = word + 1;
        while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            ++start;
    }
    std::vector<std::string> lines = BreakBoxLines(text.substr(start), font, room, text.size() + 1);
    if (lines.size() > count)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

std::string JoinedBoxLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

} // namespace

BoxSize SdlBoxSize(int lines, int widestLine, const BoxFont& font)
{
    const int step = BoxLineStep(font);
    BoxSize size;
    size.width = std::max({kLeastBoxWidth, 2 * step + widestLine, kLeastButtonWidth + 3 * font.lineHeight});
    size.height = std::max(kLeastBoxHeight, (lines + 2) * step + 4 * font.lineHeight);
    return size;
}

std::string LayOutBoxText(const std::string& text, int screenWidth, int screenHeight, const BoxFont& font,
                          const std::string& mark)
{
    const int step = BoxLineStep(font);
    const int room = std::max(1, MostBoxSide(screenWidth) - 2 * step);
    const int mostLines = (MostBoxSide(screenHeight) - 4 * font.lineHeight) / step - 2;

    const std::vector<std::string> markLines = BreakBoxLines(mark, font, room, mark.size() + 1);
    const std::size_t most = std::max<std::size_t>(markLines.size() + 1, mostLines > 0 ? mostLines : 0);
    const std::vector<std::string> lines = BreakBoxLines(text, font, room, most);
    if (lines.size() <= most)
        return JoinedBoxLines(lines);
    // Cut short: its beginning, the mark, and its end, where a message
    // says what to do.
    const std::size_t left = most - markLines.size();
    const std::size_t last = left / 3;
    std::vector<std::string> shown(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(left - last));
    shown.insert(shown.end(), markLines.begin(), markLines.end());
    if (last > 0) {
        const std::vector<std::string> end = LastBoxLines(text, font, room, last);
        shown.insert(shown.end(), end.begin(), end.end());
    }
    return JoinedBoxLines(shown);
}

} // namespace backend

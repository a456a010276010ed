#include "engine/backend/MessageBoxFont.h"

#include "engine/backend/XLibrary.h"

#include <algorithm>
#include <array>
#include <string>

namespace backend {

namespace {

// The font SDL's box asks its X display for: any medium upright face of
// 12 points.
const char kBoxFontPattern[] = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

// The X library's calls the measure needs.
struct BoxFontDisplay;
struct BoxFontSet;
struct BoxFontRect {
    short x, y;
    unsigned short width, height;
};
struct BoxFontSetExtent {
    BoxFontRect maxInk;
    BoxFontRect maxLogical;
};
using BoxOpenDisplayCall = BoxFontDisplay* (*)(const char* name);
using BoxCloseDisplayCall = int (*)(BoxFontDisplay* display);
using BoxCreateFontSetCall = BoxFontSet* (*)(BoxFontDisplay* display, const char* pattern, char*** missing,
                                               int* missingCount, char** defaultString);
using BoxFreeFontSetCall = void (*)(BoxFontDisplay* display, BoxFontSet* fontSet);
using BoxFreeStringListCall = void (*)(char** list);
using BoxTextExtentsCall = int (*)(BoxFontSet* fontSet, const char* text, int bytes, BoxFontRect* ink, BoxFontRect* logical);
using BoxExtentsOfFontSetCall = BoxFontSetExtent* (*)(BoxFontSet* fontSet);

// The widths of the printable ASCII characters, the width taken for every
// other character, and the height of a line; empty when the display did
// not give them.
struct MeasuredBoxFont {
    bool measured = false;
    std::array<int, 128> ascii{};
    int other = 0;
    int lineHeight = 0;
};

MeasuredBoxFont MeasureBoxFontOnTheDisplay()
{
    MeasuredBoxFont font;
    const auto openDisplay = XLibraryCall<BoxOpenDisplayCall>("XOpenDisplay");
    const auto closeDisplay = XLibraryCall<BoxCloseDisplayCall>("XCloseDisplay");
    const auto createFontSet = XLibraryCall<BoxCreateFontSetCall>("XCreateFontSet");
    const auto freeFontSet = XLibraryCall<BoxFreeFontSetCall>("XFreeFontSet");
    const auto freeStringList = XLibraryCall<BoxFreeStringListCall>("XFreeStringList");
    const auto textExtents = XLibraryCall<BoxTextExtentsCall>("Xutf8TextExtents");
    const auto extentsOfFontSet = XLibraryCall<BoxExtentsOfFontSetCall>("XExtentsOfFontSet");
    if (!openDisplay || !closeDisplay || !createFontSet || !freeFontSet || !freeStringList || !textExtents ||
        !extentsOfFontSet)
        return font;
    BoxFontDisplay* display = openDisplay(nullptr);
    if (!display)
        return font;
    char** missing = nullptr;
    int missingCount = 0;
    BoxFontSet* fontSet = createFontSet(display, kBoxFontPattern, &missing, &missingCount, nullptr);
    if (missing)
        freeStringList(missing);
    if (fontSet) {
        bool all = true;
        int widest = 0;
        for (int c = 32; c < 127; ++c) {
            const char character = static_cast<char>(c);
            BoxFontRect ink{};
            BoxFontRect logical{};
            textExtents(fontSet, &character, 1, &ink, &logical);
            font.ascii[static_cast<std::size_t>(c)] = logical.width;
            widest = std::max(widest, static_cast<int>(logical.width));
            font.lineHeight = std::max(font.lineHeight, static_cast<int>(logical.height));
            all = all && logical.width > 0;
        }
        // Characters beyond ASCII may come from another face of the set
        // (the box's process reads the user's locale, this one does not):
        // each is taken as wide as the widest the set holds, and at least as
        // wide as a line is high, as an ideogram is.
        const BoxFontSetExtent* extents = extentsOfFontSet(fontSet);
        const int largest = extents ? static_cast<int>(extents->maxLogical.width) : 0;
        font.other = std::max({largest, widest, font.lineHeight});
        font.measured = all && font.lineHeight > 0;
        freeFontSet(display, fontSet);
    }
    closeDisplay(display);
    return font;
}

} // namespace

bool MeasureXBoxFont(BoxFont& font)
{
    static const MeasuredBoxFont measured = MeasureBoxFontOnTheDisplay();
    if (!measured.measured)
        return false;
    const MeasuredBoxFont* widths = &measured;
    font.width = [widths](const std::string& character) {
        const unsigned char c = character.empty() ? 0 : static_cast<unsigned char>(character[0]);
        return character.size() == 1 && c >= 32 && c < 127 ? widths->ascii[c] : widths->other;
    };
    font.lineHeight = measured.lineHeight;
    return true;
}

BoxFont FallbackBoxFont()
{
    BoxFont font;
    font.width = [](const std::string&) { return 9; };
    font.lineHeight = 16;
    return font;
}

} // namespace backend

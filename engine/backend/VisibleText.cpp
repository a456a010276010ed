#include "engine/backend/VisibleText.h"

namespace backend {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::size_t Escaped(const char* prefix, std::size_t prefixSize, unsigned char code, char* shown) noexcept
{
    for (std::size_t i = 0; i < prefixSize; ++i)
        shown[i] = prefix[i];
    shown[prefixSize] = kHexDigits[code >> 4];
    shown[prefixSize + 1] = kHexDigits[code & 0x0F];
    return prefixSize + 2;
}

} // namespace

std::size_t ShowCharacter(const char* text, std::size_t size, std::size_t at, char* shown,
                          std::size_t* taken) noexcept
{
    const auto c = static_cast<unsigned char>(text[at]);
    *taken = 1;
    if (c == '\t' || c == '\r') {
        shown[0] = '\\';
        shown[1] = c == '\t' ? 't' : 'r';
        return 2;
    }
    // Byte 0x1B becomes the four bytes "\x1B"; a line break is copied.
    if ((c < 0x20 && c != '\n') || c == 0x7F)
        return Escaped("\\x", 2, c, shown);
    // U+0080 to U+009F in UTF-8: a terminal may take U+009B for the start
    // of a command, as it takes ESC [.
    if (c == 0xC2 && at + 1 < size) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F) {
            *taken = 2;
            return Escaped("\\u00", 4, next, shown);
        }
    }
    shown[0] = static_cast<char>(c);
    return 1;
}

std::string VisibleText(const std::string& text)
{
    std::string visible;
    visible.reserve(text.size());
    char shown[kMostShownBytes];
    for (std::size_t at = 0; at < text.size();) {
        std::size_t taken = 1;
        visible.append(shown, ShowCharacter(text.data(), text.size(), at, shown, &taken));
        at += taken;
    }
    return visible;
}

} // namespace backend

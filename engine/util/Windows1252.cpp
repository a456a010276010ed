#include "engine/util/Windows1252.h"

namespace {

// Code points of the bytes 0x80..0x9F; 0 where the byte is unassigned.
const unsigned kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

int CodePointToWindows1252(unsigned codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint)
            return 0x80 + i;
    }
    return -1;
}

namespace {

// The length of the well-formed UTF-8 sequence at `at` and its code point
// (overlong forms, surrogates and code points past U+10FFFF are not
// well-formed); 0 when there is none.
std::size_t WellFormedUtf8(const std::string& text, std::size_t at, unsigned& codePoint)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string Utf8ToWindows1252(const std::string& utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char byte = static_cast<unsigned char>(utf8[at]);
        unsigned codePoint = byte;
        const std::size_t length = byte < 0x80 ? 1 : WellFormedUtf8(utf8, at, codePoint);
        if (length == 0) {
            ++at; // a stray byte or a sequence that is not well-formed
            continue;
        }
        at += length;
        const int mapped = CodePointToWindows1252(codePoint);
        if (mapped >= 0)
            out.push_back(static_cast<char>(mapped));
    }
    return out;
}

bool TakeUtf8Mark(std::string& text, std::size_t& unmapped)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") != 0)
        return false;
    text.erase(0, 3);
    unmapped = Utf8FileTextToWindows1252(text);
    return true;
}

std::string DescribeUtf8MarkedText(std::size_t unmapped)
{
    return "begins with a UTF-8 byte-order mark: its text was read as UTF-8" +
           (unmapped == 0 ? std::string()
                          : ", and " + std::to_string(unmapped) + " characters that the game cannot show as \"?\"");
}

// The four bytes of UTF-32's little-endian mark begin as UTF-16's do.
const char* WideEncodingOf(const std::string& text)
{
    if (text.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0 ||
        text.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0)
        return "UTF-32";
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0)
        return "UTF-16";
    return nullptr;
}

std::string DescribeWideEncoding(const char* encoding)
{
    return std::string("is ") + encoding + " text, which the game does not read";
}

std::size_t Utf8FileTextToWindows1252(std::string& text)
{
    // No character takes more bytes in Windows-1252 than in UTF-8: the text
    // is rewritten from its start, never past where it is read.
    std::size_t unmapped = 0;
    std::size_t out = 0;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        unsigned codePoint = 0;
        const std::size_t length = byte < 0x80 ? 0 : WellFormedUtf8(text, at, codePoint);
        if (length == 0) {
            text[out++] = static_cast<char>(byte);
            ++at;
            continue;
        }
        const int mapped = CodePointToWindows1252(codePoint);
        if (mapped < 0)
            ++unmapped;
        text[out++] = static_cast<char>(mapped < 0 ? '?' : mapped);
        at += length;
    }
    text.resize(out);
    return unmapped;
}

/*
 * Implements the attribute readers. Each read finds the attribute, parses its leading number into
 * a temporary, and copies the number to the caller's value only when the parse succeeds. Problems
 * become notes, which are kept until Report joins them into one log line and clears them, so one
 * reader can serve a whole file or be reported record by record.
 */
#include "game/state/StrictXmlReader.h"

#include "engine/platform/HtmlLog.h"
#include "engine/util/StringUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tinyxml.h>

const char* StrictXmlReader::Find(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    if (!text)
        Note(std::string("no \"") + name + "\"");
    return text;
}

std::string StrictXmlReader::Shown(const char* text)
{
    const std::string whole = text;
    // A 30-character text shows as its first 24 characters followed by "...".
    return whole.size() <= 24 ? whole : whole.substr(0, 24) + "...";
}

// What "%d" takes: leading blanks, a sign, decimal digits. A number past the
// range of int is refused (there "%d" gives no defined value), never cut.
std::string StrictXmlReader::ParseLeading(const char* text, int& value)
{
    // strtoll sets errno only on failure, so it is cleared first to tell an overflow from a stale
    // value.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text)
        return "is not a number";
    // "3000000000" fits in a long long but not in an int, and is refused here.
    if (errno == ERANGE || parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return "is out of range";
    value = static_cast<int>(parsed);
    return "";
}

// What "%f" takes. A number past the range of float, an infinity or "nan"
// is refused: no time, energy or scale of the game can be one.
std::string StrictXmlReader::ParseLeading(const char* text, float& value)
{
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(text, &end);
    if (end == text)
        return "is not a number";
    // strtof gives an infinity for "1e50", and "inf" or "nan" parse as such; isfinite refuses all
    // three.
    if (!std::isfinite(parsed))
        return "is out of range";
    value = parsed;
    return "";
}

template <typename T>
void StrictXmlReader::Parse(const char* text, const char* name, T& value)
{
    // The parse lands in a temporary, so a refused text leaves the caller's value as it was.
    T parsed{};
    const std::string fault = ParseLeading(text, parsed);
    if (fault.empty())
        value = parsed;
    else
        Note(std::string("\"") + name + "\" " + fault + " (\"" + Shown(text) + "\")");
}

template <typename T>
void StrictXmlReader::Number(const TiXmlElement* element, const char* name, T& value)
{
    if (const char* text = Find(element, name))
        Parse(text, name, value);
}

void StrictXmlReader::Int(const TiXmlElement* element, const char* name, int& value)
{
    Number(element, name, value);
}

void StrictXmlReader::Float(const TiXmlElement* element, const char* name, float& value)
{
    Number(element, name, value);
}

void StrictXmlReader::OptionalInt(const TiXmlElement* element, const char* name, int& value)
{
    // Unlike Int, an absent attribute or a null element is not noted; only text that fails to
    // parse is.
    if (const char* text = element ? element->Attribute(name) : nullptr)
        Parse(text, name, value);
}

void StrictXmlReader::OptionalFloat(const TiXmlElement* element, const char* name, float& value)
{
    if (const char* text = element ? element->Attribute(name) : nullptr)
        Parse(text, name, value);
}

void StrictXmlReader::Bool(const TiXmlElement* element, const char* name, bool& value)
{
    int number = value ? 1 : 0;
    // Success is known by the absence of a new note: "2" gives true, "0" gives false, and "yes" is
    // noted while the flag keeps its value.
    const std::size_t before = _notes.size();
    Int(element, name, number);
    if (_notes.size() == before)
        value = number != 0;
}

void StrictXmlReader::String(const TiXmlElement* element, const char* name, std::string& value)
{
    if (const char* text = Find(element, name))
        value = text;
}

const TiXmlElement* StrictXmlReader::Child(const TiXmlElement* parent, const char* name, const std::string& where)
{
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    if (!child)
        Note(std::string("no \"") + name + "\" element" + (where.empty() ? "" : " in " + where));
    return child;
}

void StrictXmlReader::Report(const std::string& where)
{
    if (_notes.empty())
        return;
    // For where "Stage 2" and two notes, the line reads "Stage 2: " and then the two notes, split
    // by ", "; an empty where gives just the notes.
    std::string text = where.empty() ? std::string() : where + ": ";
    for (std::size_t i = 0; i < _notes.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += _notes[i];
    }
    LogError(_fileName, text);
    _notes.clear();
}

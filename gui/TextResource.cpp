/*
 * Builds text blocks (lines of text, each with a font, scale, colour and height) from an XML
 * element, measures them, and fills "#name#" variables into their lines. ParseTextResources reads
 * either one shared "text" child split at newlines or every "string" child. AppendLine widens the
 * block to its widest scaled line, and MeasureHeight then sums the scaled line heights. Each line
 * keeps its parsed text as its source, so SubstituteVariables can be run again with other values;
 * it recomputes the width but leaves the height as measured. The two globals feed FindTextResource
 * and the one-argument SubstituteVariables; when either is null, there is no result or no
 * variables.
 */
#include "gui/TextResource.h"

#include "engine/util/MathFunctions.h"
#include "engine/util/XmlAttributes.h"
#include "gui/FontAccess.h"

#include <tinyxml.h>

#include <sstream>

const TextTable* g_textTable = nullptr;
const TextVariables* g_textVariables = nullptr;

namespace {

// "r g b" as whole numbers separated by white space; alpha is always 255.
Color ParseLineColor(const char* text, const Color& fallback)
{
    if (!text)
        return fallback;
    std::istringstream in(text);
    int r = 0;
    int g = 0;
    int b = 0;
    // Fewer than three readable numbers return the fallback whole: "255 128" keeps the fallback.
    if (!(in >> r >> g >> b))
        return fallback;
    // Each component is clamped on its own, so "300 -5 128" gives (255, 0, 128, 255).
    auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return Color(clamp(r), clamp(g), clamp(b), 255);
}

// These defaults apply when an attribute is absent: font "text", scale and height factor 1, and
// the default colour.
struct LineStyle {
    std::string font = "text";
    float scale = 1.0f;
    float heightFactor = 1.0f;
    Color color;
};

LineStyle ReadLineStyle(const TiXmlElement* element)
{
    LineStyle style;
    ReadStringAttribute(element, "font", style.font);
    ReadFloatAttribute(element, "scale", style.scale);
    ReadFloatAttribute(element, "height", style.heightFactor);
    // The fallback is the style's default colour, so a missing or malformed attribute leaves that
    // colour.
    style.color = ParseLineColor(element->Attribute("color"), style.color);
    return style;
}

int ScaledWidth(const TextResourceLine& line)
{
    return TruncateToInt(static_cast<float>(FontTextWidth(line.text, line.font)) * line.scale);
}

void AppendLine(TextResource& block, const std::string& text, const LineStyle& style, float blockFactor)
{
    TextResourceLine line;
    line.text = text;
    line.source = text;
    line.font = style.font;
    line.scale = style.scale;
    line.color = style.color;
    // The font's height times the line's factor and the block's factor, truncated: 20 × 1.5 × 0.9
    // gives 27. Scale is not applied here; MeasureHeight applies it.
    line.lineHeight = TruncateToInt(static_cast<float>(FontLineHeight(style.font)) * style.heightFactor * blockFactor);
    // The block width only grows, so it ends as the widest scaled line.
    const int width = ScaledWidth(line);
    if (width > block.width)
        block.width = width;
    block.lines.push_back(line);
}

void MeasureHeight(TextResource& block)
{
    float sum = 0.0f;
    for (const TextResourceLine& line : block.lines)
        sum += static_cast<float>(line.lineHeight) * line.scale;
    block.height = TruncateToInt(sum);
}

std::string ValueOfTextVariable(const TextVariables& variables, const std::string& name)
{
    const auto found = variables.find(name);
    // An unknown name yields an empty string, so its "#name#" marker disappears from the text.
    return found == variables.end() ? std::string() : found->second;
}

std::string Substitute(const std::string& source, const TextVariables& variables)
{
    std::string result;
    std::size_t copied = 0;
    std::size_t open = source.find('#');
    // Replaces each "#name#" pair with its value, so "a #x# b" with x = 1 gives "a 1 b". An
    // unpaired last '#' and everything after it are copied unchanged.
    while (open != std::string::npos) {
        const std::size_t close = source.find('#', open + 1);
        if (close == std::string::npos)
            break;
        result.append(source, copied, open - copied);
        result += ValueOfTextVariable(variables, source.substr(open + 1, close - open - 1));
        copied = close + 1;
        // The search resumes after the closing '#', so a closing marker never opens the next pair:
        // "#a#b#c#" replaces a and c and keeps "b".
        open = source.find('#', copied);
    }
    result.append(source, copied, std::string::npos);
    return result;
}

} // namespace

TextResource::TextResource(const TiXmlElement* element)
{
    ParseTextResources(*this, element);
}

// This overrides every line's colour, including colours set by a line's own "color" attribute.
void TextResource::SetColor(const Color& value)
{
    for (TextResourceLine& line : lines)
        line.color = value;
}

const TextResource* TextTable::Find(const std::string& id) const
{
    const auto found = find(id);
    // The result points at the entry inside the table, not at a copy.
    return found == end() ? nullptr : &found->second;
}

const TextResource* FindTextResource(const std::string& id)
{
    return g_textTable ? g_textTable->Find(id) : nullptr;
}

void ParseTextResources(TextResource& block, const TiXmlElement* element)
{
    // A null element leaves the block untouched, its height included.
    if (!element)
        return;
    float blockFactor = 1.0f;
    // This block-wide factor multiplies every line height, on top of each line's own "height"
    // factor.
    ReadFloatAttribute(element, "height", blockFactor);

    // When a "text" child exists, only the first one is read and every "string" child is ignored.
    if (const TiXmlElement* shared = element->FirstChildElement("text")) {
        const LineStyle style = ReadLineStyle(shared);
        std::string all;
        ReadStringAttribute(shared, "text", all);
        std::size_t start = 0;
        // Empty pieces are skipped, so "a\n\nb" gives two lines and an empty or missing "text"
        // attribute gives none.
        while (start <= all.size()) {
            std::size_t end = all.find('\n', start);
            if (end == std::string::npos)
                end = all.size();
            if (end > start)
                AppendLine(block, all.substr(start, end - start), style, blockFactor);
            start = end + 1;
        }
    } else {
        for (const TiXmlElement* line = element->FirstChildElement("string"); line;
             line = line->NextSiblingElement("string")) {
            const char* text = line->GetText();
            // Unlike the pieces of the shared text, each "string" child becomes a line even when
            // its text is empty, and each has its own style.
            AppendLine(block, text ? text : "", ReadLineStyle(line), blockFactor);
        }
    }
    // The height is summed over every line in the block, including any lines it held before this
    // call.
    MeasureHeight(block);
}

void SubstituteVariables(TextResource& block)
{
    // An empty set lets the call work, with every marker removed, when no global variables are
    // set.
    static const TextVariables kNone;
    SubstituteVariables(block, g_textVariables ? *g_textVariables : kNone);
}

void SubstituteVariables(TextResource& block, const TextVariables& variables)
{
    // The width restarts from zero because the substituted text may be narrower. The height is
    // kept, since line heights do not depend on the text.
    block.width = 0;
    for (TextResourceLine& line : block.lines) {
        // The line is always rebuilt from its source, so repeated calls with new values work, and
        // a value that itself contains '#' is not substituted again.
        line.text = Substitute(line.source, variables);
        const int width = ScaledWidth(line);
        if (width > block.width)
            block.width = width;
    }
}

#include "engine/util/XmlFile.h"

#include "engine/util/Windows1252.h"

#include <cstring>
#include <string>
#include <tinyxml.h>

namespace {

// The text from `at` past the first `end` that follows; the text's end when
// there is none.
std::size_t Past(const std::string& text, std::size_t at, const char* end)
{
    const std::size_t found = text.find(end, at);
    return found == std::string::npos ? text.size() : found + std::strlen(end);
}

} // namespace

// Every "<" that opens a tag counts, as the parser counts it: comments and
// character data to their ends, declarations and other "<!" or "<?" tags to
// their first ">" (the parser never ends them sooner, so nothing it reads as
// an element is skipped here), quoted attribute values whole.
int XmlNestingDepth(const std::string& text, int limit)
{
    int depth = 0;
    int deepest = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = Past(text, at + 4, "-->");
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = Past(text, at + 9, "]]>");
        } else if (text.compare(at, 2, "<!") == 0 || text.compare(at, 2, "<?") == 0) {
            at = Past(text, at + 2, ">");
        } else if (text.compare(at, 2, "</") == 0) {
            depth = depth > 0 ? depth - 1 : 0;
            at = Past(text, at + 2, ">");
        } else {
            // A start tag: to its ">" outside quotes; "/>" closes it at once.
            char quote = 0;
            std::size_t end = at + 1;
            for (; end < text.size(); ++end) {
                const char c = text[end];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (depth + 1 > deepest)
                deepest = depth + 1;
            if (deepest > limit)
                return deepest;
            if (end >= text.size() || text[end - 1] != '/')
                ++depth;
            at = end;
        }
    }
    return deepest;
}

bool LoadXmlFile(const std::string& name, TiXmlDocument& document, XmlLoadStatus* status)
{
    XmlLoadStatus local;
    XmlLoadStatus& result = status ? *status : local;
    result = XmlLoadStatus();
    document.Clear();
    // As the library's own file loading does, the document carries its name.
    document.SetValue(name);
    std::string contents;
    result.read = ReadFileContents(name, contents);
    if (!result.read.Ok())
        return false;
    // An editor may have put a byte-order mark before the text. Parsed as
    // it stood, a save with one did not parse and went aside for its older
    // backup, and a UTF-16 one was taken for elements nested too deep.
    if ((result.wideEncoding = WideEncodingOf(contents)) != nullptr)
        return false;
    result.utf8 = TakeUtf8Mark(contents, result.unmapped);
    if (contents.find_first_not_of(" \t\r\n") == std::string::npos) {
        result.empty = true;
        return false;
    }
    if (XmlNestingDepth(contents) > kDeepestXmlNesting) {
        result.tooDeep = true;
        return false;
    }
    document.Parse(contents.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return !document.Error() && document.RootElement() != nullptr;
}

std::string DescribeXmlLoadProblem(const XmlLoadStatus& status, const TiXmlDocument& document)
{
    if (!status.read.Ok())
        return DescribeReadProblem(status.read);
    if (status.empty)
        return "is empty";
    if (status.wideEncoding)
        return DescribeWideEncoding(status.wideEncoding);
    if (status.tooDeep)
        return "nests its elements deeper than " + std::to_string(kDeepestXmlNesting) + " levels";
    if (document.Error()) {
        std::string why = "does not parse (";
        if (document.ErrorRow() > 0)
            why += "line " + std::to_string(document.ErrorRow()) + ": ";
        std::string description = document.ErrorDesc();
        if (!description.empty() && description.back() == '.')
            description.pop_back();
        return why + description + ")";
    }
    return "holds no element";
}

std::string PrintXml(const TiXmlNode& node)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    node.Accept(&printer);
    return printer.Str();
}

bool SaveXmlFileAtomically(const TiXmlDocument& document, const std::string& name)
{
    return WriteFileAtomically(name, PrintXml(document));
}

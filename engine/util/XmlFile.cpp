#include "engine/util/XmlFile.h"

#include "engine/util/FileSystem.h"

#include <string>
#include <tinyxml.h>

bool LoadXmlFile(const std::string& name, TiXmlDocument& document)
{
    std::string contents;
    if (!ReadWholeFile(name, contents))
        return false;
    document.Clear();
    // As the library's own file loading does, the document carries its name.
    document.SetValue(name);
    document.Parse(contents.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return !document.Error() && document.RootElement() != nullptr;
}

std::string XmlLoadFailure(const std::string& name, const TiXmlDocument& document)
{
    std::string contents;
    if (!ReadWholeFile(name, contents))
        return "is missing";
    if (contents.find_first_not_of(" \t\r\n") == std::string::npos)
        return "is empty";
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

bool SaveXmlFileAtomically(const TiXmlDocument& document, const std::string& name, bool keepBackup)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    document.Accept(&printer);
    if (keepBackup) {
        std::string previous;
        TiXmlDocument check;
        if (ReadWholeFile(name, previous) && LoadXmlFile(name, check))
            WriteFileAtomically(ResolvePath(name) + ".bak", previous);
    }
    return WriteFileAtomically(name, printer.Str());
}

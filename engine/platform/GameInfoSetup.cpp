#include "engine/platform/GameInfoSetup.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/util/FileSystem.h"
#include "engine/util/XmlAttributes.h"
#include "engine/util/XmlFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <tinyxml.h>

namespace {

int VersionOf(const TiXmlDocument& document)
{
    int version = 0;
    ReadIntAttribute(document.RootElement(), "version", version);
    return version;
}

// The version when its whole text is a decimal number of 1 or more; 0 when
// it is missing or reads as anything else.
int StrictVersionOf(const TiXmlDocument& document)
{
    const TiXmlElement* root = document.RootElement();
    const char* text = root ? root->Attribute("version") : nullptr;
    if (!text || !*text)
        return 0;
    long long value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return 0;
        value = value * 10 + (*c - '0');
        if (value > INT_MAX)
            return 0;
    }
    return static_cast<int>(value);
}

// The profiles a file holds; -1 when it does not read as a save at all.
int ProfilesIn(const std::string& path)
{
    TiXmlDocument document;
    if (!LoadXmlFile(path, document) || CheckGameInfoDocument(document, 1) == SavedGameInfo::Damaged)
        return -1;
    int count = 0;
    const TiXmlElement* profiles = document.RootElement()->FirstChildElement("Profiles");
    for (const TiXmlElement* p = profiles->FirstChildElement("Player"); p; p = p->NextSiblingElement("Player"))
        ++count;
    return count;
}

// Parses the default copy and writes it as the live file.
bool CopyThroughXml(const std::string& from, const std::string& to)
{
    TiXmlDocument document;
    if (!LoadXmlFile(from, document)) {
        LogError("GameInfo.xml", "Can't load the default copy " + from + "; nothing written");
        return false;
    }
    if (!SaveGameInfoFile(document, to)) {
        LogError("GameInfo.xml", "Can't write " + to);
        return false;
    }
    return true;
}

// Moves the live copy to its name with the ending, or, where a file of that
// name is already kept, with ".2", ".3"... after it: a save kept aside is
// never written over. The name it lies under; empty (logged) when it cannot
// be moved.
std::string MoveAside(const std::string& livePath, const std::string& ending)
{
    const std::string from = ResolvePath(livePath);
    std::string to = from + ending;
    for (int n = 2; std::filesystem::symlink_status(to).type() != std::filesystem::file_type::not_found; ++n)
        to = from + ending + "." + std::to_string(n);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        LogError("GameInfo.xml", "Can't move " + livePath + " aside as " + to + " (" + std::strerror(errno) +
                                     "); it is left as it is");
        return std::string();
    }
    return to;
}

} // namespace

int ReadGameInfoVersion(const std::string& path)
{
    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return 0;
    return VersionOf(document);
}

SavedGameInfo CheckGameInfoDocument(const TiXmlDocument& document, int requiredVersion)
{
    const TiXmlElement* root = document.RootElement();
    if (!root || root->ValueStr() != "GameInfo" || !root->FirstChildElement("Profiles"))
        return SavedGameInfo::Damaged;
    const int version = StrictVersionOf(document);
    if (version < 1)
        return SavedGameInfo::Damaged;
    return version < requiredVersion ? SavedGameInfo::Older : SavedGameInfo::Current;
}

GameInfoSetupResult PrepareLiveGameInfo(const std::string& livePath, const std::string& defaultPath,
                                        int requiredVersion)
{
    if (!FileExists(livePath))
        return CopyThroughXml(defaultPath, livePath) ? GameInfoSetupResult::CopiedDefault
                                                     : GameInfoSetupResult::Failed;

    TiXmlDocument live;
    const bool parsed = LoadXmlFile(livePath, live);
    const SavedGameInfo state = parsed ? CheckGameInfoDocument(live, requiredVersion) : SavedGameInfo::Damaged;
    if (state == SavedGameInfo::Current)
        return GameInfoSetupResult::KeptLive;
    if (state == SavedGameInfo::Older) {
        // The default copy replaces it. The old save is kept aside under a
        // name of its own that no save writes: as the backup, the second
        // save of the new profiles would have written over it.
        TiXmlDocument fallback;
        if (!LoadXmlFile(defaultPath, fallback)) {
            LogError("GameInfo.xml", "Can't load the default copy " + defaultPath + "; nothing written");
            return GameInfoSetupResult::Failed;
        }
        const std::string version = std::to_string(VersionOf(live));
        const std::string aside = MoveAside(livePath, ".v" + version);
        if (aside.empty())
            return GameInfoSetupResult::Failed;
        TellPlayerOnceShown("Error!", "GameInfo.xml is of version " + version + ", older than the version " +
                                          std::to_string(requiredVersion) +
                                          " this game reads: the game starts without its profiles, and the old "
                                          "save is kept as\n" + aside);
        if (!SaveGameInfoFile(fallback, livePath)) {
            LogError("GameInfo.xml", "Can't write " + livePath);
            return GameInfoSetupResult::Failed;
        }
        return GameInfoSetupResult::CopiedDefault;
    }

    // The live copy is damaged: keep it aside, never write over it.
    const std::string why = parsed ? "it is not a save (its version or its profiles do not read)" : "it does not parse";
    const std::string broken = MoveAside(livePath, ".broken");
    if (broken.empty())
        return GameInfoSetupResult::Failed;
    LogError("GameInfo.xml", "Can't read " + livePath + ": " + why + "; moved aside as " + broken);

    const std::string backup = ResolvePath(livePath) + ".bak";
    TiXmlDocument saved;
    if (LoadXmlFile(backup, saved) && CheckGameInfoDocument(saved, requiredVersion) == SavedGameInfo::Current) {
        if (SaveXmlFileAtomically(saved, livePath, false)) {
            g_log.Write("GameInfo.xml restored from its backup", "DarkBlue");
            return GameInfoSetupResult::RestoredBackup;
        }
    }
    // Nothing of the player's is left in play: the player hears where it is.
    TellPlayerOnceShown("Error!", "GameInfo.xml could not be read (" + why +
                                      "): the game starts without its profiles, and the damaged save is kept as\n" +
                                      broken);
    return CopyThroughXml(defaultPath, livePath) ? GameInfoSetupResult::CopiedDefault
                                                 : GameInfoSetupResult::Failed;
}

bool SaveGameInfoFile(const TiXmlDocument& document, const std::string& livePath)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    document.Accept(&printer);
    const std::string backup = ResolvePath(livePath) + ".bak";
    const int previous = ProfilesIn(livePath);
    if (previous > 0 || (previous == 0 && ProfilesIn(backup) <= 0)) {
        std::string text;
        if (ReadWholeFile(livePath, text))
            WriteFileAtomically(backup, text);
    }
    return WriteFileAtomically(livePath, printer.Str());
}

#include "engine/platform/GameInfoSetup.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/util/FileSystem.h"
#include "engine/util/XmlAttributes.h"
#include "engine/util/XmlFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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

std::size_t ProfilesOf(const TiXmlDocument& document)
{
    std::size_t count = 0;
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* profiles = root ? root->FirstChildElement("Profiles") : nullptr;
    for (const TiXmlElement* p = profiles ? profiles->FirstChildElement("Player") : nullptr; p;
         p = p->NextSiblingElement("Player"))
        ++count;
    return count;
}

// Why a file did not load as a save, after "it": "does not parse", "is a
// FIFO, not a file"...
std::string DamageOf(const XmlLoadStatus& status, const TiXmlDocument& document, bool parsed)
{
    if (!parsed)
        return DescribeXmlLoadProblem(status, document);
    return "is not a save (its version or its profiles do not read)";
}

bool CannotBeOpened(const ReadStatus& status)
{
    return status.problem == ReadProblem::CannotOpen || status.problem == ReadProblem::CannotRead;
}

// A save file as it lies on disk.
struct SaveOnDisk {
    enum class State {
        Missing,
        Unopenable, // there, but it cannot be opened or read now: left alone
        Damaged,    // there, and not a save: kept aside before anything takes its name
        Save,
    };
    State state = State::Missing;
    std::size_t profiles = 0;
    std::string why;
    int error = 0;
};

// A file as it lies on disk now; the same identity means the same bytes as
// when this run last read or wrote them.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modified = 0; // nanoseconds

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size && modified == other.modified;
    }
};

bool IdentityOf(const std::string& path, FileIdentity& identity)
{
    struct stat info {};
    if (::stat(ResolvePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return true;
}

// The saves this run read or wrote, with their profile counts. Each save
// looks at the file it replaces and at the backup; a file the run knows is
// not parsed again (a save of 70,000 profiles took seconds and gigabytes
// for every parse). The backup, a second name of the file it replaced,
// keeps that file's identity.
class KnownSaves {
public:
    bool Find(const FileIdentity& identity, std::size_t& profiles) const
    {
        for (const Entry& e : _entries)
            if (e.known && e.identity == identity) {
                profiles = e.profiles;
                return true;
            }
        return false;
    }
    void Remember(const std::string& path, std::size_t profiles)
    {
        FileIdentity identity;
        if (!IdentityOf(path, identity))
            return;
        _entries[_next] = Entry{true, identity, profiles};
        _next = (_next + 1) % _entries.size();
    }

private:
    struct Entry {
        bool known = false;
        FileIdentity identity;
        std::size_t profiles = 0;
    };
    std::array<Entry, 4> _entries{};
    std::size_t _next = 0;
};

KnownSaves& Known()
{
    static KnownSaves known;
    return known;
}

SaveOnDisk Examine(const std::string& path)
{
    SaveOnDisk result;
    FileIdentity identity;
    if (IdentityOf(path, identity) && Known().Find(identity, result.profiles)) {
        result.state = SaveOnDisk::State::Save;
        return result;
    }
    TiXmlDocument document;
    XmlLoadStatus status;
    const bool parsed = LoadXmlFile(path, document, &status);
    if (status.read.problem == ReadProblem::Missing)
        return result;
    if (CannotBeOpened(status.read)) {
        result.state = SaveOnDisk::State::Unopenable;
        result.why = DescribeReadProblem(status.read);
        result.error = status.read.error;
        return result;
    }
    if (!parsed || CheckGameInfoDocument(document, 1) == SavedGameInfo::Damaged) {
        result.state = SaveOnDisk::State::Damaged;
        result.why = DamageOf(status, document, parsed);
        return result;
    }
    result.state = SaveOnDisk::State::Save;
    result.profiles = ProfilesOf(document);
    Known().Remember(path, result.profiles);
    return result;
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

// Moves the file to its name with the ending, or, where a file of that
// name is already kept, with ".2", ".3"... after it: a save kept aside is
// never written over. The name it lies under; empty (logged) when it cannot
// be moved.
std::string MoveAside(const std::string& path, const std::string& ending)
{
    const std::string from = ResolvePath(path);
    std::string to = from + ending;
    for (int n = 2; std::filesystem::symlink_status(to).type() != std::filesystem::file_type::not_found; ++n)
        to = from + ending + "." + std::to_string(n);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const int reason = errno;
        LogError("GameInfo.xml", "Can't move " + path + " aside as " + to + " (" + std::strerror(reason) +
                                     "); it is left as it is");
        errno = reason;
        return std::string();
    }
    return to;
}

// A backup that could not take the live copy's place and was moved aside.
struct BackupAside {
    std::string path; // where it lies now; empty when nothing was moved
    std::string what; // "damaged backup", "backup of version 1"
};

// The backup put in place of the live copy when it reads as a current save.
// A backup that is there but damaged or of an older version is moved aside
// (the saves of the default copy would otherwise write over it), and *aside
// says where it lies.
bool RestoreBackup(const std::string& livePath, int requiredVersion, BackupAside* aside)
{
    const std::string backup = ResolvePath(livePath) + ".bak";
    TiXmlDocument saved;
    XmlLoadStatus status;
    const bool parsed = LoadXmlFile(backup, saved, &status);
    if (status.read.problem == ReadProblem::Missing || CannotBeOpened(status.read))
        return false;
    const SavedGameInfo state = parsed ? CheckGameInfoDocument(saved, requiredVersion) : SavedGameInfo::Damaged;
    if (state == SavedGameInfo::Current) {
        if (!SaveXmlFileAtomically(saved, livePath))
            return false;
        g_log.Write("GameInfo.xml restored from its backup", "DarkBlue");
        return true;
    }
    if (state == SavedGameInfo::Damaged) {
        aside->path = MoveAside(backup, ".broken");
        aside->what = "damaged backup";
        LogError("GameInfo.xml", "Can't read " + backup + ": it " + DamageOf(status, saved, parsed) +
                                     (aside->path.empty() ? "" : "; moved aside as " + aside->path));
    } else {
        const std::string version = std::to_string(VersionOf(saved));
        aside->path = MoveAside(backup, ".v" + version);
        aside->what = "backup of version " + version;
        LogError("GameInfo.xml", backup + " is of version " + version + ", older than the version " +
                                     std::to_string(requiredVersion) + " this game reads" +
                                     (aside->path.empty() ? "" : "; moved aside as " + aside->path));
    }
    return false;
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
                                        int requiredVersion, TiXmlDocument* kept)
{
    TiXmlDocument own;
    TiXmlDocument& live = kept ? *kept : own;
    XmlLoadStatus status;
    const bool parsed = LoadXmlFile(livePath, live, &status);

    if (status.read.problem == ReadProblem::Missing) {
        // A save deleted with its backup beside it: the backup comes back.
        BackupAside aside;
        if (RestoreBackup(livePath, requiredVersion, &aside))
            return GameInfoSetupResult::RestoredBackup;
        if (!aside.path.empty())
            TellPlayerOnceShown("Error!", "GameInfo.xml is missing and its backup cannot be used: the game starts "
                                          "without its profiles, and the " +
                                              aside.what + " is kept as\n" + aside.path);
        return CopyThroughXml(defaultPath, livePath) ? GameInfoSetupResult::CopiedDefault
                                                     : GameInfoSetupResult::Failed;
    }

    if (CannotBeOpened(status.read)) {
        // Left as it is: a save that cannot be opened now (a file of another
        // user, a link to a disk that is not there, a process out of file
        // handles) may well be a good one. Taking it for a missing file put
        // the default copy over it, and the next saves over its backup too.
        std::string why = DescribeReadProblem(status.read);
        std::error_code noLink;
        const std::filesystem::path target = std::filesystem::read_symlink(ResolvePath(livePath), noLink);
        if (!noLink)
            why += ": it is a link to " + target.string();
        LogError("GameInfo.xml", "Can't open " + livePath + ": it " + why + "; it is left as it is");
        TellPlayerOnceShown("Error!", "Your save " + livePath + " " + why +
                                          ". The game starts without its profiles and saves nothing in this run, "
                                          "so that the save is not written over; once it can be opened, the game "
                                          "reads it again.");
        return GameInfoSetupResult::LeftUnreadable;
    }

    const SavedGameInfo state = parsed ? CheckGameInfoDocument(live, requiredVersion) : SavedGameInfo::Damaged;
    if (state == SavedGameInfo::Current) {
        Known().Remember(livePath, ProfilesOf(live));
        return GameInfoSetupResult::KeptLive;
    }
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
    const std::string why = "it " + DamageOf(status, live, parsed);
    const std::string broken = MoveAside(livePath, ".broken");
    if (broken.empty())
        return GameInfoSetupResult::Failed;
    LogError("GameInfo.xml", "Can't read " + livePath + ": " + why + "; moved aside as " + broken);

    BackupAside aside;
    if (RestoreBackup(livePath, requiredVersion, &aside))
        return GameInfoSetupResult::RestoredBackup;
    // Nothing of the player's is left in play: the player hears where it is.
    TellPlayerOnceShown("Error!", "GameInfo.xml could not be read (" + why +
                                      "): the game starts without its profiles, and the damaged save is kept as\n" +
                                      broken +
                                      (aside.path.empty() ? std::string()
                                                          : "\nand its " + aside.what + " as\n" + aside.path));
    return CopyThroughXml(defaultPath, livePath) ? GameInfoSetupResult::CopiedDefault
                                                 : GameInfoSetupResult::Failed;
}

bool SaveGameInfoText(const std::string& text, std::size_t profiles, const std::string& livePath,
                      std::string* fileAtFault)
{
    const SaveOnDisk previous = Examine(livePath);
    if (previous.state == SaveOnDisk::State::Unopenable) {
        // It may be a good save that cannot be opened now: never written over.
        LogError("GameInfo.xml", "Not saved: " + livePath + " " + previous.why + " and is not written over");
        if (fileAtFault)
            *fileAtFault = livePath;
        errno = previous.error != 0 ? previous.error : EIO;
        return false;
    }
    if (text.size() > kLargestSave) {
        // It would not read back.
        if (fileAtFault)
            *fileAtFault = livePath;
        errno = EFBIG;
        return false;
    }
    if (previous.state == SaveOnDisk::State::Damaged) {
        const std::string aside = MoveAside(livePath, ".broken");
        if (aside.empty()) {
            if (fileAtFault)
                *fileAtFault = livePath;
            return false;
        }
        LogError("GameInfo.xml", "Can't read " + livePath + ": it " + previous.why + "; moved aside as " + aside);
    } else if (previous.state == SaveOnDisk::State::Save) {
        const std::string backup = ResolvePath(livePath) + ".bak";
        SaveOnDisk kept = Examine(backup);
        if (kept.state == SaveOnDisk::State::Damaged) {
            const std::string aside = MoveAside(backup, ".broken");
            LogError("GameInfo.xml", "Can't read " + backup + ": it " + kept.why +
                                         (aside.empty() ? std::string() : "; moved aside as " + aside));
            if (!aside.empty())
                kept = SaveOnDisk();
        }
        const bool keptIsPoorer = kept.state != SaveOnDisk::State::Save || kept.profiles == 0;
        if (kept.state != SaveOnDisk::State::Unopenable && kept.state != SaveOnDisk::State::Damaged &&
            (previous.profiles > 0 || keptIsPoorer))
            KeepCopyAtomically(livePath, backup);
    }
    if (!WriteFileAtomically(livePath, text, fileAtFault))
        return false;
    Known().Remember(livePath, profiles);
    return true;
}

bool SaveGameInfoFile(const TiXmlDocument& document, const std::string& livePath, std::string* fileAtFault)
{
    return SaveGameInfoText(PrintXml(document), ProfilesOf(document), livePath, fileAtFault);
}

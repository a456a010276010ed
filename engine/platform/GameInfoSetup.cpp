#include "engine/platform/GameInfoSetup.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/util/FileSystem.h"
#include "engine/util/Windows1252.h"
#include "engine/util/XmlAttributes.h"
#include "engine/util/XmlFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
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
// when they were last read or written. Every write and every new name of a
// file changes its status-change time, which no one can set: a file changed
// and given back its size and modification time is not taken for the same.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modified = 0; // nanoseconds
    long long changed = 0;  // nanoseconds

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified == other.modified && changed == other.changed;
    }
};

bool IdentityOf(const std::string& path, FileIdentity& identity)
{
    struct stat info {};
    if (::stat(ResolvePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    identity.size = static_cast<long long>(info.st_size);
    identity.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    identity.changed = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    return true;
}

// The saves known with their profile counts: those this run read or wrote,
// and those the record beside them names (the live copy and the backup as
// the last save left them). Each save looks at the file it replaces and at
// the backup; a file known is not parsed again: a save of 70,000 profiles
// took seconds and gigabytes for every parse, and every exit save of a run
// parsed the backup the run had not yet read.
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
    void Add(const FileIdentity& identity, std::size_t profiles)
    {
        for (Entry& e : _entries)
            if (e.known && e.identity == identity) {
                e.profiles = profiles;
                return;
            }
        _entries[_next] = Entry{true, identity, profiles};
        _next = (_next + 1) % _entries.size();
    }
    void Remember(const std::string& path, std::size_t profiles)
    {
        FileIdentity identity;
        if (IdentityOf(path, identity))
            Add(identity, profiles);
    }
    void Forget() { *this = KnownSaves(); }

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

std::size_t g_savesParsed = 0;

// The record of the saves as the last save left them: a first line that
// names it, then one line for each of the live copy and the backup: device,
// inode, size, modification and status-change times, profiles. A record
// that does not read so, or names files as they no longer are, tells
// nothing: the files are then parsed as before.
const char kRecordHeading[] = "Velmora Ascendant saves known 1";

std::string RecordPath(const std::string& livePath)
{
    return ResolvePath(livePath) + ".known";
}

void ReadRecord(const std::string& livePath)
{
    std::string text;
    if (!ReadFileContents(RecordPath(livePath), text, 4096).Ok())
        return;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kRecordHeading)
        return;
    for (int n = 0; n < 2 && std::getline(lines, line); ++n) {
        std::istringstream fields(line);
        FileIdentity identity;
        unsigned long long profiles = 0;
        std::string rest;
        if (!(fields >> identity.device >> identity.inode >> identity.size >> identity.modified >>
              identity.changed >> profiles) ||
            (fields >> rest))
            return;
        Known().Add(identity, static_cast<std::size_t>(profiles));
    }
}

// Names the live copy and the backup as they lie now, where the run knows
// them. Nothing depends on it: a record that cannot be written leaves the
// next run to parse the files.
void WriteRecord(const std::string& livePath)
{
    std::ostringstream text;
    text << kRecordHeading << "\n";
    for (const std::string& path : {ResolvePath(livePath), ResolvePath(livePath) + ".bak"}) {
        FileIdentity identity;
        std::size_t profiles = 0;
        if (IdentityOf(path, identity) && Known().Find(identity, profiles))
            text << identity.device << ' ' << identity.inode << ' ' << identity.size << ' ' << identity.modified
                 << ' ' << identity.changed << ' ' << profiles << "\n";
    }
    const int reason = errno;
    WriteFileAtomically(RecordPath(livePath), text.str());
    errno = reason;
}

// Reads and parses a save file, counted. Given unchanged, it is set to
// whether the file was the same before and after the read, and *identity
// to what it was: only such a file may be known by what was read of it.
bool LoadSave(const std::string& path, TiXmlDocument& document, XmlLoadStatus& status,
              FileIdentity* identity = nullptr, bool* unchanged = nullptr)
{
    FileIdentity before;
    const bool regular = unchanged && IdentityOf(path, before);
    const bool parsed = LoadXmlFile(path, document, &status);
    if (status.read.Ok())
        ++g_savesParsed;
    if (unchanged)
        *unchanged = regular && IdentityOf(path, *identity) && *identity == before;
    return parsed;
}

SaveOnDisk Examine(const std::string& path)
{
    SaveOnDisk result;
    FileIdentity now;
    if (IdentityOf(path, now) && Known().Find(now, result.profiles)) {
        result.state = SaveOnDisk::State::Save;
        return result;
    }
    TiXmlDocument document;
    XmlLoadStatus status;
    FileIdentity read;
    bool unchanged = false;
    const bool parsed = LoadSave(path, document, status, &read, &unchanged);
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
    // Known only as it was read: a file changed while it was read is read
    // again.
    if (unchanged)
        Known().Add(read, result.profiles);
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

// Why a save file there cannot be opened, after its name, with where it
// leads when it is a link.
std::string WhyItCannotBeOpened(const std::string& path, const ReadStatus& status)
{
    std::string why = DescribeReadProblem(status);
    std::error_code noLink;
    const std::filesystem::path target = std::filesystem::read_symlink(ResolvePath(path), noLink);
    if (!noLink)
        why += ": it is a link to " + target.string();
    return why;
}

// A backup that could not take the live copy's place: moved aside, or left
// as it is when it cannot be opened.
struct BackupAside {
    std::string path;      // where it lies now; empty when nothing was moved
    std::string what;      // "damaged backup", "backup of version 1"
    std::string cannotOpen; // why it cannot be opened now; empty when it can
    int cannotOpenError = 0;
};

// The backup put in place of the live copy when it reads as a current save.
// A backup that is there but damaged or of an older version is moved aside
// (the saves of the default copy would otherwise write over it), and *aside
// says where it lies; one that cannot be opened is left as it is, and
// *aside says why.
bool RestoreBackup(const std::string& livePath, int requiredVersion, BackupAside* aside)
{
    const std::string backup = ResolvePath(livePath) + ".bak";
    TiXmlDocument saved;
    XmlLoadStatus status;
    FileIdentity read;
    bool unchanged = false;
    const bool parsed = LoadSave(backup, saved, status, &read, &unchanged);
    if (status.read.problem == ReadProblem::Missing)
        return false;
    if (CannotBeOpened(status.read)) {
        aside->cannotOpen = WhyItCannotBeOpened(backup, status.read);
        aside->cannotOpenError = status.read.error;
        LogError("GameInfo.xml", "Can't open " + backup + ": it " + aside->cannotOpen + "; it is left as it is");
        return false;
    }
    const SavedGameInfo state = parsed ? CheckGameInfoDocument(saved, requiredVersion) : SavedGameInfo::Damaged;
    if (state == SavedGameInfo::Current) {
        if (!SaveXmlFileAtomically(saved, livePath))
            return false;
        g_log.Write("GameInfo.xml restored from its backup", "DarkBlue");
        const std::size_t profiles = ProfilesOf(saved);
        if (unchanged)
            Known().Add(read, profiles);
        Known().Remember(livePath, profiles);
        WriteRecord(livePath);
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

// What the player hears of a backup that cannot be opened, after "and".
std::string BackupLeftAlone(const std::string& livePath, const BackupAside& aside)
{
    return "its backup " + ResolvePath(livePath) + ".bak " + aside.cannotOpen +
           ". The game starts without its profiles and saves nothing in this run, so that the backup is not "
           "written over; once it can be opened, the game takes it.";
}

// A save the start left as it is because it could not be opened, and the
// live copy's path it belongs to. The run saves nothing over that live copy,
// even once the file can be opened: the player was told so, and a save of
// the run's profiles made then would be taken for the newest save at the
// next start and later copied over the backup.
struct SaveLeftAlone {
    std::string live;
    std::string file;
    int error = 0;
};
SaveLeftAlone g_saveLeftAlone;

GameInfoSetupResult LeaveAlone(const std::string& livePath, const std::string& file, int error)
{
    g_saveLeftAlone = {livePath, file, error};
    return GameInfoSetupResult::LeftUnreadable;
}

void LogUtf8Save(const std::string& path, const XmlLoadStatus& status)
{
    g_log.Write(path + " " + DescribeUtf8MarkedText(status.unmapped), "DarkBlue");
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

    ReadRecord(livePath);
    g_saveLeftAlone = SaveLeftAlone();
    XmlLoadStatus status;
    FileIdentity read;
    bool unchanged = false;
    const bool parsed = LoadSave(livePath, live, status, &read, &unchanged);

    if (status.read.problem == ReadProblem::Missing) {
        // A save deleted with its backup beside it: the backup comes back.
        BackupAside aside;
        if (RestoreBackup(livePath, requiredVersion, &aside))
            return GameInfoSetupResult::RestoredBackup;
        if (!aside.cannotOpen.empty()) {
            TellPlayerOnceShown("Error!", "GameInfo.xml is missing, and " + BackupLeftAlone(livePath, aside));
            return LeaveAlone(livePath, ResolvePath(livePath) + ".bak", aside.cannotOpenError);
        }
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
        const std::string why = WhyItCannotBeOpened(livePath, status.read);
        LogError("GameInfo.xml", "Can't open " + livePath + ": it " + why + "; it is left as it is");
        TellPlayerOnceShown("Error!", "Your save " + livePath + " " + why +
                                          ". The game starts without its profiles and saves nothing in this run, "
                                          "so that the save is not written over; once it can be opened, the game "
                                          "reads it again.");
        return LeaveAlone(livePath, livePath, status.read.error);
    }

    const SavedGameInfo state = parsed ? CheckGameInfoDocument(live, requiredVersion) : SavedGameInfo::Damaged;
    if (state == SavedGameInfo::Current) {
        if (status.utf8)
            LogUtf8Save(livePath, status);
        if (unchanged)
            Known().Add(read, ProfilesOf(live));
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

    // A save in an encoding the game does not read is no damaged file but
    // the player's newest save: wherever it goes, the player hears where it
    // lies and how to bring it back.
    const std::string savedAgain =
        status.wideEncoding ? "\nSaved again as UTF-8 text, it can take the place of GameInfo.xml." : "";
    const std::string keptSave = status.wideEncoding ? "the save" : "the damaged save";
    BackupAside aside;
    if (RestoreBackup(livePath, requiredVersion, &aside)) {
        if (status.wideEncoding)
            TellPlayerOnceShown("Error!", "GameInfo.xml could not be read (" + why + "): the game goes on from its "
                                          "backup, and the save is kept as\n" + broken + savedAgain);
        return GameInfoSetupResult::RestoredBackup;
    }
    if (!aside.cannotOpen.empty()) {
        // The backup may well be a good save: nothing takes the live copy's
        // place, so that the next start, once the backup can be opened,
        // takes it. The default copy put there and saved over kept the
        // backup out of play for good, and the player never heard of it.
        TellPlayerOnceShown("Error!", "GameInfo.xml could not be read (" + why + ") and is kept as\n" + broken +
                                          "\nand " + BackupLeftAlone(livePath, aside) + savedAgain);
        return LeaveAlone(livePath, ResolvePath(livePath) + ".bak", aside.cannotOpenError);
    }
    // Nothing of the player's is left in play: the player hears where it is.
    TellPlayerOnceShown("Error!", "GameInfo.xml could not be read (" + why +
                                      "): the game starts without its profiles, and " + keptSave + " is kept as\n" +
                                      broken +
                                      (aside.path.empty() ? std::string()
                                                          : "\nand its " + aside.what + " as\n" + aside.path) +
                                      savedAgain);
    return CopyThroughXml(defaultPath, livePath) ? GameInfoSetupResult::CopiedDefault
                                                 : GameInfoSetupResult::Failed;
}

bool SaveGameInfoText(const std::string& text, std::size_t profiles, const std::string& livePath,
                      std::string* fileAtFault)
{
    if (!g_saveLeftAlone.live.empty() && g_saveLeftAlone.live == livePath) {
        LogError("GameInfo.xml", "Not saved: " + g_saveLeftAlone.file +
                                     " could not be opened at the start, and this run does not save over it");
        if (fileAtFault)
            *fileAtFault = g_saveLeftAlone.file;
        errno = g_saveLeftAlone.error != 0 ? g_saveLeftAlone.error : EIO;
        return false;
    }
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
    }
    const std::string backup = ResolvePath(livePath) + ".bak";
    bool copied = false;
    if (previous.state == SaveOnDisk::State::Save) {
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
            copied = KeepCopyAtomically(livePath, backup);
    } else {
        // No live copy is left. A backup that cannot be opened is the save
        // the next start takes for a missing live copy: a live copy written
        // now would keep it out of play, and later become the backup in its
        // place.
        const ReadStatus kept = CheckReadable(backup);
        if (CannotBeOpened(kept)) {
            LogError("GameInfo.xml", "Not saved: " + backup + " " + DescribeReadProblem(kept) +
                                         ", and a save now would keep it out of play");
            if (fileAtFault)
                *fileAtFault = backup;
            errno = kept.error != 0 ? kept.error : EIO;
            return false;
        }
    }
    const bool written = WriteFileAtomically(livePath, text, fileAtFault);
    // The backup is known as it lies now: its second name and the one the
    // new live copy took from it changed its status-change time.
    if (copied) {
        const int reason = errno;
        Known().Remember(backup, previous.profiles);
        errno = reason;
    }
    if (!written)
        return false;
    Known().Remember(livePath, profiles);
    WriteRecord(livePath);
    return true;
}

std::size_t SaveFilesParsed()
{
    return g_savesParsed;
}

void ForgetKnownSaves()
{
    Known().Forget();
}

bool SaveGameInfoFile(const TiXmlDocument& document, const std::string& livePath, std::string* fileAtFault)
{
    return SaveGameInfoText(PrintXml(document), ProfilesOf(document), livePath, fileAtFault);
}

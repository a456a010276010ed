/*
 * Collects damaged-file reports during start-up, logging each and holding them until
 * TellOfDamagedGameFiles. That call tells the player in a single message and from then on tells
 * each new file at once. GatherDamagedGameFiles clears the held reports and the told state. The
 * path-line folder is kept apart and outlives it.
 */
#include "engine/platform/DamagedFiles.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/util/FileSystem.h"

#include <set>
#include <vector>

namespace {

const char* const kTitle = "Damaged game file";

struct Damage {
    std::string file;
    std::string why;
    bool gameCannotRun;
    bool onlyUnopened;
};

struct Reports {
    std::vector<Damage> held;
    // Once true, reports bypass `held` and go straight to the player or the log.
    bool told = false;
    // Files told of since: a picture that fails at each upload of its group
    // is told once.
    std::set<std::string> toldFiles;
};

// Where the "path" line led, and the line (TakeGameFilesFromPathLine).
struct LedByPathLine {
    std::string folder;
    std::string line;
};

LedByPathLine& LedFolder()
{
    static LedByPathLine led;
    return led;
}

Reports& TheReports()
{
    static Reports reports;
    return reports;
}

std::string Listed(const std::vector<Damage>& damages, bool gameCannotRun)
{
    std::string text;
    for (const Damage& d : damages) {
        if (d.gameCannotRun != gameCannotRun)
            continue;
        // Joins entries as "a.png is missing; b.xml does not parse".
        text += std::string(text.empty() ? "" : "; ") + d.file + " " + d.why;
    }
    return text;
}

} // namespace

void ReportDamagedGameFile(const std::string& file, const std::string& why, bool gameCannotRun, bool onlyUnopened)
{
    Reports& reports = TheReports();
    if (reports.told) {
        // insert reports whether the name is new. A file's first report reaches the player; any
        // repeat only reaches the log.
        if (reports.toldFiles.insert(file).second)
            TellPlayer(kTitle, "A file of the game folder cannot be used: " + file + " " + why + ".");
        else
            LogError(kTitle, file + " " + why);
        return;
    }
    // A second report of a held file is dropped, even with another reason, and is not logged
    // again.
    for (const Damage& d : reports.held)
        if (d.file == file)
            return;
    LogError(kTitle, file + " " + why);
    reports.held.push_back({file, why, gameCannotRun, onlyUnopened});
}

bool TellOfDamagedGameFiles()
{
    Reports& reports = TheReports();
    reports.told = true;
    // Clearing after the move leaves `held` empty in every case.
    const std::vector<Damage> held = std::move(reports.held);
    reports.held.clear();
    for (const Damage& d : held)
        reports.toldFiles.insert(d.file);
    const std::string stopping = Listed(held, true);
    if (!stopping.empty()) {
        // Files that only cannot be opened now need no new copy.
        bool onlyUnopened = true;
        // True only when every stopping file is merely unopenable. Files the game runs without do
        // not count.
        for (const Damage& d : held)
            onlyUnopened = onlyUnopened && (!d.gameCannotRun || d.onlyUnopened);
        const LedByPathLine& led = LedFolder();
        const std::string folder = led.folder.empty() ? "the game folder" : "the game folder " + led.folder;
        const std::string mend =
            led.folder.empty() ? "Installing the game again puts it back."
                               : "The \"path\" line of " + led.line +
                                     " leads there: correct it (\"path = .\" keeps the game in its own folder).";
        TellPlayer(kTitle, onlyUnopened ? "The game cannot start: it cannot open a file of " + folder + ": " +
                                              stopping + "."
                                        : "The game cannot start: a file of " + folder + " is damaged or missing: " +
                                              stopping + ". " + mend);
        // The start stops here, so files the game could run without are not told in this message.
        return false;
    }
    const std::string other = Listed(held, false);
    if (!other.empty())
        TellPlayer(kTitle, "The game goes on, but a file of the game folder is damaged or missing: " + other + ".");
    return true;
}

void TakeGameFilesFromPathLine(const std::string& folder, const std::string& pathLine)
{
    LedFolder() = {folder, pathLine};
}

void GatherDamagedGameFiles()
{
    // Resets `told` and `toldFiles` as well. The folder from TakeGameFilesFromPathLine is kept.
    TheReports() = Reports();
}

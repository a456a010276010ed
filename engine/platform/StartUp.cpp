#include "engine/platform/StartUp.h"

#include "engine/backend/MessageBox.h"
#include "engine/backend/Process.h"
#include "engine/backend/StandardStreams.h"
#include "engine/backend/Window.h"
#include "engine/platform/DamagedFiles.h"
#include "engine/platform/LogoWidget.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/platform/Settings.h"
#include "engine/util/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

bool g_exitActionRequested = false;

int CountSplashes()
{
    const bool splash2 = FileExists(g_splashPaths[0]);
    const bool splash1 = FileExists(g_splashPaths[1]);
    if (splash2 && splash1)
        return 2;
    return splash1 || splash2 ? 1 : 0;
}

std::string PrepareAppDataFolder(SaveFolderFailure* failure)
{
    const auto fail = [failure](const std::string& path) {
        if (failure)
            *failure = SaveFolderFailure{path, errno};
        return std::string();
    };
    std::string base = backend::UserDataFolder();
    if (base.empty()) {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd))
            return fail(".");
        base = cwd;
    }
    // The user's data folder itself may be missing on a fresh account.
    for (std::string::size_type pos = 1; pos <= base.size(); ++pos) {
        if (pos == base.size() || base[pos] == '/')
            CreateFolder(base.substr(0, pos));
    }
    std::string folder = base + "/Tovarin Entertainment";
    if (!CreateFolder(folder))
        return fail(folder);
    folder += "/Velmora Ascendant";
    if (!CreateFolder(folder))
        return fail(folder);
    return folder;
}

int ReportSaveFolderFailure(const SaveFolderFailure& failure)
{
    const std::string text = "The game cannot use its save folder " + failure.path + ": " +
                             std::strerror(failure.error) +
                             ". Your profiles and progress are kept there; check that the folder can be written.";
    backend::WriteStandardErrorLine(text);
    // Nothing has started the display yet: a player who started the game
    // from the desktop would otherwise see nothing at all.
    if (backend::InitVideo())
        backend::ShowMessageBox("Error!", text);
    return 1;
}

std::string CurrentFolder()
{
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string();
}

namespace {

// Where the build assembles the game folder, beside the program.
const char kGameFolderBesideProgram[] = "game/data";

// The game folder beside the program, when it holds the game; else empty.
std::string GameFolderBesideProgram(const std::string& program)
{
    const std::string::size_type slash = program.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    const std::string folder = program.substr(0, slash + 1) + kGameFolderBesideProgram;
    return CheckReadable(folder + "/start.lua").Ok() ? folder : std::string();
}

// settings.ini in the folder the game was started in, and its "path" line
// as a player finds it there: <folder>/settings.ini (line 1: "path = x").
std::string ThePathLine(const std::string& startFolder, const Settings& settings)
{
    std::string line = (startFolder.empty() ? std::string() : startFolder + "/") + "settings.ini";
    if (settings.pathLineNumber > 0)
        line += " (line " + std::to_string(settings.pathLineNumber) + ": \"" + settings.pathLine + "\")";
    return line;
}

// The folder the "path" line names cannot be made current: the game stays
// in its own folder and plays, and says so where a player who looks finds
// it. No box: nothing keeps the game from being played.
void TellOfAPathNotTaken(const std::string& startFolder, const Settings& settings)
{
    const std::string text =
        "The folder \"" + settings.unusableFolder + "\" that the \"path\" line of " +
        ThePathLine(startFolder, settings) + " names cannot be made current: " + settings.whyUnusable +
        ". The game stays in its own folder" + (startFolder.empty() ? std::string() : ", " + startFolder + ",") +
        " and plays; correct that line (\"path = .\" keeps the game in its own folder).";
    LogError("settings.ini", text);
    backend::WriteStandardErrorLine("settings.ini: " + text);
}

// Why the current folder does not hold the game: start.lua is missing, or,
// in a folder the "path" line led to, a link to nothing stands in its place
// (in the game's own folder that is a damaged game file, told as such).
// Empty when the game's files are there.
std::string WhyTheGameIsNotHere(bool ledHere)
{
    const ReadStatus status = CheckReadable("start.lua");
    if (status.problem == ReadProblem::Missing)
        return "start.lua is missing there";
    // Elsewhere than in the game's own folder, a start.lua that is no file
    // (a FIFO, a folder, a link to a device) is no game's start script.
    if (ledHere && status.problem == ReadProblem::NotAFile)
        return "start.lua there " + DescribeReadProblem(status);
    if (ledHere && status.problem == ReadProblem::CannotOpen && (status.error == ENOENT || status.error == ELOOP)) {
        std::error_code noLink;
        const std::filesystem::path target = std::filesystem::read_symlink(ResolvePath("start.lua"), noLink);
        if (!noLink)
            return "start.lua there is a link to " + target.string() + ", which leads to no file";
    }
    return std::string();
}

} // namespace

bool CheckGameFolder(const std::string& startFolder, const Settings& settings)
{
    if (!settings.unusableFolder.empty())
        TellOfAPathNotTaken(startFolder, settings);
    // A start.lua that is there but cannot be read is a damaged game file,
    // told as such later; only a folder without one is not the game's.
    const std::string here = CurrentFolder();
    const bool ledHere = !startFolder.empty() && !here.empty() && here != startFolder;
    const std::string why = WhyTheGameIsNotHere(ledHere);
    if (why.empty()) {
        if (ledHere)
            TakeGameFilesFromPathLine(here, ThePathLine(startFolder, settings));
        return true;
    }
    // Started elsewhere, the game showed a window with a box that named no
    // folder, and ran on with nothing behind it.
    std::string text = "The game's files are not in " + (here.empty() ? std::string("the current folder") : here) +
                       ": " + why + ". ";
    const std::string program = backend::ExecutablePath();
    const std::string gameFolder = GameFolderBesideProgram(program);
    if (ledHere)
        text += "The \"path\" line of " + ThePathLine(startFolder, settings) +
                " leads there: correct it (\"path = .\" keeps the game in its own folder).";
    else if (!gameFolder.empty())
        text += "Start the game from its game folder: cd \"" + gameFolder + "\" && \"" + program + "\"";
    else
        text += "Start the game from its game folder, the one that holds start.lua (scripts/run-game.sh builds the "
                "game and starts it there).";
    backend::InitVideo();
    TellPlayer("Error!", text);
    return false;
}

void RunFirstStartStep(const std::string& appDataFolder)
{
    const std::string flag = appDataFolder + "/launch.dat";
    if (FileExists(flag))
        return;
    if (!backend::RunAndWait(ResolvePath("./resourcer.exe"), {"-u"}))
        return; // try again at the next start
    // Never through a link planted in its place.
    const int fd = ::open(flag.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

void NeedGetScreensaver()
{
    g_exitActionRequested = true;
}

void CarryOutExitAction(bool useExternal)
{
    if (!g_exitActionRequested)
        return;
    if (useExternal) {
        backend::OpenWithShell(ResolvePath(g_exitTarget));
        return;
    }
    g_log.Write("Screensaver installation is not available on this system: " + g_exitTarget, "Black");
}

void OpenFileIfExists(const std::string& path)
{
    if (FileExists(path))
        backend::OpenWithShell(ResolvePath(path));
}

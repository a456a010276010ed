// Bad input through the real game: each case starts the program on its own
// copy of the game folder the build assembles, with a good save in a fresh
// save folder, after one file was spoilt (cut short, emptied, filled with
// binary garbage, blown up to 50 MB, edited, deleted) or the save folder
// made read-only or full. The game must either keep running or stop with a
// message that names the file, never crash, and never replace a good save
// by a poorer one: after the run and its two saves, the profiles of the
// good save are still there (or, where a newer game replaced the save, lie
// aside under a name no save writes).

#include "engine/platform/GameInfoSetup.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/platform/StartUp.h"
#include "engine/resources/ResourceManager.h"
#include "engine/script/ScriptHost.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlFile.h"
#include "game/board/GameField.h"
#include "game/state/GameInfo.h"
#include "game/state/GameInfoFile.h"
#include "game/state/LevelMapFile.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "tests/e2e/GameFolderTest.h"
#include "tests/support/FileModesBind.h"
#include "tests/support/PrecompiledScript.h"
#include "tests/support/ProcessEnded.h"
#include "tests/support/SocketFile.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <pthread.h>
#include <sched.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHugeSize = 50u * 1024u * 1024u;
constexpr int kHugeHiScores = 1000;

// The profile whose progress every case guards: Babylon, level 6.
const char kAnn[] = "Ann";
const char kAnnProgress[] = "2/6 of 2/6";

// ------------------------------------------------------------ the files

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A fresh file: a hard link of the shared copy is never written through.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

// The game folder with its pictures and sounds linked (they are only read)
// and every other file copied.
void CopyGameFolder(const fs::path& from, const fs::path& to)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        std::string ext = entry.path().extension().string();
        for (char& ch : ext)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const bool media = ext == ".png" || ext == ".jpg" || ext == ".tga" || ext == ".wav" || ext == ".ogg";
        std::error_code linked;
        if (media)
            fs::create_hard_link(entry.path(), target, linked);
        if (!media || linked)
            fs::copy_file(entry.path(), target);
    }
}

std::string Truncated(const std::string& bytes)
{
    return bytes.substr(0, bytes.size() / 2);
}

std::string Garbage(std::size_t size = 4096)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The file as it was, followed by blank lines that bring it to 50 MB.
std::string Huge(const std::string& bytes)
{
    std::string out = bytes;
    out.append(kHugeSize - out.size(), '\n');
    return out;
}

// ------------------------------------------------------------ the saves

GameInfoContents GoodContents(const std::vector<LevelMapStage>& stages)
{
    GameInfoContents contents;
    Player ann(kAnn);
    ann.stage = ann.maxStage = 2;
    ann.level = ann.maxLevel = 6;
    ann.score = 4321;
    ann.uid = 4242;
    ann.levelInfos.assign(stages.size(), {});
    for (std::size_t s = 0; s < stages.size(); ++s)
        ann.levelInfos[s].resize(stages[s].levels.size());
    contents.players.insert({ann.name, ann});
    Player bo("Bo");
    bo.uid = 77;
    contents.players.insert({bo.name, bo});
    contents.activePlayer = kAnn;
    contents.hiScores = {{"Ann", 4321, 1, 4242}, {"Hanno", 1000, 1, 0}};
    return contents;
}

std::string SaveText(const GameInfoContents& contents, const std::vector<LevelMapStage>& stages, int version = 1)
{
    TiXmlDocument document;
    WriteGameInfoDocument(contents, version, stages, document);
    return PrintXml(document);
}

const TiXmlElement* Profile(const TiXmlDocument& document, const char* name)
{
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* profiles = root ? root->FirstChildElement("Profiles") : nullptr;
    for (const TiXmlElement* p = profiles ? profiles->FirstChildElement("Player") : nullptr; p;
         p = p->NextSiblingElement("Player"))
        if (p->Attribute("name") && std::string(p->Attribute("name")) == name)
            return p;
    return nullptr;
}

// "stage/level of maxStage/maxLevel" of the profile in a save file, or why
// there is none.
std::string ProgressIn(const std::string& path, const char* name = kAnn)
{
    if (!PathExists(path))
        return "no file";
    TiXmlDocument document;
    document.Parse(ReadBytes(path).c_str());
    if (document.Error())
        return "unreadable";
    const TiXmlElement* p = Profile(document, name);
    if (!p)
        return "no profile";
    auto at = [p](const char* attribute) {
        const char* value = p->Attribute(attribute);
        return std::string(value ? value : "?");
    };
    return at("stage") + "/" + at("level") + " of " + at("maxStage") + "/" + at("maxLevel");
}

int HiScoresInText(const std::string& text)
{
    // A spoilt file may nest too deeply to be parsed at all.
    if (XmlNestingDepth(text) > kDeepestXmlNesting)
        return 0;
    TiXmlDocument document;
    document.Parse(text.c_str());
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* table = root ? root->FirstChildElement("HiScores") : nullptr;
    int count = 0;
    for (const TiXmlElement* e = table ? table->FirstChildElement("HiScoresElem") : nullptr; e;
         e = e->NextSiblingElement("HiScoresElem"))
        ++count;
    return count;
}

int HiScoresIn(const std::string& path)
{
    return HiScoresInText(ReadBytes(path));
}

// ------------------------------------------------------------ the cases

// How far the case drives the game once it runs.
enum class Drive {
    kMenu,  // past the splash to the main menu
    kLevel, // on to the active profile's level, as the map's button starts it
};

// What the case expects of the start.
enum class Start {
    kRuns,
    kStops,    // the player is told why, naming the file
    kNoScreen, // the loop runs with no screen up; the player is told why
};

// What the level's board does (kLevel only).
enum class Board {
    kPlays,     // chips dropped in
    kStaysIdle, // empty, never won nor lost; the profile stays where it was
};

// What the save folder holds after the run.
enum class Saves {
    kKept,          // GameInfo.xml holds the good save's profiles
    kRestored,      // the damaged file lies aside as .broken, the good backup
                    // came back: live file and backup hold its profiles
    kDefaultBroken, // no good copy was left: the default copy runs, the
                    // damaged file lies aside as .broken, byte for byte
    kOlderAside,    // an older save gave way to the default copy and lies
                    // aside as GameInfo.xml.v1, byte for byte, past the saves
                    // of new profiles
    kUntouched,     // nothing could be written: the good save is as it was
    kChecked,       // Bo's profile is kept; the case checks Ann's
    kFromBackup,    // the save was gone: its good backup came back, and live
                    // file and backup hold its profiles
    kAsideAsIs,     // what stood in the save's place (no file) lies aside as
                    // .broken as it was, and the good backup came back
    kLeftAlone,     // a save that cannot be opened: it and its backup are as
                    // they were, and nothing was written in their place
    kBackupLeftAlone, // a backup that cannot be opened stood in for a damaged
                      // or missing save: the damaged save lies aside as
                      // .broken, nothing took its place, the backup is as it
                      // was, and the next start, the backup readable again,
                      // takes it
};

class BadInput;
using Spoil = void (*)(BadInput&);
// What the player does on the menu, or what the case checks at the end.
using Step = void (*)(BadInput&);

struct BadInputCase {
    const char* name;
    Spoil spoil;
    Start start;
    Drive drive;
    Board board;
    Saves saves;
    // A text the log or a message to the player holds: the file named.
    const char* named;
    // The player is told with a message box (once).
    bool told;
    // When set, the program itself, started on the same folders, stops at
    // once with a failure status and says this on its standard error.
    const char* programStops = nullptr;
    // Done on the main menu, before the level (when set).
    Step onTheMenu = nullptr;
    // Checked at the end, after the saves (when set).
    Step check = nullptr;
    // Done on the title, which the space bar left for the menu in every
    // other case (when set).
    Step onTheTitle = nullptr;
};

std::ostream& operator<<(std::ostream& out, const BadInputCase& c)
{
    return out << c.name;
}

class BadInput : public GameFolderTest, public ::testing::WithParamInterface<BadInputCase> {
public:
    BadInput() : GameFolderTest("bad_input") {}

    void SetUp() override
    {
        ForgetPlayerMessages();
        ASSERT_TRUE(PathExists(BuiltGameFolder() + "/data/start.lua")) << "the build assembles the game folder";
        CopyGameFolder(BuiltGameFolder(), _copy.Path());
        std::vector<LevelMapStage> stages;
        ASSERT_TRUE(LoadLevelMapFile(Data("LevelMap.xml"), stages));
        _good = SaveText(GoodContents(stages), stages);
        _saveFolder = PrepareAppDataFolder();
        ASSERT_FALSE(_saveFolder.empty());
        WriteBytes(Live(), _good);
    }

    void TearDown() override
    {
        _fifoWatchEnds = true;
        if (_fifoWatch.joinable())
            _fifoWatch.join();
        GameFolderTest::TearDown();
        _modesBind.reset();
        if (_mounted)
            umount2(_saveFolder.c_str(), MNT_DETACH);
        if (_limited) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        chmod(_saveFolder.c_str(), 0755);
    }

    std::string Data(const std::string& name) const { return _copy.Path() + "/data/" + name; }
    // From now to the end of the case a file's permissions bind the game,
    // run as root too.
    void BindFileModes() { _modesBind = std::make_unique<FileModesBind>(); }
    // Without its key map the space bar does nothing: the player clicks the
    // title away.
    void ClickTheTitleAway()
    {
        EXPECT_EQ(TopLayer(), "TitleSplash") << "the space bar left the title without its key map";
        Click(400, 300);
        Frames(kFadeFrames);
    }
    void PressKey(SDL_Keycode key) { Key(key); }
    // A FIFO planted where a script reads: should the game open it and wait
    // in the read, a writer comes a few seconds later and goes at once, so
    // that the wait ends in an empty read and the case fails, not hangs.
    void EndAWaitOn(const std::string& fifo)
    {
        _fifoWatch = std::thread([this, fifo] {
            for (int tenths = 1; tenths <= 600 && !_fifoWatchEnds; ++tenths) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (tenths < 30)
                    continue;
                // Opened only while a reader holds it open.
                const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    _fifoWaitedOn = true;
                    close(fd);
                    return;
                }
            }
        });
    }
    std::string RunLog() const { return LogText(); }
    std::string Live() const { return _saveFolder + "/GameInfo.xml"; }

    // The save folder's files.
    void PutLive(const std::string& bytes)
    {
        _damaged = bytes;
        WriteBytes(Live(), bytes);
    }
    void PutGoodBackup() { WriteBytes(Live() + ".bak", _good); }
    // The good save with the text replaced.
    std::string GoodWith(const std::string& from, const std::string& to) const
    {
        std::string text = _good;
        const std::string::size_type at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }
    // The good save with Ann's attributes replaced (each "name=value").
    std::string GoodWithAnn(const std::vector<std::pair<std::string, std::string>>& values) const
    {
        std::string text = _good;
        const std::string::size_type ann = text.find("<Player name=\"Ann\"");
        EXPECT_NE(ann, std::string::npos);
        for (const auto& [name, value] : values) {
            const std::string::size_type at = text.find(" " + name + "=\"", ann);
            EXPECT_NE(at, std::string::npos) << name;
            if (at == std::string::npos)
                continue;
            const std::string::size_type start = at + name.size() + 3;
            text.replace(start, text.find('"', start) - start, value);
        }
        return text;
    }
    // The good save with a thousand more hi-score entries, which the game
    // keeps as the file has them, and a comment that makes it 50 MB.
    std::string GoodWithHugeHiScores() const
    {
        const std::string entry = "\t\t<HiScoresElem name=\"Filler\" score=\"5\" uid=\"9\" cycle=\"1\" />\n";
        std::string many;
        for (int i = 0; i < kHugeHiScores; ++i)
            many += entry;
        std::string padding = "\t<!-- ";
        padding.append(kHugeSize - std::min(kHugeSize, _good.size() + many.size()), 'x');
        padding += " -->\n";
        return GoodWith("</HiScores>", many + "\t</HiScores>\n" + padding);
    }

    // A game file spoilt in place.
    void Edit(const std::string& name, const std::string& from, const std::string& to)
    {
        std::string text = ReadBytes(Data(name));
        const std::string::size_type at = text.find(from);
        ASSERT_NE(at, std::string::npos) << name << ": " << from;
        text.replace(at, from.size(), to);
        WriteBytes(Data(name), text);
    }
    void Replace(const std::string& name, std::string (*spoil)(const std::string&))
    {
        WriteBytes(Data(name), spoil(ReadBytes(Data(name))));
    }

    // The save folder read-only: remounted so in a mount namespace of this
    // process where that is allowed, else by its permissions.
    void MakeSaveFolderReadOnly()
    {
        if (PrivateMounts() && mount(_saveFolder.c_str(), _saveFolder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            _mounted = true;
            if (mount(nullptr, _saveFolder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0)
                return;
        }
        chmod(_saveFolder.c_str(), 0555);
        if (access(_saveFolder.c_str(), W_OK) == 0)
            GTEST_SKIP() << "the save folder cannot be made read-only here";
    }

    // The save folder full: a small file system holding the good save and a
    // filler up to its last byte where mounting is allowed, else a limit on
    // the size of the files this process writes, below the save's size.
    void FillSaveFolder()
    {
        if (PrivateMounts() &&
            mount("tmpfs", _saveFolder.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0) {
            _mounted = true;
            WriteBytes(Live(), _good);
            std::ofstream filler(_saveFolder + "/filler", std::ios::binary);
            const std::string block(512, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
                filler.flush();
            return;
        }
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = _good.size() / 2;
        _limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        ASSERT_TRUE(_limited);
    }

    // Starts the level of the active profile as the map's button does.
    void StartTheProfilesLevel()
    {
        ASSERT_TRUE(RunScriptString("StartStageLevel()"));
        // The fade, the board's start a little later, the first chips.
        Frames(kFadeFrames + kFramesPerSecond);
    }

    GameField* Board()
    {
        return WidgetOf<GameField>("StageLayer_2", "GameField");
    }

    // The program itself started in the copy, until it ends (a minute at
    // most): its exit status, and what it wrote on its standard error.
    int RunTheProgram(std::string& errors)
    {
        const std::string folder = _copy.Path() + "/data";
        const std::string errorFile = _copy.Path() + "/stderr.txt";
        const pid_t child = fork();
        if (child == 0) {
            const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (chdir(folder.c_str()) != 0 || fd < 0 || dup2(fd, 2) < 0)
                _exit(97);
            execl(VELMORA_BINARY, VELMORA_BINARY, static_cast<char*>(nullptr));
            _exit(98);
        }
        const int status = WaitOrKill(child, std::chrono::minutes(1));
        errors = ReadBytes(errorFile);
        if (status == -1)
            return 128 + SIGKILL;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Everything the run wrote into its log and told the player.
    std::string Said() const
    {
        std::string said = LogText();
        for (const PlayerMessage& m : PlayerMessagesShown())
            said += "\n[told] " + m.title + ": " + m.text;
        return said;
    }

    // What takes a file's place: a FIFO, or a link to `to`.
    void PlantFifo(const std::string& path)
    {
        fs::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        _plantedType = fs::file_type::fifo;
    }
    void PlantLink(const std::string& path, const std::string& to)
    {
        fs::remove(path);
        fs::create_symlink(to, path);
        _plantedType = fs::file_type::symlink;
    }
    // A file outside the save folder that a link planted in it points at.
    std::string Outside() const { return _copy.Path() + "/outside.txt"; }
    // The text nested that many elements deep.
    static std::string Nested(const std::string& text, const std::string& before, int depth)
    {
        std::string deep;
        for (int i = 0; i < depth; ++i)
            deep += "<Deep>";
        std::string out = text;
        out.insert(out.find(before), deep);
        return out;
    }

    std::string _good;
    std::string _damaged;
    std::string _saveFolder;
    fs::file_type _plantedType = fs::file_type::none;
    std::string _outside = "never written"; // where a planted link leads
    TempDir _copy;
    std::atomic<bool> _fifoWaitedOn{false};

private:
    bool PrivateMounts()
    {
        if (_privateMounts < 0)
            _privateMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return _privateMounts > 0;
    }

    int _privateMounts = -1;
    bool _mounted = false;
    bool _limited = false;
    std::unique_ptr<FileModesBind> _modesBind;
    std::thread _fifoWatch;
    std::atomic<bool> _fifoWatchEnds{false};
};

TEST_P(BadInput, RunsOnOrStopsNamingTheFileAndKeepsTheGoodSave)
{
    const BadInputCase& c = GetParam();
    c.spoil(*this);
    if (IsSkipped() || HasFatalFailure())
        return;

    const bool started = StartIn(_copy.Path());
    if (c.start == Start::kStops) {
        EXPECT_FALSE(started);
    } else if (c.start == Start::kNoScreen) {
        ASSERT_TRUE(started);
        Frames(kFramesPerSecond);
        EXPECT_EQ(TopLayer(), "");
        EXPECT_TRUE(_app->running);
        RunScriptString("gameInfo:Save()");
    } else {
        ASSERT_TRUE(started);
        PastTheSplashToTheMenu();
        if (c.onTheTitle)
            c.onTheTitle(*this);
        EXPECT_EQ(TopLayer(), "MainMenu");
        if (c.onTheMenu)
            c.onTheMenu(*this);
        if (c.drive == Drive::kLevel) {
            StartTheProfilesLevel();
            Player& ann = gameInfo.GetPlayer(kAnn);
            EXPECT_EQ(gameInfo.getName(), kAnn);
            GameField* board = Board();
            ASSERT_NE(board, nullptr);
            if (c.board == Board::kPlays) {
                EXPECT_FALSE(board->_squares.empty());
            } else {
                // Long enough for an empty board to have been taken for won:
                // the board looks at its level every second.
                Frames(2 * kFramesPerSecond);
                EXPECT_TRUE(board->_squares.empty());
                EXPECT_FALSE(board->LevelPlayable());
                EXPECT_EQ(TopLayer(), "StageLayer_2");
                EXPECT_EQ(ann.stage, 2);
                EXPECT_EQ(ann.level, 6);
                EXPECT_EQ(ann.maxLevel, 6);
            }
        }
        EXPECT_TRUE(_app->running);
        RunScriptString("gameInfo:Save()");
    }
    Shutdown();
    if (c.programStops) {
        std::string errors;
        EXPECT_EQ(RunTheProgram(errors), 1);
        EXPECT_NE(errors.find(c.programStops), std::string::npos) << errors;
    }

    const std::string said = Said();
    EXPECT_NE(said.find(c.named), std::string::npos) << c.named;
    std::size_t boxes = 0;
    for (const PlayerMessage& m : PlayerMessagesShown())
        boxes += m.text.find(c.named) != std::string::npos || m.title.find(c.named) != std::string::npos;
    EXPECT_EQ(boxes, c.told ? 1u : 0u);

    switch (c.saves) {
    case Saves::kKept:
        EXPECT_EQ(ProgressIn(Live()), kAnnProgress);
        EXPECT_EQ(ProgressIn(Live(), "Bo"), "1/1 of 1/1");
        break;
    case Saves::kRestored:
        EXPECT_EQ(ProgressIn(Live()), kAnnProgress);
        EXPECT_EQ(ProgressIn(Live() + ".bak"), kAnnProgress);
        EXPECT_EQ(ProgressIn(Live(), "Bo"), "1/1 of 1/1");
        EXPECT_EQ(ReadBytes(Live() + ".broken"), _damaged);
        break;
    case Saves::kDefaultBroken:
        EXPECT_EQ(ProgressIn(Live()), "no profile");
        EXPECT_EQ(ReadBytes(Live() + ".broken"), _damaged);
        break;
    case Saves::kOlderAside:
        EXPECT_EQ(ProgressIn(Live()), "no profile");
        EXPECT_EQ(ReadBytes(Live() + ".v1"), _good);
        break;
    case Saves::kUntouched:
        EXPECT_EQ(ReadBytes(Live()), _good);
        break;
    case Saves::kChecked:
        EXPECT_EQ(ProgressIn(Live(), "Bo"), "1/1 of 1/1");
        break;
    case Saves::kFromBackup:
        EXPECT_EQ(ProgressIn(Live()), kAnnProgress);
        EXPECT_EQ(ProgressIn(Live() + ".bak"), kAnnProgress);
        EXPECT_FALSE(PathExists(Live() + ".broken"));
        break;
    case Saves::kAsideAsIs:
        EXPECT_EQ(ProgressIn(Live()), kAnnProgress);
        EXPECT_EQ(ProgressIn(Live() + ".bak"), kAnnProgress);
        EXPECT_EQ(fs::symlink_status(Live() + ".broken").type(), _plantedType);
        break;
    case Saves::kLeftAlone:
        EXPECT_EQ(fs::symlink_status(Live()).type(), _plantedType);
        if (_plantedType == fs::file_type::symlink) {
            EXPECT_EQ(fs::read_symlink(Live()).string(), _outside);
        }
        EXPECT_EQ(ReadBytes(Live() + ".bak"), _good);
        EXPECT_FALSE(PathExists(_outside));
        break;
    case Saves::kBackupLeftAlone:
        EXPECT_EQ(fs::symlink_status(Live()).type(), fs::file_type::not_found);
        if (!_damaged.empty()) {
            EXPECT_EQ(ReadBytes(Live() + ".broken"), _damaged);
        }
        chmod((Live() + ".bak").c_str(), 0644);
        EXPECT_EQ(ReadBytes(Live() + ".bak"), _good);
        EXPECT_EQ(PrepareLiveGameInfo(Live(), Data("GameInfo.xml"), 1), GameInfoSetupResult::RestoredBackup);
        EXPECT_EQ(ProgressIn(Live()), kAnnProgress);
        break;
    }
    if (c.check)
        c.check(*this);
    // A table grows to 10 entries at most; one the file held longer is
    // kept as it was.
    if (PathExists(Live())) {
        EXPECT_LE(HiScoresIn(Live()), std::max(10, HiScoresInText(_damaged)));
    }
    if (HasFailure()) {
        const std::string kept = _shots + "/" + c.name + "_log.htm";
        WriteTextFile(kept, said);
        std::cerr << "The run's log and what the player was told: " << kept << "\n";
    }
}

// ------------------------------------------------------------ the table

void GameInfoTruncated(BadInput& t) { t.PutLive(Truncated(t._good)); }
void GameInfoTruncatedWithBackup(BadInput& t) { GameInfoTruncated(t), t.PutGoodBackup(); }
void GameInfoEmpty(BadInput& t) { t.PutLive(""); }
void GameInfoEmptyWithBackup(BadInput& t) { GameInfoEmpty(t), t.PutGoodBackup(); }
void GameInfoGarbage(BadInput& t) { t.PutLive(Garbage()); }
void GameInfoGarbageWithBackup(BadInput& t) { GameInfoGarbage(t), t.PutGoodBackup(); }
void GameInfoHuge(BadInput& t) { t.PutLive(t.GoodWithHugeHiScores()); }
void GameInfoHugeWithBackup(BadInput& t) { GameInfoHuge(t), t.PutGoodBackup(); }
void TheLongTableIsKept(BadInput& t)
{
    EXPECT_EQ(HiScoresIn(t.Live()), HiScoresInText(t._good) + kHugeHiScores);
}
void GameInfoVersionLetter(BadInput& t)
{
    t.PutLive(t.GoodWith("version=\"1\"", "version=\"l\"")), t.PutGoodBackup();
}
void GameInfoVersionZero(BadInput& t)
{
    t.PutLive(t.GoodWith("version=\"1\"", "version=\"0\"")), t.PutGoodBackup();
}
void GameInfoWithoutProfiles(BadInput& t)
{
    std::string text = t._good;
    text.erase(text.find("\t<Profiles>"), text.find("\t<ActivePlayer") - text.find("\t<Profiles>"));
    t.PutLive(text), t.PutGoodBackup();
}
void GameInfoOlderVersion(BadInput& t)
{
    t.Edit("settings.ini", "gameInfoVersion = 1", "gameInfoVersion = 2");
}
// Two new profiles, each saved as the profile screen saves it.
void TwoNewProfilesSaved(BadInput& t)
{
    EXPECT_TRUE(RunScriptString("gameInfo:AddNewPlayer('Cy') gameInfo:Save()"));
    EXPECT_TRUE(RunScriptString("gameInfo:AddNewPlayer('Di') gameInfo:Save()"));
    EXPECT_EQ(ProgressIn(t.Live(), "Di"), "1/1 of 1/1");
}
// Two new profiles, each saved in vain: nothing is written over the save.
void TwoNewProfilesTried(BadInput&)
{
    EXPECT_TRUE(RunScriptString("gameInfo:AddNewPlayer('Cy') gameInfo:Save()"));
    EXPECT_TRUE(RunScriptString("gameInfo:AddNewPlayer('Di') gameInfo:Save()"));
}
void GameInfoTwinNames(BadInput& t)
{
    // A second Ann, in Phoenicia.
    std::string text = t._good;
    const std::string::size_type ann = text.find("\t\t<Player name=\"Ann\"");
    const std::string::size_type end = text.find("</Player>", ann) + std::string("</Player>\n").size();
    std::string twin = text.substr(ann, end - ann);
    for (const std::string field : {" stage=\"", " maxStage=\""}) {
        const std::string::size_type at = twin.find(field) + field.size();
        twin.replace(at, 1, "1");
    }
    text.insert(end, twin);
    t.PutLive(text);
}
void TwinKeptUnderANameOfItsOwn(BadInput& t)
{
    EXPECT_EQ(ProgressIn(t.Live(), "Ann (2)"), "1/6 of 1/6");
}
void GameInfoNumbersOutOfRange(BadInput& t)
{
    t.PutLive(t.GoodWithAnn({{"difficultyLevel", "-20"}, {"completeLevelFactor", "9"}, {"lives", "0"},
                             {"score", "1e30"}, {"tiles", "-3"}, {"cycle", "0"}, {"sunEnergy", "5000"},
                             {"levelTime", "-280"}, {"timeToLevel", "-280"}, {"totalTime", "99999999999"}}));
}
// Read as "%d" and "%f" read them, and kept but where the game cannot play
// with them.
void NumbersMendedWhereTheGameCannotPlay(BadInput& t)
{
    TiXmlDocument document;
    document.Parse(ReadBytes(t.Live()).c_str());
    const TiXmlElement* ann = Profile(document, kAnn);
    ASSERT_NE(ann, nullptr);
    const std::pair<const char*, const char*> kept[] = {{"difficultyLevel", "-7"}, {"completeLevelFactor", "4"},
                                                        {"lives", "3"},            {"score", "1"},
                                                        {"tiles", "-3"},           {"cycle", "0"},
                                                        {"totalTime", "1000000000"}};
    for (const auto& [name, value] : kept)
        EXPECT_STREQ(ann->Attribute(name), value) << name;
    // The level's time is its own at the hardest difficulty, never below 0.
    double timeToLevel = -1.0;
    ann->QueryDoubleAttribute("timeToLevel", &timeToLevel);
    EXPECT_GT(timeToLevel, 0.0);
}
void GameInfoLevelPastTheMap(BadInput& t)
{
    t.PutLive(t.GoodWithAnn({{"level", "16"}, {"maxLevel", "2147483647"}}));
}
void AtTheCountrysLastLevel(BadInput& t)
{
    EXPECT_EQ(ProgressIn(t.Live()), "2/15 of 2/15");
}

void SettingsEmpty(BadInput& t) { WriteBytes(t.Data("settings.ini"), ""); }
void SettingsShifted(BadInput& t) { t.Edit("settings.ini", "useFullscreenAtFirst = false\n", ""); }
void TheShippedPicturesAndTitle(BadInput& t)
{
    const std::string log = t.RunLog();
    EXPECT_EQ(log.find("Can't load texture"), std::string::npos) << "the pictures load";
    EXPECT_EQ(g_windowTitle, "Velmora Ascendant");
    EXPECT_FALSE(PathExists(t.Data("log.htm"))) << "the log stays in the save folder";
}

void ResourcesTruncated(BadInput& t) { t.Replace("resources.xml", Truncated); }
void MapLayerTruncated(BadInput& t) { t.Replace("gui/Map.xml", Truncated); }
void CreditsLayerTruncated(BadInput& t) { t.Replace("gui/Credits.xml", Truncated); }
// The credits' file is read when they are first shown: without it the way
// goes straight on to what was to follow them (the help again, or the map
// at the end of a cycle).
void TheCreditsAreSkipped(BadInput&)
{
    EXPECT_TRUE(RunScriptString("creditsSkipped = false\n"
                                "ShowCredits(function() creditsSkipped = true end, '#Back')\n"
                                "assert(creditsSkipped)"));
    EXPECT_EQ(GUI.getLayer("Credits"), nullptr);
}

void LevelMapTruncated(BadInput& t) { t.Replace("LevelMap.xml", Truncated); }
void LevelMapEmpty(BadInput& t) { WriteBytes(t.Data("LevelMap.xml"), ""); }
void LevelMapGarbage(BadInput& t) { WriteBytes(t.Data("LevelMap.xml"), Garbage()); }
void LevelMapHuge(BadInput& t) { t.Replace("LevelMap.xml", Huge); }

void LevelFileTruncated(BadInput& t) { t.Replace("Level.xml", Truncated); }
void LevelFileEmpty(BadInput& t) { WriteBytes(t.Data("Level.xml"), ""); }
void LevelFileGarbage(BadInput& t) { WriteBytes(t.Data("Level.xml"), Garbage()); }
void LevelFileHuge(BadInput& t) { t.Replace("Level.xml", Huge); }
void LevelMissing(BadInput& t) { t.Edit("Level.xml", "name=\"Babylon_6\"", "name=\"Babylon_6_gone\""); }
// The box says only "Level is not found!": the log names the file and the level.
void TheLogNamesTheMissingLevel(BadInput& t)
{
    EXPECT_NE(t.Said().find("The level &quot;Babylon_6&quot; cannot be played: level.xml holds no usable level"),
              std::string::npos);
}
void LevelRefused(BadInput& t) { t.Edit("Level.xml", "name=\"Babylon_6\" time=\"280\"", "name=\"Babylon_6\" time=\"0\""); }

void ArtefactsTruncated(BadInput& t) { t.Replace("Artefact.xml", Truncated); }
void ArtefactsEmpty(BadInput& t) { WriteBytes(t.Data("Artefact.xml"), ""); }
void ArtefactsGarbage(BadInput& t) { WriteBytes(t.Data("Artefact.xml"), Garbage()); }
void ArtefactsHuge(BadInput& t) { t.Replace("Artefact.xml", Huge); }

void GameplayTruncated(BadInput& t) { t.Replace("GameplayConst.xml", Truncated); }
void GameplayEmpty(BadInput& t) { WriteBytes(t.Data("GameplayConst.xml"), ""); }
void GameplayGarbage(BadInput& t) { WriteBytes(t.Data("GameplayConst.xml"), Garbage()); }
void GameplayHuge(BadInput& t) { t.Replace("GameplayConst.xml", Huge); }

void StartScriptSyntaxError(BadInput& t) { t.Edit("start.lua", "PrepareMainMenu()", "PrepareMainMenu() = 1"); }
void StartScriptMissingFunction(BadInput& t) { t.Edit("start.lua", "PrepareMainMenu()", "PrepareMainMenuGone()"); }
void StageScriptSyntaxError(BadInput& t) { t.Edit("scripts/stage.lua", "function TellBoard(...)", "function .TellBoard(...)"); }
void StageScriptMissingFunction(BadInput& t)
{
    t.Edit("scripts/stage.lua", "    TellBoard(\"Reset\")\n    TellBoard(\"RunStart\")",
           "    TellBoardGone(\"Reset\")\n    TellBoard(\"RunStart\")");
}

void LayerMissingPicture(BadInput& t)
{
    std::string text = ReadBytes(t.Data("gui/MainMenu.xml"));
    const std::string::size_type at = text.find("<texture name=\"");
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 15, "NoSuchPicture_");
    WriteBytes(t.Data("gui/MainMenu.xml"), text);
}
void LayerUnknownWidget(BadInput& t)
{
    t.Edit("gui/MainMenu.xml", "<Controls>", "<Controls>\n\t\t\t<Hologram name=\"Ghost\" />");
}
void FontDeleted(BadInput& t)
{
    fs::remove(t.Data("font/ButtonNormal.png"));
    fs::remove(t.Data("font/ButtonNormal.txt"));
}
void FontOneGlyphLineShort(BadInput& t)
{
    std::string text = ReadBytes(t.Data("font/ButtonNormal.txt"));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const std::string::size_type lastLine = text.rfind('\n');
    ASSERT_NE(lastLine, std::string::npos);
    WriteBytes(t.Data("font/ButtonNormal.txt"), text.substr(0, lastLine + 1));
}
void NothingSaidOf(BadInput& t, const std::string& what)
{
    const std::string log = t.RunLog();
    EXPECT_EQ(log.find(what), std::string::npos) << log;
    for (const PlayerMessage& m : PlayerMessagesShown())
        EXPECT_EQ(m.text.find(what), std::string::npos) << m.text;
}
void NothingSaidOfTheFont(BadInput& t) { NothingSaidOf(t, "ButtonNormal"); }
void TheGhostIsLeftOut(BadInput&)
{
    Layer* menu = GUI.getLayer("MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getWidget("Ghost"), nullptr);
    EXPECT_NE(menu->getWidget("Play"), nullptr);
}
void NothingSaidOfTheWidget(BadInput& t)
{
    NothingSaidOf(t, "Hologram");
    NothingSaidOf(t, "Ghost");
}
void SoundDeleted(BadInput& t) { fs::remove(t.Data("sound/music/menu.ogg")); }
// A sample of 4 GB, the most a WAV can announce: 16-bit mono, a file with
// holes that takes no room on the disk.
void SoundTooLargeToLoad(BadInput& t)
{
    const std::uint32_t dataBytes = 0xFFFFFF00u;
    const char kHeader[] = "RIFF....WAVEfmt ....\1\0\1\0........\2\0\x10\0data....";
    std::string header(kHeader, sizeof kHeader - 1);
    const auto put = [&header](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(4, 36 + dataBytes);
    put(16, 16);
    put(24, 44100);
    put(28, 88200);
    put(40, dataBytes);
    const std::string path = t.Data("sound/GemOut.wav");
    WriteBytes(path, header);
    fs::resize_file(path, header.size() + dataBytes);
}

// The shield's gem with every chunk before its pixels whole and its pixels
// damaged: the start reads the header and puts the rest off to the frames
// after it.
void ShieldGemDamaged(BadInput& t)
{
    const std::string path = t.Data("textures/Shield/GoldGem.png");
    const std::string png = ReadBytes(path);
    const std::string::size_type pixels = png.find("IDAT");
    ASSERT_NE(pixels, std::string::npos);
    const std::size_t kept = pixels + 4; // up to the pixel chunk's length and type
    WriteBytes(path, png.substr(0, kept) + Garbage(png.size() - kept));
}
void DeferredPicturesUploaded(BadInput&)
{
    // What the frames after the first do, a few pictures each.
    while (g_resourceManager.UploadSomeDeferred(1.0)) {
    }
}

// The menu's script precompiled (as luac writes it), then cut short.
void MenuScriptPrecompiledAndDamaged(BadInput& t)
{
    const std::string chunk = PrecompiledScript(ReadBytes(t.Data("scripts/menu.lua")));
    ASSERT_FALSE(chunk.empty());
    WriteBytes(t.Data("scripts/menu.lua"), chunk.substr(0, chunk.size() / 2));
}
void SaveFolderReadOnly(BadInput& t) { t.MakeSaveFolderReadOnly(); }
void SaveFolderFull(BadInput& t) { t.FillSaveFolder(); }

// Files that are no save, or that the game cannot open, in the save's place;
// a save folder with links planted in it; a FIFO where the game reads a file.
void GameInfoDeletedWithBackup(BadInput& t) { fs::remove(t.Live()), t.PutGoodBackup(); }
void GameInfoLinkToNothing(BadInput& t)
{
    t._outside = t._copy.Path() + "/unmounted/GameInfo.xml";
    t.PlantLink(t.Live(), t._outside), t.PutGoodBackup();
}
void GameInfoUnreadable(BadInput& t)
{
    t.PutGoodBackup();
    chmod(t.Live().c_str(), 0);
    t._plantedType = fs::file_type::regular;
    t._outside = t._copy.Path() + "/never-written";
    t.BindFileModes();
    if (const int fd = open(t.Live().c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        close(fd);
        GTEST_SKIP() << "a file without read permission opens all the same here";
    }
}
void UnreadableKeptAsItWas(BadInput& t)
{
    chmod(t.Live().c_str(), 0644);
    EXPECT_EQ(ReadBytes(t.Live()), t._good);
}
void GameInfoAndBackupGarbage(BadInput& t) { t.PutLive(Garbage()), WriteBytes(t.Live() + ".bak", Garbage(999)); }
void BackupKeptAside(BadInput& t) { EXPECT_EQ(ReadBytes(t.Live() + ".bak.broken"), Garbage(999)); }
void GameInfoDeeplyNested(BadInput& t) { t.PutLive(BadInput::Nested(t._good, "<HiScores>", 100000)), t.PutGoodBackup(); }
void GameInfoEndless(BadInput& t) { t.PlantLink(t.Live(), "/dev/zero"), t.PutGoodBackup(); }
void GameInfoFifo(BadInput& t) { t.PlantFifo(t.Live()), t.PutGoodBackup(); }
void KeyMapDeeplyNested(BadInput& t) { t.Replace("KeyMap.xml", [](const std::string& text) {
    return BadInput::Nested(text, "</KeyMap>", 100000);
}); }
void TitleClickedAway(BadInput& t) { t.ClickTheTitleAway(); }
void SettingsFifo(BadInput& t) { t.PlantFifo(t.Data("settings.ini")); }
void PictureFifo(BadInput& t) { t.PlantFifo(t.Data("textures/menu/sea.png")); }
void MenuScriptFifo(BadInput& t) { t.PlantFifo(t.Data("scripts/menu.lua")); }
void SaveTemporariesAsLinks(BadInput& t)
{
    WriteBytes(t.Outside(), "theirs");
    t.PlantLink(t.Live() + ".tmp", t.Outside()), t.PlantLink(t.Live() + ".bak.tmp", t.Outside());
}
void LogAsLink(BadInput& t) { WriteBytes(t.Outside(), "theirs"), t.PlantLink(t._saveFolder + "/log.htm", t.Outside()); }
void NothingWrittenOutside(BadInput& t)
{
    EXPECT_EQ(ReadBytes(t.Outside()), "theirs");
    for (const char* name : {"/GameInfo.xml", "/GameInfo.xml.bak", "/log.htm"})
        EXPECT_FALSE(fs::is_symlink(t._saveFolder + name)) << name;
}
void SaveTemporaryAFolder(BadInput& t) { fs::create_directories(t.Live() + ".tmp/x"); }
// settings.ini sends the game to a folder without its files: an empty one,
// one with files of its own but no start.lua, and one whose start.lua is a
// link to nothing.
void SettingsPathToAnEmptyFolder(BadInput& t)
{
    fs::create_directories(t._copy.Path() + "/empty");
    t.Edit("settings.ini", "path = .", "path = ../empty");
}
void SettingsPathToAFolderWithoutStartLua(BadInput& t)
{
    const std::string other = t._copy.Path() + "/other";
    fs::create_directories(other + "/scripts");
    for (const char* name : {"settings.ini", "GameInfo.xml", "scripts/menu.lua"})
        WriteBytes(other + "/" + name, ReadBytes(t.Data(name)));
    t.Edit("settings.ini", "path = .", "path = ../other");
}
void SettingsPathToABrokenStartLua(BadInput& t)
{
    const std::string other = t._copy.Path() + "/other";
    fs::create_directories(other);
    fs::create_symlink(other + "/gone.lua", other + "/start.lua");
    t.Edit("settings.ini", "path = .", "path = ../other");
}
// It sends the game to a folder that holds a start.lua and nothing else, or
// one whose start.lua is no file: a FIFO, a folder, a link to a device.
void SettingsPathToAFolderWithOnlyStartLua(BadInput& t)
{
    const std::string other = t._copy.Path() + "/other";
    fs::create_directories(other);
    WriteBytes(other + "/start.lua", ReadBytes(t.Data("start.lua")));
    t.Edit("settings.ini", "path = .", "path = ../other");
}
void SettingsPathToAFolderWhoseStartLua(BadInput& t, const std::function<void(const std::string&)>& make)
{
    const std::string other = t._copy.Path() + "/other";
    fs::create_directories(other);
    make(other + "/start.lua");
    t.Edit("settings.ini", "path = .", "path = ../other");
}
void SettingsPathToAStartLuaFifo(BadInput& t)
{
    SettingsPathToAFolderWhoseStartLua(t, [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); });
}
void SettingsPathToAStartLuaFolder(BadInput& t)
{
    SettingsPathToAFolderWhoseStartLua(t, [](const std::string& at) { fs::create_directories(at); });
}
void SettingsPathToAStartLuaLinkedToADevice(BadInput& t)
{
    SettingsPathToAFolderWhoseStartLua(t, [](const std::string& at) { fs::create_symlink("/dev/zero", at); });
}
// The folder named, why the game's files are not there, and the line of
// settings.ini that leads there, as it stands.
void TheFolderWithoutTheGameNamed(BadInput& t, const std::string& folder, const std::string& why,
                                  const std::string& line)
{
    const std::string said = t.Said();
    EXPECT_NE(said.find("The game's files are not in " + fs::canonical(folder).string() + ": " + why +
                        ". The \"path\" line of " + fs::canonical(t._copy.Path() + "/data").string() +
                        "/settings.ini (line 1: \"" + line + "\") leads there: correct it"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("System information"), std::string::npos) << "no window";
}
void TheEmptyFolderAndTheSettingsNamed(BadInput& t)
{
    TheFolderWithoutTheGameNamed(t, t._copy.Path() + "/empty", "start.lua is missing there", "path = ../empty");
}
void TheFolderWithoutStartLuaNamed(BadInput& t)
{
    TheFolderWithoutTheGameNamed(t, t._copy.Path() + "/other", "start.lua is missing there", "path = ../other");
}
void TheBrokenStartLuaNamed(BadInput& t)
{
    TheFolderWithoutTheGameNamed(t, t._copy.Path() + "/other",
                                 "start.lua there is a link to " + t._copy.Path() + "/other/gone.lua" +
                                     ", which leads to no file",
                                 "path = ../other");
}
void TheHalfFolderAndTheSettingsNamed(BadInput& t)
{
    const std::string said = t.Said();
    EXPECT_NE(said.find("The game cannot start: a file of the game folder " +
                        fs::canonical(t._copy.Path() + "/other").string() +
                        " is damaged or missing: resources.xml is missing"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(". The \"path\" line of " + fs::canonical(t._copy.Path() + "/data").string() +
                        "/settings.ini (line 1: \"path = ../other\") leads there: correct it"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("Installing the game again"), std::string::npos) << said;
}
void TheStartLuaThatIsNoFileNamed(BadInput& t, const std::string& what)
{
    TheFolderWithoutTheGameNamed(t, t._copy.Path() + "/other", "start.lua there is " + what + ", not a file",
                                 "path = ../other");
}
void TheStartLuaFifoNamed(BadInput& t) { TheStartLuaThatIsNoFileNamed(t, "a FIFO"); }
void TheStartLuaFolderNamed(BadInput& t) { TheStartLuaThatIsNoFileNamed(t, "a folder"); }
void TheStartLuaDeviceNamed(BadInput& t) { TheStartLuaThatIsNoFileNamed(t, "a character device"); }

// settings.ini's "path" names what is no folder, nothing, or a folder the
// game cannot enter: the game stays in its own folder and plays, and the
// log (and the standard error) says which folder, why, and which line to
// correct. A value keeps its trailing blanks: ". " is no folder here.
void SettingsPathToAFile(BadInput& t)
{
    WriteBytes(t._copy.Path() + "/not-a-folder", "x");
    t.Edit("settings.ini", "path = .", "path = ../not-a-folder");
}
void SettingsPathToAFifo(BadInput& t)
{
    ASSERT_EQ(mkfifo((t._copy.Path() + "/fifo").c_str(), 0644), 0);
    t.Edit("settings.ini", "path = .", "path = ../fifo");
}
void SettingsPathToADevice(BadInput& t) { t.Edit("settings.ini", "path = .", "path = /dev/null"); }
void SettingsPathToNothing(BadInput& t) { t.Edit("settings.ini", "path = .", "path = ../gone"); }
void SettingsPathToNothingHere(BadInput& t) { t.Edit("settings.ini", "path = .", "path = nowhere"); }
void SettingsPathWithATrailingBlank(BadInput& t) { t.Edit("settings.ini", "path = .", "path = . "); }
void SettingsPathToAFolderNotEntered(BadInput& t)
{
    const std::string locked = t._copy.Path() + "/locked";
    fs::create_directories(locked);
    chmod(locked.c_str(), 0600);
    t.Edit("settings.ini", "path = .", "path = ../locked");
    t.BindFileModes();
    struct stat inside {};
    if (stat((locked + "/.").c_str(), &inside) == 0)
        GTEST_SKIP() << "a folder without search permission is entered all the same here";
}
// The full path, why it cannot be used, and the line to correct, as it
// stands; the game played from its own folder.
void ThePathAndWhyNamed(BadInput& t, const std::string& path, const std::string& why, const std::string& line)
{
    const std::string data = fs::canonical(t._copy.Path() + "/data").string();
    const std::string log = t.RunLog();
    EXPECT_NE(log.find(HtmlEscape("The folder \"" + path + "\" that the \"path\" line of " + data +
                                  "/settings.ini (line 1: \"" + line + "\") names cannot be made current: " + why +
                                  ". The game stays in its own folder, " + data + ", and plays; correct that line")),
              std::string::npos)
        << log;
    EXPECT_EQ(fs::current_path(), fs::path(data)) << "the game's own folder";
}
std::string Copy(BadInput& t)
{
    return fs::canonical(t._copy.Path()).string();
}
void TheFileNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, Copy(t) + "/not-a-folder", "it is a file, not a folder", "path = ../not-a-folder");
}
void TheFifoNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, Copy(t) + "/fifo", "it is a FIFO, not a folder", "path = ../fifo");
}
void TheDeviceNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, "/dev/null", "it is a character device, not a folder", "path = /dev/null");
}
void NothingNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, Copy(t) + "/gone", "there is no such folder", "path = ../gone");
}
void NothingHereNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, Copy(t) + "/data/nowhere", "there is no such folder", "path = nowhere");
}
void TheBlankNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, Copy(t) + "/data/. ", "there is no such folder", "path = . ");
}
void TheLockedFolderNamed(BadInput& t)
{
    ThePathAndWhyNamed(t, Copy(t) + "/locked", "the folder cannot be entered (Permission denied)",
                       "path = ../locked");
    chmod((t._copy.Path() + "/locked").c_str(), 0755);
}

// A save an editor gave a byte-order mark; a socket in the save's place; a
// backup that cannot be opened beside a save that is damaged or gone.
void GameInfoUtf8Mark(BadInput& t)
{
    // Bo's twin, named in UTF-8 as the editor wrote it, and an older backup.
    std::string text = t._good;
    const std::string::size_type bo = text.find("\t\t<Player name=\"Bo\"");
    const std::string::size_type end = text.find("</Player>", bo) + std::string("</Player>\n").size();
    std::string zoe = text.substr(bo, end - bo);
    zoe.replace(zoe.find("\"Bo\""), 4, "\"Zo\xC3\xAB\"");
    text.insert(end, zoe);
    t.PutLive("\xEF\xBB\xBF" + text);
    WriteBytes(t.Live() + ".bak", t.GoodWithAnn({{"level", "3"}, {"maxLevel", "3"}}));
}
void TheMarkedSaveWasPlayed(BadInput& t)
{
    EXPECT_EQ(ProgressIn(t.Live(), "Zo\xEB"), "1/1 of 1/1");
    EXPECT_FALSE(PathExists(t.Live() + ".broken"));
}
std::string Utf16LittleEndian(const std::string& text)
{
    std::string out = "\xFF\xFE";
    for (const char c : text)
        out += std::string(1, c) + '\0';
    return out;
}
void GameInfoUtf16(BadInput& t) { t.PutLive(Utf16LittleEndian(t._good)), t.PutGoodBackup(); }
void GameInfoSocket(BadInput& t)
{
    fs::remove(t.Live());
    ASSERT_TRUE(MakeSocketFile(t.Live()));
    t._plantedType = fs::file_type::socket;
    t.PutGoodBackup();
}
void BackupUnopenable(BadInput& t)
{
    t.PutGoodBackup();
    chmod((t.Live() + ".bak").c_str(), 0);
    t.BindFileModes();
    if (const int fd = open((t.Live() + ".bak").c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        close(fd);
        GTEST_SKIP() << "a file without read permission opens all the same here";
    }
}
// The game's other files are read as the save is.
void LevelMapUtf8Mark(BadInput& t)
{
    t.Replace("LevelMap.xml", [](const std::string& text) { return "\xEF\xBB\xBF" + text; });
}
// The refused save says the backup is there, not that no save is left.
void TheBackupIsSaidToBeKept(BadInput& t)
{
    EXPECT_NE(t.Said().find("GameInfo.xml.bak: Permission denied). Its backup there is kept."), std::string::npos);
}
void GameInfoGarbageBackupUnopenable(BadInput& t) { t.PutLive(Garbage()), BackupUnopenable(t); }
void GameInfoDeletedBackupUnopenable(BadInput& t) { fs::remove(t.Live()), BackupUnopenable(t); }

// Scripts that load: dofile and loadfile read as the game reads its files
// (a FIFO is refused at once, where Lua's own loader waited in the read for
// good, deaf to a request to end the game), and load takes text only.
void PlantScriptFifo(BadInput& t)
{
    t.PlantFifo(t.Data("scripts/fifo.lua"));
    t.EndAWaitOn(t.Data("scripts/fifo.lua"));
}
void StartScriptDofileFifo(BadInput& t)
{
    PlantScriptFifo(t);
    t.Edit("start.lua", "PrepareMainMenu()", "dofile(\"scripts/fifo.lua\")\nPrepareMainMenu()");
}
void KeyScriptDofileFifo(BadInput& t)
{
    PlantScriptFifo(t);
    t.Edit("KeyMap.xml", "<KeyMap>", "<KeyMap>\n\t<Key key=\"F\" script=\"dofile('scripts/fifo.lua')\" />");
}
void KeyScriptLoadfileFifo(BadInput& t)
{
    PlantScriptFifo(t);
    t.Edit("KeyMap.xml", "<KeyMap>", "<KeyMap>\n\t<Key key=\"F\" script=\"assert(loadfile('scripts/fifo.lua'))\" />");
}
void KeyScriptLoadsABinaryChunk(BadInput& t)
{
    t.Edit("KeyMap.xml", "<KeyMap>",
           "<KeyMap>\n\t<Key key=\"F\" script=\"assert(load(string.dump(function() loaded = 1 end)))()\" />");
}
// Scripts an editor saved with a UTF-8 byte-order mark: the start script, a
// stage script a layer file includes, and a file the start script runs with
// dofile. Each ran into "unexpected symbol" at the mark.
std::string WithUtf8Mark(const std::string& text) { return "\xEF\xBB\xBF" + text; }
void StartScriptUtf8Mark(BadInput& t) { t.Replace("start.lua", WithUtf8Mark); }
void StageScriptUtf8Mark(BadInput& t) { t.Replace("scripts/stage.lua", WithUtf8Mark); }
void DofileScriptUtf8Mark(BadInput& t)
{
    WriteBytes(t.Data("scripts/marked.lua"), WithUtf8Mark("markedRan = true\n"));
    t.Edit("start.lua", "PrepareMainMenu()", "dofile(\"scripts/marked.lua\")\nPrepareMainMenu()");
}
// Scripts that begin as a program's do, with a "#!" line (after a mark
// too): the line is skipped as Lua's own file loader skips it, and the lines
// keep their numbers. Each ran into "unexpected symbol near '#'".
std::string WithHashLine(const std::string& text)
{
    // In the place of the first line, a comment in the game's scripts.
    return "#!/usr/bin/env lua" + text.substr(text.find('\n'));
}
void StartScriptHashLine(BadInput& t) { t.Replace("start.lua", WithHashLine); }
void StageScriptMarkedHashLineSyntaxError(BadInput& t)
{
    t.Replace("scripts/stage.lua", [](const std::string& text) { return WithUtf8Mark(WithHashLine(text)); });
    StageScriptSyntaxError(t);
}
void DofileScriptHashLine(BadInput& t)
{
    WriteBytes(t.Data("scripts/marked.lua"), "#!/usr/bin/env lua\nmarkedRan = true\n");
    t.Edit("start.lua", "PrepareMainMenu()", "dofile(\"scripts/marked.lua\")\nPrepareMainMenu()");
}
// Scripts in text the game does not read, or with a second mark: the file
// and what is wrong with it are named, not Lua's words for a first byte
// ("unexpected symbol near char(255)", "near '?'"). What of a marked
// script has no Windows-1252 byte is counted in the log.
void StartScriptUtf16(BadInput& t) { t.Replace("start.lua", Utf16LittleEndian); }
void StageScriptTwoMarks(BadInput& t)
{
    t.Replace("scripts/stage.lua", [](const std::string& text) { return WithUtf8Mark(WithUtf8Mark(text)); });
}
void DofileScriptUnmapped(BadInput& t)
{
    WriteBytes(t.Data("scripts/marked.lua"), WithUtf8Mark("markedRan = '\xE2\x98\x83 \xE4\xB8\xAD \xC3\xA9'\n"));
    t.Edit("start.lua", "PrepareMainMenu()", "dofile(\"scripts/marked.lua\")\nPrepareMainMenu()");
}
void NoScriptFailed(BadInput& t)
{
    const std::string said = t.Said();
    for (const char* failure : {"LUA COMPILE ERROR", "LUA RUN ERROR", "LUA Error", "unexpected symbol"})
        EXPECT_EQ(said.find(failure), std::string::npos) << failure;
}
void TheMarkedFileRanAndNoScriptFailed(BadInput& t)
{
    EXPECT_TRUE(RunScriptString("assert(markedRan)"));
    NoScriptFailed(t);
}

// A start script that runs to its end without putting a screen up.
void StartScriptEmpty(BadInput& t) { WriteBytes(t.Data("start.lua"), ""); }
void StartScriptWithoutAScreen(BadInput& t)
{
    t.Edit("start.lua", "ShowSplash()\n", "");
}

void KeyFPressed(BadInput& t) { t.PressKey(SDLK_f); }
void TheFifoWasNeverWaitedOn(BadInput& t)
{
    EXPECT_FALSE(t._fifoWaitedOn) << "the game waited in a read of the FIFO";
}
void TheBinaryChunkNeverRan(BadInput& t)
{
    EXPECT_TRUE(RunScriptString("assert(loaded == nil)"));
}

constexpr Start kRuns = Start::kRuns;
constexpr Drive kMenu = Drive::kMenu;
constexpr Drive kLevel = Drive::kLevel;
constexpr Board kPlays = Board::kPlays;
constexpr Board kIdle = Board::kStaysIdle;

const BadInputCase kCases[] = {
    // The save: damaged ones lie aside and the good backup comes back.
    // Without a good copy, the player hears where the damaged one lies.
    {"GameInfoTruncated", GameInfoTruncated, kRuns, kMenu, kPlays, Saves::kDefaultBroken, "GameInfo.xml.broken", true},
    {"GameInfoTruncatedWithBackup", GameInfoTruncatedWithBackup, kRuns, kLevel, kPlays, Saves::kRestored,
     "restored from its backup", false},
    {"GameInfoEmpty", GameInfoEmpty, kRuns, kMenu, kPlays, Saves::kDefaultBroken, "GameInfo.xml.broken", true},
    {"GameInfoEmptyWithBackup", GameInfoEmptyWithBackup, kRuns, kMenu, kPlays, Saves::kRestored,
     "restored from its backup", false},
    {"GameInfoGarbage", GameInfoGarbage, kRuns, kMenu, kPlays, Saves::kDefaultBroken, "GameInfo.xml.broken", true},
    {"GameInfoGarbageWithBackup", GameInfoGarbageWithBackup, kRuns, kMenu, kPlays, Saves::kRestored,
     "restored from its backup", false},
    {"GameInfoHuge", GameInfoHuge, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false, nullptr, nullptr,
     TheLongTableIsKept},
    {"GameInfoHugeWithBackup", GameInfoHugeWithBackup, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false,
     nullptr, nullptr, TheLongTableIsKept},
    {"GameInfoVersionLetter", GameInfoVersionLetter, kRuns, kMenu, kPlays, Saves::kRestored, "GameInfo.xml.broken",
     false},
    {"GameInfoVersionZero", GameInfoVersionZero, kRuns, kMenu, kPlays, Saves::kRestored, "GameInfo.xml.broken", false},
    {"GameInfoWithoutProfiles", GameInfoWithoutProfiles, kRuns, kMenu, kPlays, Saves::kRestored,
     "GameInfo.xml.broken", false},
    // A newer game: the old save lies aside past two saves of new profiles.
    {"GameInfoOlderVersion", GameInfoOlderVersion, kRuns, kMenu, kPlays, Saves::kOlderAside,
     "GameInfo.xml is of version 1", true, nullptr, TwoNewProfilesSaved},
    // Profiles as no game writes them: each loads so that it can be played.
    {"GameInfoTwinNames", GameInfoTwinNames, kRuns, kLevel, kPlays, Saves::kKept,
     "loads as &quot;Ann (2)&quot;", false, nullptr, nullptr, TwinKeptUnderANameOfItsOwn},
    {"GameInfoNumbersOutOfRange", GameInfoNumbersOutOfRange, kRuns, kLevel, kPlays, Saves::kKept,
     "&quot;difficultyLevel&quot; -20 is out of range; -7 is used", false, nullptr, nullptr,
     NumbersMendedWhereTheGameCannotPlay},
    {"GameInfoLevelPastTheMap", GameInfoLevelPastTheMap, kRuns, kLevel, kPlays, Saves::kChecked,
     "&quot;level&quot; 16 is out of range; 15 is used", false, nullptr, nullptr, AtTheCountrysLastLevel},

    // settings.ini: without it the game starts as shipped; a line out of its
    // place is still read by its key.
    {"SettingsEmpty", SettingsEmpty, kRuns, kLevel, kPlays, Saves::kKept,
     "missing or empty; the game starts with its shipped settings", false, nullptr, nullptr,
     TheShippedPicturesAndTitle},
    {"SettingsShifted", SettingsShifted, kRuns, kMenu, kPlays, Saves::kKept,
     "line 2 holds &quot;useScreensaver&quot;, which belongs on line 3", false, nullptr, nullptr,
     TheShippedPicturesAndTitle},

    // The level map and the levels: a level that does not load never runs.
    {"LevelMapTruncated", LevelMapTruncated, kRuns, kLevel, kIdle, Saves::kKept, "LevelMap.xml names no level", true},
    {"LevelMapEmpty", LevelMapEmpty, kRuns, kLevel, kIdle, Saves::kKept, "LevelMap.xml names no level", true},
    {"LevelMapGarbage", LevelMapGarbage, kRuns, kLevel, kIdle, Saves::kKept, "LevelMap.xml names no level", true},
    {"LevelMapHuge", LevelMapHuge, kRuns, kLevel, kPlays, Saves::kKept, "Start main loop", false},
    {"LevelFileTruncated", LevelFileTruncated, kRuns, kLevel, kIdle, Saves::kKept, "level.xml could not be read", true},
    {"LevelFileEmpty", LevelFileEmpty, kRuns, kLevel, kIdle, Saves::kKept, "level.xml could not be read", true},
    {"LevelFileGarbage", LevelFileGarbage, kRuns, kLevel, kIdle, Saves::kKept, "level.xml could not be read", true},
    {"LevelFileHuge", LevelFileHuge, kRuns, kLevel, kPlays, Saves::kKept, "Start main loop", false},
    {"LevelMissing", LevelMissing, kRuns, kLevel, kIdle, Saves::kKept, "Level is not found!", true, nullptr, nullptr,
     TheLogNamesTheMissingLevel},
    {"LevelRefused", LevelRefused, kRuns, kLevel, kIdle, Saves::kKept, "level.xml holds no usable level", true},

    // The other data files: a log line names each.
    {"ArtefactsTruncated", ArtefactsTruncated, kRuns, kLevel, kPlays, Saves::kKept, "Can't load the artefacts", false},
    {"ArtefactsEmpty", ArtefactsEmpty, kRuns, kLevel, kPlays, Saves::kKept, "Can't load the artefacts", false},
    {"ArtefactsGarbage", ArtefactsGarbage, kRuns, kLevel, kPlays, Saves::kKept, "Can't load the artefacts", false},
    {"ArtefactsHuge", ArtefactsHuge, kRuns, kLevel, kPlays, Saves::kKept, "Start main loop", false},
    {"GameplayTruncated", GameplayTruncated, kRuns, kLevel, kPlays, Saves::kKept, "Can't load the game-play constants", false},
    {"GameplayEmpty", GameplayEmpty, kRuns, kLevel, kPlays, Saves::kKept, "Can't load the game-play constants", false},
    {"GameplayGarbage", GameplayGarbage, kRuns, kLevel, kPlays, Saves::kKept, "Can't load the game-play constants", false},
    {"GameplayHuge", GameplayHuge, kRuns, kLevel, kPlays, Saves::kKept, "Start main loop", false},

    // Scripts: a start script that breaks before its first screen leaves the
    // game running with none, and the player is told the file and the
    // line; a broken stage script leaves a log line.
    {"StartScriptSyntaxError", StartScriptSyntaxError, Start::kNoScreen, kMenu, kPlays, Saves::kKept, "start.lua:23:",
     true},
    {"StartScriptMissingFunction", StartScriptMissingFunction, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "start.lua:23:", true},
    {"StageScriptSyntaxError", StageScriptSyntaxError, kRuns, kMenu, kPlays, Saves::kKept,
     "scripts\\stage.lua:16: &lt;name&gt; expected near '.'", false},
    {"StageScriptMissingFunction", StageScriptMissingFunction, kRuns, kLevel, kIdle, Saves::kKept, "TellBoardGone",
     false},

    // The resource file and the layer files: the game cannot start without
    // them, and says which one it is.
    {"ResourcesTruncated", ResourcesTruncated, Start::kStops, kMenu, kPlays, Saves::kKept,
     "resources.xml does not parse", true, "resources.xml does not parse"},
    {"MapLayerTruncated", MapLayerTruncated, Start::kStops, kMenu, kPlays, Saves::kKept, "gui\\Map.xml does not parse",
     true},
    // The credits' screen, loaded when first shown: the game runs, and the
    // player hears of the file when the credits are asked for.
    {"CreditsLayerTruncated", CreditsLayerTruncated, kRuns, kMenu, kPlays, Saves::kKept,
     "gui\\Credits.xml does not parse", true, nullptr, TheCreditsAreSkipped},

    // Layers, fonts and sounds: the game goes on; a font it lacks is told, a
    // widget of an unknown kind and a font one glyph line short are not.
    {"LayerMissingPicture", LayerMissingPicture, kRuns, kMenu, kPlays, Saves::kKept, "NoSuchPicture_", false},
    {"LayerUnknownWidget", LayerUnknownWidget, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false, nullptr,
     TheGhostIsLeftOut, NothingSaidOfTheWidget},
    {"FontDeleted", FontDeleted, kRuns, kMenu, kPlays, Saves::kKept, "font\\ButtonNormal.txt is missing", true},
    {"FontOneGlyphLineShort", FontOneGlyphLineShort, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false,
     nullptr, nullptr, NothingSaidOfTheFont},
    {"SoundDeleted", SoundDeleted, kRuns, kMenu, kPlays, Saves::kKept, "music\\menu.ogg", false},
    // A sample too large to load is skipped by name, never the whole start.
    {"SoundTooLargeToLoad", SoundTooLargeToLoad, kRuns, kMenu, kPlays, Saves::kKept, "sound\\GemOut.wav", false},
    // A picture whose decode the start put off and that then fails is told
    // as a damaged file, as one that fails at the start is.
    {"ShieldGemDamaged", ShieldGemDamaged, kRuns, kMenu, kPlays, Saves::kKept,
     "cannot be used: textures\\Shield\\GoldGem.png does not load", true, nullptr, DeferredPicturesUploaded},
    // Scripts are read as text only; the start's failure names the script at
    // fault before the call that failed for it, and the game runs on without
    // a screen.
    {"ScriptPrecompiledAndDamaged", MenuScriptPrecompiledAndDamaged, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "scripts\\menu.lua is a precompiled chunk", true},

    // The save folder: a failed save is told once and the old save stays.
    // The program itself cannot even take its single-instance lock in a
    // folder it cannot write, and says so.
    {"SaveFolderReadOnly", SaveFolderReadOnly, kRuns, kMenu, kPlays, Saves::kUntouched, "could not be saved", true,
     "cannot use its save folder"},
    {"SaveFolderFull", SaveFolderFull, kRuns, kMenu, kPlays, Saves::kUntouched, "could not be saved", true},

    // What is no save goes aside for the good backup; a save that is gone
    // takes its backup; one that cannot be opened is never written over,
    // and the player hears which file and why. Nothing is written through
    // a link planted in the save folder.
    {"GameInfoDeletedWithBackup", GameInfoDeletedWithBackup, kRuns, kMenu, kPlays, Saves::kFromBackup,
     "restored from its backup", false, nullptr, TwoNewProfilesSaved},
    {"GameInfoLinkToNothing", GameInfoLinkToNothing, kRuns, kMenu, kPlays, Saves::kLeftAlone,
     "cannot be opened (No such file or directory)", true, nullptr, TwoNewProfilesTried},
    {"GameInfoUnreadable", GameInfoUnreadable, kRuns, kMenu, kPlays, Saves::kLeftAlone,
     "cannot be opened (Permission denied)", true, nullptr, TwoNewProfilesTried, UnreadableKeptAsItWas},
    {"GameInfoAndBackupGarbage", GameInfoAndBackupGarbage, kRuns, kMenu, kPlays, Saves::kDefaultBroken,
     "and its damaged backup as\n", true, nullptr, TwoNewProfilesSaved, BackupKeptAside},
    {"GameInfoDeeplyNested", GameInfoDeeplyNested, kRuns, kMenu, kPlays, Saves::kRestored,
     "nests its elements deeper than 64 levels", false},
    {"GameInfoEndless", GameInfoEndless, kRuns, kMenu, kPlays, Saves::kAsideAsIs, "is a character device, not a file",
     false},
    {"GameInfoFifo", GameInfoFifo, kRuns, kMenu, kPlays, Saves::kAsideAsIs, "is a FIFO, not a file", false},
    {"KeyMapDeeplyNested", KeyMapDeeplyNested, kRuns, kMenu, kPlays, Saves::kKept,
     "Can't load KeyMap.xml! It nests its elements deeper than 64 levels", false, nullptr, nullptr, nullptr,
     TitleClickedAway},
    {"SettingsFifo", SettingsFifo, kRuns, kMenu, kPlays, Saves::kKept, "settings.ini is a FIFO, not a file", true,
     nullptr, nullptr, TheShippedPicturesAndTitle},
    {"MenuScriptFifo", MenuScriptFifo, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "scripts\\menu.lua is a FIFO, not a file", true},
    {"PictureFifo", PictureFifo, kRuns, kMenu, kPlays, Saves::kKept,
     "Can't load texture textures\\menu\\sea.png", false},
    {"SaveTemporariesAsLinks", SaveTemporariesAsLinks, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false,
     nullptr, nullptr, NothingWrittenOutside},
    {"LogAsLink", LogAsLink, kRuns, kMenu, kPlays, Saves::kKept, "A link or another file's second name stood in the log's place", false, nullptr,
     nullptr, NothingWrittenOutside},
    {"SaveTemporaryAFolder", SaveTemporaryAFolder, kRuns, kMenu, kPlays, Saves::kUntouched,
     "GameInfo.xml.tmp: Is a directory", true},
    // The start and its folders.
    {"SettingsPathToAnEmptyFolder", SettingsPathToAnEmptyFolder, Start::kStops, kMenu, kPlays, Saves::kUntouched,
     "start.lua is missing there", true, "start.lua is missing there. The \"path\" line of", nullptr,
     TheEmptyFolderAndTheSettingsNamed},
    {"SettingsPathToAFolderWithoutStartLua", SettingsPathToAFolderWithoutStartLua, Start::kStops, kMenu, kPlays,
     Saves::kUntouched, "start.lua is missing there", true, "start.lua is missing there. The \"path\" line of",
     nullptr, TheFolderWithoutStartLuaNamed},
    {"SettingsPathToABrokenStartLua", SettingsPathToABrokenStartLua, Start::kStops, kMenu, kPlays, Saves::kUntouched,
     "which leads to no file", true, "which leads to no file. The \"path\" line of", nullptr,
     TheBrokenStartLuaNamed},
    {"SettingsPathToAFolderWithOnlyStartLua", SettingsPathToAFolderWithOnlyStartLua, Start::kStops, kMenu, kPlays,
     Saves::kKept, "resources.xml is missing", true, "resources.xml is missing", nullptr,
     TheHalfFolderAndTheSettingsNamed},
    {"SettingsPathToAStartLuaFifo", SettingsPathToAStartLuaFifo, Start::kStops, kMenu, kPlays, Saves::kUntouched,
     "start.lua there is a FIFO, not a file", true, "a FIFO, not a file. The \"path\" line of", nullptr,
     TheStartLuaFifoNamed},
    {"SettingsPathToAStartLuaFolder", SettingsPathToAStartLuaFolder, Start::kStops, kMenu, kPlays, Saves::kUntouched,
     "start.lua there is a folder, not a file", true, "a folder, not a file. The \"path\" line of", nullptr,
     TheStartLuaFolderNamed},
    {"SettingsPathToAStartLuaLinkedToADevice", SettingsPathToAStartLuaLinkedToADevice, Start::kStops, kMenu, kPlays,
     Saves::kUntouched, "start.lua there is a character device, not a file", true,
     "a character device, not a file. The \"path\" line of", nullptr, TheStartLuaDeviceNamed},
    // A "path" to what is no folder, to nothing, or to a folder the game
    // cannot enter leaves the game in its own folder, which it plays from:
    // told in the log and on the standard error, with no box. The program
    // run as root enters the locked folder: only the start in this thread is
    // bound.
    {"SettingsPathToAFile", SettingsPathToAFile, kRuns, kMenu, kPlays, Saves::kKept, "it is a file, not a folder",
     false, nullptr, nullptr, TheFileNamed},
    {"SettingsPathToAFifo", SettingsPathToAFifo, kRuns, kMenu, kPlays, Saves::kKept, "it is a FIFO, not a folder",
     false, nullptr, nullptr, TheFifoNamed},
    {"SettingsPathToADevice", SettingsPathToADevice, kRuns, kMenu, kPlays, Saves::kKept,
     "it is a character device, not a folder", false, nullptr, nullptr, TheDeviceNamed},
    {"SettingsPathToNothing", SettingsPathToNothing, kRuns, kMenu, kPlays, Saves::kKept, "there is no such folder",
     false, nullptr, nullptr, NothingNamed},
    {"SettingsPathToNothingHere", SettingsPathToNothingHere, kRuns, kMenu, kPlays, Saves::kKept,
     "there is no such folder", false, nullptr, nullptr, NothingHereNamed},
    {"SettingsPathWithATrailingBlank", SettingsPathWithATrailingBlank, kRuns, kMenu, kPlays, Saves::kKept,
     "there is no such folder", false, nullptr, nullptr, TheBlankNamed},
    {"SettingsPathToAFolderNotEntered", SettingsPathToAFolderNotEntered, kRuns, kMenu, kPlays, Saves::kKept,
     "the folder cannot be entered (Permission denied)", false, nullptr, nullptr, TheLockedFolderNamed},

    // The newest save is played whatever an editor did to its encoding, or
    // lies aside, named, as what it is; what is no file goes aside; a backup
    // that cannot be opened is named with why, and taken once it can be.
    {"GameInfoUtf8Mark", GameInfoUtf8Mark, kRuns, kLevel, kPlays, Saves::kKept,
     "begins with a UTF-8 byte-order mark", false, nullptr, nullptr, TheMarkedSaveWasPlayed},
    {"LevelMapUtf8Mark", LevelMapUtf8Mark, kRuns, kLevel, kPlays, Saves::kKept, "Start main loop", false},
    {"GameInfoUtf16", GameInfoUtf16, kRuns, kMenu, kPlays, Saves::kRestored,
     "is UTF-16 text, which the game does not read", true},
    {"GameInfoSocket", GameInfoSocket, kRuns, kMenu, kPlays, Saves::kAsideAsIs, "is a socket, not a file", false},
    {"GameInfoGarbageBackupUnopenable", GameInfoGarbageBackupUnopenable, kRuns, kMenu, kPlays,
     Saves::kBackupLeftAlone, "GameInfo.xml.bak cannot be opened (Permission denied)", true, nullptr,
     TwoNewProfilesTried, TheBackupIsSaidToBeKept},
    {"GameInfoDeletedBackupUnopenable", GameInfoDeletedBackupUnopenable, kRuns, kMenu, kPlays,
     Saves::kBackupLeftAlone, "GameInfo.xml.bak cannot be opened (Permission denied)", true, nullptr,
     TwoNewProfilesTried, TheBackupIsSaidToBeKept},

    // A script's dofile or loadfile of a FIFO fails at once, naming it (the
    // start's own failure is told, a key's is logged); load refuses a
    // binary chunk a script made with string.dump.
    {"StartScriptDofileFifo", StartScriptDofileFifo, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "scripts/fifo.lua is a FIFO, not a file", true, nullptr, nullptr, TheFifoWasNeverWaitedOn},
    {"KeyScriptDofileFifo", KeyScriptDofileFifo, kRuns, kMenu, kPlays, Saves::kKept,
     "scripts/fifo.lua is a FIFO, not a file", false, nullptr, KeyFPressed, TheFifoWasNeverWaitedOn},
    {"KeyScriptLoadfileFifo", KeyScriptLoadfileFifo, kRuns, kMenu, kPlays, Saves::kKept,
     "scripts/fifo.lua is a FIFO, not a file", false, nullptr, KeyFPressed, TheFifoWasNeverWaitedOn},
    {"KeyScriptLoadsABinaryChunk", KeyScriptLoadsABinaryChunk, kRuns, kMenu, kPlays, Saves::kKept,
     "attempt to load a binary chunk", false, nullptr, KeyFPressed, TheBinaryChunkNeverRan},

    // Scripts saved with a UTF-8 byte-order mark run as they would without.
    {"StartScriptUtf8Mark", StartScriptUtf8Mark, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false, nullptr,
     nullptr, NoScriptFailed},
    {"StageScriptUtf8Mark", StageScriptUtf8Mark, kRuns, kLevel, kPlays, Saves::kKept, "Start main loop", false,
     nullptr, nullptr, NoScriptFailed},
    {"DofileScriptUtf8Mark", DofileScriptUtf8Mark, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false,
     nullptr, nullptr, TheMarkedFileRanAndNoScriptFailed},

    // A "#!" line, after a mark too, is skipped as Lua's own loader skips
    // it, the lines keeping their numbers; text the game does not read and
    // a second mark are named as what they are.
    {"StartScriptHashLine", StartScriptHashLine, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false, nullptr,
     nullptr, NoScriptFailed},
    {"StageScriptMarkedHashLineSyntaxError", StageScriptMarkedHashLineSyntaxError, kRuns, kMenu, kPlays, Saves::kKept,
     "scripts\\stage.lua:16: &lt;name&gt; expected near '.'", false},
    {"DofileScriptHashLine", DofileScriptHashLine, kRuns, kMenu, kPlays, Saves::kKept, "Start main loop", false,
     nullptr, nullptr, TheMarkedFileRanAndNoScriptFailed},
    {"StartScriptUtf16", StartScriptUtf16, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "start.lua is UTF-16 text, which the game does not read", true},
    {"StageScriptTwoMarks", StageScriptTwoMarks, kRuns, kMenu, kPlays, Saves::kKept,
     "scripts\\stage.lua begins with two byte-order marks, one after the other", false},
    {"DofileScriptUnmapped", DofileScriptUnmapped, kRuns, kMenu, kPlays, Saves::kKept,
     "scripts/marked.lua begins with a UTF-8 byte-order mark: its text was read as UTF-8, and 2 characters that the "
     "game cannot show as",
     false, nullptr, nullptr, TheMarkedFileRanAndNoScriptFailed},

    // A start script that ends without a screen is told as one that fails:
    // the game runs on with none.
    {"StartScriptEmpty", StartScriptEmpty, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "The game has no screen to show: start.lua showed no screen", true},
    {"StartScriptWithoutAScreen", StartScriptWithoutAScreen, Start::kNoScreen, kMenu, kPlays, Saves::kKept,
     "The game has no screen to show: start.lua showed no screen", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadInput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

} // namespace

// ------------------------------------------------------------ a script that never returns

namespace {

// The time a thread has run, user and system, in seconds, by its CPU clock.
double ThreadSeconds(clockid_t thread)
{
    timespec t{};
    clock_gettime(thread, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A key's or a button's script runs on and on, and the desktop asks the game
// to end meanwhile. The game must end all the same, name the script in its
// log, and save.
class BadInputQuit : public BadInput {
public:
    void EndsOnAQuitRequest(const std::function<void()>& startTheScript, const std::string& script)
    {
        ASSERT_TRUE(StartIn(_copy.Path()));
        PastTheSplashToTheMenu();
        ASSERT_EQ(TopLayer(), "MainMenu");

        // The desktop's request once the script runs: once the game's thread
        // has spent a second of its own time since the script was started,
        // which the few frames that start it never take, whatever the load.
        // (A request on a clock of its own came before the script on a busy
        // machine, and the game ended without running it.) Without a way to
        // stop the script the test could only hang: 10 s after the request
        // it fails.
        clockid_t game{};
        ASSERT_EQ(pthread_getcpuclockid(pthread_self(), &game), 0);
        const double started = ThreadSeconds(game);
        std::atomic<bool> ended{false};
        std::thread desktop([&ended, game, started] {
            while (!ended && ThreadSeconds(game) - started < 1.0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (ended)
                return;
            kill(getpid(), SIGTERM);
            for (int waited = 0; waited < 1000 && !ended; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!ended) {
                std::cerr << "The script still runs 10 s after the request to end the game.\n";
                std::_Exit(1);
            }
        });
        startTheScript();
        Frames(kFramesPerSecond);
        ended = true;
        desktop.join();
        EXPECT_FALSE(_app->running) << "the request ends the main loop";
        Shutdown();

        const std::string said = Said();
        EXPECT_NE(said.find(script + ": the game is ending, and this script, still running, was stopped"),
                  std::string::npos)
            << script;
        EXPECT_NE(said.find("Application shutdown!"), std::string::npos);
        EXPECT_EQ(ProgressIn(Live()), kAnnProgress);
        if (HasFailure())
            WriteTextFile(_shots + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_log.htm",
                          said);
    }
};

} // namespace

TEST_F(BadInputQuit, AKeysScriptThatNeverReturns)
{
    Edit("KeyMap.xml", "<KeyMap>", "<KeyMap>\n\t<Key key=\"L\" script=\"while true do end\" />");
    EndsOnAQuitRequest([this] { Key(SDLK_l); }, "[string &quot;while true do end&quot;]:1");
}

TEST_F(BadInputQuit, AButtonsScriptThatNeverReturns)
{
    const std::string help = "    elseif IsPressed(message, \"Help\") then\n";
    Edit("scripts/menu.lua", help, help + "        while true do end\n");
    std::istringstream lines(ReadBytes(Data("scripts/menu.lua")));
    int line = 0;
    for (std::string text; std::getline(lines, text) && text != "        while true do end";)
        ++line;
    EndsOnAQuitRequest([this] { EXPECT_TRUE(Press("MainMenu", "Help")); },
                       "scripts\\menu.lua:" + std::to_string(line + 1));
}

/*
 * Holds the game's state and persists it through GameInfo.xml in the application-data folder. That
 * state covers named player profiles with one active name, options, hi-scores, the level map,
 * stage music, cell counts and gameplay constants. Per-player calls go through Active(). GetPlayer
 * falls back to a default profile and caches its last lookup, and every path that adds, erases or
 * replaces profiles clears that cache. LoadGameState reloads the data files around the save. It
 * sets _saveRefused when an existing save cannot be read, and SaveGameState then declines to
 * write. Out-of-range indices are logged and answered with empty or zero values.
 */
#include "game/state/GameInfo.h"

#include "engine/platform/Application.h"
#include "engine/platform/GameInfoSetup.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StartUp.h"
#include "engine/util/FileSystem.h"
#include "engine/util/Random.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlFile.h"
#include "game/state/AdaptiveDifficulty.h"
#include "game/state/GameInfoFile.h"
#include "game/state/GameplayConstFile.h"
#include "game/state/LevelCellCountsFile.h"
#include "game/state/LevelMapFile.h"
#include "game/state/MusicInfoFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tinyxml.h>

namespace {

constexpr int DEFAULT_LEVELS_PER_STAGE = 15;

void LogIndexError(const std::string& operation, int index)
{
    LogError("GameInfo", operation + ": index " + IntToString(index) + " is out of range");
}

} // namespace

std::string GameInfoPath()
{
    return g_appDataFolder + "/GameInfo.xml";
}

// The draw is scaled in float, multiplied by a negative factor, truncated toward zero and
// subtracted from 1. For example, r=0 gives a product of 0 and uid 1.
int UidFromRandom(int r)
{
    const float k1 = 3.0518509e-05f;
    const float k2 = -31998.998f;
    const float scaled = static_cast<float>(r) * k1;
    const float product = scaled * k2;
    return 1 - static_cast<int>(product);
}

// Taken by value so the sort works on the function's own copy.
int DrawUid(std::vector<int> used)
{
    std::sort(used.begin(), used.end());
    const auto taken = [&used](int uid) { return std::binary_search(used.begin(), used.end(), uid); };
    // With every uid a draw can give taken (a save of 32,000 profiles),
    // drawing again never ended: creating a profile hung the game.
    bool drawable = false;
    // Scans every r from 0 to 32767. The random loop below starts only if at least one of them
    // maps to a free uid.
    for (int r = 0; r <= 32767 && !drawable; ++r)
        drawable = !taken(UidFromRandom(r));
    if (drawable) {
        for (;;) {
            const int uid = UidFromRandom(RandomInt());
            if (!taken(uid))
                return uid;
        }
    }
    // Fallback: the smallest positive uid missing from the sorted list. {1,2,4} gives 3, {0,5}
    // gives 1, and duplicates are stepped over, so {1,1,2} gives 3.
    int uid = 1;
    for (const int u : used) {
        if (u > uid)
            break;
        if (u == uid)
            ++uid;
    }
    return uid;
}

GameInfo::GameInfo()
    : _defaultPlayer("")
{
    // The default profile has STAGE_COUNT stages of DEFAULT_LEVELS_PER_STAGE (15) level records,
    // so progress lookups on it find records.
    _defaultPlayer.levelInfos.assign(STAGE_COUNT, std::vector<LevelInfo>(DEFAULT_LEVELS_PER_STAGE));
}

// ---------------------------------------------------------------- profiles

Player& GameInfo::GetPlayer(const std::string& name)
{
    // In demo mode or with no profiles, every name gets the default profile.
    if (_demoMode || _players.empty())
        return _defaultPlayer;
    // An empty cached name always forces a fresh lookup, which is how other methods invalidate the
    // cached pointer. An unknown name is cached as a null pointer and answered with the default
    // profile.
    if (_lookupName.empty() || name != _lookupName) {
        _lookupName = name;
        const auto found = _players.find(name);
        _lookup = found == _players.end() ? nullptr : &found->second;
    }
    return _lookup ? *_lookup : _defaultPlayer;
}

bool GameInfo::AddNewPlayer(const std::string& name)
{
    // Cleared even when the name turns out to be a duplicate, which returns false and leaves the
    // active profile unchanged.
    _lookupName.clear();
    if (_players.count(name) != 0)
        return false;
    _players.insert({name, Player(name)});
    // The new profile must be active before setUID, because setUID writes Active().uid.
    setActivePlayer(name);
    setUID();
    return true;
}

void GameInfo::DeletePlayer(std::string name)
{
    // _activePlayer is left as it is, even when it names the erased profile.
    _lookupName.clear();
    _players.erase(name);
}

void GameInfo::LogSelectedPlayer() const
{
    g_log.WriteLabeled("Select player", "Green", _activePlayer);
}

void GameInfo::setActivePlayer(const std::string& name)
{
    _activePlayer = name;
    LogSelectedPlayer();
}

// Walks i steps from the first profile. Any i of 0 or below gives the first name, and with two
// profiles i=2 gives "".
std::string GameInfo::getPlayerName(int i) const
{
    auto it = _players.begin();
    for (; i > 0 && it != _players.end(); --i)
        ++it;
    return it == _players.end() ? std::string() : it->first;
}

void GameInfo::setUID()
{
    // Uids from both profiles and hi-score entries count as used, so a new uid clashes with
    // neither.
    std::vector<int> used;
    used.reserve(_players.size() + _hiScores.size());
    for (const auto& entry : _players)
        used.push_back(entry.second.uid);
    for (const HiScoresElem& entry : _hiScores)
        used.push_back(entry.uid);
    Active().uid = DrawUid(std::move(used));
}

// ---------------------------------------------------------- level start

void GameInfo::StoreLevelStartState()
{
    // Snapshot of the active profile at a level's start. Stage and level are 1-based in Player and
    // 0-based in the level records.
    Player& player = Active();
    _levelStart.tiles = player.tiles;
    _levelStart.numMatches = player.numMatches;
    _levelStart.score = player.score;
    _levelStart.pieces = player.pieces;
    const LevelInfo info = player.GetLevelInfo(player.stage - 1, player.level - 1);
    for (int i = 0; i < BONUS_KINDS; ++i) {
        _levelStart.bonusCount[i] = player.bonusCount[i];
        _levelStart.takedBonus[i] = info.takedBonus[i];
    }
}

// Restores only the bonus counts and each bonus's taken flag. Tiles, matches, score and pieces are
// stored but not put back here. GetLevelInfo gives a copy, so the changed record is written back
// with SetLevelInfo.
void GameInfo::ResetInfoToBeginLevel()
{
    Player& player = Active();
    LevelInfo info = player.GetLevelInfo(player.stage - 1, player.level - 1);
    for (int i = 0; i < BONUS_KINDS; ++i) {
        player.bonusCount[i] = _levelStart.bonusCount[i];
        info.takedBonus[i] = _levelStart.takedBonus[i];
    }
    player.SetLevelInfo(player.stage - 1, player.level - 1, info);
}

void GameInfo::SendConfirmationText(const std::string& textId)
{
    // With no sender set, the text is not sent anywhere.
    if (!_confirmationSender)
        return;
    // The same text id goes to both confirmation screens.
    _confirmationSender("ExitGame", "ConfirmText", textId);
    _confirmationSender("ExitGameNoLostLife", "ConfirmText", textId);
}

void GameInfo::ShowExitConfirmation()
{
    // With 2 lives the text is EndGameAndLostLife; with 1 or fewer it is EndGameAndLostLastLife.
    SendConfirmationText(Active().lives > 1 ? "EndGameAndLostLife" : "EndGameAndLostLastLife");
    _needDecLivesOnExit = true;
}

void GameInfo::ShowEndGameConfirmation()
{
    SendConfirmationText("EndGame");
    _needDecLivesOnExit = false;
}

bool GameInfo::GetChainMessage(int n, std::string& text) const
{
    // On a miss, text is left untouched and false is returned.
    const auto found = _gameplay.chainMessages.find(n);
    if (found == _gameplay.chainMessages.end())
        return false;
    text = found->second;
    return true;
}

// ------------------------------------------------------------ save file

bool GameInfo::LoadGameState(const TiXmlDocument* parsed)
{
    // The level map is reloaded first because ReadGameInfoDocument reads the save against _stages.
    _stages.clear();
    LoadLevelMap();
    LoadMusicInfo();

    bool loaded = false;
    TiXmlDocument document;
    XmlLoadStatus status;
    // An already parsed document skips reading the file.
    const bool read = parsed || LoadXmlFile(GameInfoPath(), document, &status);
    const TiXmlDocument& save = parsed ? *parsed : document;
    if (read && CheckGameInfoDocument(save, 1) != SavedGameInfo::Damaged) {
        GameInfoContents contents;
        // Options start as the current ones, so the reader changes only what it sets.
        contents.options = _options;
        ReadGameInfoDocument(save, _stages, contents);
        // The cache must be cleared before _players is replaced, or _lookup could keep pointing
        // into the old profiles.
        _lookupName.clear();
        _players = std::move(contents.players);
        _activePlayer = contents.activePlayer;
        LogSelectedPlayer();
        _options = contents.options;
        _hiScores = std::move(contents.hiScores);
        // A successful load lifts any earlier refusal to save.
        _saveRefused = false;
        loaded = true;
    } else if (status.read.problem == ReadProblem::Missing) {
        LogError("GameInfo.xml", "No " + GameInfoPath() + "; starting without profiles");
    } else {
        // Anything there that did not read, even one that only cannot be
        // opened now, is never written over.
        _saveRefused = true;
        LogError("GameInfo.xml", "Can't read " + GameInfoPath() + " as a save; it will not be written over");
    }

    // The gameplay constants and cell counts load whatever happened to the save. The result
    // reports only the save.
    LoadGameplayConstFile("GameplayConst.xml", _gameplay);
    LoadLevelCellCounts();
    return loaded;
}

bool GameInfo::SaveGameState()
{
    if (g_appDataFolder.empty()) {
        LogError("GameInfo.xml", "Not saved: there is no application-data folder");
        return false;
    }
    if (_saveRefused) {
        TellSaveFailure("the save there could not be read and is kept as it is");
        return false;
    }
    ScopedTimerPause pause;
    // The profiles are printed from where they are: with many of them a copy
    // cost as much memory as the save.
    GameInfoWithoutProfiles rest;
    rest.activePlayer = _activePlayer;
    rest.options = _options;
    rest.hiScores = _hiScores;
    const std::string text = WriteGameInfoText(rest, _players, g_settings.requiredGameInfoVersion, _stages);
    std::string fileAtFault;
    // errno is read right after the failed call, before other calls can change it.
    if (!SaveGameInfoText(text, _players.size(), GameInfoPath(), &fileAtFault)) {
        const std::string reason = std::strerror(errno);
        // The failing file is named only when it is not the save itself.
        TellSaveFailure(fileAtFault == GameInfoPath() || fileAtFault.empty() ? reason
                                                                              : fileAtFault + ": " + reason);
        return false;
    }
    return true;
}

void GameInfo::TellSaveFailure(const std::string& reason)
{
    // Said only when it is so: the folder may be gone, the save with it.
    std::string left = "The previous save there is kept.";
    // With the save gone, a backup is looked for. symlink_status with an error_code does not
    // follow a link and does not throw, and only not_found counts as absent.
    if (CheckReadable(GameInfoPath()).problem == ReadProblem::Missing) {
        std::error_code unknown;
        const bool backup =
            std::filesystem::symlink_status(ResolvePath(GameInfoPath()) + ".bak", unknown).type() !=
            std::filesystem::file_type::not_found;
        left = backup ? "Its backup there is kept." : "No save of yours is left there.";
    }
    const std::string text = "Your progress could not be saved to " + GameInfoPath() + " (" + reason + "). " + left;
    // Once a run: the player need not hear it at every save.
    if (_saveFailureTold) {
        LogError("GameInfo.xml", text);
        return;
    }
    _saveFailureTold = true;
    TellPlayer("Error!", text);
}

// ------------------------------------------------------------ data files

void GameInfo::LoadLevelMap()
{
    LoadLevelMapFile("LevelMap.xml", _stages);
}

void GameInfo::SaveLevelMap()
{
    SaveLevelMapFile("levelMap.xml", _stages);
}

void GameInfo::LoadMusicInfo()
{
    // The music list starts empty on each load.
    _stageMusic.clear();
    LoadMusicInfoFile("Music.xml", _stageMusic);
}

void GameInfo::LoadLevelCellCounts()
{
    LoadLevelCellCountsFile("Level.xml", _stages, _levelCellCounts);
}

LevelMapStage& GameInfo::GetMapStage(int stage)
{
    // One static fallback is shared by every GameInfo. It is reset before each return, so writes a
    // caller made to it after an earlier bad index are not seen.
    static LevelMapStage none;
    if (stage < 0 || stage >= static_cast<int>(_stages.size())) {
        LogIndexError("GetMapStage", stage);
        none = LevelMapStage();
        return none;
    }
    return _stages[stage];
}

LevelMapLevel& GameInfo::GetMapLevel(int level, int stage)
{
    static LevelMapLevel none;
    if (stage < 0 || stage >= static_cast<int>(_stages.size())) {
        LogIndexError("GetMapLevel (stage)", stage);
        none = LevelMapLevel();
        return none;
    }
    std::vector<LevelMapLevel>& levels = _stages[stage].levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        LogIndexError("GetMapLevel", level);
        none = LevelMapLevel();
        return none;
    }
    return levels[level];
}

// The player's 1-based stage and level select the record: stage 2, level 1 reads
// _stages[1].levels[0].
std::string GameInfo::getLevelFileName()
{
    const Player& player = Active();
    const int stage = player.stage - 1;
    const int level = player.level - 1;
    if (stage < 0 || stage >= static_cast<int>(_stages.size()) || level < 0 ||
        level >= static_cast<int>(_stages[stage].levels.size())) {
        LogError("GameInfo", "getLevelFileName: stage " + IntToString(player.stage) + ", level " +
                                 IntToString(player.level) + " is not in the level map");
        return std::string();
    }
    return _stages[stage].levels[level].name;
}

// Unlike getLevelFileName, stage and level here are already 0-based.
LevelInfo GameInfo::GetLevelCellCounts(int stage, int level) const
{
    if (stage < 0 || stage >= static_cast<int>(_levelCellCounts.size()) || level < 0 ||
        level >= static_cast<int>(_levelCellCounts[stage].size())) {
        LogError("GameInfo", "GetLevelCellCounts: no level (" + IntToString(stage) + ", " + IntToString(level) + ")");
        return LevelInfo();
    }
    return _levelCellCounts[stage][level];
}

// The getter's name is passed along only for the log line.
const StageMusic* GameInfo::Music(int stage, const char* getter) const
{
    if (stage < 0 || stage >= static_cast<int>(_stageMusic.size())) {
        LogIndexError(getter, stage);
        return nullptr;
    }
    return &_stageMusic[stage];
}

std::string GameInfo::getStageStartMusicName(int stage) const
{
    const StageMusic* music = Music(stage, "getStageStartMusicName");
    return music ? music->startMusic : std::string();
}

std::string GameInfo::getStageMainMusicName(int stage) const
{
    const StageMusic* music = Music(stage, "getStageMainMusicName");
    return music ? music->mainMusic : std::string();
}

float GameInfo::getStageMainMusicDelay(int stage) const
{
    const StageMusic* music = Music(stage, "getStageMainMusicDelay");
    return music ? music->mainMusicDelay : 0.0f;
}

float GameInfo::getStageStartFadeSpeed(int stage) const
{
    const StageMusic* music = Music(stage, "getStageStartFadeSpeed");
    return music ? music->startFadeSpeed : 0.0f;
}

float GameInfo::getStageMainFadeSpeed(int stage) const
{
    const StageMusic* music = Music(stage, "getStageMainFadeSpeed");
    return music ? music->mainFadeSpeed : 0.0f;
}

// -------------------------------------------------------------- progress

void GameInfo::CompleteLevel()
{
    Active().CompleteLevel(_stages);
}

LevelInfo GameInfo::GetLevelInfo(int stage, int level)
{
    return Active().GetLevelInfo(stage, level);
}

void GameInfo::SetLevelInfo(int stage, int level, LevelInfo info)
{
    Active().SetLevelInfo(stage, level, info);
}

void GameInfo::DestroyCountryProgress()
{
    Active().DestroyCountryProgress();
}

void GameInfo::ResetProgress()
{
    Active().ResetProgress();
}

int GameInfo::getBonusCount(int number)
{
    if (!Player::IsBonusNumber(number)) {
        LogIndexError("getBonusCount", number);
        return 0;
    }
    return Active().bonusCount[number];
}

void GameInfo::setBonusCount(int number, int count)
{
    if (!Player::IsBonusNumber(number)) {
        LogIndexError("setBonusCount", number);
        return;
    }
    Active().bonusCount[number] = count;
}

// ------------------------------------------------------------- hi-scores

void GameInfo::WriteResultToHiScores()
{
    // Only a profile's own result goes into the table. The demo's, or one
    // with no profile, would come from the default profile: a result nobody
    // played, under no profile's name, and with its uid of 0 it would push
    // out the entry of any profile whose uid is 0 as well.
    if (_demoMode) {
        LogError("GameInfo", "WriteResultToHiScores: the demo's result is not recorded");
        return;
    }
    const auto found = _players.find(_activePlayer);
    if (found == _players.end()) {
        LogError("GameInfo", "WriteResultToHiScores: no profile named \"" + _activePlayer + "\"");
        return;
    }
    const Player& player = found->second;
    HiScoresElem entry;
    entry.name = _activePlayer;
    entry.score = player.score;
    entry.cycle = player.cycle;
    entry.uid = player.uid;
    InsertHiScore(_hiScores, entry);
}

// n is 1-based. 0, negatives or numbers past the table give a default entry, and a valid n returns
// a copy.
HiScoresElem GameInfo::getHiScoresLine(int n) const
{
    if (n < 1 || n > static_cast<int>(_hiScores.size()))
        return HiScoresElem();
    return _hiScores[n - 1];
}

// ------------------------------------------------------------ difficulty

void GameInfo::CountEasyLevel()
{
    ::CountEasyLevel(Active());
}

// The :: prefix is needed in these four members. Unqualified, the name would find the member
// itself, which hides the free function, and the call would recurse.
void GameInfo::CountHardLevel()
{
    ::CountHardLevel(Active());
}

void GameInfo::IncreaseDifficultyLevel()
{
    ::IncreaseDifficultyLevel(Active());
}

void GameInfo::DecreaseDifficultyLevel()
{
    ::DecreaseDifficultyLevel(Active());
}

/*
 * Registers two script classes with luabind: HiScoresElem, and GameInfo with its accessors and
 * operations. Most names bind straight to GameInfo members under their own names. A few go through
 * the small free functions in the anonymous namespace, which adapt a result before Lua sees it.
 * Several script names share one operation: getNumOfWiseTips is bound to getWiseTipNumber, Load
 * and LoadGameState use one wrapper, and Save and SaveGameState use another. The instance scripts
 * call these on is set as the global gameInfo by RegisterGameScriptBindings, after this
 * registration.
 */
#include "game/script_api/GameInfoBindings.h"

#include "game/state/GameInfo.h"

#include <luabind/luabind.hpp>

namespace {

// HintsEnabled hands the flag to scripts by value.
bool HintsEnabledValue(GameInfo& info)
{
    return info.HintsEnabled();
}

// Scripts load and save without an answer: a failure is the log's business.
void LoadGameStateForScript(GameInfo& info)
{
    // The bool that LoadGameState returns is dropped, so gameInfo:Load() and
    // gameInfo:LoadGameState() give a script zero results, not false.
    // LoadingAndSavingAnswerNothing checks this with select('#').
    info.LoadGameState();
}

// Shared by the script names Save and SaveGameState.
void SaveGameStateForScript(GameInfo& info)
{
    // SaveGameState's bool is dropped the same way, so a failed save is not visible to the script.
    info.SaveGameState();
}

} // namespace

void RegisterGameInfoBindings(lua_State* L)
{
    using namespace luabind;
    // module(L) with no name puts both classes into Lua's global table. HiScoresElem exposes only
    // name and score. getHiScoresLine returns an entry by value, so a script that changes a
    // returned line's fields leaves the table unchanged.
    module(L)[
        class_<HiScoresElem>("HiScoresElem")
            .def_readwrite("name", &HiScoresElem::name)
            .def_readwrite("score", &HiScoresElem::score),

        class_<GameInfo>("GameInfo")
            // Fields of the active profile.
            .def("getLives", &GameInfo::getLives)
            .def("setLives", &GameInfo::setLives)
            .def("getScore", &GameInfo::getScore)
            .def("setScore", &GameInfo::setScore)
            .def("getLevel", &GameInfo::getLevel)
            .def("getStage", &GameInfo::getStage)
            .def("getMaxLevel", &GameInfo::getMaxLevel)
            .def("getMaxStage", &GameInfo::getMaxStage)
            .def("getLevelTime", &GameInfo::getLevelTime)
            .def("setLevelTime", &GameInfo::setLevelTime)
            .def("getSunEnergy", &GameInfo::getSunEnergy)
            .def("setSunEnergy", &GameInfo::setSunEnergy)
            .def("getBonusCount", &GameInfo::getBonusCount)
            .def("setBonusCount", &GameInfo::setBonusCount)
            .def("IsArtefactSwapped", &GameInfo::IsArtefactSwapped)
            .def("ArtefactSwapped", &GameInfo::ArtefactSwapped)
            .def("HintsEnabled", &HintsEnabledValue)
            .def("getHintsEnabled", &GameInfo::getHintsEnabled)
            .def("setHintsEnabled", &GameInfo::setHintsEnabled)
            .def("getWin", &GameInfo::getWin)
            .def("setWin", &GameInfo::setWin)
            .def("getViewHistory", &GameInfo::getViewHistory)
            .def("setViewHistory", &GameInfo::setViewHistory)
            .def("getShowHelp", &GameInfo::getShowHelp)
            .def("setShowHelp", &GameInfo::setShowHelp)
            .def("getMenuParam1", &GameInfo::getMenuParam1)
            .def("setMenuParam1", &GameInfo::setMenuParam1)
            .def("getWiseTipNumber", &GameInfo::getWiseTipNumber)
            .def("getNumOfWiseTips", &GameInfo::getWiseTipNumber)
            .def("setWiseTipNumber", &GameInfo::setWiseTipNumber)
            .def("getCycle", &GameInfo::getCycle)
            .def("setCycle", &GameInfo::setCycle)
            .def("getShowSSTip", &GameInfo::getShowSSTip)
            .def("setShowSSTip", &GameInfo::setShowSSTip)
            .def("FirstMultIsShow", &GameInfo::FirstMultIsShow)
            .def("setNeedShowArtefactTip", &GameInfo::setNeedShowArtefactTip)
            // Flags and options.
            .def("IsGameOver", &GameInfo::IsGameOver)
            .def("NeedDecLivesOnExit", &GameInfo::NeedDecLivesOnExit)
            .def("getNeedCollectArtefact", &GameInfo::getNeedCollectArtefact)
            .def("getFullscreen", &GameInfo::getFullscreen)
            .def("setFullscreen", &GameInfo::setFullscreen)
            .def("getSoundVolume", &GameInfo::getSoundVolume)
            .def("setSoundVolume", &GameInfo::setSoundVolume)
            .def("getMusicVolume", &GameInfo::getMusicVolume)
            .def("setMusicVolume", &GameInfo::setMusicVolume)
            .def("getCustomCursor", &GameInfo::getCustomCursor)
            .def("setCustomCursor", &GameInfo::setCustomCursor)
            .def("getNumOfSplashes", &GameInfo::getNumOfSplashes)
            .def("getUseExternalScreensaver", &GameInfo::getUseExternalScreensaver)
            .def("getUseScreensaver", &GameInfo::getUseScreensaver)
            // Operations.
            .def("getName", &GameInfo::getName)
            .def("getNumberOfPlayers", &GameInfo::getNumberOfPlayers)
            .def("getPlayerName", &GameInfo::getPlayerName)
            .def("isPlayerExist", &GameInfo::isPlayerExist)
            .def("NoPlayers", &GameInfo::NoPlayers)
            .def("AddNewPlayer", &GameInfo::AddNewPlayer)
            .def("DeletePlayer", &GameInfo::DeletePlayer)
            .def("setActivePlayer", &GameInfo::setActivePlayer)
            .def("setUID", &GameInfo::setUID)
            .def("LoadGameState", &LoadGameStateForScript)
            .def("Load", &LoadGameStateForScript)
            .def("SaveGameState", &SaveGameStateForScript)
            .def("Save", &SaveGameStateForScript)
            .def("LoadLevelMap", &GameInfo::LoadLevelMap)
            .def("getLevelFileName", &GameInfo::getLevelFileName)
            .def("CompleteLevel", &GameInfo::CompleteLevel)
            .def("DestroyCountryProgress", &GameInfo::DestroyCountryProgress)
            .def("ResetInfoToBeginLevel", &GameInfo::ResetInfoToBeginLevel)
            .def("ShowHint", &GameInfo::ShowHint)
            .def("IsHintShow", &GameInfo::IsHintShow)
            .def("WriteResultToHiScores", &GameInfo::WriteResultToHiScores)
            .def("getHiScoresLine", &GameInfo::getHiScoresLine)
            .def("IncreaseDifficultyLevel", &GameInfo::IncreaseDifficultyLevel)
            .def("getStageStartMusicName", &GameInfo::getStageStartMusicName)
            .def("getStageMainMusicName", &GameInfo::getStageMainMusicName)
            .def("getStageMainMusicDelay", &GameInfo::getStageMainMusicDelay)
            .def("getStageStartFadeSpeed", &GameInfo::getStageStartFadeSpeed)
            .def("getStageMainFadeSpeed", &GameInfo::getStageMainFadeSpeed)
    ];
}

/*
 * Connects the list boxes' stage tips to gameInfo's player records by installing a lookup from a
 * name to its progress.
 */
#include "game/screens/ProfileTips.h"

#include "game/state/GameInfo.h"

ProfileProgress GameProfileProgress(const std::string& name)
{
    const Player& player = gameInfo.GetPlayer(name);
    return ProfileProgress{player.maxStage, player.maxLevel, player.cycle};
}

void InstallProfileTips()
{
    SetProfileProgressLookup(GameProfileProgress);
}

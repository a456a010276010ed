// The list boxes' stage tips read the game's profiles by name.

#include "game/screens/ProfileTips.h"

#include "game/state/GameInfo.h"

#include <gtest/gtest.h>

TEST(ProfileTips, AProfileGivesItsProgressAndAMissingOneANewProfiles)
{
    ASSERT_TRUE(gameInfo.AddNewPlayer("Ann"));
    Player& ann = gameInfo.GetPlayer("Ann");
    ann.maxStage = 3;
    ann.maxLevel = 4;
    ann.cycle = 2;
    ProfileProgress progress = GameProfileProgress("Ann");
    EXPECT_EQ(progress.maxStage, 3);
    EXPECT_EQ(progress.maxLevel, 4);
    EXPECT_EQ(progress.cycle, 2);

    // The profile deleted (and another added): the name gives a new
    // profile's progress.
    gameInfo.DeletePlayer("Ann");
    ASSERT_TRUE(gameInfo.AddNewPlayer("Other"));
    progress = GameProfileProgress("Ann");
    EXPECT_EQ(progress.maxStage, 1);
    EXPECT_EQ(progress.maxLevel, 1);
    EXPECT_EQ(progress.cycle, 1);
    gameInfo.DeletePlayer("Other");
}

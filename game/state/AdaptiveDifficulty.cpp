/*
 * Moves a player's difficultyLevel by counting easy and hard levels into completeLevelFactor. A
 * full streak either way resets the counter and takes one step, clamped to
 * HARDEST_DIFFICULTY..EASIEST_DIFFICULTY and logged.
 */
#include "game/state/AdaptiveDifficulty.h"

#include "engine/platform/HtmlLog.h"
#include "engine/util/StringUtils.h"
#include "game/state/Player.h"

namespace {

void LogDifficulty(const char* label, int value)
{
    g_log.WriteLabeled(label, "DarkBlue", "Current difficulty level: " + IntToString(value));
}

} // namespace

void CountEasyLevel(Player& player)
{
    if (player.stage <= 1)
        return;
    player.completeLevelFactor += 1;
    // Easy and hard levels cancel each other out. From -2, one easy level makes -1, and four more
    // easy ones are needed before the streak reaches 5.
    if (player.completeLevelFactor == STREAK_LENGTH) {
        player.completeLevelFactor = 0;
        IncreaseDifficultyLevel(player);
    }
}

void CountHardLevel(Player& player)
{
    if (player.stage <= 1)
        return;
    player.completeLevelFactor -= 1;
    if (player.completeLevelFactor == -STREAK_LENGTH) {
        player.completeLevelFactor = 0;
        DecreaseDifficultyLevel(player);
    }
}

void IncreaseDifficultyLevel(Player& player)
{
    player.difficultyLevel -= 1;
    // The clamp catches any value at or past the bound. From -7, a step computes -8 and is set
    // back to -7, and the log line is still written.
    if (player.difficultyLevel <= HARDEST_DIFFICULTY)
        player.difficultyLevel = HARDEST_DIFFICULTY;
    LogDifficulty("Increase difficulty", player.difficultyLevel);
}

void DecreaseDifficultyLevel(Player& player)
{
    player.difficultyLevel += 1;
    if (player.difficultyLevel >= EASIEST_DIFFICULTY)
        player.difficultyLevel = EASIEST_DIFFICULTY;
    LogDifficulty("Decrease difficulty", player.difficultyLevel);
}

// The end of a level, the lost life, the added life and the board's big
// texts.

#include "game/board/GameField.h"

#include "engine/resources/ResourceManager.h"
#include "engine/util/StringUtils.h"
#include "game/board/EndLevelManager.h"
#include "game/board/effects/DecLives.h"
#include "game/board/effects/LetterText.h"
#include "game/board/effects/LightText.h"
#include "game/board/effects/LifeBonus.h"
#include "game/state/Player.h"

namespace {

// One band of the country titles' picture per stage, from its top, each
// this many of its pixels high.
constexpr float kCountryRow = 25.0f;

} // namespace

// A non-zero outcome reaches EndLevelManager as true and zero as false; _endLevelRunning is set
// only after the manager has been added.
void GameField::StartEndLevelManager(int outcome)
{
    AddController(new EndLevelManager(this, outcome != 0));
    _endLevelRunning = true;
}

void GameField::StartDecLives()
{
    AddController(new DecLives(this));
}

void GameField::AddLifeEffect()
{
    AddController(new LifeBonus(this));
}

void GameField::ShowLetterText(const std::string& text, const Point& at, float value)
{
    AddController(new LetterText(at, text, LetterText::Picture(), 0.0f, value, this, 1));
}

// Adds three texts: a band of the country picture, the stage label with the level number, and the
// go picture. Each is an independent controller, added in that order.
void GameField::AddLevelStartTexts(const Player& player)
{
    LetterText::Picture country;
    country.sprite = g_resourceManager.GetTexture("#Country");
    country.width = 256;
    country.height = 48;
    // Stage 1 starts at the picture's top; each later stage moves down one 25-pixel band, so stage
    // 3 starts at pixel 50.
    country.top = static_cast<float>(player.stage - 1) * kCountryRow;
    country.rows = kCountryRow;
    auto* countryText = new LetterText(Point(537, 330), "", country, 0.0f, 0.25f, this, 5);
    AddController(countryText);

    // The label is _stageText, a space and the level number; level 7 gives _stageText followed by
    // " 7".
    auto* levelText = new LetterText(Point(537, 280), _stageText + " " + IntToString(player.level),
                                     LetterText::Picture(), -1.7f, 0.4f, this, 2);
    levelText->SetSound("LevelStartStage");
    levelText->SetFont(kLightFont);
    AddController(levelText);

    LetterText::Picture go;
    go.sprite = g_resourceManager.GetTexture("#GoText");
    go.width = 256;
    go.height = 136;
    go.top = 0.0f;
    go.rows = 136.0f;
    auto* goText = new LetterText(LetterText::kBigTextPoint, "", go, -4.5f, 0.8f, this, 3);
    goText->SetSound("Go");
    AddController(goText);
}

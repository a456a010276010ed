/*
 * Runs the end of a level on a board, for a level won or a life lost. The constructor takes input
 * away from the board, starts the letter effects, stops each controller in the kStoppedAtEnd role
 * and works out the time bonus. Update then commits the final score, counts the bonus up while the
 * time bar fills, shows the statistics after a win and waits. IsFinished turns true once every
 * stage flag is set, or when there is no board. The destructor clears the squares and gives the
 * mouse back. After a loss, it also restores the level's record and bonus stock, shifts the
 * difficulty and shows the lost-life or game-over page.
 */
#include "game/board/EndLevelManager.h"

#include "engine/platform/HtmlLog.h"
#include "engine/platform/InputState.h"
#include "engine/render/RenderDevice.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/StringUtils.h"
#include "game/board/BoardControllerNames.h"
#include "game/board/GameField.h"
#include "game/board/effects/FieldAppearance.h"
#include "game/board/effects/LetterText.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ScreenImpl.h"
#include "gui/StringTable.h"
#include "gui/Widget.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/controllers/Fader.h"

#include <algorithm>
#include <cmath>

namespace {

// The LoseLife and GameOver pages both use this place.
const Point kPagePosition(330, 450);
const Point kStatisticsPosition(320, 540);
// Each letter's effect starts at -0.08 * its index, so letters come in one after another.
constexpr float kLetterDelay = 0.08f;
constexpr float kLetterSpeed = 0.2f;
constexpr int kLetterMode = 5;
constexpr int kLostTextMode = 2;
constexpr float kPageFadeSpeed = 2.0f;
// The life bonus's number in a level record: the level letter "V".
constexpr int kLifeBonusSlot = 4;


// When the layer is missing, the error is logged and null is returned; every caller then skips its
// widget.
Layer* FindLayer(const std::string& layerName)
{
    Layer* layer = GUI.getLayer(layerName);
    if (!layer)
        LogError("EndLevelManager", "No layer \"" + layerName + "\"");
    return layer;
}

void Fade(Widget* widget, const Color& from, const Color& to)
{
    // The start colour is set at once; a Fader added to the kernel then moves it to `to` at
    // kPageFadeSpeed.
    if (!widget)
        return;
    widget->setColor(from);
    kernel.AddController(new Fader(widget, to, false, kPageFadeSpeed));
}

void PushLayers(const std::string& veil, const std::string& page)
{
    Layer* veilLayer = FindLayer(veil);
    Layer* pageLayer = FindLayer(page);
    // The veil and the page are pushed together or not at all, the veil first so that the page
    // lies over it.
    if (!veilLayer || !pageLayer)
        return;
    Screen.pushLayer(veilLayer);
    Screen.pushLayer(pageLayer);
}

} // namespace

Widget* FindPageWidget(const std::string& layerName, const std::string& widgetName)
{
    Layer* layer = FindLayer(layerName);
    // A missing layer is already logged by FindLayer, so only a missing widget is logged here.
    if (!layer)
        return nullptr;
    Widget* widget = layer->getWidget(widgetName);
    if (!widget)
        LogError("EndLevelManager", "No widget \"" + widgetName + "\" in layer \"" + layerName + "\"");
    return widget;
}

float EndLevelManager::TimeLeftRatio(float timeToLevel, float levelTime)
{
    // This is the share of the level's time still unused: 60 allowed and 15 played gives 0.75. No
    // time limit gives 0, and an overrun gives a negative share.
    if (timeToLevel <= 0.0f)
        return 0.0f;
    return (timeToLevel - levelTime) / timeToLevel;
}

std::string EndLevelManager::DifficultyTag(float ratio)
{
    // 0.6 and above counts as easy and 0.2 and below as hard: 0.75 gives EASY, 0.2 gives HARD and
    // 0.4 gives NORMAL.
    if (ratio >= 0.6f)
        return " [EASY]";
    if (ratio <= 0.2f)
        return " [HARD]";
    return " [NORMAL]";
}

EndLevelManager::EndLevelManager(GameField* field, bool lost)
    : FieldController("EndLevelManager", field)
    , _lost(lost)
{
    // _created is one of the flags that both IsFinished and the destructor need before the
    // sequence counts as run to its end.
    _created = true;
    _time = 0.0f;
    Player& player = ActivePlayer();

    GUI.SetTextVariable("MaxCountry", GetText("CountryUpper" + IntToString(player.maxStage)));
    // Both lost-life pages are placed and worded even after a win; they are only pushed on screen
    // by the destructor.
    PrepareLostLifePages();

    gameInfo.ShowEndGameConfirmation();
    g_sound.FadeOutTrack("TimeOut", 2.0f);

    if (_field) {
        _field->_isSelected = false;
        _field->_isPressed = false;
        _field->_tipsAllowed = false;
        // A tip on show is asked to close instead of staying over the end pages.
        if (_field->_isShowMessage)
            _field->_closeTip = true;
        _field->SetCanAcceptMouse(false, "_canAcceptMouse = ", "EndLevelManager::EndLevelManager");
        _field->_endLevelStarted = true;
    }
    g_renderDevice.SelectFont("Letter");

    if (_lost)
        StartLostLife();
    else
        StartLevelCompleteLetters();

    if (_field) {
        // The letter effects were already added; then the controllers in the kStoppedAtEnd role
        // are stopped and the selection is dropped.
        for (const char* name : BoardControllerNames::With(BoardControllerNames::kStoppedAtEnd))
            _field->StopController(name);
        _field->ClearSelection();
    }
    // Runs last so that it reads the board's score after the branch above.
    StartTimeBonus();
}

void EndLevelManager::PrepareLostLifePages()
{
    if (Widget* page = FindPageWidget("LoseLife", "LoseLife"))
        page->SetPosition(kPagePosition);
    if (Widget* livesLeft = FindPageWidget("LoseLife", "LivesLeft"))
        livesLeft->AcceptMessage(Message("SetText", ActivePlayer().lives > 2 ? "LivesLeft" : "OneLifeLeft"));
    if (Widget* page = FindPageWidget("GameOver", "GameOver"))
        page->SetPosition(kPagePosition);
}

bool EndLevelManager::AtFrontier() const
{
    // Only a level at the furthest stage and level recorded when it started counts toward the easy
    // and hard tallies and the difficulty changes.
    return _field && _field->_stage == _field->_levelStartMaxStage && _field->_level == _field->_levelStartMaxLevel;
}

void EndLevelManager::StartLevelCompleteLetters()
{
    const Player& player = ActivePlayer();
    const float ratio = TimeLeftRatio(player.timeToLevel, player.levelTime);
    // Without a time limit the ratio is 0, which DifficultyTag would call HARD; the check makes it
    // NORMAL instead.
    const std::string tag = player.timeToLevel > 0.0f ? DifficultyTag(ratio) : " [NORMAL]";
    // Stage 1 levels are never counted as easy or hard.
    if (AtFrontier() && _field->_stage > 1) {
        if (tag == " [EASY]")
            gameInfo.CountEasyLevel();
        else if (tag == " [HARD]")
            gameInfo.CountHardLevel();
    }
    const int stage = _field ? _field->_stage : player.stage;
    const int level = _field ? _field->_level : player.level;
    g_log.WriteLabeled("Level complete", "DarkGreen",
                       "Stage: " + IntToString(stage) + ", Level: " + IntToString(level) +
                           ", Time last: " + ToString(ratio * 100.0f) + "%" + tag);
    g_sound.PlayTrack("ScoreTick");
    if (!_field)
        return;

    const std::string& text = _field->_levelCompleteText;
    const int whole = g_renderDevice.TextWidthInFont(text, "Letter");
    // Each letter's x is 3 * index - whole / 2 - width / 2 + upTo, which is its centre within the
    // centred text, spread by 3 points per letter. For "AB" with letters 20 wide, whole is 40, so
    // A is at -10 and B at 13.
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string letter = text.substr(k, 1);
        const int width = g_renderDevice.TextWidthInFont(letter, "Letter");
        const int upTo = g_renderDevice.TextWidthInFont(text.substr(0, k + 1), "Letter");
        const int index = static_cast<int>(k);
        auto* effect = new LetterText(LetterText::kBigTextPoint, letter, LetterText::Picture(), -kLetterDelay * static_cast<float>(index),
                                      kLetterSpeed, _field, kLetterMode);
        effect->SetTextPoint(Point(3 * index - whole / 2 - width / 2 + upTo, 0));
        effect->SetFont("Letter");
        effect->SetMessage("LevelComplete");
        _field->AddController(effect);
    }
}

void EndLevelManager::StartLostLife()
{
    Player& player = ActivePlayer();
    // The lives before this loss decide: the last one ends the game.
    const bool lastLife = player.lives - 1 <= 0;
    // Both the player's and the board's sun energy are emptied, and the sun is no longer complete.
    player.sunEnergy = 0.0f;
    if (_field) {
        _field->_sunEnergy = 0.0f;
        _field->_sunComplete = false;
        _field->StartDecLives();
    }
    // The game-over flag is set here, from the lives before the loss, ahead of the destructor's
    // own check.
    if (lastLife)
        gameInfo.GameOverFlag() = true;
    if (_field)
        _field->AddController(new LetterText(LetterText::kBigTextPoint, _field->_youLoseLifeText, LetterText::Picture(), 0.0f,
                                             kLetterSpeed, _field, kLostTextMode));
    // The level is no longer marked as not completed.
    player.levelNotComp = false;
}

void EndLevelManager::StartTimeBonus()
{
    Player& player = ActivePlayer();
    // _finalScore adds kPointsPerSecond for each whole second left. 12.7 seconds left gives 12 *
    // kPointsPerSecond.
    _startScore = _finalScore = _field ? _field->_score : player.score;
    _secondsLeft = 0.0f;
    if (player.levelTime < player.timeToLevel) {
        _secondsLeft = player.timeToLevel - player.levelTime;
        _finalScore = _startScore + kPointsPerSecond * static_cast<int>(player.timeToLevel - player.levelTime);
    }
    // timeBonus is 0 when no time is left.
    player.timeBonus = _finalScore - _startScore;
}

void EndLevelManager::Update(float dt)
{
    _time += dt;
    if (!_field) {
        _finished = true;
        return;
    }
    // On every frame the board stays blocked, its sun hover and glow are off, the piece glows fade
    // by 3 a second and the shown score follows the score.
    _field->SetBlocked(true, "EndLevelManager::Update");
    _field->_sunHoverTime = 0.0f;
    _field->_sunGlow = 0.0f;
    for (float& glow : _field->_pieceGlow)
        glow -= 3.0f * dt;
    _field->_shownScore = _field->_score;
    _field->_isActive = false;

    // This runs once, on the first frame with positive time: the final score is committed before
    // the count shows it, and play stops.
    if (!_scoreCommitted && _time > 0.0f) {
        gameInfo.setScore(_finalScore);
        // The hi-score table takes the score with this level's time bonus:
        // written before the bonus, the table would keep a last level's
        // bonus (the game won, or the game left after the level) out for
        // good.
        gameInfo.WriteResultToHiScores();
        _field->_isPlayerMove = false;
        _field->_checkMovesPending = false;
        _scoreCommitted = true;
        _field->AddController(new FieldAppearance(0.38f, FieldAppearance::kFromCentre, _field, 1));
    }
    // The count only starts after kCountUpStart, then runs every frame until _countDone is set.
    if (!_countDone && _time > kCountUpStart)
        CountUp(dt);
    if (!_resultShown && _countDone) {
        _resultShown = true;
        // On the frame the count ends, _stageStart marks the start of the wait; only a win shows
        // statistics here.
        _stageStart = _time;
        if (!_lost)
            ShowStatistics();
    }
    // A win stops waiting as soon as the result is shown; a loss waits a further kLostWait past
    // _stageStart.
    if (!_waitDone && (!_lost || _time > _stageStart + kLostWait))
        _waitDone = _resultShown;
    _updated = true;
}

bool EndLevelManager::SkipPressed() const
{
    if (!g_input.buttonDown && !g_input.rightButton)
        return false;
    // Either button skips, except when the pointer is in the corner where x is at least
    // kCornerLeft and y at most kCornerBottom.
    return !(g_input.x >= kCornerLeft && g_input.y <= kCornerBottom);
}

void EndLevelManager::CountUp(float dt)
{
    const float timeToLevel = ActivePlayer().timeToLevel;
    _stageStart = _time;
    // The bar gains timeToLevel * kBarFillRate per unit of dt, so it fills in the same time
    // whatever the level's limit.
    _field->_elapsed += timeToLevel * dt * kBarFillRate;
    // A level without time has no bar to fill: only the clock ends it.
    const bool barFull = timeToLevel <= 0.0f || _field->_elapsed > timeToLevel;
    // The count ends when the bar is full and kCountUpTime has passed, or at once on a skip; the
    // bar is then set exactly full.
    if ((barFull && _time > kCountUpTime) || SkipPressed()) {
        _field->_elapsed = timeToLevel;
        _countDone = true;
    }
    // With no bonus, the score is left as it is.
    if (_startScore == _finalScore || _secondsLeft <= 0.0f)
        return;
    // The life count is taken before the score moves, so crossing a multiple of _pointsPerLife
    // this frame adds a life effect.
    const int lifeCount = _field->_pointsPerLife > 0 ? _field->_score / _field->_pointsPerLife : 0;
    // counted is the seconds of bonus the bar has passed. With 20 seconds left, a limit of 60 and
    // a bar at 50, counted is 10. A bonus of 2000 gives 100 a second, so the score is the start
    // plus 1000.
    const float counted = _secondsLeft - (timeToLevel - _field->_elapsed);
    const float perSecond = static_cast<float>(_finalScore - _startScore) / _secondsLeft;
    // The bar fills on past the bonus: the score stops at the final score,
    // never running past it (which could give a life the final score does
    // not earn) and never back down, and the count's end shows it exactly
    // (the product above may round down).
    _field->_score = _countDone ? _finalScore
                                : std::clamp(_startScore + static_cast<int>(counted * perSecond), _startScore, _finalScore);
    _field->_shownScore = _field->_score;
    if (_field->_pointsPerLife > 0 && _field->_score / _field->_pointsPerLife > lifeCount)
        _field->AddLifeEffect();
}

void EndLevelManager::ShowStatistics()
{
    _field->StopController("LetterText");
    const Player& player = ActivePlayer();
    // An artefact is due when the player's level is 1 and their maxStage is above the one recorded
    // when the level started.
    gameInfo.setNeedCollectArtefact(player.level == 1 && _field->_levelStartMaxStage < player.maxStage);
    // The veil fades from clear white to half-clear black; the statistics fade from clear to
    // opaque.
    Fade(FindPageWidget("Fade", "Fade"), Color(255, 255, 255, 0), Color(0, 0, 0, 128));
    Widget* statistics = FindPageWidget("Statistics", "Statistics");
    if (statistics)
        statistics->SetPosition(kStatisticsPosition);
    if (Widget* page = FindPageWidget("Statistics", "GameStatistics"))
        page->AcceptMessage(Message("Start"));
    Fade(statistics, Color(255, 255, 255, 0), Color(255, 255, 255, 255));
    PushLayers("Fade", "Statistics");
    g_sound.FadeOutAllTracks(1.0f);
}

bool EndLevelManager::IsFinished()
{
    // _finished covers the case with no board. Otherwise every stage flag must be set, so the
    // sequence counts as done only when it ran to its end.
    return _finished || (_created && _scoreCommitted && _resultShown && _waitDone && _updated && _countDone);
}

EndLevelManager::~EndLevelManager()
{
    // This is computed on entry, before the cleanup below changes anything.
    const bool ranToEnd = _created && _scoreCommitted && _resultShown && _waitDone && _updated && _countDone;
    g_sound.StopTrack("ScoreTick");
    if (!_field)
        return;
    // The squares go for a win and a loss alike; a win ends here.
    _field->DeleteAllSquares();
    _field->SetCanAcceptMouse(true, "_canAcceptMouse = ", "EndLevelManager::~EndLevelManager");
    if (!_lost)
        return;
    // The bonus stock and the level record are restored before the lives are read.
    RestoreLostLevel();
    const Player& player = ActivePlayer();
    // With no lives left the game is over. At the frontier a game over raises the difficulty level
    // and a lost life lowers it.
    const bool gameOver = player.lives <= 0;
    if (gameOver) {
        g_log.WriteLabeled("Lose last life", "DarkRed", "Game over");
        if (AtFrontier())
            gameInfo.IncreaseDifficultyLevel();
    } else {
        g_log.WriteLabeled("Life lose", "DarkRed", "Lifes: " + IntToString(player.lives));
        if (AtFrontier())
            gameInfo.DecreaseDifficultyLevel();
        // The board and the page's text show the lives that remain.
        _field->_shownLives = player.lives;
        GUI.SetTextVariable("LivesLeftCount", IntToString(player.lives));
    }
    // Stopped before its end (the board was reset): the screen has moved on.
    if (ranToEnd)
        ShowLostLifePage(gameOver ? "GameOver" : "LoseLife");
}

void EndLevelManager::RestoreLostLevel()
{
    Player& player = ActivePlayer();
    // The bonus stock goes back to the counts from the level's start.
    for (int i = 0; i < GameField::kBonusButtons; ++i)
        player.bonusCount[i] = _field->_levelStartBonusCounts[i];
    // The bonus squares taken in the lost attempt go back; the life bonuses
    // taken stay counted.
    LevelInfo record = _field->_levelInfo;
    record.takedBonus[kLifeBonusSlot] = _field->CurrentLevelInfo().takedBonus[kLifeBonusSlot];
    _field->_levelInfo = record;
    _field->StoreCurrentLevelInfo(record);
}

void EndLevelManager::ShowLostLifePage(const std::string& pageLayer)
{
    // The page fades in over a black veil that reaches alpha 150; both layers are pushed only if
    // both exist.
    Fade(FindPageWidget(pageLayer, pageLayer), Color(255, 255, 255, 0), Color(255, 255, 255, 255));
    Fade(FindPageWidget("Fade_2", "Fade_2"), Color(0, 0, 0, 0), Color(0, 0, 0, 150));
    PushLayers("Fade_2", pageLayer);
}

/*
 * Advances the menu backdrop's animation each frame and owns the timers that MenuEffect reads when
 * drawing. Update moves the waves, fish, school, high-score panel, bubble fish, colour drift and
 * tip, then steps the gem run, the glow band phase and the sync run. It shares the gemRun and
 * syncRun flags with the scene: MenuEffect sets them from messages, and this controller clears
 * them when their timers reach 1.
 */
#include "game/screens/MenuIdleController.h"

#include "engine/render/DrawRoutines.h"
#include "engine/util/MathFunctions.h"
#include "game/screens/MenuScene.h"
#include "game/state/GameInfo.h"
#include "gui/controllers/ControllerManager.h"

#include <algorithm>
#include <cmath>

namespace {

Player& IdleActivePlayer()
{
    return gameInfo.GetPlayer(gameInfo.getName());
}

} // namespace

MenuIdleController::MenuIdleController(MenuScene& menuScene)
    : scene(menuScene)
{
    // Start values are random: a school interval of 2..6, drift levels in 100..255, and drift
    // colours between grey 100 and white.
    schoolInterval = 2.0f + RandomUnit() * 4.0f;
    drift._period = 0.2f + RandomUnit() * 0.8f;
    drift._fromLevel = 100.0f + RandomUnit() * 155.0f;
    drift._toLevel = 100.0f + RandomUnit() * 155.0f;
    drift._fromColor = RandomColorBetween(Color(100, 100, 100, 255), Color(255, 255, 255, 255));
    drift._toColor = RandomColorBetween(Color(100, 100, 100, 255), Color(255, 255, 255, 255));
    drift._color = Color(255, 255, 255, 255);
    scene.ClearGemFlags();
}

MenuIdleController::~MenuIdleController()
{
    // Detaches from the kernel when destroyed.
    kernel.Detach(this);
}

void MenuIdleController::StartSyncRun(int first, int count)
{
    // A count below 1 leaves any current sync run untouched.
    if (count < 1)
        return;
    scene.syncRun = true;
    syncTime = 0.0f;
    syncFirst = first;
    syncCount = count;
}

void MenuIdleController::RenewSchool()
{
    // A new school starts only once the school's time passes its last key by the interval.
    if (scene.school.time <= static_cast<float>(scene.school.lastKey) + schoolInterval)
        return;
    scene.school.time = 0.0f;
    schoolInterval = 5.0f + RandomTimes(0.00030515456f);
    scene.StartSchoolOnRandomTrack();
}

void MenuIdleController::AdvanceGemRun(float dt)
{
    // At 0.075 per unit of dt, a gem run lasts about 13.3 units (1 / 0.075).
    _time += 0.075f * dt;
    if (_time >= 1.0f) {
        scene.gemRun = false;
        _time = 0.0f;
    }
}

void MenuIdleController::AdvanceSyncRun(float dt)
{
    if (syncCount < 1)
        return;
    // The rate is 0.4 / count, so a whole run takes 2.5 units per gem; for example, 3 gems take
    // 7.5.
    syncTime += 0.4f / static_cast<float>(syncCount) * dt;
    if (syncTime >= 1.0f) {
        syncTime = 0.0f;
        if (scene.syncRun) {
            IdleActivePlayer().menuParam1 = MenuScene::GemsEarned(IdleActivePlayer());
            scene.syncRun = false;
        }
    }
}

void MenuIdleController::Update(float dt)
{
    for (MenuWave& wave : scene.waves)
        wave.Update(dt);
    for (SwimmingFish& fish : scene.fish)
        fish.Update(dt);
    scene.school.Update(dt);
    RenewSchool();
    panel.Update(dt, scene.panelText);
    scene.bubbleFish.Update(dt);
    drift.Advance(dt);
    tip.Update(dt, IdleActivePlayer());
    AdvanceGemRun(dt);
    bandPhase += 0.1f * dt;
    // The band phase wraps into [0, 1) by dropping its integer part.
    if (bandPhase >= 1.0f)
        bandPhase -= std::floor(bandPhase);
    AdvanceSyncRun(dt);
}

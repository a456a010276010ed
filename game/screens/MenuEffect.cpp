/*
 * Draws the animated main-menu backdrop as a widget and turns menu messages into changes on the
 * shared scene and idle controller. Construction loads the scene's pictures, text, waves, tracks,
 * fish and gems, then registers the idle controller with the kernel. Messages start or end the gem
 * run and the sync run by setting scene flags and controller timers, and store the number of gems
 * to show in the active player's menuParam1. Draw reads those flags and timers to paint the layers
 * back to front: fish, colonnade, waves, gems, glow, rays, mask, bubbles and finally the
 * high-score panel.
 */
#include "game/screens/MenuEffect.h"

#include "engine/render/BigTexture.h"
#include "engine/render/DrawRoutines.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "game/screens/MenuIdleController.h"
#include "game/screens/MenuScene.h"
#include "game/state/GameInfo.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/WidgetServices.h"

#include <algorithm>

namespace {

Player& MenuActivePlayer()
{
    // Looks up the player by the current name on every call, so each handler sees whichever player
    // is active at that moment.
    return gameInfo.GetPlayer(gameInfo.getName());
}

Color GemColor(const MenuGem& gem, int alpha)
{
    return Color(ClampByte(gem.r), ClampByte(gem.g), ClampByte(gem.b), ClampByte(alpha));
}

// A burst at the gem's centre in the gem's colour.
void StartGemEffect(EffectList& list, const std::string& name, const MenuGem& gem)
{
    // The effect is placed at the gem's centre; for example, a 32×32 gem at (100, 40) bursts at
    // (116, 56).
    ParticleEffect* effect = list.Add(name, static_cast<float>(gem.x) + static_cast<float>(gem.Width()) / 2.0f,
                                      static_cast<float>(gem.y) + static_cast<float>(gem.Height()) / 2.0f);
    // If Add returns null, the call ends with nothing tinted or reset.
    if (!effect)
        return;
    // Every particle system of the effect gets the gem's colour as a 0..1 tint; for example, a
    // channel of 255 gives 1.0 and 51 gives 0.2.
    for (ParticleSystem& system : effect->_systems) {
        system._tint[0] = static_cast<float>(ClampByte(gem.r)) / 255.0f;
        system._tint[1] = static_cast<float>(ClampByte(gem.g)) / 255.0f;
        system._tint[2] = static_cast<float>(ClampByte(gem.b)) / 255.0f;
    }
    // Reset is called only after every system has been tinted.
    effect->Reset();
}

} // namespace

// Used when the widget is built from markup: the element is ignored, and the global scene and idle
// controller are bound.
MenuEffect::MenuEffect(const std::string& widgetName, const TiXmlElement*)
    : MenuEffect(widgetName, g_menuScene, g_menuIdleController)
{
}

MenuEffect::MenuEffect(const std::string& widgetName, MenuScene& menuScene, MenuIdleController& idleController)
    : Widget(widgetName), scene(menuScene), controller(idleController)
{
    // Build runs inside the constructor, so the scene is loaded before the first Draw.
    Build();
}

void MenuEffect::Build()
{
    scene.LoadTipText();
    scene.FindPictures();
    scene.LoadRayImages();
    scene.BuildRay();
    MenuEffectsData data;
    // Effect parameters are read from MenuEffects.xml once, and that one data set feeds the waves,
    // tracks, fish count and gems.
    ReadMenuEffectsFile("MenuEffects.xml", data);
    scene.AddWaves(data);
    scene.AddTracks(data);
    // Runs after AddTracks, since the school is started on one of the scene's tracks.
    scene.StartSchoolOnRandomTrack();
    scene.SpawnFish(data.numOfFishes);
    scene.StartBubbleFish();
    scene.SetGems(data);
    // The idle controller is registered with the kernel only after the scene it updates has been
    // filled.
    kernel.AddHeldController(&controller);
    scene.StartAmbientEffects();
    scene.LoadPanelText("HiScoresEffects.xml");
}

bool MenuEffect::MouseDown(const Point&)
{
    // Any click on the backdrop goes to the high-score panel; returning false leaves the click
    // unclaimed.
    controller.panel.Click();
    return false;
}

void MenuEffect::AcceptMessage(const Message& message)
{
    // The command travels in the message's publisher field; any other command has no effect.
    const std::string& command = message.publisher;
    if (command == "GemEffect") {
        // GemEffect restarts the gem run from time zero with all per-gem flags cleared, so each
        // gem plays its sound and burst again.
        scene.ClearGemFlags();
        scene.gemRun = true;
        controller._time = 0.0f;
    } else if (command == "SyncGems") {
        SyncGems();
    } else if (command == "EndGemEffects") {
        scene.gemRun = false;
        // If a sync run is still active, it is cut short, and the shown count becomes GemsEarned,
        // the same value AdvanceSyncRun stores when a run completes.
        if (scene.syncRun) {
            Player& player = MenuActivePlayer();
            player.menuParam1 = MenuScene::GemsEarned(player);
            scene.syncRun = false;
        }
    } else if (command == "HiscoreTick") {
        controller.panel.Tick(message.integerParam);
    } else if (command == "EndSyncGems") {
        // EndSyncGems acts only during a gem run: it stops the run and stores maxStage - 1 clamped
        // to 0..kGems; for example, maxStage 0 stores 0.
        if (scene.gemRun) {
            scene.gemRun = false;
            Player& player = MenuActivePlayer();
            player.menuParam1 = std::clamp(player.maxStage - 1, 0, MenuScene::kGems);
        }
    } else if (command == "ShowSaverTip") {
        // Saver tips are shown or hidden only while the screensaver option is on.
        if (gameInfo.getUseScreensaver())
            controller.tip.Start();
    } else if (command == "HideSaverTip") {
        if (gameInfo.getUseScreensaver())
            controller.tip.Hide();
    }
}

void MenuEffect::SyncGems()
{
    Player& player = MenuActivePlayer();
    // After the first cycle the target is kGems + 1; otherwise it is maxStage clamped to
    // 1..kGems+1, so maxStage 4 on cycle 1 gives 4.
    const int target = player.cycle > 1 ? MenuScene::kGems + 1 : std::clamp(player.maxStage, 1, MenuScene::kGems + 1);
    scene.ClearGemFlags();
    const int set = MenuScene::GemsSet(player);
    // A sync run starts at the first unset gem and covers target - set - 1 gems; with 2 gems set
    // and a target of 5, it animates gems 2 and 3.
    if (set < target - 1)
        controller.StartSyncRun(set, target - set - 1);
    // The tip starts only for players past stage 1 whose showSSTip flag is clear.
    if (player.maxStage > 1 && !player.showSSTip)
        controller.tip.Start();
}

void MenuEffect::DrawGem(int index, int alpha)
{
    if (!scene.HasGem(index))
        return;
    const MenuGem& gem = scene.gems[static_cast<std::size_t>(index)];
    // Alpha is applied through the device colour, which is reset afterwards so later draws are not
    // tinted.
    g_renderDevice.SetColor(Color(ClampByte(alpha)));
    gem.texture->Bind();
    g_renderDevice.DrawRect(gem.x, gem.y, gem.Width(), gem.Height());
    g_renderDevice.ResetColor();
}

void MenuEffect::DrawFish(bool secondPass)
{
    RenderDevice& device = g_renderDevice;
    // Fog is on only for the fish pass and is switched off before any other layer draws.
    device.EnableFog(true);
    for (SwimmingFish& fish : scene.fish)
        fish.DrawEx(secondPass);
    device.EnableFog(false);
}

void MenuEffect::DrawGemRun()
{
    const float t = controller.GemRunTime();
    for (int i = 0; i < MenuScene::kGems; ++i) {
        if (!scene.HasGem(i))
            continue;
        // Gems leave one after another: gem i starts at t = i/7, and its progress p runs from 0 to
        // 1 over the next seventh; at t = 0.5, gem 3 has p = 0.5.
        const float p = (t - static_cast<float>(i) / 7.0f) * 7.0f;
        // Before its turn a gem is drawn solid; once p reaches 1 it is not drawn at all.
        if (p < 0.0f) {
            DrawGem(i, 255);
        } else if (p < 1.0f) {
            const MenuGem& gem = scene.gems[static_cast<std::size_t>(i)];
            // The flag makes the sound and burst fire once per gem per run.
            if (!scene.gemFlags[static_cast<std::size_t>(i)]) {
                scene.gemFlags[static_cast<std::size_t>(i)] = true;
                PlayWidgetSample("GemOut");
                StartGemEffect(scene.gemList, "GemMenuBoom", gem);
            }
            // The gem stays opaque for the first 30% of its slot, then fades linearly; for
            // example, p = 0.65 gives alpha 255 - 127 = 128.
            DrawGem(i, p <= 0.3f ? 255 : 255 - static_cast<int>((p - 0.3f) / 0.7f * 255.0f));
        }
    }
}

void MenuEffect::DrawFullGlow()
{
    RenderDevice& device = g_renderDevice;
    struct Band {
        int image;
        float speed;
        float repeat;
        float halfHeight;
    };
    // Four additive bands are stacked: the first from ray image 0 and the other three from image
    // 2, each with its own speed, repeat and half height.
    static const Band kBands[] = {{0, -4.0f, 0.6f, 20.0f}, {2, -4.0f, 0.4f, 35.0f}, {2, -3.0f, 0.4f, 40.0f},
                                  {2, -2.0f, 0.4f, 37.0f}};
    device.SetBlendMode(kBlendAdditive);
    device.PushMatrix();
    // The bands are drawn about (250, 190) and turned 90 degrees about the z axis.
    device.Translate(Vector3(250.0f, 190.0f, 0.0f));
    device.Rotate(Vector3(0.0f, 0.0f, 1.0f), 90.0f);
    Color colour = controller.drift._color;
    // The glow uses the drift colour at a fixed alpha of 180 instead of the drift's own alpha.
    colour.a = 180;
    device.SetColor(colour);
    for (const Band& band : kBands) {
        scene.rayImages[static_cast<std::size_t>(band.image)].Bind();
        DrawScrollingBand(controller.bandPhase, band.speed, band.repeat, band.halfHeight);
    }
    device.ResetColor();
    device.SetBlendMode(kBlendNormal);
    device.PopMatrix();
    // The glow particles draw after the matrix is popped, so the rotation does not apply to them.
    scene.glowList.Draw();
}

void MenuEffect::DrawSyncRun()
{
    RenderDevice& device = g_renderDevice;
    const int n = controller.syncCount;
    // Nothing is drawn until StartSyncRun has set a positive count.
    if (n < 1)
        return;
    const float s = controller.syncTime;
    RayStrip& ray = scene.ray;
    for (int k = 0; k < n; ++k) {
        const int g = controller.syncFirst + k;
        if (!scene.HasGem(g))
            continue;
        const MenuGem& gem = scene.gems[static_cast<std::size_t>(g)];
        // Each of the n gems gets an equal slice of syncTime, with p = (s - k/n) * n; for n = 2
        // and s = 0.75, gem 0 has p = 1.5 (drawn solid) and gem 1 has p = 0.5 (its ray is
        // mid-way).
        const float p = (s - static_cast<float>(k) / static_cast<float>(n)) * static_cast<float>(n);
        if (p >= 1.0f) {
            DrawGem(g, 255);
            continue;
        }
        if (p < 0.0f)
            continue;
        device.SetBlendMode(kBlendAdditive);
        device.PushMatrix();
        // The ray is anchored at an offset of (+30, -10) from the gem's corner.
        device.Translate(Vector3(static_cast<float>(gem.x + 30), static_cast<float>(gem.y - 10), 0.0f));
        if (!scene.gemFlags[static_cast<std::size_t>(g)]) {
            scene.gemFlags[static_cast<std::size_t>(g)] = true;
            PlayWidgetSample("Ray");
            StartGemEffect(scene.gemList, "GemMenuSet", gem);
        }
        // The first pass draws image 0 in the gem's colour; then three white passes of image 1
        // with different scrolls are layered over it.
        ray.SetPairColor(GemColor(gem, 255));
        scene.rayImages[0].Bind();
        ray.SetScroll(-4.0f);
        ray.SetRepeat(0.6f);
        ray.SetFade(1.6f);
        ray.SetProgress(p);
        ray.Draw();
        ray.SetPairColor(Color(255, 255, 255, 255));
        ray.SetProgress(p);
        scene.rayImages[1].Bind();
        static const float kPasses[][3] = {{4.0f, 0.4f, 1.2f}, {-4.0f, 0.4f, 1.2f}, {2.0f, 0.4f, 1.2f}};
        for (const auto& pass : kPasses) {
            ray.SetScroll(pass[0]);
            ray.SetRepeat(pass[1]);
            ray.SetFade(pass[2]);
            ray.Draw();
        }
        device.SetBlendMode(kBlendNormal);
        device.PopMatrix();
        // The gem fades in over the last 70% of its slice, mirroring the gem run's fade-out; p =
        // 0.65 gives alpha 127.
        if (p > 0.3f)
            DrawGem(g, static_cast<int>((p - 0.3f) / 0.7f * 255.0f));
    }
}

void MenuEffect::DrawPanel()
{
    const HiScorePanel& panel = controller.panel;
    // A hidden panel draws nothing; in other states the picture is drawn, but the text and score
    // list appear only when shown or sliding out.
    if (panel.state == HiScorePanel::kHidden)
        return;
    RenderDevice& device = g_renderDevice;
    device.PushMatrix();
    // The panel moves horizontally through X() and stays at a fixed height of 80.
    device.Translate(Vector3(panel.X(), 80.0f, 0.0f));
    if (const Sprite* picture = scene.panelPicture) {
        picture->Bind();
        device.DrawRect(0, 0, picture->textureWidth, picture->textureHeight);
    }
    if (panel.state == HiScorePanel::kShown || panel.state == HiScorePanel::kSlidingOut) {
        scene.panelText.DrawAt(Point(0, 0));
        scene.panelList.Draw();
    }
    device.PopMatrix();
}

void MenuEffect::Draw()
{
    RenderDevice& device = g_renderDevice;
    device.SetBlendMode(kBlendNormal);
    device.ResetColor();
    if (scene.fishTexture) {
        scene.fishTexture->Bind();
        scene.school.Draw(false);
    }
    DrawFish(false);
    if (scene.colonnade)
        scene.colonnade->Draw(0, 202);
    for (const MenuWave& wave : scene.waves)
        wave.Draw();
    if (scene.gemRun)
        DrawGemRun();
    const Player& player = MenuActivePlayer();
    const int set = MenuScene::GemsSet(player);
    // Gems counted by GemsSet are drawn solid every frame, over any gem-run fade.
    for (int i = 0; i < set; ++i)
        DrawGem(i, 255);
    // The full glow appears only after the first cycle, and only while menuParam1 equals kGems.
    if (player.cycle > 1 && player.menuParam1 == MenuScene::kGems)
        DrawFullGlow();
    if (scene.syncRun)
        DrawSyncRun();
    scene.gemList.Draw();
    if (scene.fishTexture) {
        scene.fishTexture->Bind();
        scene.school.Draw(true);
    }
    device.SetBlendMode(kBlendAdditive);
    Color mask = controller.drift._color;
    // The mask's alpha follows the drift level, not the drift colour's own alpha.
    mask.a = ClampByte(static_cast<int>(controller.drift._level));
    device.SetColor(mask);
    if (scene.mask)
        scene.mask->Draw(0, 0);
    device.ResetColor();
    device.SetBlendMode(kBlendNormal);
    DrawFish(true);
    scene.bubbleFish.Draw();
    if (ParticleEffect* bubbles = scene.bubbles.Get()) {
        // The bubble emitter is moved to the bubble fish's attach point after the fish has drawn
        // this frame.
        bubbles->posX = scene.bubbleFish.attachedX;
        bubbles->posY = scene.bubbleFish.attachedY;
    }
    device.ResetColor();
    scene.rainbowList.Draw();
    DrawPanel();
}

Widget* CreateMenuEffect(const TiXmlElement* element)
{
    return CreateWidgetOfKind<MenuEffect>(element);
}

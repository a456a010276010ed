/*
 * Builds and runs the shield screen's state. The constructor loads pictures and data files, builds
 * the seven gems and slots, and registers the ShieldController that drives Update. Messages drive
 * the flow: Reset restores the gems from the active player's progress, SetTakedArtefact marks an
 * artefact as held, a mouse press places it, and AcceptArtefact starts a gem's glow-up with a ray
 * effect. Update advances the fade-in, the central rays, the lightning offset, the acceptance, the
 * light paths, the pulsing lights and the hover highlight, in that order, and the drawing passes
 * read the results.
 */
#include "game/screens/Shield.h"

#include "engine/platform/HtmlLog.h"
#include "engine/util/FileSystem.h"
#include "engine/util/Random.h"
#include "game/screens/ArtefactFromField.h"
#include "game/screens/ShieldController.h"
#include "game/screens/ShieldDataFile.h"
#include "game/screens/ShieldGemPlaces.h"
#include "game/screens/TipOutline.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/widgets/WidgetServices.h"

#include <algorithm>

namespace {

const char* const kShieldError = "Shield";

// Resting places of the seven slots, entry k for gem k; BuildSlots and ResetFromProgress move the
// slots back here.
const Vector3 kSlotHomes[Shield::kGems] = {{505, 313, 0}, {450, 235, 0}, {368, 155, 0}, {301, 238, 0},
                                           {238, 319, 0}, {308, 410, 0}, {433, 410, 0}};

// Where each artefact's full picture is drawn; it also positions the parchment. The constructor
// copies these into artAnchors.
const Point kArtAnchors[Shield::kGems] = {{27, 271}, {16, 289}, {10, 280}, {25, 295},
                                          {12, 275}, {25, 293}, {12, 283}};

bool IsArtefactNumber(int n)
{
    return n >= 0 && n < Shield::kGems;
}

// The message's integer variable, when it has one of that name.
bool IntVariable(const Message& message, const std::string& name, int& value)
{
    // A missing name returns false and leaves value unchanged.
    if (!message.variables.Has(name))
        return false;
    VariableSet copy = message.variables;
    // boost::get on a pointer yields null when the variable holds another type, so a non-int value
    // also returns false.
    if (const int* found = boost::get<int>(&copy[name])) {
        value = *found;
        return true;
    }
    return false;
}

} // namespace

Shield::Shield(const std::string& widgetName, const TiXmlElement*, GameInfo& info, ArtefactCatalogue& artefacts)
    : Widget(widgetName)
    , _info(info)
    , _artefacts(artefacts)
{
    rayTexture = LoadSpriteFile("textures\\Shield\\ray.jpg");
    rayTexture2 = LoadSpriteFile("textures\\Shield\\ray2.jpg");
    for (Sprite* ray : {rayTexture.get(), rayTexture2.get()})
        if (ray)
            ray->linearFilter = true;
    flash = GetWidgetPicture("#flash");
    pergament = GetWidgetPicture("#Pergament");
    // The glow of the wandering lights is the board's light picture; a game
    // folder without it shows the lights by their effects alone.
    const char* const lightPicture = ".\\Textures\\Particles\\light.jpg";
    if (FileExists(lightPicture))
        lightSprite = LoadSpriteFile(lightPicture);
    if (lightSprite)
        lightSprite->linearFilter = true;

    BuildGems();
    BuildSlots();
    // This registration is matched by StopControllersOf(this) in the destructor.
    kernel.AddController(new ShieldController(this));

    ReadArtTextsFile("artTexts.xml", artTexts);
    ShieldDataSpec data;
    ReadShieldDataFile("ShieldData.xml", data);
    LoadLights(data.lights);
    for (const LightPathSpec& path : data.paths)
        paths.emplace_back(path);
    // The fixed anchors become the per-widget array that the drawing code reads.
    std::copy(std::begin(kArtAnchors), std::end(kArtAnchors), artAnchors.begin());
    gemRay.Load("RayGem.xml");

    // The widget's rectangle is the whole 800 by 600 screen.
    SetRect(0, 0, 800, 600);
    fixed = true;
}

Shield::~Shield()
{
    // The processes that write the shield stop first.
    kernel.StopControllersOf(this);
}

void Shield::BuildGems()
{
    static_assert(kShieldGemCount == kGems, "one place per gem");
    for (int k = 0; k < kGems; ++k) {
        const ShieldGemPlace& place = kShieldGemPlaces[k];
        ShieldGem& gem = gems[static_cast<std::size_t>(k)];
        gem.x = place.x;
        // Example: a place y of 100 is stored as 499.
        gem.y = 599 - place.y;
        // The picture name is '#', then the place's kind, then 'Gem'; if it is missing, the size
        // stays 0 and DrawGems skips the gem.
        gem.sprite = GetWidgetPicture(std::string("#") + place.kind + "Gem");
        if (gem.sprite) {
            gem.sprite->linearFilter = true;
            gem.width = gem.sprite->imageWidth;
            gem.height = gem.sprite->imageHeight;
        }
        gem.alpha = 0;
        gem.outline.clear();
        // The outline gets exactly place.corners points from the place table.
        for (int i = 0; i < place.corners; ++i)
            gem.outline.emplace_back(place.outline[i][0], place.outline[i][1]);
    }
}

void Shield::BuildSlots()
{
    for (int k = 0; k < kGems; ++k) {
        ArtefactSlot& slot = slots[static_cast<std::size_t>(k)];
        slot.home = kSlotHomes[k];
        slot.position = slot.home;
        slot.placed = false;
    }
}

void Shield::LoadLights(const std::vector<GemLightSpec>& entries)
{
    lights.clear();
    lights.reserve(entries.size());
    for (const GemLightSpec& entry : entries) {
        lights.emplace_back();
        GemLight& light = lights.back();
        light.x = entry.x;
        light.y = entry.y;
        light.width = entry.width;
        light.height = entry.height;
        light.r = entry.r;
        light.g = entry.g;
        light.b = entry.b;
        // A name starting with '#' is a shared widget picture; any other non-empty name is loaded
        // as a file that the light owns; an empty name leaves no sprite, and DrawGemLights then
        // skips the light.
        if (!entry.texture.empty() && entry.texture[0] == '#') {
            light.sprite = GetWidgetPicture(entry.texture);
        } else if (!entry.texture.empty()) {
            light.ownSprite = LoadSpriteFile(entry.texture);
            light.sprite = light.ownSprite.get();
        }
        if (light.sprite)
            light.sprite->linearFilter = true;
        // These five keys form the pulse curve, which DrawGemLights samples at the light's phase.
        for (float key : {8.0f, 64.0f, 8.0f, 128.0f, 8.0f})
            light.pulse.addKey(key);
        light.pulse.CalculateGradient(false);
        light.phase = 0.0f;
        // Each light gets its own random speed above 0.15, so the pulses drift apart.
        light.speed = 0.15f + static_cast<float>(RandomInt()) * 4.547258e-6f;
    }
}

Player& Shield::ActivePlayer() const
{
    return _info.GetPlayer(_info.getName());
}

int Shield::StagesFromProgress() const
{
    const Player& player = ActivePlayer();
    // From the second voyage on, 8 makes every gem count as passed.
    return player.cycle > 1 ? 8 : player.maxStage;
}

void Shield::ResetFromProgress()
{
    stagesReached = StagesFromProgress();
    for (int k = 0; k < kGems; ++k) {
        ArtefactSlot& slot = slots[static_cast<std::size_t>(k)];
        // Gem k counts as passed when k < stagesReached - 1; for example, maxStage 4 lights gems
        // 0, 1 and 2, and 8 lights all seven.
        slot.placed = k < stagesReached - 1;
        slot.alpha = 128;
        slot.scale = 0.25f;
        slot.position = slot.home;
        gems[static_cast<std::size_t>(k)].alpha = k < stagesReached - 1 ? 255 : 0;
    }
    // Any held artefact is dropped on reset.
    takenSlot = -1;
    // A first voyage shows no rays over the centre, whether or not their
    // effect is still running.
    if (ActivePlayer().cycle == 1) {
        // The running effect is marked finished before its handle is dropped, so it does not keep
        // drawing.
        if (ParticleEffect* glow = fullRayGlow.Get())
            glow->_finished = true;
        fullRayGlow = EffectHandle();
        rayGlowOn = false;
        rayGlowFade = 0.0f;
    }
}

void Shield::AcceptArtefact(int n)
{
    PlayWidgetSample("ArtefactSound" + std::to_string(n + 1));
    // An acceptance cut short leaves its gem fully on.
    if (accepting && acceptedArtefact >= 0)
        gems[static_cast<std::size_t>(acceptedArtefact)].alpha = 255;
    acceptedArtefact = n;
    // From here on, gemRay follows acceptProgress, which AdvanceAcceptance writes each frame.
    gemRay.Select(n);
    if (const RayGemEntry* entry = gemRay.Entry(n)) {
        // The tint's 0 to 255 values are scaled to 0 to 1, so r 128 gives about 0.50.
        if (ParticleEffect* ray = effects.Add("GemRay", entry->x, entry->y))
            ray->SetTint(static_cast<float>(entry->r) / 255.0f, static_cast<float>(entry->g) / 255.0f,
                         static_cast<float>(entry->b) / 255.0f);
    }
    accepting = true;
    // Progress runs from 0 to 2: the ray draws while it is below 1, and the gem is finished at 2.
    acceptProgress = 0.0f;
}

void Shield::StartTestFlight()
{
    ArtefactSlot& slot = slots[0];
    // The test flight happens only once, until slot 0 is reset.
    if (slot.placed)
        return;
    slot.placed = true;
    // The artefact starts at (50, 300), at full size and opacity, before ArtefactFromField takes
    // over slot 0.
    slot.position = Vector3(50.0f, 300.0f, 0.0f);
    slot.alpha = 255;
    slot.scale = 1.0f;
    kernel.AddController(new ArtefactFromField(this, 0));
    // The veil goes fully opaque; DrawVeil reads overlayAlpha.
    overlayAlpha = 255;
}

void Shield::AcceptMessage(const Message& message)
{
    const std::string& command = message.publisher;
    if (command == "FadeIn") {
        fadeIn = 0.0f;
        fadingIn = true;
    }
    if (command == "AcceptArtefact") {
        int n = -1;
        // n stays -1 when the variable is missing or is not an int, and in the second case the log
        // reports -1.
        if (IntVariable(message, "ArtNumber", n) && IsArtefactNumber(n))
            AcceptArtefact(n);
        else
            LogError(kShieldError, "AcceptArtefact without an artefact number 0 to 6 (ArtNumber " +
                                       (message.variables.Has("ArtNumber") ? std::to_string(n) : "missing") +
                                       ") is ignored.");
    }
    // Drops a held artefact without placing it.
    if (command == "ResetAcceptedArtefact")
        takenSlot = -1;
    if (command == "Test")
        StartTestFlight();
    if (command == "SetTakedArtefact") {
        // integerParam must be 0 to 6; any other value leaves takenSlot unchanged.
        if (IsArtefactNumber(message.integerParam))
            takenSlot = message.integerParam;
        else
            LogError(kShieldError, "SetTakedArtefact " + std::to_string(message.integerParam) +
                                       " is ignored: the artefacts are numbered 0 to 6.");
    }
    if (command == "Reset")
        ResetFromProgress();
}

int Shield::GemUnder(const Point& p) const
{
    int found = -1;
    for (int k = 0; k < kGems; ++k)
        if (slots[static_cast<std::size_t>(k)].placed && IsInsideOutline(gems[static_cast<std::size_t>(k)].outline, p))
            found = k;
    return found;
}

void Shield::MouseMove(const Point& p)
{
    lastMouse = p;
    // While an artefact is held, hover is left as it was, and the parchment follows takenSlot
    // meanwhile.
    if (takenSlot != -1)
        return;
    const int before = hover;
    hover = GemUnder(p);
    // Each change plays the new gem's sound; moving off every gem gives hover -1, which names
    // ArtefactSound0.
    if (hover != before)
        PlayWidgetSample("ArtefactSound" + std::to_string(hover + 1));
}

bool Shield::MouseDown(const Point& p)
{
    // Without a held artefact, the press is ignored.
    if (takenSlot < 0)
        return false;
    // The placed artefact becomes the shown highlight at full alpha straight away.
    shownHover = takenSlot;
    highlightEnabled = true;
    highlightAlpha = 255.0f;
    slots[static_cast<std::size_t>(takenSlot)].placed = true;
    takenSlot = -1;
    // Running MouseMove again with takenSlot cleared works out hover at the press point, so the
    // new gem can be hovered at once.
    MouseMove(p);
    return false;
}

void Shield::Update(float dt)
{
    if (fadingIn) {
        // At 4 per second, the fade-in takes a quarter of a second.
        fadeIn += 4.0f * dt;
        if (fadeIn >= 1.0f) {
            fadeIn = 1.0f;
            fadingIn = false;
        }
    }
    clock += dt;
    AdvanceCentralRays(dt);
    AdvanceLightning(dt);
    AdvanceAcceptance(dt);
    AdvancePaths(dt);
    AdvanceLights(dt);
    AdvanceHighlight(dt);
}

void Shield::AdvanceCentralRays(float dt)
{
    if (!rayGlowOn)
        return;
    // The fade reaches full in one second; the phase wraps every 2.5 seconds, at 0.4 per second.
    rayGlowFade = std::min(1.0f, rayGlowFade + dt);
    rayPhase += 0.4f * dt;
    if (rayPhase >= 1.0f) {
        rayPhase = 0.0f;
        rayPrevLight = rayNextLight;
        // One of the lights there are (seven in the shipped data).
        const float count = static_cast<float>(std::max<std::size_t>(lights.size(), 1));
        // Picks a random light index for the next colour; taking the max with 1 keeps the range
        // from being zero when no lights were loaded, and LightColor turns a missing light into
        // white.
        rayNextLight = static_cast<int>(static_cast<float>(RandomInt()) * 3.051851e-5f * (count - 0.001f));
    }
}

void Shield::AdvanceLightning(float dt)
{
    lightningTimer += dt;
    // The lightning texture offset jumps to a new random value once per 0.01 seconds or more.
    if (lightningTimer >= 0.01f) {
        lightningTimer = 0.0f;
        lightningOffset = static_cast<float>(RandomInt()) * 3.048799e-5f;
    }
}

void Shield::AdvanceAcceptance(float dt)
{
    if (!accepting)
        return;
    // At this rate, progress reaches 1 after about 4.7 seconds and 2 after about 9.3 seconds.
    acceptProgress += 0.21408692f * dt;
    gemRay.progress = acceptProgress;
    ShieldGem& gem = gems[static_cast<std::size_t>(acceptedArtefact)];
    // The alpha rises with progress: 127 at progress 1, and capped at 255.
    gem.alpha = std::min(255, static_cast<int>(127.5f * acceptProgress));
    // Only artefact 6 on the second voyage starts the full ray glow; the IsAlive check stops later
    // frames from adding a second effect.
    if (acceptProgress >= 1.0f && ActivePlayer().cycle == 2 && acceptedArtefact == 6) {
        if (!fullRayGlow.IsAlive()) {
            fullRayGlow = effects.AddWithHandle("FullRayGlow", 568.0f, 377.0f);
        }
        rayGlowOn = true;
    }
    // At 2 the gem is fully on and the acceptance ends; acceptedArtefact -1 means none is being
    // accepted.
    if (acceptProgress >= 2.0f) {
        gem.alpha = 255;
        accepting = false;
        acceptedArtefact = -1;
    }
}

void Shield::AdvancePaths(float dt)
{
    for (ShieldLightPath& path : paths) {
        // A path runs only for a passed gem, and not while its own gem is being accepted; for
        // example, stagesReached 4 runs paths 0 to 2.
        const bool live = path.number + 1 < stagesReached && !(accepting && path.number == acceptedArtefact);
        if (live)
            path.Advance(dt, effects);
        else
            path.GoDark();
    }
}

void Shield::AdvanceLights(float dt)
{
    for (GemLight& light : lights) {
        light.phase += dt * light.speed;
        // A loop rather than an if, so a long frame that passes several cycles still leaves phase
        // below 1; each wrap picks a new random speed.
        while (light.phase >= 1.0f) {
            light.phase -= 1.0f;
            light.speed = 0.15f + static_cast<float>(RandomInt()) * 7.599109e-6f;
        }
    }
}

void Shield::AdvanceHighlight(float dt)
{
    // With highlighting off, hover is forced to -1 on every frame.
    if (!highlightEnabled) {
        hover = -1;
        return;
    }
    if (hover == -1) {
        // The highlight fades out at 1024 per second and builds up at 256, so a full highlight
        // vanishes in about a quarter second and builds up in about one second.
        highlightAlpha -= 1024.0f * dt;
        if (highlightAlpha < 0.0f) {
            highlightAlpha = 0.0f;
            // shownHover is kept until the fade ends, so the last artefact stays visible while it
            // fades.
            shownHover = -1;
        }
    } else {
        shownHover = hover;
        highlightAlpha += 256.0f * dt;
    }
    highlightAlpha = std::min(highlightAlpha, 255.0f);
}

Color Shield::LightColor(int k) const
{
    if (k < 0 || k >= static_cast<int>(lights.size()))
        return Color(255, 255, 255);
    const GemLight& light = lights[static_cast<std::size_t>(k)];
    // The data file's channels are clamped to 0 to 255, so 300 becomes 255.
    const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return Color(byte(light.r), byte(light.g), byte(light.b));
}
